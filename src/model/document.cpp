// The document store: construction, the selection and the group operations.
#include "model/document.h"

#include "model/figure_codec.h"
#include "platform/user_folders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace plandrax {
namespace {

// Keeps a drawing's figures, selection and groups in step with each other and with the undo
// journal. Figures are stored as encoded texts by slot; mpara decodes one into working.current,
// and selectRecordOf copies it into the selection. slotGroup ties the slots to groups: -1 is a
// deleted slot, 0 an ungrouped one, and a higher value the outermost group. Member lists name
// slots or older groups, which walkGroup follows down to the slots. Creating or dissolving a group
// and deleting a figure are journalled before the tables change, and a refused journal entry stops
// the change.
constexpr SheetSize PaperSizes[] = {
    {2970, 2100}, {2100, 2970}, {4200, 2970}, {2970, 4200}, {5940, 4200}, {4200, 5940},
};

constexpr const char* UntitledTitle = "無題";

double degreesToRadians(int32_t degrees) {
    return degrees * std::numbers::pi / 180.0;
}

bool isSlot(int32_t value) {
    return value >= 0 && value < PLOTMAX;
}

// The group a member value names, or 0 when it names none.
int32_t memberGroup(int32_t value) {
    // GroupIdBase itself names no group, since 0 stands for "ungrouped".
    const int32_t g = value - GroupIdBase;
    return value > GroupIdBase && g < GroupTableSize ? g : 0;
}

// Calls `slotMember` for every slot member of group g and of the groups nested in it, in list
// order, entering each group once: nested groups that share members would otherwise be walked
// once per path, which grows exponentially with the nesting. Nested groups are always older; a
// member naming a newer group is damage and is skipped. With `liveOnly` a dissolved group is
// not entered.
template <class SlotMember>
void walkGroup(const CPlandraxDoc& doc, int32_t g, bool liveOnly, std::vector<bool>& entered,
               SlotMember& slotMember) {
    if (g <= 0 || g >= GroupTableSize || entered[g] ||
        (liveOnly && doc.drawing.groupState[g] < 0)) {
        return;
    }
    entered[g] = true;
    for (int32_t n : memberValues(doc.drawing.groupMembers[g])) {
        if (const int32_t h = memberGroup(n); h > 0) {
            // Each step goes to a lower number, so the recursion ends even on a damaged list.
            if (h < g) {
                walkGroup(doc, h, liveOnly, entered, slotMember);
            }
        } else {
            slotMember(n);
        }
    }
}

template <class SlotMember>
void walkGroup(const CPlandraxDoc& doc, int32_t g, bool liveOnly, SlotMember slotMember) {
    // A fresh list for each walk: a group is entered once within one call, not once for good.
    std::vector<bool> entered(GroupTableSize, false);
    walkGroup(doc, g, liveOnly, entered, slotMember);
}

} // namespace

SheetSize paperSheetSize(int32_t paperKind) {
    // A kind outside 0 to 5 falls back to the first entry, 2970 by 2100.
    return PaperSizes[paperKind >= 0 && paperKind <= 5 ? paperKind : 0];
}

// Stores the value as two digits to the base 255, each raised by one so that no zero byte gets
// into the list. 1000 is 3 * 255 + 235 and becomes the bytes 4 and 236. The value must lie in
// 0..65024 to fit.
void appendMember(std::string& list, int32_t value) {
    list.push_back(static_cast<char>(value / 255 + 1));
    list.push_back(static_cast<char>(value % 255 + 1));
}

std::vector<int32_t> memberValues(std::string_view list) {
    std::vector<int32_t> values;
    values.reserve(list.size() / 2);
    // A single byte left over at the end is ignored.
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        const auto b0 = static_cast<unsigned char>(list[i]);
        const auto b1 = static_cast<unsigned char>(list[i + 1]);
        // appendMember writes no zero byte for a value in its range, so a zero is taken as the end
        // of the list.
        if (b0 == 0 || b1 == 0) {
            break;
        }
        // The 256 takes back both raised digits: the bytes 4 and 236 give 1020 + 236 - 256 = 1000.
        values.push_back(b0 * 255 + b1 - 256);
    }
    return values;
}

CPlandraxDoc::CPlandraxDoc(Host& h, ProgramState& p) : host(h), program(p) {
    createJournals();
    // Slots not yet used look like deleted ones, so the tests for live figures pass over them.
    drawing.slotGroup.fill(-1);
    sheet.paperKind = program.Settings[SetPaperKind] >= 0 && program.Settings[SetPaperKind] <= 5
                          ? program.Settings[SetPaperKind]
                          : 0;
    const SheetSize size = paperSheetSize(sheet.paperKind);
    sheet.sheetWidth = size.width;
    sheet.sheetHeight = size.height;
    // Has to come before clearSelection, which copies the current attributes into the pending
    // settings.
    setAttributesFromSettings();
    clearSelection();
    viewState.viewReady = 1;
    viewState.guideText =
        "さぁ、始めましょう。\nとりあえず「紙」を押して用紙・縮尺を決めて下さい。";
    viewState.refModeLabel = "off";
    drawing.fontFaces = program.defaultFontFaces;
}

CPlandraxDoc::~CPlandraxDoc() {
    // The backup file lasts no longer than the open document. The result of the removal is
    // ignored, so a file that is already gone passes unnoticed.
    if (!file.backupPath.empty()) {
        std::remove(file.backupPath.c_str());
    }
}

void CPlandraxDoc::createJournals() {
    const auto folder = privateTempFolder();
    std::string error = "フォルダ " + privateTempFolderPath() + " を使えません";
    // The tests stop at the first failure: without a folder no journal is tried, and the message
    // prepared above is shown. The document is constructed in either case.
    if (!folder || !drawing.undoJournal.create(*folder, UndoJournalPrefix, error) ||
        !drawing.redoJournal.create(*folder, RedoJournalPrefix, error)) {
        host.tell("元に戻すための記録ファイルを作れません（" + error +
                      "）。\n図面の変更はできません。",
                  MessageIcon::Stop);
    }
}

void CPlandraxDoc::setAttributesFromSettings() {
    const auto& settings = program.Settings;
    attributes.currentLineType = settings[SetLineType];
    attributes.newFigureSize = settings[SetNewFigureSize];
    attributes.newRadius = settings[SetNewRadius];
    attributes.currentLineWidth = settings[SetLineWidth];
    attributes.currentFont = settings[SetFont];
    attributes.currentTextHeight = settings[SetTextHeight];
    // The setting is ten times the attribute, and the integer division drops the rest: 1005
    // becomes 100.
    attributes.currentWidthRatio = settings[SetWidthRatio] / 10;
    // Angles are whole degrees in the settings and radians in the attributes;
    // showCurrentAttributes converts them back.
    attributes.currentTextAngle = degreesToRadians(settings[SetTextAngle]);
    attributes.currentSpacing = settings[SetSpacing];
    attributes.currentAlignment = settings[SetAlignment];
    attributes.newArcStart = degreesToRadians(settings[SetArcStart]);
    attributes.newArcEnd = degreesToRadians(settings[SetArcEnd]);
    attributes.dimEndDots = settings[SetDimEndDots];
    attributes.dimTextGap = settings[SetDimTextGap];
    attributes.dimTextHeight = settings[SetDimTextHeight];
    viewState.selectionColour = settings[SetSelectionColour];
    viewState.tinyThreshold = settings[SetTinyThreshold];
    viewState.gridPitch = settings[SetGridPitch];
}

// Returns the id that removeView needs. Ids are counted up, so a removed view's id is not given to
// the next one.
int32_t CPlandraxDoc::addView(std::function<void()> repaint) {
    views_.emplace_back(nextView_, std::move(repaint));
    return nextView_++;
}

void CPlandraxDoc::removeView(int32_t view) {
    std::erase_if(views_, [view](const auto& entry) { return entry.first == view; });
}

void CPlandraxDoc::updateAllViews() {
    // A repaint must not add or remove a view, since that would change the list while it is being
    // walked.
    for (const auto& [view, repaint] : views_) {
        repaint();
    }
}

// Decodes a slot into working.current, which each call overwrites, so a caller that needs the
// figure longer has to copy it. A bad slot is reported, gives KindNone and leaves the former
// figure in place.
FigureKind CPlandraxDoc::mpara(int32_t slot) {
    if (!isSlot(slot)) {
        host.tell("内部エラー mpara にて g1>PLOTMAX", MessageIcon::Stop);
        return KindNone;
    }
    decodeFigure(drawing.figureTexts[slot], working.current);
    working.current.slot = slot;
    working.current.pinkMask = 0;
    return working.current.kind;
}

// Gives the id to pass to selectById: the slot itself when it is ungrouped, deleted or out of
// range, else the id of its group.
int32_t CPlandraxDoc::selectionId(int32_t slot) {
    if (!isSlot(slot) || drawing.slotGroup[slot] <= 0) {
        return slot;
    }
    const int32_t g = drawing.slotGroup[slot];
    // dissolveGroup leaves the marks of the slots alone, so a mark can outlive its group. It is
    // cleared here when it is met.
    if (drawing.groupState[g] < 0) {
        drawing.slotGroup[slot] = 0;
        return slot;
    }
    return GroupIdBase + g;
}

// Takes a slot or a group id and breaks a group down to its slots, through dissolved groups too.
// Without Shift a slot is added unless it is selected already; with Shift a selected slot is
// removed.
void CPlandraxDoc::selectById(int32_t id) {
    if (const int32_t g = memberGroup(id); g > 0) {
        // A slot listed again, directly or through a shared nested group, changes nothing: it
        // is selected already, or (with Shift) was just removed and Shift never adds.
        walkGroup(*this, g, false, [this](int32_t n) { selectById(n); });
        return;
    }
    const bool shift = host.isShiftHeld();
    for (int32_t i = 0; i < working.selectionCount; ++i) {
        if (working.selection[i].slot != id) {
            continue;
        }
        // The last record fills the gap, so the order of the selection can change. Removing index
        // 1 of 4 leaves a count of 3 and moves index 3 to 1; removing the last one needs no move.
        if (shift && --working.selectionCount > i) {
            working.selection[i] = std::move(working.selection[working.selectionCount]);
        }
        return;
    }
    if (!shift) {
        selectRecordOf(id);
    }
}

// Decodes `slot` and appends it to the selection, unless the reference-line rule or the
// selection limit refuses it.
bool CPlandraxDoc::selectRecordOf(int32_t slot) {
    // mpara tells the user about a bad slot; the test after it keeps the figure left over in
    // working.current out of the selection.
    mpara(slot);
    if (!isSlot(slot)) {
        return false;
    }
    // Outside the reference-line mode only ordinary figures can be selected, within it only
    // reference lines. Only the first refusal explains itself in the guide text.
    if (viewState.refMode <= 0 && working.current.refLine != 0) {
        viewState.guideText = "赤色の線は基準線です。\n編集するには基準線の編集モードにします。";
        return false;
    }
    if (viewState.refMode > 0 && working.current.refLine == 0) {
        return false;
    }
    // The record is written first but counts only after the limit test, so a refused one stays
    // beyond the count. At most PLOTMAX - 1 figures get in this way.
    working.selection[working.selectionCount] = working.current;
    if (working.selectionCount + 1 >= PLOTMAX) {
        host.tell("TGMAXエラー、多過ぎます。", MessageIcon::Stop);
        return false;
    }
    ++working.selectionCount;
    return true;
}

// Only the count goes to 0; the old records stay in the array. The pending settings return to the
// current attributes and the pivot to the last placement point.
void CPlandraxDoc::clearSelection() {
    working.selectionCount = 0;
    showCurrentAttributes();
    pointer.pivotX = pointer.placeX;
    pointer.pivotY = pointer.placeY;
    pointer.plusMinusMode = 0;
}

void CPlandraxDoc::showCurrentAttributes() const {
    // The pending setting is one higher than the attribute: alignment 0 is shown as 1.
    program.Settings[SetPendingAlignment] = static_cast<int32_t>(attributes.currentAlignment) + 1;
    program.Settings[SetPendingLineWidth] = attributes.currentLineWidth;
    program.Settings[SetPendingWidthRatio] = attributes.currentWidthRatio;
    // 45 degrees may come back from radians as 44.999..., which the cast alone would cut to 44, so
    // the value is rounded first.
    program.Settings[SetPendingTextAngle] = angleBoxValue(
        static_cast<int32_t>(std::round(attributes.currentTextAngle * 180.0 / std::numbers::pi)));
    program.Settings[SetPendingLineType] = attributes.currentLineType;
    program.Settings[SetPendingTextHeight] = attributes.currentTextHeight;
}

// Writes `value` to the live slots that group g reaches through live groups. A dissolved g changes
// nothing, because the walk does not enter it.
void CPlandraxDoc::markGroupMembers(int32_t g, int32_t value) {
    walkGroup(*this, g, true, [this, value](int32_t n) {
        // A deleted member stays deleted: only live figures take the group.
        if (n >= 0 && n < drawing.figureCount && drawing.slotGroup[n] >= 0) {
            drawing.slotGroup[n] = value;
        }
    });
}

// Gives each live slot the newest live group that reaches it through live groups, as marking
// every group in increasing order would, but in one pass over the member lists: the groups are
// taken newest first, and each hands its outermost group on to its members, which are older.
void CPlandraxDoc::rebuildSlotGroups() {
    // For each group, the newest live group found so far that contains it; 0 while there is none.
    std::vector<int32_t> outermost(GroupTableSize, 0);
    for (int32_t s = 0; s < drawing.figureCount; ++s) {
        // Deleted slots keep their -1; the other marks are worked out afresh.
        if (drawing.slotGroup[s] > 0) {
            drawing.slotGroup[s] = 0;
        }
    }
    for (int32_t g = std::min(drawing.groupCount, GroupTableSize) - 1; g > 0; --g) {
        if (drawing.groupState[g] < 0) {
            continue;
        }
        // When group 5 holds group 3 and group 3 holds slot 7, group 5 sets outermost[3] to 5, and
        // group 3 then marks slot 7 with 5.
        const int32_t owner = outermost[g] > 0 ? outermost[g] : g;
        for (int32_t n : memberValues(drawing.groupMembers[g])) {
            if (const int32_t h = memberGroup(n); h > 0) {
                if (h < g) {
                    outermost[h] = std::max(outermost[h], owner);
                }
            } else if (n >= 0 && n < drawing.figureCount && drawing.slotGroup[n] >= 0) {
                // An older group can bring a newer owner: a slot marked 4 by group 4 still has to
                // take 5 from group 3 when that lies in group 5.
                drawing.slotGroup[n] = std::max(drawing.slotGroup[n], owner);
            }
        }
    }
}

// Makes a new group, numbered groupCount, from the selected figures. The tests and the member list
// come first, then the journal entry, and the tables change last, so a refusal leaves the drawing
// as it was.
void CPlandraxDoc::groupSelection() {
    if (working.selectionCount == 0) {
        return;
    }
    const int32_t first = working.selection[0].slot;
    bool same = true;
    for (int32_t i = 0; i < working.selectionCount && same; ++i) {
        const int32_t s = working.selection[i].slot;
        same = isSlot(s) && isSlot(first) && drawing.slotGroup[s] == drawing.slotGroup[first];
    }
    // A shared mark of 0 means that all are still ungrouped, so grouping goes on. `same` also
    // proves that `first` is a valid index.
    if (same && drawing.slotGroup[first] != 0) {
        host.tell("グループ化済み");
        return;
    }
    const int32_t g = drawing.groupCount;
    if (g > GroupMax) {
        host.tell("グループが多過ぎます。グループは999個までしか作れません。", MessageIcon::Stop);
        return;
    }
    std::string list;
    int32_t d = -1;
    for (int32_t i = 0; i < working.selectionCount; ++i) {
        const int32_t s = working.selection[i].slot;
        if (!isSlot(s) || drawing.slotGroup[s] < 0) {
            continue;
        }
        const int32_t e = drawing.slotGroup[s];
        if (e == 0) {
            appendMember(list, s);
        } else if (e != d) {
            // A grouped figure enters through its group, and d keeps neighbouring figures of one
            // group from listing it again: the marks 0, 5, 5, 6 give one slot, group 5 and group
            // 6.
            appendMember(list, GroupIdBase + e);
            d = e;
        }
    }
    if (list.size() > MemberListMaxBytes) {
        host.tell("グループの要素が多過ぎます。一つのグループは999個までです。", MessageIcon::Stop);
        return;
    }
    // The list is empty when the selection holds only deleted figures; no group is made then.
    if (list.empty() || !journalWrite(GroupCreated, g)) {
        return;
    }
    for (int32_t i = 0; i < working.selectionCount; ++i) {
        if (const int32_t s = working.selection[i].slot; isSlot(s) && drawing.slotGroup[s] >= 0) {
            // Figures from an inner group take the new number as well, since the mark names the
            // outermost group.
            drawing.slotGroup[s] = g;
        }
    }
    drawing.groupMembers[g] = std::move(list);
    drawing.groupState[g] = 0;
    ++drawing.groupCount;
    setModified();
    updateAllViews();
}

// The box of a one-figure selection becomes four lines; each is committed in turn. False when
// the user said No.
bool CPlandraxDoc::breakUpBox() {
    if (!host.ask("ＢＯＸを分解しますか？")) {
        return false;
    }
    // The first side takes over the slot of the box, so only three more are needed.
    if (drawing.figureCount + 3 > PLOTMAX) {
        tellTableFull(); // the three new sides would not fit: the box stays whole
        return false;
    }
    // A copy, because the loop overwrites selection[0] with each side.
    const Figure box = working.selection[0];
    const int32_t xs[] = {box.x1, box.x2, box.x3, box.x4};
    const int32_t ys[] = {box.y1, box.y2, box.y3, box.y4};
    for (int k = 0; k < 4; ++k) {
        Figure& line = working.selection[0];
        line = box;
        line.slot = k == 0 ? box.slot : -1;
        line.kind = KindLine;
        line.x1 = xs[k];
        line.y1 = ys[k];
        // The remainder closes the outline: for k = 3 the line runs from the fourth corner back to
        // the first.
        line.x2 = xs[(k + 1) % 4];
        line.y2 = ys[(k + 1) % 4];
        line.x3 = line.y3 = line.x4 = line.y4 = 0;
        if (!rikset()) {
            break;
        }
    }
    return true;
}

void CPlandraxDoc::ungroupSelection() {
    if (working.selectionCount == 0) {
        return;
    }
    // A box that stays whole ends the command here, before any group is touched.
    if (working.selectionCount == 1 && working.selection[0].kind == KindLwPolyline &&
        !breakUpBox()) {
        return;
    }
    for (int32_t i = 0; i < working.selectionCount; ++i) {
        const int32_t s = working.selection[i].slot;
        const int32_t g = isSlot(s) ? drawing.slotGroup[s] : 0;
        // Several selected figures may share a group; the state test lets it be journalled and
        // dissolved only once.
        if (g > 0 && drawing.groupState[g] == 0) {
            if (!journalWrite(GroupDissolved, g)) {
                break;
            }
            drawing.groupState[g] = -1;
            setModified();
        }
    }
    // The marks are renewed after the loop, since the loop still reads the old ones. When group 5
    // held group 3 and only 5 was dissolved, the slots of group 3 now get the mark 3.
    rebuildSlotGroups();
    updateAllViews();
}

// Dissolves g and the older groups nested in it, the outer one first, with a journal entry for
// each. True also when there was nothing to dissolve. After false, the groups handled before the
// refused entry stay dissolved. The slot marks are not renewed here.
bool CPlandraxDoc::dissolveGroup(int32_t g) {
    if (g <= 0 || g >= GroupTableSize || drawing.groupState[g] < 0) {
        return true;
    }
    if (!journalWrite(GroupDissolved, g)) {
        return false;
    }
    drawing.groupState[g] = -1;
    for (int32_t n : memberValues(drawing.groupMembers[g])) {
        if (const int32_t h = memberGroup(n); h > 0 && h < g && !dissolveGroup(h)) {
            return false;
        }
    }
    return true;
}

// The groups are dissolved before the figure's deletion is journalled, so that an undo first
// brings the figure back and then its group marks it again as a member.
bool CPlandraxDoc::deleteSlot(int32_t s) {
    if (!isSlot(s) || drawing.slotGroup[s] < 0) {
        // A slot with nothing to delete counts as done, so deleteSelection goes on to the next
        // one.
        return true;
    }
    if (const int32_t g = drawing.slotGroup[s]; g > 0 && !dissolveGroup(g)) {
        return false;
    }
    if (!journalWrite(FigureDeleted, s)) {
        return false;
    }
    // Only the mark changes; the text of the figure stays in its slot.
    drawing.slotGroup[s] = -1;
    setModified();
    return true;
}

// Stops at the first figure the journal refuses; those before it stay deleted. The selection still
// names the deleted slots afterwards, so the caller has to clear it, as deleteCommand does.
void CPlandraxDoc::deleteSelection() {
    for (int32_t i = 0; i < working.selectionCount; ++i) {
        if (!deleteSlot(working.selection[i].slot)) {
            break;
        }
    }
    setModified();
}

void CPlandraxDoc::deleteCommand() {
    deleteSelection();
    clearSelection();
    updateAllViews();
}

void CPlandraxDoc::newDrawing() {
    setModified(false);
    drawing.dxfHeader =
        "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nSTYLE\n  5\n3\n100\nAcDbSymbolTable\n"
        " 70\n     1\n"
        "  0\nSTYLE\n  5\n10\n100\nAcDbSymbolTableRecord\n100\nAcDbTextStyleTableRecord\n"
        "  2\nSTANDARD\n 70\n     0\n 40\n0.0\n 41\n1.0\n 50\n0.0\n 71\n     0\n"
        " 42\n0.2\n  3\ntxt\n\t 4\nbigfont.shx\n"
        "  0\nENDTAB\n  0\nENDSEC\n";
    // With the counter at 3 the title ends in 3, and the next new drawing gets 4.
    file.title = UntitledTitle + std::to_string(program.Settings[SetUntitledCounter]);
    ++program.Settings[SetUntitledCounter];
}

// True only when the user chose to save. An unchanged drawing and a closing frame give false
// without a question, the same result as the answer No.
bool CPlandraxDoc::askSaveBeforeClose() {
    if (!isModified() || program.Settings[SetFrameClosing] != 0) {
        return false;
    }
    return host.ask(file.path + "\n保存しますか？");
}

} // namespace plandrax
