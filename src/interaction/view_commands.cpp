// The view's zoom, wheel and scroll-bar commands.
#include "interaction/view_commands.h"

namespace plandrax {
namespace {

// Moves the shown section of the sheet for zoom commands, the wheel and the scroll bars. Each
// entry point takes the view's current place, lets a geometry function work out the new one and
// hands it to moveTo, which stores it and then repaints the document's views. The pixel size text
// is built after the move, because it reads the zoom from the document's view state.
void moveTo(CPlandraxView& view, const ViewPlace& place) {
    view.setPlace(place);
    view.doc.updateAllViews();
}

Extent sheetOf(const CPlandraxDoc& doc) {
    return {doc.sheet.sheetWidth, doc.sheet.sheetHeight};
}

} // namespace

std::optional<std::string> runZoomCommand(CPlandraxView& view, ZoomCommand command, Extent client) {
    const ViewPlace now = view.place();
    switch (command) {
    case ZoomCommand::WholeSheet:
        moveTo(view, fitWholeSheet(sheetOf(view.doc), client));
        return std::nullopt;
    case ZoomCommand::In:
        moveTo(view, zoomIn(now, client));
        return pixelSizeText(view.doc.viewState.zoom);
    case ZoomCommand::Out:
        moveTo(view, zoomOut(now, client));
        return pixelSizeText(view.doc.viewState.zoom);
    case ZoomCommand::Percent100:
        moveTo(view, zoom100(now));
        return std::nullopt;
    case ZoomCommand::Percent200:
        moveTo(view, zoom200(now));
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> turnWheel(CPlandraxView& view, const WheelTurn& turn, Extent client) {
    if (turn.ctrl) {
        moveTo(view, zoomAtPointer(view.place(), client, turn.px, turn.py, turn.negative));
        return pixelSizeText(view.doc.viewState.zoom);
    }
    moveTo(view, panByWheel(view.place(), turn.shift, turn.negative));
    return std::nullopt;
}

bool scrollView(CPlandraxView& view, bool horizontal, ScrollCode code, int32_t track,
                Extent client) {
    const Extent sheet = sheetOf(view.doc);
    // Only the vertical bar's page is taken from here; horizontalScroll works without one.
    const ScrollBarState bars = scrollBarsOf(view.place(), sheet, client);
    const ScrollResult result =
        horizontal ? horizontalScroll(view.place(), code, track, sheet)
                   : verticalScroll(view.place(), code, track, bars.verticalPage, sheet);
    // Reset before any repaint and also when nothing moves, so that the next placement point
    // starts again around the middle of the client.
    view.placeOffset = 0;
    if (result.repaint) {
        moveTo(view, result.view);
    }
    return result.repaint;
}

} // namespace plandrax
