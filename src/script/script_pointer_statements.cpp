// The pointer statements: press, move, release, click, dblclick, rclick POINT [shift] [ctrl];
// drag POINT POINT [steps N] [shift] [ctrl]; wheel DELTA POINT [shift] [ctrl]. A POINT is
// "X Y" in sheet units or "px X Y" in client pixels.
#include "script/script_session.h"
#include "script/script_statements.h"

#include <vector>

namespace plandrax {
namespace {

// The drag's moves when the script names no count.
constexpr int32_t DefaultDragSteps = 4;

std::function<ScriptAction(ScriptArgs&, int)> pointerStatement(PointerAction action) {
    return [action](ScriptArgs& args, int) -> ScriptAction {
        const ScriptPoint at = args.point();
        const Modifiers held = args.modifiers();
        return [action, at, held](ScriptSession& s) { s.pointer(action, at, held); };
    };
}

ScriptAction drag(ScriptArgs& args, int) {
    const ScriptPoint from = args.point();
    const ScriptPoint to = args.point();
    const int32_t steps = args.take("steps") ? args.number("steps", 1, 1000) : DefaultDragSteps;
    const Modifiers held = args.modifiers();
    return [from, to, steps, held](ScriptSession& s) {
        // Both ends are turned into pixels first: the view may slide during the drag.
        const Point a = s.pixelOf(from);
        const Point b = s.pixelOf(to);
        s.pointer(PointerAction::Press, {true, a.x, a.y}, held);
        for (int32_t i = 1; i <= steps; ++i) {
            const ScriptPoint step{true, a.x + (b.x - a.x) * i / steps,
                                   a.y + (b.y - a.y) * i / steps};
            s.pointer(PointerAction::Move, step, held);
        }
        s.pointer(PointerAction::Release, {true, b.x, b.y}, held);
    };
}

ScriptAction wheel(ScriptArgs& args, int) {
    const int32_t delta = args.number("wheel delta", -12000, 12000);
    const ScriptPoint at = args.point();
    const Modifiers held = args.modifiers();
    return [delta, at, held](ScriptSession& s) { s.wheel(delta, at, held); };
}

} // namespace

std::span<const ScriptStatement> pointerStatements() {
    static const std::vector<ScriptStatement> statements = {
        {"press", pointerStatement(PointerAction::Press)},
        {"move", pointerStatement(PointerAction::Move)},
        {"release", pointerStatement(PointerAction::Release)},
        {"click", pointerStatement(PointerAction::Click)},
        {"dblclick", pointerStatement(PointerAction::DoubleClick)},
        {"rclick", pointerStatement(PointerAction::RightClick)},
        {"drag", drag},
        {"wheel", wheel},
    };
    return statements;
}

} // namespace plandrax
