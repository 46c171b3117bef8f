// The view statements: window W H, zoom Z, origin X Y, fit, scroll.
#include "interaction/view_commands.h"
#include "res/command_table.h"
#include "script/script_session.h"
#include "script/script_statements.h"
#include "script/scroll_words.h"

#include <vector>

namespace plandrax {
namespace {

// The shown section moves as the scroll bars and the wheel move it.
void placeView(ScriptSession& s, const ViewPlace& place) {
    // The place is set before the views are told to update, and settle comes last, so that the
    // repaint and a changed guide text belong to this statement and not to the next.
    s.view().setPlace(place);
    s.doc().updateAllViews();
    s.settle();
}

ScriptAction window(ScriptArgs& args, int) {
    const int32_t w = args.number("width", 1, 10000);
    const int32_t h = args.number("height", 1, 10000);
    args.end();
    // Captured by value, because the action runs after parsing has returned.
    return [w, h](ScriptSession& s) { s.resize({w, h}); };
}

ScriptAction zoom(ScriptArgs& args, int) {
    const int32_t z = args.number("zoom", 1, 100000);
    args.end();
    return [z](ScriptSession& s) {
        // Read when the action runs, not at parsing, so that the origin is the one the earlier
        // statements left. It is handed back unchanged with the new zoom.
        const ViewPlace now = s.view().place();
        placeView(s, {z, now.originX, now.originY});
    };
}

ScriptAction origin(ScriptArgs& args, int) {
    const int32_t x = args.number("x");
    const int32_t y = args.number("y");
    args.end();
    return [x, y](ScriptSession& s) { placeView(s, {s.view().place().zoom, x, y}); };
}

ScriptAction fit(ScriptArgs& args, int) {
    args.end();
    // Goes through the menu command, so unlike zoom and origin it throws ScriptError when the
    // command is greyed.
    return [](ScriptSession& s) { s.runCommand(CmdFitWholeSheet); };
}

// scroll horizontal|vertical line-back|line-forward|page-back|page-forward|track N|position|end
ScriptAction scroll(ScriptArgs& args, int) {
    const bool horizontal = args.choice("scroll bar", {"horizontal", "vertical"}) == "horizontal";
    // The dereference relies on each word listed here having a row in ScrollWords; a word added
    // here alone would give an empty optional.
    const ScrollCode code =
        *scrollCodeNamed(args.choice("scroll code", {"line-back", "line-forward", "page-back",
                                                     "page-forward", "track", "position", "end"}));
    // Only "track" takes a number; the other codes pass 0.
    const int32_t track =
        code == ScrollCode::ThumbTrack ? args.number("track position", 0, 1000) : 0;
    args.end();
    return [horizontal, code, track](ScriptSession& s) {
        scrollView(s.view(), horizontal, code, track, s.client());
        s.settle();
    };
}

} // namespace

std::span<const ScriptStatement> viewStatements() {
    // Static, because the returned span only refers to the rows and does not own them.
    static const std::vector<ScriptStatement> statements = {
        {"window", window}, {"zoom", zoom}, {"origin", origin}, {"fit", fit}, {"scroll", scroll},
    };
    return statements;
}

} // namespace plandrax
