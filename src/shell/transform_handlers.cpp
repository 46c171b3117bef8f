// The rotate, mirror, scale and move commands and the pivot tools on the router.
#include "shell/transform_handlers.h"

#include "edit/transform_commands.h"
#include "interaction/pivot_tools.h"
#include "res/command_ids.h"

namespace plandrax {

// Gives the router one handler for each transform command and two for the pivot tools. The
// handlers ask `active` when a command runs, not at registration, so they act on the window active
// at that moment and do nothing without one.
void registerTransformHandlers(CommandRouter& router,
                               const std::function<DrawingWindow*()>& active) {
    for (const TransformCommand& command : transformCommands()) {
        // The function is copied into the handler, which outlives this loop.
        router.setHandler(command.id, [active, run = command.run] {
            if (DrawingWindow* window = active()) {
                run(window->view().doc);
            }
        });
    }
    router.setHandler(CmdOneTimePivot, [active] {
        if (DrawingWindow* window = active()) {
            oneTimePivot(window->view(), window->pointerState());
        }
    });
    router.setHandler(CmdPointerToPivot, [active] {
        if (DrawingWindow* window = active()) {
            // The pointer moves only when a pixel comes back.
            if (const auto pixel = pointerToPivot(window->view(), window->client())) {
                window->movePointerTo(*pixel);
            }
        }
    });
}

} // namespace plandrax
