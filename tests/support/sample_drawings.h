// Small drawings saved as files, shared by the tests of the command-line commands.
#pragma once

#include "files/document_io.h"
#include "model/document.h"
#include "platform/scripted_host.h"
#include "tests/support/figures.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace plandrax {

// A new drawing over its own scripted host and settings.
struct NewDrawing {
    ScriptedHost host;
    ProgramState program;
    std::unique_ptr<CPlandraxDoc> doc;

    NewDrawing() {
        setDefaults(program);
        doc = std::make_unique<CPlandraxDoc>(host, program);
        doc->newDrawing();
    }
};

inline void commit(CPlandraxDoc& doc, Figure f) {
    f.slot = -1;
    doc.working.selection[0] = std::move(f);
    doc.working.selectionCount = 1;
    doc.rikset();
    doc.clearSelection();
}

inline void groupSlots(CPlandraxDoc& doc, std::initializer_list<int32_t> members) {
    for (int32_t s : members) {
        doc.selectById(s);
    }
    doc.groupSelection();
    doc.clearSelection();
}

// A drawing with deleted figures, dissolved groups 1 and 2 and the live nested groups 3, 4,
// saved as sample.plc in `folder`.
inline std::string writeInfoSample(const std::filesystem::path& folder) {
    NewDrawing drawing;
    auto& doc = drawing.doc;
    for (int i = 0; i < 5; ++i) {
        commit(*doc, lineFigure(100 * i, 0, 100 * i + 100, 0));
    }
    Figure text;
    text.kind = KindText;
    text.text = "\x95\xb6\x8e\x9a"; // 文字
    commit(*doc, text);
    groupSlots(*doc, {0});
    groupSlots(*doc, {1});
    groupSlots(*doc, {2, 4});
    groupSlots(*doc, {2, 5});
    doc->drawing.groupNames[4] = "\x95\x94\x95\x69"; // 部品
    doc->selectById(0);
    doc->selectById(1);
    doc->deleteSelection();
    doc->clearSelection();
    doc->sheet.bgShown = 1;
    doc->sheet.bgPath = "plan.png";
    doc->sheet.bgRect = {0, 1500, 2000, 0};
    const std::string path = folder / "sample.plc";
    EXPECT_TRUE(saveDocument(*doc, path));
    return path;
}

// A drawing of one circle and one text, saved in the native form as plan.plc in `folder`.
inline std::string writeCircleAndText(const std::filesystem::path& folder) {
    NewDrawing drawing;
    auto& doc = drawing.doc;
    Figure circle;
    circle.kind = KindCircle;
    circle.x1 = circle.y1 = 500;
    circle.size = 120;
    Figure text;
    text.kind = KindText;
    text.text = "\x95\xbd\x96\xca\x90\x7d"; // 平面図
    commit(*doc, circle);
    commit(*doc, text);
    const std::string path = (folder / "plan.plc").string();
    EXPECT_TRUE(saveDocument(*doc, path));
    return path;
}

} // namespace plandrax
