// The command statements: command ID, command "メニュー/項目" (a menu path), choose ID (an
// item of the context menu that the statement before opened), wait MS.
#include "res/command_table.h"
#include "res/main_menu.h"
#include "script/script_session.h"
#include "script/script_statements.h"

#include <vector>

namespace plandrax {
namespace {

// A label as the user reads it: without the key after "\t", the "(&X)" or "&" mnemonic and a
// trailing "...".
std::string plainLabel(std::string_view label) {
    label = label.substr(0, label.find('\t'));
    std::string plain;
    for (size_t i = 0; i < label.size(); ++i) {
        // A mnemonic such as "(&O)" is four characters: i moves by three here and the loop adds
        // the fourth. "Open(&O)..." thus becomes "Open...", and the step after the loop leaves
        // "Open".
        if (label.substr(i, 2).starts_with("(&") && label.substr(i + 3, 1) == ")") {
            i += 3;
        } else if (label[i] != '&') {
            plain += label[i];
        }
    }
    if (plain.ends_with("...")) {
        plain.resize(plain.size() - 3);
    }
    return plain;
}

std::string labelOf(const MenuEntry& entry) {
    if (entry.kind == MenuEntry::Kind::Submenu) {
        return plainLabel(entry.title);
    }
    const CommandInfo* info = findCommand(entry.command);
    return info ? plainLabel(info->label) : std::string();
}

// The command at `path` ("表示/全紙面") under `entries`, or nothing.
std::optional<int> menuCommand(std::span<const MenuEntry> entries, std::string_view path) {
    const size_t slash = path.find('/');
    // Without a slash, head is the whole path. It goes through plainLabel as well, so a script may
    // write a label with or without its mnemonic.
    const std::string_view head = path.substr(0, slash);
    for (const MenuEntry& e : entries) {
        if (e.kind == MenuEntry::Kind::Separator || labelOf(e) != plainLabel(head)) {
            continue;
        }
        // A command matches only as the last part of the path, and a submenu only when more
        // follows.
        if (e.kind == MenuEntry::Kind::Command && slash == std::string_view::npos) {
            return e.command;
        }
        if (e.kind == MenuEntry::Kind::Submenu && slash != std::string_view::npos) {
            // A submenu that lacks the rest of the path does not end the search: a later entry
            // with the same label is still tried.
            if (const auto found = menuCommand(e.items, path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return std::nullopt;
}

int commandOf(ScriptArgs& args) {
    if (args.atEnd()) {
        throw ScriptError("missing command number or menu path");
    }
    // Takes all the words at once because name() refuses a quoted word and text() an unquoted one,
    // while this statement accepts both. Nothing is left over, so command() needs no end().
    std::vector<ScriptWord> words = args.rest();
    const ScriptWord& w = words.front();
    if (words.size() > 1) {
        throw ScriptError("unexpected " + quoteText(words[1].text));
    }
    if (w.quoted) {
        if (const auto command = menuCommand(mainMenu(), w.text)) {
            return *command;
        }
        throw ScriptError("no menu item " + quoteText(w.text));
    }
    ScriptArgs number({w});
    const int32_t id = number.number("command number", 1, 65535);
    if (!findCommand(id)) {
        throw ScriptError("unknown command " + w.text);
    }
    return id;
}

ScriptAction command(ScriptArgs& args, int) {
    const int id = commandOf(args);
    return [id](ScriptSession& s) { s.runCommand(id); };
}

ScriptAction choose(ScriptArgs& args, int) {
    // Unlike in command(), the number is checked for its range only and not looked up in the
    // command table.
    const int32_t id = args.number("command number", 1, 65535);
    args.end();
    return [id](ScriptSession& s) { s.choose(id); };
}

ScriptAction wait(ScriptArgs& args, int) {
    // The lower limit of 0 keeps the cast below from turning a negative wait into a huge one.
    const int32_t ms = args.number("milliseconds", 0, ScriptArgs::CoordinateLimit);
    args.end();
    return [ms](ScriptSession& s) { s.advance(uint32_t(ms)); };
}

} // namespace

std::span<const ScriptStatement> commandStatements() {
    static const std::vector<ScriptStatement> statements = {
        {"command", command},
        {"choose", choose},
        {"wait", wait},
    };
    return statements;
}

} // namespace plandrax
