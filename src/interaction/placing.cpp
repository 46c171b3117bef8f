// Placing new figures at the placement walk's points.
#include "interaction/placing.h"

#include "edit/selection_summary.h"
#include "interaction/commit_selection.h"
#include "interaction/dimension_points.h"
#include "interaction/key_point_search.h"
#include "interaction/view_events.h"
#include "interaction/wave_control_points.h"
#include "model/settings.h"
#include "platform/cp932.h"
#include "platform/find_by_id.h"

#include <algorithm>
#include <climits>

namespace plandrax {
namespace {

constexpr const char* MoveByKeyPoint = "区点にマウスを合わせドラッグで\n移動させます。";

struct Placing {
    int id;
    std::string_view placed; // "…を置きました。"
};

// Each placing command needs a row here, since placeFigure uses the search result without checking
// it. The text's wording is empty because guideFor returns before reading it.
constexpr Placing Placings[] = {
    {PlaceLineRight, "横線を置きました。"}, {PlaceLineLeft, "横線を置きました。"},
    {PlaceLineUp, "縦線を置きました。"},    {PlaceLineDown, "縦線を置きました。"},
    {PlaceBox, "ＢＯＸを置きました。"},     {PlaceCircle, "円を置きました。"},
    {PlaceArc, "円弧を置きました。"},       {PlaceDimension, "寸法線を置きました。"},
    {PlaceWave, "波線を置きました。"},      {PlaceText, ""},
};

std::string guideFor(const Placing& placing) {
    if (placing.id == PlaceText) {
        return "文字を仮置きしました。\n文字を入力してください。";
    }
    std::string guide = std::string(placing.placed) + "\n" + MoveByKeyPoint;
    if (placing.id == PlaceDimension) {
        guide += "\nもし、縦方向の寸法にする場合は、F5を押して回転させます。";
    }
    return guide;
}

// The new figure is written over selection entry 0, so whatever was selected has to be committed
// first.
void startFresh(CPlandraxDoc& doc) {
    if (doc.working.selectionCount > 0) {
        commitSelection(doc);
        doc.clearSelection();
    }
}

// Sets the first point and the current line attributes only; the caller fills in the other points
// its kind needs, and the rest keep Figure's defaults.
Figure lineLike(const CPlandraxDoc& doc, FigureKind kind, Point p) {
    Figure f;
    f.kind = kind;
    f.x1 = p.x;
    f.y1 = p.y;
    f.lineWidth = doc.attributes.currentLineWidth;
    f.lineType = doc.attributes.currentLineType;
    f.pattern = 1;
    f.pinkMask = PinkAll;
    return f;
}

// The figure of a placing command other than the text and the dimension, at p.
Figure standardFigure(const CPlandraxDoc& doc, int command, Point p, int32_t side) {
    const int32_t radius = doc.attributes.newRadius;
    switch (command) {
    case PlaceLineRight:
    case PlaceLineLeft:
    case PlaceLineUp:
    case PlaceLineDown: {
        Figure f = lineLike(doc, KindLine, p);
        // Only the coordinate along the command's direction changes: from (100, 100) with side 50,
        // PlaceLineLeft ends at (50, 100).
        f.x2 = p.x + (command == PlaceLineRight ? side : command == PlaceLineLeft ? -side : 0);
        f.y2 = p.y + (command == PlaceLineUp ? side : command == PlaceLineDown ? -side : 0);
        return f;
    }
    case PlaceBox: {
        Figure f = lineLike(doc, KindLwPolyline, p);
        // The corners run up, across and down from p: with p (0, 0) and side 50 they are (0, 0),
        // (0, 50), (50, 50), (50, 0).
        f.x2 = p.x;
        f.y2 = f.y3 = p.y + side;
        f.x3 = f.x4 = p.x + side;
        f.y4 = p.y;
        return f;
    }
    case PlaceCircle: {
        Figure f = lineLike(doc, KindCircle, p);
        // Circle and arc take their size from newRadius; the side does not matter to them.
        f.size = radius;
        return f;
    }
    case PlaceArc: {
        Figure f = lineLike(doc, KindArc, p);
        // The second point lies one radius right of and above p: (130, 130) for p (100, 100) and
        // radius 30.
        f.x2 = p.x + radius;
        f.y2 = p.y + radius;
        f.size = radius;
        f.angle1 = doc.attributes.newArcStart;
        f.angle2 = doc.attributes.newArcEnd;
        return f;
    }
    default: { // the wave line
        Figure f = lineLike(doc, KindSpline, p);
        // The end point must be set before waveControlPoints runs; points 2 and 3 are left to it.
        f.x4 = p.x + side;
        f.y4 = p.y;
        waveControlPoints(f);
        return f;
    }
    }
}

// The dimension is built in the selection, where its construction points are computed.
void buildDimension(CPlandraxDoc& doc, Point p, int32_t side) {
    Figure& f = doc.working.selection[0];
    f = lineLike(doc, KindDimension, p);
    // Replaces the current line width that lineLike has just copied.
    f.lineWidth = 1;
    f.text = "#";
    f.x2 = p.x + side;
    f.y2 = p.y;
    // The two helpers below get only the document, so the figure must already count as selected
    // when they run. Point 3 is stored before the text point is asked for, for the same reason.
    doc.working.selectionCount = 1;
    if (const std::optional<Point> start = dimensionLineStart(doc, 40, 1)) {
        f.x3 = start->x;
        f.y3 = start->y;
    }
    const Point text = dimensionTextPoint(doc);
    f.x4 = text.x;
    f.y4 = text.y;
}

// The entry box of a text placed at the walk's point, in client pixels.
PixelRect entryRect(const CPlandraxView& view, Extent client) {
    const CPlandraxDoc& doc = view.doc;
    // Half the client is turned into sheet units, shifted by the walk's offset and turned back
    // into pixels. With width 800, zoom 200 and offset 40 this is (800 + 40) * 100 / 200 = 420, 20
    // pixels right of the centre. b counts from the bottom edge, so subtracting the offset moves
    // the box down by as much.
    int32_t a =
        (doc.viewState.zoom * client.width / 200 + view.placeOffset) * 100 / doc.viewState.zoom;
    int32_t b =
        (doc.viewState.zoom * client.height / 200 - view.placeOffset) * 100 / doc.viewState.zoom;
    // An active key point replaces the walk's place, as storePlaced does for the figure itself.
    if (keyPointActive(doc.program)) {
        a = (doc.program.keyPoint.x - doc.viewState.originX) * 100 / doc.viewState.zoom;
        b = (doc.program.keyPoint.y - doc.viewState.originY) * 100 / doc.viewState.zoom;
    }
    const int32_t top = client.height - b;
    // followWithTextEntry uses the same width and height formula; the two must agree or the box
    // would change size when dragged. A text height of 26 gives 20 pixels.
    return {a, top, a + 300, top + doc.attributes.currentTextHeight * 10 / 13};
}

// The text's walk point: y with the offset before it advances, x after.
Point textPlacementPoint(CPlandraxView& view, Extent client) {
    // This call advances placeOffset, so x has to be worked out after it.
    const int32_t y = takePlacementPoint(view, client).y;
    CPlandraxDoc& doc = view.doc;
    const int32_t g = doc.program.Settings[SetSnapStep];
    // Adding g / 2 before the whole division rounds to the nearest grid line: with g 10, 123
    // becomes 120 and 127 becomes 130.
    doc.pointer.placeX = g * ((client.width * doc.viewState.zoom / 200 + doc.viewState.originX +
                               g / 2 + view.placeOffset) /
                              g);
    return {doc.pointer.placeX, y};
}

void storePlaced(CPlandraxDoc& doc) {
    doc.working.selectionCount = 1;
    // The move comes first so that the steps after it, down to the copy in preDrag, work with the
    // figure's final position.
    if (keyPointActive(doc.program)) {
        moveSelectionTo(doc, doc.program.keyPoint);
    }
    doc.rikset();
    summariseSelection(doc);
    doc.working.preDrag = doc.working.selection[0];
}

} // namespace

std::string placeFigure(CPlandraxView& view, int command, Extent client,
                        const TextEntryOpener& openEntry) {
    CPlandraxDoc& doc = view.doc;
    const Placing& placing = *findById(Placings, command);
    startFresh(doc);
    if (command == PlaceText) {
        // The box is computed before textPlacementPoint advances the offset; afterwards it would
        // open one walk step further on.
        const PixelRect rect = entryRect(view, client);
        const Point p = textPlacementPoint(view, client);
        makeTextFigure(doc, 0, p.x, p.y, {});
        storePlaced(doc);
        // Recorded in the program so that a later drag of the text can find the box and take it
        // along.
        setOpenTextEntry(doc.program, openEntry(rect));
    } else {
        Point p = takePlacementPoint(view, client);
        if (command == PlaceDimension) {
            // A dimension uses up two steps of the walk and is placed at the second.
            p = takePlacementPoint(view, client);
        }
        // The side is rounded to the snap step, so a figure that starts on the grid also ends on
        // it.
        const int32_t side = snap(doc.attributes.newFigureSize, doc.program.Settings[SetSnapStep]);
        if (command == PlaceDimension) {
            buildDimension(doc, p, side);
        } else {
            doc.working.selection[0] = standardFigure(doc, command, p, side);
        }
        storePlaced(doc);
    }
    doc.viewState.guideText = guideFor(placing);
    doc.updateAllViews();
    return FunctionKeyLegend;
}

void moveSelectionTo(CPlandraxDoc& doc, Point to) {
    if (doc.working.selectionCount == 0) {
        return;
    }
    // Just the first points count, so a single line is placed by its start and not by its middle.
    int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
    const auto figures = std::span(doc.working.selection).first(size_t(doc.working.selectionCount));
    for (const Figure& f : figures) {
        minX = std::min(minX, f.x1);
        maxX = std::max(maxX, f.x1);
        minY = std::min(minY, f.y1);
        maxY = std::max(maxY, f.y1);
    }
    const int32_t g = doc.program.Settings[SetSnapStep];
    // First points at x 100 and 160 with g 10 have the centre 130; with to.x 200 every figure
    // moves by 70. One shift for all keeps their distances from each other.
    const int32_t dx = to.x - snap((minX + maxX) / 2, g);
    const int32_t dy = to.y - snap((minY + maxY) / 2, g);
    for (Figure& f : figures) {
        // All four points move, whether the figure's kind uses them or not.
        for (auto [x, y] : {std::pair{&Figure::x1, &Figure::y1},
                            {&Figure::x2, &Figure::y2},
                            {&Figure::x3, &Figure::y3},
                            {&Figure::x4, &Figure::y4}}) {
            f.*x += dx;
            f.*y += dy;
        }
        f.pinkMask = PinkAll;
    }
}

std::string expandTabs(std::string_view text) {
    std::string out;
    for (char c : text) {
        // The column is the byte count so far: after "ab" a tab adds 2 spaces, after "abcd" 4. No
        // second byte of a CP932 character equals a tab, so testing single bytes is enough.
        if (c == '\t') {
            out.append(4 - out.size() % 4, ' ');
        } else {
            out += c;
        }
    }
    return out;
}

void makeTextFigure(CPlandraxDoc& doc, int32_t i, int32_t x, int32_t y, std::string_view text) {
    Figure& f = doc.working.selection[size_t(i)];
    f = Figure{};
    f.slot = -1;
    f.kind = KindText;
    f.x1 = x;
    f.y1 = y;
    // A text keeps its attributes in fields that mean something else for lines: lineType is the
    // width ratio, flags the spacing, angle2 the alignment and pattern the font.
    f.size = doc.attributes.currentTextHeight;
    f.lineType = doc.attributes.currentWidthRatio;
    f.flags = doc.attributes.currentSpacing;
    f.angle1 = doc.attributes.currentTextAngle;
    f.angle2 = doc.attributes.currentAlignment;
    f.pattern = doc.attributes.currentFont;
    f.lineWidth = doc.attributes.currentLineWidth;
    f.pinkMask = PinkAll;
    // Tabs are expanded before the cut, so the limit of 255 bytes holds for the text as stored.
    f.text = cp932Cut(expandTabs(text), 255);
}

} // namespace plandrax
