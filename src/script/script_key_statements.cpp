// The key statements: key NAME [shift] [ctrl] [alt]; hold shift|ctrl; free shift|ctrl;
// type "TEXT". Key names: Enter, Esc, Space, Delete, Insert, Backspace, Tab, Home, End, Left,
// Up, Right, Down, PageUp, PageDown, KpPlus, KpMinus, F1..F12, A..Z, 0..9.
#include "script/script_session.h"
#include "script/script_statements.h"

#include <vector>

namespace plandrax {
namespace {

ScriptAction key(ScriptArgs& args, int) {
    const std::string name = args.name("key name");
    const std::optional<int32_t> code = keyOfName(name);
    if (!code || *code == VkShift || *code == VkControl) {
        throw ScriptError("unknown key " + quoteText(name));
    }
    const Modifiers held = args.modifiers(true);
    return [key = *code, held](ScriptSession& s) { s.key(key, held); };
}

std::function<ScriptAction(ScriptArgs&, int)> holdStatement(bool down) {
    return [down](ScriptArgs& args, int) -> ScriptAction {
        const int32_t key =
            args.choice("modifier", {"shift", "ctrl"}) == "shift" ? VkShift : VkControl;
        args.end();
        return [key, down](ScriptSession& s) { s.hold(key, down); };
    };
}

ScriptAction type(ScriptArgs& args, int) {
    const std::string text = args.text("text");
    args.end();
    return [text](ScriptSession& s) {
        if (!onTextTyped(s.view(), text)) {
            throw ScriptError("no text entry box is open");
        }
        s.settle();
    };
}

} // namespace

std::span<const ScriptStatement> keyStatements() {
    static const std::vector<ScriptStatement> statements = {
        {"key", key},
        {"hold", holdStatement(true)},
        {"free", holdStatement(false)},
        {"type", type},
    };
    return statements;
}

} // namespace plandrax
