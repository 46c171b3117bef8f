// The "--script SCRIPT [FILE]" command: a command script run without a window, its view
// painting onto an offscreen image.
#pragma once

#include "script/script_canvas.h"

#include <ostream>
#include <string>
#include <vector>

#include <QImage>

namespace plandrax {

// The canvas of headless runs: the view paints onto an image of the client's size, and the
// exports are those of the command line.
class OffscreenCanvas : public ScriptCanvas {
public:
    void paint(CPlandraxView& view, Extent client) override;
    std::optional<std::string> exportPng(CPlandraxDoc& doc, const std::string& path) override;
    std::optional<std::string> exportPdf(CPlandraxDoc& doc, const std::string& path) override;

    // The last paint.
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

// The operands of "--script": the script and the drawing, when one is named. Returns the exit
// code.
int runScriptCommand(const std::vector<std::string>& operands, std::ostream& out,
                     std::ostream& err);

} // namespace plandrax
