// Tiling the drawing windows and numbering the menus' lists.
#include "shell/window_layout.h"

namespace plandrax {

std::vector<WindowRect> tileWindows(int count, int width, int height, TileDirection direction) {
    std::vector<WindowRect> rects;
    // Without windows there is nothing to place, and the division below would be by zero.
    if (count <= 0) {
        return rects;
    }
    const bool sideBySide = direction == TileDirection::SideBySide;
    const int length = sideBySide ? width : height;
    const int strip = length / count;
    for (int i = 0; i < count; ++i) {
        const int start = i * strip;
        // The last strip runs to the edge of the area. For three windows over a width of 1000 the
        // strips start at 0, 333 and 666, and are 333, 333 and 334 wide.
        const int size = i + 1 < count ? strip : length - start;
        rects.push_back(sideBySide ? WindowRect{start, 0, size, height}
                                   : WindowRect{0, start, width, size});
    }
    return rects;
}

std::string numberedMenuLabel(size_t index, std::string_view name) {
    const std::string number = std::to_string(index + 1);
    // Index 8 gives "&9 name" and index 9 gives "10 name", since a mnemonic is a single character.
    return (index < 9 ? "&" + number : number) + " " + std::string(name);
}

std::string drawingWindowCaption(std::string_view title, size_t index, size_t count) {
    std::string caption(title);
    // For the title "plan.plc", index 1 of 2 gives "plan.plc:2".
    if (count > 1) {
        caption += ':';
        caption += std::to_string(index + 1);
    }
    return caption;
}

} // namespace plandrax
