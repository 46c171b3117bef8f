// How the drawing windows stand in the main window: maximised, tiled or cascaded, and how the
// window menu and the recent-file list name them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plandrax {

// Whether the active drawing window is shown maximised. Every drawing window comes maximised
// and a window that becomes active is maximised too (after another closed, say), until the
// user arranges the windows; a window maximised again, or a new one, makes them maximised.
class WindowLayoutState {
public:
    bool maximised() const { return maximised_; }
    // Cascade, tile or arrange: the windows stand side by side.
    void arranged() { maximised_ = false; }
    void windowMaximised() { maximised_ = true; }

private:
    bool maximised_ = true;
};

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowRect&) const = default;
};

enum class TileDirection {
    SideBySide, // "縦に並べて表示": columns of the area's height
    Stacked,    // "横に並べて表示": rows of the area's width
};

// The places of `count` windows tiled over an area of `width` × `height`: equal strips in
// window order, the last taking what the division leaves.
std::vector<WindowRect> tileWindows(int count, int width, int height, TileDirection direction);

// The label of the entry `index` (0 for the first) of a numbered menu list: "&1 name" for the
// first nine, then "10 name" and on without a mnemonic.
std::string numberedMenuLabel(size_t index, std::string_view name);

// The caption of the window `index` (0 for the first) of the `count` windows that show one
// drawing: its title alone for a single window, else the title, ":" and the window's number.
std::string drawingWindowCaption(std::string_view title, size_t index, size_t count);

} // namespace plandrax
