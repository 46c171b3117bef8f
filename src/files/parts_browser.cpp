// The parts browser's rules.
#include "files/parts_browser.h"

#include "res/parts_menus.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace plandrax {
namespace {

// The frames of the cells are drawn with a pen this wide.
constexpr int32_t CellFrameWidth = 5;

} // namespace

const char* const PartsBrowser::HelpMessage =
    "部品を新規作成するには下記の３ステップの手順で行ないます。\n"
    "　①部品となる図形を図面に追加する。\n"
    "　②グループ化する。\n"
    "　③部品の登録(ﾌｧｲﾙ指定)をする。\n\n"
    "部品を修正するには下記の５ステップの手順で行ないます。\n"
    "　①部品を図面に追加する。\n"
    "　②グループを解除する。\n"
    "　③修正を行う。\n"
    "　④グループ化する。\n"
    "　⑤部品の登録(上書き)をする。\n\n"
    "※既に修正された図形があれば、グループ化して上書きするだけでＯＫ。\n";

// Resets everything that is indexed by the tree: preview slots, queued failures, scroll position
// and selection. References from preview() and pointers from selectedPart() are invalid
// afterwards. With no parts, entry 0 is selected, and marked() is then 0.
void PartsBrowser::buildTree() {
    tree_ = buildPartsTree(partsPath_);
    previews_.assign(size_t(tree_.partCount()), std::nullopt);
    unreported_.clear();
    first_ = 0;
    selected_ = tree_.parts.empty() ? 0 : tree_.parts.front();
    if (tree_.full) {
        host_.tell(FullMessage, MessageIcon::Stop);
    }
}

int32_t PartsBrowser::marked() const {
    const PartsEntry* part = selectedPart();
    return part ? part->partNumber : 0;
}

// Null for an index outside the entries and for a folder, so callers need no other test before
// using the part.
const PartsEntry* PartsBrowser::selectedPart() const {
    if (selected_ < 0 || size_t(selected_) >= tree_.entries.size()) {
        return nullptr;
    }
    const PartsEntry& entry = tree_.entries[size_t(selected_)];
    return entry.isPart() ? &entry : nullptr;
}

void PartsBrowser::selectEntry(int32_t index) {
    if (index < 0 || size_t(index) >= tree_.entries.size()) {
        return;
    }
    selected_ = index;
    scrollToShow(tree_.entries[size_t(index)].partNumber);
}

// Moves by whole rows to keep first_ a multiple of the column count. With 4 columns and 12 cells
// shown, part 14 moves first_ from 0 to 4. The guard matters: with zero columns these loops would
// never end.
void PartsBrowser::scrollToShow(int32_t number) {
    const int32_t columns = grid_.columns();
    if (number <= 0 || columns == 0 || grid_.rows() == 0) {
        return;
    }
    while (number - 1 < first_) {
        first_ -= columns;
    }
    while (number - 1 >= first_ + grid_.cellsShown()) {
        first_ += columns;
    }
}

void PartsBrowser::setClient(int32_t width, int32_t height) {
    grid_ = {width, height};
    const int32_t columns = grid_.columns();
    // Needs the new grid_. Limits first_ to the last allowed row, then rounds it down to a row
    // start: 10 becomes 8 when there are now 4 columns.
    first_ = columns > 0 ? std::min(first_, lastFirstRow() * columns) / columns * columns : 0;
    scrollToShow(marked());
}

// A failed read is kept like a good one, so the file is not read again and its message is queued
// once, until buildTree empties the slots. A number outside 1..partCount makes at() throw.
const PartPreview& PartsBrowser::preview(int32_t number) {
    std::optional<PartPreview>& preview = previews_.at(size_t(number) - 1);
    if (!preview) {
        preview = loadPartPreview(tree_.part(number)->path);
        if (!preview->message.empty()) {
            unreported_.push_back({preview->message, preview->messageIcon});
        }
    }
    return *preview;
}

void PartsBrowser::reportPreviewFailures() {
    // Takes the queue over before the first message, so a failure queued while the user is being
    // told waits for the next call and cannot disturb this loop.
    const std::vector<Failure> failures = std::move(unreported_);
    unreported_.clear();
    for (const Failure& failure : failures) {
        host_.tell(failure.text, failure.icon);
    }
}

void PartsBrowser::paintGrid(Surface& surface, Rgb background) {
    const int32_t shown = std::min(grid_.cellsShown(), tree_.partCount() - first_);
    for (int32_t i = 0; i < shown; ++i) {
        surface.fillRect(grid_.cellTopLeft(i), grid_.cellBottomRight(i), White);
        const PartPreview& part = preview(first_ + i + 1);
        if (part.result == 0) {
            paintPartPreview(surface, part, grid_.cellCentre(i));
        }
    }
    // Frames come in a second pass so that no later cell's white fill or thumbnail covers them.
    for (int32_t i = 0; i < shown; ++i) {
        const bool isMarked = first_ + i + 1 == marked();
        surface.setPen({isMarked ? Black : background, CellFrameWidth});
        surface.rectangle(grid_.cellTopLeft(i), grid_.cellBottomRight(i));
    }
}

bool PartsBrowser::clickCell(int32_t x, int32_t yDown) {
    if (grid_.cellsShown() == 0) {
        return false;
    }
    // Cells count from 0 and parts from 1: with first_ 4, cell 2 is part 7, whose entry index is
    // tree_.parts[6].
    const int32_t number = first_ + grid_.cellAt(x, yDown) + 1;
    if (number > tree_.partCount()) {
        return false;
    }
    selected_ = tree_.parts[size_t(number) - 1];
    return true;
}

void PartsBrowser::wheel(int32_t notches) {
    scrollToRow(firstRow() - notches);
}

// Rounds up so that a partly filled last row counts: 13 parts in 4 columns make 4 rows.
int32_t PartsBrowser::rowCount() const {
    const int32_t columns = grid_.columns();
    return columns > 0 ? (tree_.partCount() + columns - 1) / columns : 0;
}

int32_t PartsBrowser::firstRow() const {
    const int32_t columns = grid_.columns();
    return columns > 0 ? first_ / columns : 0;
}

// Never negative, which keeps the bounds of the clamp in scrollToRow in order when all rows fit.
int32_t PartsBrowser::lastFirstRow() const {
    return std::max(rowCount() - grid_.rows(), 0);
}

void PartsBrowser::scrollToRow(int32_t row) {
    first_ = std::clamp(row, 0, lastFirstRow()) * grid_.columns();
}

// preview() reads the file here if no paint has done so yet. A read failure is told first, then
// the general message.
bool PartsBrowser::accept() {
    const PartsEntry* part = selectedPart();
    if (!part || preview(part->partNumber).result != 0) {
        reportPreviewFailures();
        host_.tell(NoUsablePartMessage, MessageIcon::Stop);
        return false;
    }
    chosenPath = part->path;
    action = PartsAction::Place;
    return true;
}

void PartsBrowser::registerNew(bool frame) {
    action = frame ? PartsAction::RegisterFrame : PartsAction::RegisterPart;
}

// Does not look at the preview, so a part that accept() refuses can still be overwritten.
bool PartsBrowser::overwrite(bool frame) {
    const PartsEntry* part = selectedPart();
    if (!part) {
        host_.tell(NoPartMessage, MessageIcon::Stop);
        return false;
    }
    chosenPath = part->path;
    action = frame ? PartsAction::OverwriteFrame : PartsAction::OverwritePart;
    return true;
}

void PartsBrowser::deleteSelected() {
    const PartsEntry* part = selectedPart();
    if (!part) {
        host_.tell(NoPartMessage, MessageIcon::Stop);
        return;
    }
    const std::string path = part->path;
    if (!host_.ask(path + " を削除しますか？")) {
        return;
    }
    std::error_code ec;
    // remove() also returns false when the file is already gone. The tree is rebuilt either way,
    // so the grid follows what is on disk.
    if (!std::filesystem::remove(path, ec)) {
        host_.tell(path + " を削除できません。", MessageIcon::Stop);
    }
    buildTree();
}

void PartsBrowser::changeFolder(const std::string& folder) {
    // partsPath_ refers to the string given to the constructor, so the new folder outlasts the
    // browser.
    partsPath_ = folder;
    buildTree();
}

void PartsBrowser::help() {
    host_.tell(HelpMessage, MessageIcon::Information);
}

// Only placing ends with DialogOk. Registering and overwriting end with DialogCancel, as
// cancelling does, so the caller must read `action` to tell them apart; cancel() sets it back to
// Place for that reason.
std::optional<int> PartsBrowser::menuCommand(int id, const FolderChooser& chooseFolder) {
    const auto closesIf = [](bool ends) {
        return ends ? std::optional(DialogCancel) : std::nullopt;
    };
    switch (id) {
    case PartsOk:
        return accept() ? std::optional(DialogOk) : std::nullopt;
    case PartsCancel:
        cancel();
        return DialogCancel;
    case PartsRegister:
    case CmdRegisterFrame:
        registerNew(id == CmdRegisterFrame);
        return DialogCancel;
    case CmdRegisterPartOverwrite:
    case CmdRegisterFrameOverwrite:
        return closesIf(overwrite(id == CmdRegisterFrameOverwrite));
    case PartsDelete:
        deleteSelected();
        break;
    case PartsChangeFolder:
        if (const auto folder = chooseFolder(partsPath_)) {
            changeFolder(*folder);
        }
        break;
    case CmdPartsHelp:
        help();
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace plandrax
