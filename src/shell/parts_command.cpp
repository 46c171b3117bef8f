// Placing and registering parts.
#include "shell/parts_command.h"

#include "edit/selection_summary.h"
#include "files/parts_browser.h"
#include "files/safe_save.h"
#include "files/transfer_file.h"
#include "files/whole_file.h"
#include "interaction/commit_selection.h"
#include "interaction/placing.h"

#include <filesystem>
#include <utility>

namespace plandrax {
namespace {

// `i` counts within the selection, not the drawing's slots. An entry whose slot lies outside the
// drawing gives 0 and so reads as loose.
int32_t groupOf(const CPlandraxDoc& doc, int32_t i) {
    const int32_t slot = doc.working.selection[size_t(i)].slot;
    return slot >= 0 && slot < PLOTMAX ? doc.drawing.slotGroup[size_t(slot)] : 0;
}

// The selection as one group: grouped first when it is loose and the user agrees. False (the
// user told) when it is not.
bool selectionIsOneGroup(CPlandraxDoc& doc) {
    // Only the first figure decides whether the question is asked. If the first is in group 5 and
    // the third is loose, there is no question: the loop below finds 0 against 5 and refuses the
    // selection.
    if (groupOf(doc, 0) == 0) {
        if (!doc.host.ask(GroupFirstQuestion)) {
            return false;
        }
        doc.groupSelection();
        doc.updateAllViews();
        // Whether the grouping worked is judged by its result: if the first figure is still loose,
        // the registration ends here.
        if (groupOf(doc, 0) == 0) {
            return false;
        }
    }
    for (int32_t i = 1; i < doc.working.selectionCount; ++i) {
        if (groupOf(doc, i) != groupOf(doc, 0)) {
            doc.host.tell(SeveralGroupsMessage, MessageIcon::Stop);
            return false;
        }
    }
    return true;
}

std::optional<std::string> choosePartFile(CPlandraxDoc& doc) {
    FileDialogOptions options;
    options.filter = "plb files (*.plb)|*.plb|All files (*.*)|*.*|";
    options.folder = doc.program.partsPath;
    options.defaultExtension = "plb";
    options.initialName = "DATA";
    return doc.host.chooseSaveFile(options);
}

// Writes the selection to the transfer file and the same bytes over `path`.
void writePartFile(CPlandraxDoc& doc, const std::string& path, bool frame, bool replacing) {
    const std::optional<std::string> transfer = transferPath();
    if (!transfer) {
        doc.host.tell(TransferUnwritableMessage, MessageIcon::Stop);
        return;
    }
    if (frame) {
        // A frame keeps its sheet coordinates. Set here, after the questions: a repaint while
        // one was open may have moved the pivot.
        doc.pointer.pivotX = 0;
        doc.pointer.pivotY = 0;
    }
    // `path` is not touched until the transfer file has been written, so a failure here leaves a
    // former part alone.
    if (!writeTransfer(doc, *transfer, frame)) {
        return;
    }
    std::string error;
    const std::optional<std::string> bytes = readWholeFile(*transfer, error);
    // An empty `failure` means success. If the transfer file could not be read back, its read
    // error takes the place of the save's message and safeSave is not called.
    const std::optional<std::string> failure = bytes ? safeSave(path, *bytes) : error;
    if (failure) {
        // Over an existing part the general rewrite message comes first, with the cause on the
        // line below it; for a new file the cause stands alone.
        doc.host.tell(replacing ? RewriteErrorMessage + ("\n" + *failure) : *failure,
                      MessageIcon::Stop);
    }
}

} // namespace

void registerPart(CPlandraxDoc& doc, const std::string& path, bool frame) {
    // This test must come first, since selectionIsOneGroup reads entry 0 of the selection without
    // checking that there is one.
    if (doc.working.selectionCount == 0) {
        doc.host.tell(NothingToRegisterMessage, MessageIcon::Information);
        return;
    }
    // The group is settled before a file is asked for. Figures grouped here stay grouped even if
    // the user then cancels the file dialog or declines to overwrite.
    if (!selectionIsOneGroup(doc)) {
        return;
    }
    const std::optional<std::string> target = path.empty() ? choosePartFile(doc) : path;
    if (!target) {
        return;
    }
    // With an error code passed in, a failing check gives false instead of throwing.
    std::error_code ec;
    const bool exists = std::filesystem::exists(*target, ec);
    if (exists && !doc.host.ask(*target + " は、既に存在します。上書きしていいですか？")) {
        return;
    }
    writePartFile(doc, *target, frame, exists);
}

// Shows the drawing again after the browser or a placement.
void showPlaced(CPlandraxDoc& doc) {
    doc.updateAllViews();
    doc.host.showStatus(FunctionKeyLegend);
}

// The selection is committed before the read because the part arrives as the new selection;
// summariseSelection then runs on what was read.
void placePartFile(CPlandraxDoc& doc, const std::string& path) {
    if (doc.working.selectionCount > 0) {
        commitSelection(doc);
    }
    readTransfer(doc, path);
    summariseSelection(doc);
    showPlaced(doc);
}

void placePartsAfterStartFit(CPlandraxView& view, std::vector<std::string> parts) {
    if (parts.empty()) {
        return;
    }
    // The list is moved into the callback, which runs after this call has returned, while the
    // document is held by reference and must still exist then. Each placePartFile commits the part
    // placed before it, so after A, B and C only C is left selected.
    view.afterStartFit = [&doc = view.doc, parts = std::move(parts)] {
        for (const std::string& part : parts) {
            placePartFile(doc, part);
        }
    };
}

void runPartsCommand(CPlandraxDoc& doc) {
    if (doc.working.selectionCount > 0) {
        commitSelection(doc);
    }
    PartsBrowser browser(doc.host, doc.program.partsPath);
    browser.buildTree();
    browser.setClient(PartsBrowser::DefaultClientWidth, PartsBrowser::DefaultClientHeight);
    if (doc.host.runDialog(browser) == DialogOk) {
        // The chosen part is read in here, before the switch, so the Place case below only has to
        // show the drawing.
        readTransfer(doc, browser.chosenPath);
        summariseSelection(doc);
    }
    const bool frame = browser.action == PartsAction::RegisterFrame ||
                       browser.action == PartsAction::OverwriteFrame;
    switch (browser.action) {
    case PartsAction::RegisterPart:
    case PartsAction::RegisterFrame:
        // The empty path makes registerPart ask for a file name. The overwrite cases pass the
        // chosen path instead, and registerPart still asks before it replaces an existing file.
        registerPart(doc, {}, frame);
        break;
    case PartsAction::OverwritePart:
    case PartsAction::OverwriteFrame:
        registerPart(doc, browser.chosenPath, frame);
        break;
    case PartsAction::Place:
        showPlaced(doc);
        break;
    }
}

} // namespace plandrax
