// The one-time pivot and the pointer to the pivot.
#include "interaction/pivot_tools.h"

#include "interaction/handle_hit.h"
#include "interaction/key_point_search.h"

namespace plandrax {
namespace {

// The pointer mode the command came with: the context menu leaves its mode behind when the
// menu takes the pointer away.
int32_t commandMode(PointerState& pointer) {
    // clickRight saves the mode in menuMode before clearing it, so a negative mode here falls back
    // to the saved one.
    if (pointer.pointerMode < 0) {
        return pointer.menuMode;
    }
    pointer.menuMode = pointer.pointerMode;
    return pointer.pointerMode;
}

std::optional<Point> pivotUnder(const CPlandraxView& view, int32_t mode) {
    // Modes 0 to 3 are also the indexes of the view's handle points.
    if (mode >= 0 && mode <= 3) {
        return view.handlePoints[size_t(mode)];
    }
    if (mode == ModeKeyPoint || keyPointActive(view.doc.program)) {
        return view.doc.program.keyPoint;
    }
    return std::nullopt;
}

} // namespace

void oneTimePivot(CPlandraxView& view, PointerState& pointer) {
    CPlandraxDoc& doc = view.doc;
    if (doc.working.selectionCount == 0) {
        return;
    }
    doc.pointer.pivotFixed = 1;
    Point pivot{0, 0};
    // A yes cancels the change, so pivotFixed goes back to 0 and the old pivot stays. A no keeps
    // the flag and the origin (0, 0) that pivot starts with.
    if (const std::optional<Point> under = pivotUnder(view, commandMode(pointer))) {
        pivot = *under;
    } else if (view.host.ask(UnknownPivotQuestion)) {
        doc.pointer.pivotFixed = 0;
    }
    if (doc.pointer.pivotFixed != 0) {
        doc.pointer.pivotX = pivot.x;
        doc.pointer.pivotY = pivot.y;
    }
    doc.updateAllViews();
}

std::optional<Point> pointerToPivot(CPlandraxView& view, Extent client) {
    CPlandraxDoc& doc = view.doc;
    if (doc.working.selectionCount == 0) {
        return std::nullopt;
    }
    const ViewPlace place = view.place();
    const Point pivot{doc.pointer.pivotX, doc.pointer.pivotY};
    // Pixels count down from the top while sheet y counts up from the client's bottom edge, hence
    // the added height. At zoom 200 a pivot 300 units right of originX is at pixel 150. The
    // products are taken in 64 bits so that far points don't overflow.
    const Point at{
        saturated((int64_t(pivot.x) - place.originX) * 100 / place.zoom),
        saturated((int64_t(place.originY) - pivot.y) * 100 / place.zoom + client.height)};
    if (at.x >= 0 && at.x < client.width && at.y >= 0 && at.y < client.height) {
        return at;
    }
    const Point centre{client.width / 2, client.height / 2};
    // The reverse of the sum above: at zoom 200 and width 800, originX becomes pivot.x - 800,
    // which puts the pivot at pixel 400.
    view.setPlace({place.zoom, saturated(pivot.x - int64_t(centre.x) * place.zoom / 100),
                   saturated(pivot.y - int64_t(centre.y) * place.zoom / 100)});
    doc.updateAllViews();
    return centre;
}

} // namespace plandrax
