// Storing an imported DXF drawing: the figure table, the groups of inserts and the messages.
#include "files/dxf_drawing.h"

#include "files/dxf_extents.h"
#include "files/dxf_fit.h"
#include "files/dxf_units.h"
#include "model/figure_codec.h"

#include <algorithm>
#include <cmath>

namespace plandrax {
namespace {

// The figures of each insert become a group named after its block, as far as the group table
// and a member list reach; beyond them the figures stay loose.
void storeGroups(CPlandraxDoc& doc, const std::vector<int32_t>& groupOfSlot,
                 const std::vector<std::string>& names) {
    std::vector<std::vector<int32_t>> members(names.size() + 1);
    for (size_t s = 0; s < groupOfSlot.size(); ++s) {
        if (groupOfSlot[s] > 0 && size_t(groupOfSlot[s]) < members.size()) {
            members[size_t(groupOfSlot[s])].push_back(int32_t(s));
        }
    }
    bool full = false;
    for (size_t i = 1; i < members.size(); ++i) {
        if (members[i].empty() || members[i].size() > size_t(GroupMax)) {
            continue;
        }
        if (doc.drawing.groupCount > GroupMax) {
            full = true;
            break;
        }
        const int32_t g = doc.drawing.groupCount++;
        doc.drawing.groupMembers[g].clear();
        for (int32_t slot : members[i]) {
            appendMember(doc.drawing.groupMembers[g], slot);
        }
        doc.drawing.groupNames[g] = names[i - 1];
        doc.drawing.groupState[g] = 0;
    }
    doc.rebuildSlotGroups();
    if (full) {
        doc.host.tell("グループが多過ぎます。グループは999個までしか作れません。",
                      MessageIcon::Stop);
    }
}

// The limits are given in the drawing's units.
DxfLimits limitsInMillimetres(const DxfHeader& header) {
    const double k = millimetresPerUnit(header.insUnits);
    auto mm = [k](int32_t v) {
        return static_cast<int32_t>(std::clamp(std::round(v * k), -2e9, 2e9));
    };
    return {header.limits.ltscale, mm(header.limits.limmaxX), mm(header.limits.limmaxY)};
}

// The limits decide the fit, moving the figures to the sheet origin, only in a drawing in
// millimetres; one whose units were converted is fitted by its figures alone, centred.
bool limitsDecideFit(const DxfHeader& header) {
    return !header.hasNativeLimits() && millimetresPerUnit(header.insUnits) == 1.0;
}

// A drawing whose figures cover less than a tenth of the sheet both ways opens with the view on
// them; the sheet stays at its true size.
SheetRect startFocusOf(const std::vector<Figure>& figures, const SheetState& sheet) {
    const DxfExtents e = figureExtents(figures);
    if (e.empty() || (e.xmax - e.xmin) * 10 >= sheet.sheetWidth ||
        (e.ymax - e.ymin) * 10 >= sheet.sheetHeight) {
        return {};
    }
    return {int32_t(std::floor(e.xmin)), int32_t(std::ceil(e.ymax)), int32_t(std::ceil(e.xmax)),
            int32_t(std::floor(e.ymin))};
}

void tellReport(CPlandraxDoc& doc, const DxfImporter& importer) {
    std::string text = notImportedMessage(importer.notImported);
    for (const std::string& refusal : importer.refusals) {
        text += (text.empty() ? "" : "\n") + refusal;
    }
    if (!text.empty()) {
        doc.host.tell(text);
    }
}

} // namespace

void storeDxfDrawing(CPlandraxDoc& doc, const DxfImporter& importer, const DxfHeader& header,
                     DrawingReadResult& result) {
    DxfFitResult fit =
        fitDxfShapes(importer.shapes, limitsInMillimetres(header), limitsDecideFit(header),
                     doc.sheet.sheetWidth, doc.sheet.sheetHeight);
    doc.sheet.scaleDenominator = fit.scaleDenominator;
    const size_t kept = std::min(fit.figures.size(), size_t(PLOTMAX));
    for (size_t s = 0; s < kept; ++s) {
        doc.drawing.figureTexts[s] = encodeFigure(fit.figures[s], false);
        doc.drawing.slotGroup[s] = 0;
    }
    doc.drawing.figureCount = static_cast<int32_t>(kept);
    fit.groups.resize(kept);
    storeGroups(doc, fit.groups, importer.groupNames);
    result.overflowFigures = static_cast<int32_t>(fit.figures.size() - kept);
    fit.figures.resize(kept);
    doc.viewState.startFocus = startFocusOf(fit.figures, doc.sheet);
    result.dxfDropped = fit.dropped;
    result.notImported = importer.notImported;
    tellOverflow(doc, result.overflowFigures);
    if (fit.dropped > 0) {
        doc.host.tell("小さ過ぎて消えたアイテム " + std::to_string(fit.dropped) + " 個");
    }
    tellReport(doc, importer);
}

} // namespace plandrax
