// The commands of the active drawing window.
#include "shell/window_commands.h"

#include "interaction/view_commands.h"
#include "res/command_table.h"
#include "shell/drawing_commands.h"
#include "shell/dxf_export.h"

#include <utility>

namespace plandrax {
namespace {

using Active = std::function<DrawingWindow*()>;

// A handler that runs `action` on the active window.
template <typename Action> CommandRouter::Handler onActive(const Active& active, Action action) {
    return [active, action] {
        if (DrawingWindow* window = active()) {
            action(*window);
        }
    };
}

void registerZoomCommands(CommandRouter& router, const Active& active) {
    for (const auto& [command, zoom] : {std::pair{CmdFitWholeSheet, ZoomCommand::WholeSheet},
                                        {CmdZoomIn, ZoomCommand::In},
                                        {CmdZoomOut, ZoomCommand::Out},
                                        {CmdZoom100, ZoomCommand::Percent100},
                                        {CmdZoom200, ZoomCommand::Percent200}}) {
        router.setHandler(command, onActive(active, [zoom](DrawingWindow& window) {
                              CPlandraxView& view = window.view();
                              if (const auto text = runZoomCommand(view, zoom, window.client())) {
                                  view.host.showStatus(*text);
                              }
                          }));
    }
}

} // namespace

void registerWindowCommands(CommandRouter& router, std::function<DrawingWindow*()> active) {
    registerZoomCommands(router, active);
    for (const auto& [command, chooseName] : {std::pair{CmdSave, false}, {CmdSaveAs, true}}) {
        router.setHandler(command, onActive(active, [chooseName](DrawingWindow& window) {
                              saveDrawing(window.view().doc, chooseName);
                              window.titleChanged();
                          }));
    }
    router.setHandler(CmdDxfExport, onActive(active, [](DrawingWindow& window) {
                          CPlandraxDoc& doc = window.view().doc;
                          exportDxfCommand(doc, doc.program.savePath);
                      }));
    router.setHandler(CmdClose,
                      onActive(active, [](DrawingWindow& window) { window.closeCommand(); }));
}

} // namespace plandrax
