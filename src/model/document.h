// The drawing document: figure and group tables, the selection, sheet and attributes.
#pragma once

#include "model/cover_map.h"
#include "model/drag_state.h"
#include "model/figure.h"
#include "model/journal_file.h"
#include "model/program_state.h"
#include "model/selection_summary.h"
#include "platform/host.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plandrax {

struct JournalRecord;
struct JournalStep;

// Figure slots of a drawing.
inline constexpr int32_t PLOTMAX = 10000;
static_assert(TinyFlagCount == PLOTMAX);
// The selection holds at most this many figures.
inline constexpr int32_t TGMAX = 9999;
// Group numbers 1..GroupMax are usable; 0 is never used.
inline constexpr int32_t GroupTableSize = 1000;
inline constexpr int32_t GroupMax = GroupTableSize - 1;
// A member list holds at most GroupMax members of two bytes each.
inline constexpr size_t MemberListMaxBytes = 2 * GroupMax;
// Selection ids and member values above this name a group: GroupIdBase + g.
inline constexpr int32_t GroupIdBase = 20000;

// Kinds of journal records.
enum JournalKind : int32_t {
    TextChanged = 1,
    FigureAdded = 2,
    FigureDeleted = 3,
    GroupCreated = 4,
    GroupDissolved = 5,
};

// Sheet sizes of the paper kinds 0..5, width and height in sheet units.
struct SheetSize {
    int32_t width;
    int32_t height;
};
SheetSize paperSheetSize(int32_t paperKind);

// A placement on the sheet in sheet units, y up: (left, top) is the top-left corner.
struct SheetRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool operator==(const SheetRect&) const = default;
};

// Member lists: two bytes per member, b0 = n / 255 + 1 and b1 = n % 255 + 1, so that no byte
// is zero. A value n below GroupIdBase is a slot, GroupIdBase + h the nested group h.
void appendMember(std::string& list, int32_t value);
// The member values of a list, up to its end or a zero byte; an odd last byte is ignored.
std::vector<int32_t> memberValues(std::string_view list);

// The stored drawing: figure table, group table, font list, DXF header and the journals.
struct StoredDrawing {
    std::array<std::string, PLOTMAX> figureTexts;
    int32_t figureCount = 0;
    // -1 free or deleted; 0 alive in no group; g alive, member of the outermost live group g.
    std::array<int32_t, PLOTMAX> slotGroup;

    std::array<std::string, GroupTableSize> groupMembers;
    std::array<std::string, GroupTableSize> groupNames; // CP932
    std::array<int32_t, GroupTableSize> groupState{};   // -1 dissolved, 0 alive
    int32_t groupCount = 1;                             // the next group number

    FontFaces fontFaces;
    std::string dxfHeader;

    JournalFile undoJournal;
    JournalFile redoJournal;
    // Re-entry guard of the journal writes: 1 while one is under way.
    int32_t riksetBusy = 0;
};

// The current record, the copy taken before a drag, and the selection with its summary.
struct WorkingRecords {
    Figure current;
    Figure preDrag;
    std::vector<Figure> selection = std::vector<Figure>(PLOTMAX); // sized once
    int32_t selectionCount = 0;
    // Common attributes of the selection, from the last summariseSelection.
    SelectionSummary summary;
};

// The sheet, its paper kind and scale, and the background image placement saved with the
// drawing (the image itself is the display's).
struct SheetState {
    int32_t sheetWidth = 0;
    int32_t sheetHeight = 0;
    int32_t paperKind = 0;
    int32_t scaleDenominator = 1;

    int32_t bgShown = 0;
    SheetRect bgRect;
    std::string bgPath; // CP932, as stored in the drawing file
    int32_t bgRotation = 0;
    int32_t bgPale = 0;
};

// The attributes for new figures, and the dimension settings stored with the drawing.
struct NewFigureAttributes {
    int32_t currentLineWidth = 0;
    int32_t currentLineType = 0;
    int32_t currentTextHeight = 0;
    int32_t currentWidthRatio = 0; // tenths
    int32_t currentSpacing = 0;    // percent
    int32_t currentFont = 0;
    double currentTextAngle = 0.0; // radians
    double currentAlignment = 0.0; // 0 left, 1 centre, 2 right
    int32_t newFigureSize = 0;
    int32_t newRadius = 0;
    double newArcStart = 0.0; // radians
    double newArcEnd = 0.0;   // radians
    int32_t dimEndDots = 0;
    int32_t dimTextGap = 0;
    int32_t dimTextHeight = 0;
};

// View geometry, painter options, the reference-line mode, the guide text and what the paint
// leaves for hit tests: the coverage map and the tiny flags.
struct ViewState {
    int32_t zoom = 100;
    int32_t gridPitch = 0;
    int32_t originX = 0;
    int32_t originY = 0;
    // Painting is suppressed while 0: before the view's first fit and while a file is read.
    int32_t viewReady = 0;
    // The part of the sheet the view's first fit shows; empty for the whole sheet.
    SheetRect startFocus;
    int32_t tinyThreshold = 0;
    int32_t selectionColour = 0;
    int32_t refMode = 0; // 1 edit reference lines, 0 normal, -1 reference lines hidden
    std::string refModeLabel;
    std::string guideText; // UTF-8
    // Rebuilt by every paint of a view; read by hit tests and key-point snapping.
    CoverMap coverMap;
    // Per slot, 1 when the last paint found the figure smaller than tinyThreshold cells.
    TinyFlags tinyFlag{coverMap};
};

// The pivot, the placement point and the mouse state of the editing commands.
struct PointerAndPlacement {
    int32_t pivotX = 0;
    int32_t pivotY = 0;
    int32_t pivotFixed = 0;
    int32_t placeX = 0;
    int32_t placeY = 0;
    // What +, - and the arrow keys change: 0 nothing, 1 the angle, 2 the size, 3 the text
    // height, 4 the text width ratio.
    int32_t plusMinusMode = 0;
    // Set while the mouse button is held after a press in the drawing.
    int32_t buttonDown = 0;
    DragState drag;
    // The last typed move, in real-size tenths of a millimetre; offered by the next one.
    int32_t lastMoveX = 0;
    int32_t lastMoveY = 0;
};

// Where the last paste placed its figures, the step of the next one, and the scratch tables of
// the transfer file's reading and writing.
struct TransferScratch {
    Point lastPastePivot;
    int32_t pasteStepX = 0;
    int32_t pasteStepY = 0;
    int32_t pasteRepeat = 0; // 1 while a repeated paste follows the move of the first copy
    std::array<int32_t, PLOTMAX> slotRemap{};
    std::array<int32_t, GroupTableSize> groupMark{};
};

// The framework's file state of the document.
struct FileState {
    std::string path;  // UTF-8 file-system path; empty while untitled
    std::string title; // UTF-8
    std::string backupPath;
};

// One drawing. Construct it on the heap: its tables are sized for the program's limits.
class CPlandraxDoc {
public:
    CPlandraxDoc(Host& host, ProgramState& program);
    ~CPlandraxDoc();
    CPlandraxDoc(const CPlandraxDoc&) = delete;
    CPlandraxDoc& operator=(const CPlandraxDoc&) = delete;

    Host& host;
    ProgramState& program;

    // The stored drawing: what the drawing file holds and the journals record.
    StoredDrawing drawing;
    // The working records: the current record, the selection and its summary.
    WorkingRecords working;
    // The sheet, its scale and the background image placement.
    SheetState sheet;
    // The attributes that new figures take.
    NewFigureAttributes attributes;
    // How the views show the drawing, and what their paint leaves behind.
    ViewState viewState;
    // The pointer and placement state of the editing commands.
    PointerAndPlacement pointer;
    // Scratch tables of the transfer file.
    TransferScratch transfer;
    // The framework's file state.
    FileState file;

    bool isModified() const { return modified_; }
    void setModified(bool modified = true) { modified_ = modified; }
    // The views that show this drawing: each adds its repaint when it opens and removes it,
    // by the number addView returned, when it closes. updateAllViews() repaints them all.
    int32_t addView(std::function<void()> repaint);
    void removeView(int32_t view);
    void updateAllViews();

    // ---- Store operations ----
    // Decodes the figure of `slot` into working.current (its slot set, no points pink) and
    // returns its kind.
    FigureKind mpara(int32_t slot);
    int32_t selectionId(int32_t slot);
    void selectById(int32_t id);
    void clearSelection();
    // The attribute boxes show the current attributes next (nothing is selected).
    void showCurrentAttributes() const;
    void markGroupMembers(int32_t g, int32_t value);
    void rebuildSlotGroups();
    void groupSelection();
    void ungroupSelection();
    void deleteSelection();
    // Deletes the stored figure of `slot` (a journalled deletion; its groups are dissolved
    // first); true when there was nothing to delete. False when a journal write failed.
    bool deleteSlot(int32_t slot);
    // The delete command: deletes and clears the selection and updates the views.
    void deleteCommand();
    // Dissolves g and the groups nested in it; false when a journal write failed.
    bool dissolveGroup(int32_t g);

    // ---- Life of the document ----
    // The framework's "new": the DXF table header and the untitled title.
    void newDrawing();
    // Asks whether to save a modified drawing before it closes; true when the user chose Yes
    // (the caller then saves through the save command).
    bool askSaveBeforeClose();

    // ---- Journal (undo_journal.cpp) ----
    // Appends one record to the undo journal; false (the user told) when it could not.
    bool journalWrite(int32_t kind, int32_t number, std::string_view text = {});
    // Appends the records of `kind` (one without text) for the numbers first .. first + count
    // - 1 in one write; false (the user told) when it could not.
    bool journalWriteRun(int32_t kind, int32_t first, int32_t count);
    // Commits the selection to the table, journalling every change; false when it stopped at
    // a refused record.
    bool rikset();
    void undo();
    void redo();

private:
    bool modified_ = false;
    std::vector<std::pair<int32_t, std::function<void()>>> views_;
    int32_t nextView_ = 1;

    void createJournals();
    void setAttributesFromSettings();
    bool selectRecordOf(int32_t slot);
    bool breakUpBox();
    // Commits one record; false when its journal write failed. A new figure that finds the
    // table full is left out and sets `refused` (the user is told once).
    bool commitRecord(Figure& record, bool& refused);
    void tellTableFull();
    bool isValidRecord(const JournalRecord& r) const;
    void reverseRecord(JournalRecord& r, bool undoing);
    JournalStep readStep(const JournalFile& from) const;
    std::string reversalBytes(const JournalStep& step, uint32_t start) const;
    void walkJournal(JournalFile& from, JournalFile& to, bool undoing);
};

} // namespace plandrax
