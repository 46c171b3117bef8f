// The parts browser "部品の選択": the folder tree, the grid of thumbnails with its marked cell
// and scroll position, and what its menus do.
#pragma once

#include "files/part_preview.h"
#include "files/parts_grid.h"
#include "files/parts_tree.h"
#include "platform/dialog_rules.h"
#include "platform/host.h"
#include "platform/surface.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plandrax {

// What the drawing does once the browser has closed.
enum class PartsAction {
    Place = 0,
    RegisterPart = 1,
    OverwritePart = 2,
    RegisterFrame = 3,
    OverwriteFrame = 4,
};

class PartsBrowser : public DialogRules {
public:
    static constexpr const char* Title = "部品の選択";
    static constexpr const char* NoPartMessage = "部品が選択されていません。";
    static constexpr const char* NoUsablePartMessage =
        "部品が選択されていません。またはエラーの部品です。";
    static constexpr const char* FullMessage = "最大です";
    static const char* const HelpMessage;
    // The client size the browser is laid out for until its window says otherwise.
    static constexpr int32_t DefaultClientWidth = 1020;
    static constexpr int32_t DefaultClientHeight = 524;

    // `partsPath` is the program's parts folder, which "フォルダー変更" changes.
    PartsBrowser(Host& host, std::string& partsPath) : host_(host), partsPath_(partsPath) {}

    std::string_view dialogName() const override { return "bhin"; }

    // ---- The tree ----
    // Walks the parts folder again; the first part is selected and shown.
    void buildTree();
    const PartsTree& tree() const { return tree_; }
    const std::string& partsPath() const { return partsPath_; }
    // The selected tree entry (-1 for none) and its part number (0 for a folder).
    int32_t selectedEntry() const { return selected_; }
    int32_t marked() const;
    // Selects an entry as the tree does: the grid scrolls by whole rows until its part shows,
    // and marks it.
    void selectEntry(int32_t index);

    // ---- The grid ----
    void setClient(int32_t width, int32_t height);
    const PartsGrid& grid() const { return grid_; }
    // The part number before the grid's first cell: a multiple of the column count.
    int32_t firstShown() const { return first_; }
    // The thumbnail of part 1..partCount, read when first asked for.
    const PartPreview& preview(int32_t number);
    // Tells the user of the parts that could not be read since the last call, once each.
    void reportPreviewFailures();
    // Draws every shown cell with its thumbnail and the frames, the marked one black and the
    // others in `background`.
    void paintGrid(Surface& surface, Rgb background);
    // A click at a client pixel (y down from the top) marks the cell under it; false when no
    // part lies there.
    bool clickCell(int32_t x, int32_t yDown);

    // ---- Scrolling, in rows of cells ----
    // Wheel turns: negative notches scroll down while parts remain below, positive ones up.
    void wheel(int32_t notches);
    int32_t rowCount() const;
    int32_t firstRow() const;
    // The last row that may come first: the grid never scrolls past its last part.
    int32_t lastFirstRow() const;
    void scrollToRow(int32_t row);

    // ---- The menus ----
    // "OK" or a double click: true when the selected part can be placed (the dialog ends with
    // DialogOk), else the user is told and the dialog stays.
    bool accept();
    // "部品の登録 " and "図枠の登録": the dialog ends to register a new file.
    void registerNew(bool frame);
    // "部品の登録 (上書き)" and "図枠の登録(上書き)": true (the dialog ends) when a part is
    // selected, whose file will be overwritten.
    bool overwrite(bool frame);
    // "部品/図枠の削除": asks, deletes the selected part file and walks the folder again.
    void deleteSelected();
    // "フォルダー変更" with the folder the user chose.
    void changeFolder(const std::string& folder);
    void help();
    // "キャンセル".
    void cancel() { action = PartsAction::Place; }

    // An item of the browser's menus (PartsMenuId): the dialog's end code when it closes,
    // nothing when it stays. "フォルダー変更" asks `chooseFolder` for the new folder.
    using FolderChooser = std::function<std::optional<std::string>(const std::string& start)>;
    std::optional<int> menuCommand(int id, const FolderChooser& chooseFolder);

    // What the drawing does next, and the file it uses.
    PartsAction action = PartsAction::Place;
    std::string chosenPath;

private:
    const PartsEntry* selectedPart() const;
    void scrollToShow(int32_t number);

    Host& host_;
    std::string& partsPath_;
    PartsTree tree_;
    std::vector<std::optional<PartPreview>> previews_;
    struct Failure {
        std::string text;
        MessageIcon icon;
    };
    std::vector<Failure> unreported_;
    PartsGrid grid_;
    int32_t selected_ = -1;
    int32_t first_ = 0;
};

} // namespace plandrax
