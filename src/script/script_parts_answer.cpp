// Answering the parts browser from a script.
#include "script/script_parts_answer.h"

#include "files/parts_browser.h"
#include "platform/cp932.h"
#include "res/parts_menus.h"
#include "script/script_words.h"

#include <optional>
#include <span>

namespace plandrax {
namespace {

// The steps that are menu items.
struct MenuStep {
    std::string_view word;
    int item;
};
// The words select, folder and list are missing here because runSteps handles them itself. A word
// added to this table is accepted by checkPartsAnswer and run by runSteps without further change.
constexpr MenuStep MenuSteps[] = {
    {"ok", PartsOk},
    {"cancel", PartsCancel},
    {"register", PartsRegister},
    {"register-frame", CmdRegisterFrame},
    {"overwrite", CmdRegisterPartOverwrite},
    {"overwrite-frame", CmdRegisterFrameOverwrite},
    {"delete", PartsDelete},
    {"help", CmdPartsHelp},
};

const MenuStep* menuStep(std::string_view word) {
    for (const MenuStep& step : MenuSteps) {
        if (step.word == word) {
            return &step;
        }
    }
    return nullptr;
}

// The path of an entry as the script names it: relative to the parts folder.
std::string relativePath(const PartsBrowser& browser, const std::string& path) {
    const std::string& root = browser.partsPath();
    // With the root "parts", the path "parts/a/b" loses the root and its separator and gives
    // "a/b"; the root itself gives "". The prefix is not compared, so the path must lie under the
    // parts folder.
    return path.size() > root.size() ? path.substr(root.size() + 1) : std::string();
}

std::string previewText(PartsBrowser& browser, int32_t number) {
    const PartPreview& p = browser.preview(number);
    if (p.result != 0) {
        return p.result == -1 ? " unreadable" : " no part";
    }
    std::string text =
        " at " + std::to_string(previewScale(p)) + "% figures " + std::to_string(p.figures.size());
    text += p.isFrame()
                ? " frame"
                : " insertion " + std::to_string(p.placement) + " " + std::to_string(p.placementY);
    // The part's own name is CP932 and is converted before it is quoted; the rest of the line is
    // plain ASCII.
    return p.name.empty() ? text : text + " name " + quoteText(cp932ToUtf8(p.name));
}

// One line per entry, indented by its level; the selected one carries "*".
std::string listing(PartsBrowser& browser) {
    std::string lines;
    const auto& entries = browser.tree().entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        const PartsEntry& e = entries[i];
        // Each line begins with its newline instead of ending with one, because fillPartsBrowser
        // appends the listing straight after the "-> ..." text. An entry of level 1 is indented by
        // four spaces: two for the listing and two for its level.
        lines += "\n  " + std::string(size_t(e.level) * 2, ' ') +
                 (int32_t(i) == browser.selectedEntry() ? "* " : "");
        lines += e.isPart() ? "part " + std::to_string(e.partNumber) + " " + quoteText(e.name) +
                                  previewText(browser, e.partNumber)
                            : "folder " + quoteText(e.name);
    }
    return lines;
}

void selectPath(PartsBrowser& browser, const std::string& relative, int line) {
    const std::string path =
        relative.empty() ? browser.partsPath() : browser.partsPath() + "/" + relative;
    const int32_t index = browser.tree().find(path);
    if (index < 0) {
        // The fault carries the line of the answer statement, since the browser opens later, while
        // another statement is running.
        throw ScriptLineError(line, "the parts browser lists no " + quoteText(relative));
    }
    browser.selectEntry(index);
}

// How the browser closed: the step's word, and the part it chose when it chose one.
struct Outcome {
    std::string_view step;
    std::optional<std::string> part;
};

// Shared by fillPartsBrowser and recordPartsBrowser, so the transcript and a recording name the
// same close in the same words. The action is looked at only when the code is not DialogOk.
Outcome outcomeOf(const PartsBrowser& browser, int code) {
    const std::string chosen = quoteText(relativePath(browser, browser.chosenPath));
    if (code == DialogOk) {
        return {"ok", chosen};
    }
    switch (browser.action) {
    case PartsAction::RegisterPart:
        return {"register", std::nullopt};
    case PartsAction::RegisterFrame:
        return {"register-frame", std::nullopt};
    case PartsAction::OverwritePart:
        return {"overwrite", chosen};
    case PartsAction::OverwriteFrame:
        return {"overwrite-frame", chosen};
    // Place with any code but DialogOk means that nothing was chosen, which counts as a cancel.
    case PartsAction::Place:
        break;
    }
    return {"cancel", std::nullopt};
}

// Runs the steps; the end code once a step closed the browser.
std::optional<int> runSteps(PartsBrowser& browser, const QueuedAnswer& answer, std::string& lists) {
    const std::vector<ScriptWord>& words = answer.words;
    std::optional<int> code;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i].text;
        // A step that closed the browser must be the last one; words after it are a fault, not
        // ignored.
        if (code) {
            throw ScriptLineError(answer.line, "the parts browser closed before " + word);
        }
        if (word == "list") {
            lists += listing(browser);
        } else if (word == "select" || word == "folder") {
            // The path is the word after the step, and the increment consumes it. Neither this
            // read nor the menuStep lookup below is checked, because both rely on the form that
            // checkPartsAnswer enforces.
            const std::string& path = words[++i].text;
            if (word == "select") {
                selectPath(browser, path, answer.line);
            } else {
                // The callback stands in for the folder chooser and answers it with the script's
                // path. The returned code is dropped, so this step does not count as closing the
                // browser.
                browser.menuCommand(PartsChangeFolder,
                                    [&path](const std::string&) { return std::optional(path); });
            }
        } else {
            // An empty result leaves the browser open and the loop goes on; a value is its end
            // code.
            code = browser.menuCommand(menuStep(word)->item, nullptr);
        }
        browser.reportPreviewFailures();
    }
    return code;
}

} // namespace

// Checks the words without running them and without needing a browser. The body runs before the
// end test, so at least one step is asked for.
void checkPartsAnswer(ScriptArgs& args) {
    do {
        const std::string word = args.name("parts browser step");
        if (word == "select" || word == "folder") {
            args.text("path");
        } else if (word != "list" && !menuStep(word)) {
            throw ScriptError("unknown parts browser step " + quoteText(word));
        }
    } while (!args.atEnd());
}

int fillPartsBrowser(DialogRules& rules, const QueuedAnswer* answer, std::string& shown) {
    PartsBrowser& browser = dynamic_cast<PartsBrowser&>(rules);
    // Without a queued answer the browser is cancelled, and the transcript marks this as the
    // default.
    if (!answer) {
        browser.cancel();
        shown = "-> cancel (default)";
        return DialogCancel;
    }
    std::string lists;
    std::optional<int> code = runSteps(browser, *answer, lists);
    // Steps such as a lone "list" leave the browser open, so it is cancelled here and outcomeOf
    // has a code to work from.
    if (!code) {
        browser.cancel();
        code = DialogCancel;
    }
    const Outcome closed = outcomeOf(browser, *code);
    // The outcome comes first and the listings follow on lines of their own, although they were
    // taken before the browser closed.
    shown = "-> " + std::string(closed.step) + (closed.part ? " " + *closed.part : "") + lists;
    return *code;
}

// Writes only the final state, for example: parts select "a/b" ok. Folder changes and earlier
// selections are not kept, and a cancel gives "parts cancel".
std::string recordPartsBrowser(const DialogRules& rules, int code) {
    const Outcome closed = outcomeOf(dynamic_cast<const PartsBrowser&>(rules), code);
    return "parts " + (closed.part ? "select " + *closed.part + " " : "") +
           std::string(closed.step);
}

} // namespace plandrax
