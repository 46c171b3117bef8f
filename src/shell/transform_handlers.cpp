// The rotate, mirror, scale and move commands and the pivot tools on the router.
#include "shell/transform_handlers.h"

#include "edit/transform_commands.h"
#include "interaction/pivot_tools.h"
#include "res/command_ids.h"

namespace plandrax {

void registerTransformHandlers(CommandRouter& router,
                               const std::function<DrawingWindow*()>& active) {
    for (const TransformCommand& command : transformCommands()) {
        // The function is copied out of the table entry into the handler, which is called long
        // after the loop variable is gone.
        router.setHandler(command.id, onActive(active, [run = command.run](DrawingWindow& w) {
                              run(w.view().doc);
                          }));
    }
    // The pivot tool gets the window's own pointer state by reference, as the last pointer message
    // left it, besides the view.
    router.setHandler(CmdOneTimePivot, onActive(active, [](DrawingWindow& w) {
                          oneTimePivot(w.view(), w.pointerState());
                      }));
    router.setHandler(CmdPointerToPivot, onActive(active, [](DrawingWindow& w) {
                          // pointerToPivot only works out the client pixel for the pivot; the
                          // window does the moving. When it gives no pixel, the pointer stays
                          // where it is.
                          if (const auto pixel = pointerToPivot(w.view(), w.client())) {
                              w.movePointerTo(*pixel);
                          }
                      }));
}

} // namespace plandrax
