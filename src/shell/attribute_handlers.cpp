// The attribute and snap step commands on the router.
#include "shell/attribute_handlers.h"

#include "edit/attribute_commands.h"
#include "edit/command_updates.h"
#include "edit/value_input_commands.h"
#include "interaction/snap_commands.h"
#include "model/settings.h"
#include "res/command_ids.h"

namespace plandrax {

// The active drawing is looked up when a command runs, not here, so the handlers follow a change
// of drawing. The lambdas keep references to the table rows, so those tables must outlive the
// router's handlers.
void registerAttributeHandlers(CommandRouter& router, std::function<CPlandraxDoc*()> active) {
    for (const AttributeCommand& command : attributeCommands()) {
        router.setHandler(command.id, onActive(active, [&command](CPlandraxDoc& doc) {
                              runAttributeCommand(doc, command);
                          }));
    }
    for (int id :
         {CmdTextHeightCustom, CmdLineWidthCustom, CmdTextAngleCustom, CmdWidthRatioCustom}) {
        // The entry is looked up once, at registration, and dereferenced when the command runs, so
        // each id listed above needs a value input command.
        router.setHandler(
            id, onActive(active, [command = findValueInputCommand(id)](CPlandraxDoc& doc) {
                runValueInputCommand(doc, *command);
            }));
    }
    for (const SnapCommand& command : snapCommands()) {
        router.setHandler(command.id, onActive(active, [&command](CPlandraxDoc& doc) {
                              runSnapCommand(doc, command);
                          }));
    }
    // The router holds a single update rule, so this call replaces an earlier one. Without a
    // drawing it returns no update.
    router.setUpdateRule([active](int command) -> std::optional<CommandUpdate> {
        const CPlandraxDoc* doc = active();
        return doc ? updateCommand(*doc, command, doc->program.Settings[SetSnapStep])
                   : std::nullopt;
    });
}

} // namespace plandrax
