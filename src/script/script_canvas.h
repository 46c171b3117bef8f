// What a script run needs from a painting toolkit: the view's paint onto an offscreen image of
// the client's size, and the picture and page exports.
#pragma once

#include "display/plandrax_view.h"
#include "display/view_geometry.h"

#include <optional>
#include <string>

namespace plandrax {

class ScriptCanvas {
public:
    virtual ~ScriptCanvas() = default;

    // The whole paint of `view` (OnDraw with its side effects) onto an image of `client`.
    virtual void paint(CPlandraxView& view, Extent client) = 0;
    // The sheet as a PNG picture or a true-size PDF page at `path`, as the export options
    // write them; a message naming the failure when they cannot.
    virtual std::optional<std::string> exportPng(CPlandraxDoc& doc, const std::string& path) = 0;
    virtual std::optional<std::string> exportPdf(CPlandraxDoc& doc, const std::string& path) = 0;
};

} // namespace plandrax
