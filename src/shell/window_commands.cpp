// The commands of the active drawing window.
#include "shell/window_commands.h"

#include "display/paper_setup.h"
#include "edit/corner_commands.h"
#include "interaction/clipboard_commands.h"
#include "interaction/keyboard.h"
#include "interaction/selection_commands.h"
#include "interaction/view_commands.h"
#include "res/command_table.h"
#include "shell/drawing_commands.h"
#include "shell/dxf_export.h"
#include "shell/parts_command.h"
#include "shell/transform_handlers.h"

#include <utility>

namespace plandrax {
namespace {

using Active = std::function<DrawingWindow*()>;

void registerZoomCommands(CommandRouter& router, const Active& active) {
    // Plain names, not a structured binding: clang 14, which builds the fuzz targets, lets no
    // lambda capture one.
    for (const auto& entry : {std::pair{CmdFitWholeSheet, ZoomCommand::WholeSheet},
                              {CmdZoomIn, ZoomCommand::In},
                              {CmdZoomOut, ZoomCommand::Out},
                              {CmdZoom100, ZoomCommand::Percent100},
                              {CmdZoom200, ZoomCommand::Percent200}}) {
        // The handler needs its own copy of the zoom: `entry` refers to a list that lives only as
        // long as this loop, while the handler runs whenever the command is chosen.
        const ZoomCommand zoom = entry.second;
        router.setHandler(entry.first, onActive(active, [zoom](DrawingWindow& window) {
                              CPlandraxView& view = window.view();
                              // The view's client size is read when the command runs, so a window
                              // resized since the registration is zoomed by its present size.
                              // Without a returned text the status message is left alone.
                              if (const auto text = runZoomCommand(view, zoom, window.client())) {
                                  view.host.showStatus(*text);
                              }
                          }));
    }
}

// Confirm, delete, group and ungroup, undo and redo, and the plus/minus adjust modes.
void registerSelectionCommands(CommandRouter& router, const Active& active) {
    // This helper serves commands that need nothing but the document. It may hold the router and
    // `active` by reference because it is used only within this function, but the handler it makes
    // copies the function pointer `run`.
    const auto onDocument = [&router, &active](int command, void (*run)(CPlandraxDoc&)) {
        router.setHandler(command,
                          onActive(active, [run](DrawingWindow& w) { run(w.view().doc); }));
    };
    onDocument(CmdConfirm, confirmCommand);
    // `run` is a plain function pointer, so these lambdas must capture nothing; a command with a
    // further argument, such as the true or false of groupCommand, has it written into the lambda.
    onDocument(CmdDelete, [](CPlandraxDoc& doc) { doc.deleteCommand(); });
    onDocument(CmdGroup, [](CPlandraxDoc& doc) { groupCommand(doc, true); });
    onDocument(CmdUngroup, [](CPlandraxDoc& doc) { groupCommand(doc, false); });
    // Undo and redo work on the view rather than the document alone, so they cannot go through
    // onDocument.
    for (const auto& entry : {std::pair{CmdUndo, false}, {CmdRedo, true}}) {
        const bool redo = entry.second;
        router.setHandler(entry.first, onActive(active, [redo](DrawingWindow& w) {
                              undoCommand(w.view(), redo);
                          }));
    }
    // This relies on the ids of the adjust modes being consecutive. Any id placed between the two
    // ends also gets this handler, and an adjust mode numbered outside them gets none. The id is
    // captured by value because the loop goes on changing it.
    for (int command = CmdRotateByKeys; command <= CmdWidthRatioByKeys; ++command) {
        router.setHandler(command, onActive(active, [command](DrawingWindow& w) {
                              runAdjustModeCommand(w.view().doc, command);
                          }));
    }
}

// The arrow heads, connect, chamfer and fillet of the selected lines.
void registerCornerCommands(CommandRouter& router, const Active& active) {
    // The ids come from the corner commands' own list, so an id added there is registered without
    // a change here, and runCornerCommand tells the commands apart by the id.
    for (int id : cornerCommandIds()) {
        router.setHandler(
            id, onActive(active, [id](DrawingWindow& w) { runCornerCommand(w.view().doc, id); }));
    }
}

// Copy, cut and paste.
void registerClipboardCommands(CommandRouter& router, const Active& active) {
    router.setHandler(CmdCopy, onActive(active, [](DrawingWindow& w) { copyCommand(w.view()); }));
    router.setHandler(CmdCut, onActive(active, [](DrawingWindow& w) { cutCommand(w.view()); }));
    // Whether the command is repeating is asked at the moment of the paste, so the handler keeps a
    // reference to the router. The router must therefore stay at the same address for as long as
    // this handler can be called.
    router.setHandler(CmdPaste, onActive(active, [&router](DrawingWindow& w) {
                          pasteCommand(w.view(), w.client(), router.repeating());
                      }));
}

} // namespace

// Nothing is run here; the handlers are only put on the router. `active` is a function rather than
// a window so that one registration serves whichever window is active when a command comes.
void registerWindowCommands(CommandRouter& router, std::function<DrawingWindow*()> active) {
    registerZoomCommands(router, active);
    router.setHandler(CmdPaperSetup, onActive(active, [](DrawingWindow& w) {
                          runPaperSetup(w.view(), w.client());
                      }));
    registerSelectionCommands(router, active);
    registerCornerCommands(router, active);
    router.setHandler(CmdCallPart,
                      onActive(active, [](DrawingWindow& w) { runPartsCommand(w.view().doc); }));
    registerTransformHandlers(router, active);
    registerClipboardCommands(router, active);
    for (const auto& entry : {std::pair{CmdSave, false}, {CmdSaveAs, true}}) {
        const bool chooseName = entry.second;
        router.setHandler(entry.first, onActive(active, [chooseName](DrawingWindow& window) {
                              saveDrawing(window.view().doc, chooseName);
                              // This is called after every save command, whatever came of it,
                              // since the result of saveDrawing is not looked at. An
                              // implementation of titleChanged must therefore cope with a title
                              // that is still the same.
                              window.titleChanged();
                          }));
    }
    router.setHandler(CmdDxfExport, onActive(active, [](DrawingWindow& window) {
                          CPlandraxDoc& doc = window.view().doc;
                          // The folder is read from the program state at each export, so a
                          // savePath changed during the run takes effect at once.
                          exportDxfCommand(doc, doc.program.savePath);
                      }));
    // Closing is the last thing the handler does with `window`, which may no longer exist after
    // closeCommand; steps that use it must not be added behind the call.
    router.setHandler(CmdClose,
                      onActive(active, [](DrawingWindow& window) { window.closeCommand(); }));
}

} // namespace plandrax
