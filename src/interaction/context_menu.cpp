// The context menu that a right click opens.
#include "interaction/context_menu.h"

#include "res/context_menus.h"

#include <algorithm>

namespace plandrax {
namespace {

// Top-level positions of menu 316 that only figures other than texts use, and those that only
// texts and dimensions use.
constexpr size_t strokeOnly[] = {5, 6, 11, 12, 13, 15, 17};
constexpr size_t textOnly[] = {7, 8, 9};

// Works recursively, so a submenu's commands are tested one by one at every depth. Only entries of
// kind Command ask `available`; a submenu stays enabled even when every command inside it is
// greyed.
ContextMenuItem itemOf(const MenuEntry& entry, const CommandAvailable& available) {
    ContextMenuItem item{entry.kind, entry.command, std::string(entryLabel(entry)), true, {}};
    if (entry.kind == MenuEntry::Kind::Command) {
        item.enabled = available(entry.command);
    }
    for (const MenuEntry& child : entry.items) {
        item.items.push_back(itemOf(child, available));
    }
    return item;
}

std::vector<ContextMenuItem> itemsOf(std::span<const MenuEntry> entries,
                                     const CommandAvailable& available) {
    std::vector<ContextMenuItem> items;
    for (const MenuEntry& entry : entries) {
        items.push_back(itemOf(entry, available));
    }
    return items;
}

// Only the first `selectionCount` entries are examined, because the container may hold more than
// the current selection. An empty selection gives false.
bool anySelected(const CPlandraxDoc& doc, bool (*test)(FigureKind kind)) {
    return std::any_of(doc.working.selection.begin(),
                       doc.working.selection.begin() + doc.working.selectionCount,
                       [test](const Figure& f) { return test(f.kind); });
}

// There is no range check: every position must exist among the top-level items, so menu 316 needs
// at least 18 entries for position 17. Moving an entry in the menu table means adjusting the
// position lists too.
void grey(std::vector<ContextMenuItem>& items, std::span<const size_t> positions) {
    for (const size_t p : positions) {
        items[p].enabled = false;
    }
}

} // namespace

ContextMenu selectionMenu(const CPlandraxDoc& doc, const CommandAvailable& available) {
    ContextMenu menu{SelectionMenuId, itemsOf(selectionContextMenu(), available)};
    // Greying comes after the availability test and only ever disables, so it cannot re-enable a
    // command without a handler. One line plus one text greys neither group; a dimension alone
    // passes both tests as well.
    if (!anySelected(doc, [](FigureKind kind) { return kind != KindText; })) {
        grey(menu.items, strokeOnly);
    }
    if (!anySelected(doc,
                     [](FigureKind kind) { return kind == KindText || kind == KindDimension; })) {
        grey(menu.items, textOnly);
    }
    return menu;
}

ContextMenu paperMenu(const CommandAvailable& available) {
    return {PaperMenuId, itemsOf(paperContextMenu(), available)};
}

} // namespace plandrax
