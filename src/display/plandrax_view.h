// The drawing view: surface preparation, the whole paint and its side effects.
#pragma once

#include "display/figure_painter.h"
#include "display/map_rebuild.h"
#include "display/paint_workers.h"
#include "display/view_geometry.h"
#include "display/view_timers.h"
#include "model/document.h"
#include "platform/host.h"
#include "platform/surface.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plandrax {

// An extent (minX, minY, maxX, maxY); reset to (9999, 9999, 0, 0).
struct MarkBox {
    int32_t minX = 9999;
    int32_t minY = 9999;
    int32_t maxX = 0;
    int32_t maxY = 0;

    void extend(Point p);
    bool operator==(const MarkBox&) const = default;
};

// No handle at this entry of handlePoints.
inline constexpr Point NoHandle{9999, 9999};

class CPlandraxView {
public:
    CPlandraxView(CPlandraxDoc& doc, Host& host, int viewId = 0);

    CPlandraxDoc& doc;
    Host& host;
    int viewId;

    // Recomputed by every surface preparation.
    int32_t visibleHeight = 0;
    int32_t handleHalf = 2;
    ScrollBarState scrollBars;
    PainterOptions options;
    bool printRefLines = true; // reference lines on printouts (paper setup)
    // False for pictures and pages that nothing queries (the headless exports): the paint
    // then leaves the coverage map and the tiny flags alone.
    bool keepsCoverMap = true;

    // Left by the last paint.
    Figure paintRecord;
    MarkBox markBox;
    MarkBox textMarkBox;
    // Entries 0..3 handles by kind, 4 the pivot, 6 and 7 an arc's start and end.
    std::array<Point, 8> handlePoints;
    int32_t keyCrossSize = 0;

    // Diagonal shift of the next placement point; every zoom and scroll resets it.
    int32_t placeOffset = 0;
    // Runs once, when the view has made its start fit: it places the parts files named on the
    // command line, which then land at the view's placement point.
    std::function<void()> afterStartFit;
    bool hasFocus = false;
    // Wheel movement short of a whole notch.
    int32_t wheelRest = 0;
    // Seconds since the pointer last moved, counted by the autosave timer.
    int32_t idleTicks = 0;
    // The last autosave failed: the user was told, and is not told again until one works.
    bool backupFailing = false;

    // Draws the background image when the document shows one; false when it cannot be loaded.
    std::function<bool(Surface&)> paintBackground;

    // Opens, on the calling thread, a surface that draws as the whole screen surface does but
    // only in band `band` of `count` bands of whole rows, and hands it to `paint`.
    using BandSurfaces = std::function<void(int32_t band, int32_t count,
                                            const std::function<void(Surface&)>& paint)>;

    void prepareSurface(Surface& surface);
    void OnDraw(Surface& surface);
    // OnDraw with the figures drawn band by band side by side on `workers`, each band on its
    // own surface from `bands`: the same pixels and side effects. A printer, or a client too
    // low to split, is painted in one pass.
    void OnDraw(Surface& surface, const BandSurfaces& bands, PaintWorkers& workers);

    ViewPlace place() const {
        return {doc.viewState.zoom, doc.viewState.originX, doc.viewState.originY};
    }
    // Moves the shown section; the placement offset starts again at 0.
    void setPlace(const ViewPlace& place);

private:
    // Selection index of each slot during a paint, -1 for unselected slots.
    std::array<int32_t, PLOTMAX> selectedIndex_;

    // A slot as every pass of a paint meets it, decoded once for all of them.
    struct DecodedSlot {
        Figure record;                  // its slot set, no pink marks
        bool skipped = false;           // a reference line this paint leaves out
        std::optional<SheetArea> reach; // where its drawing can reach, when that is known
    };
    std::vector<DecodedSlot> decoded_;

    // What one pass over the slots writes. The first pass of a paint feeds the map, meets the
    // groups and keeps the pivot; its record, boxes and handles become the view's. The passes of
    // the other bands draw the same figures and keep what they write to themselves.
    struct PaintPass {
        Surface* surface = nullptr;
        bool first = true;
        bool band = false;              // a band's surface, not the whole one
        std::optional<SheetArea> shown; // of the pass's surface
        const Figure* record = nullptr; // the slot's record, or its working copy when selected
        MarkBox markBox;
        std::array<Point, 8> handlePoints;
    };
    std::vector<PaintPass> passes_;

    struct GroupMarks {
        int32_t group = 0;
        MarkBox box;
        MarkBox textBox;
    };
    std::array<GroupMarks, GroupTableSize> groupsMet_;
    int32_t groupsMetCount_ = 0;
    // Brings the coverage map up to date with the figures of this paint, beside the drawing.
    MapRebuild rebuild_;

    // False for a figure that lies wholly outside what the surface shows: it is not drawn,
    // though the map still takes it.
    bool mayShow(const PaintPass& pass, const DecodedSlot& slot) const;
    void indexSelection();
    void paintView(Surface& surface, int32_t passes, const BandSurfaces& bands,
                   PaintWorkers* workers);
    int32_t paintSlots(Surface& surface, int32_t passes, const BandSurfaces& bands,
                       PaintWorkers* workers);
    void decodeSlots(int32_t part, int32_t parts, bool printer);
    void startPass(PaintPass& pass, Surface& band, const Surface& whole);
    int32_t paintPass(PaintPass& pass);
    void paintSlot(PaintPass& pass, int32_t slot);
    void paintSelected(PaintPass& pass, int32_t index);
    // Marks of one selected figure that is in no group (the pass's record).
    void paintSelectionMarks(PaintPass& pass);
    void noteGroupMember(const Figure& member, int32_t group);
    // Adds the key points of a group's member to the group's boxes.
    static void extendGroupBox(const Figure& member, MarkBox& box, MarkBox& textBox);
    void paintGroupMarks(Surface& surface);
    void paintSheetFrame(Surface& surface);
    void square(Surface& surface, MarkBox& box, Point centre, Rgb colour);
    // The pivot shown: the fixed one, else `computed`, which the first pass keeps.
    Point storePivot(Point computed, bool keep);
};

} // namespace plandrax
