// A document over a scripted host, with helpers that place and select figures.
#pragma once

#include "model/document.h"
#include "model/figure_codec.h"
#include "model/settings.h"
#include "platform/scripted_host.h"
#include "tests/support/figures.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace plandrax {

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One private folder per test process: the transfer file in it is shared by design, and
        // tests that run side by side must not paste each other's figures.
        cacheFolder = std::filesystem::path(::testing::TempDir()) /
                      ("plandrax-test-cache-" + std::to_string(::getpid()));
        ::setenv("XDG_CACHE_HOME", cacheFolder.c_str(), 1);
        setDefaults(program);
        host.ticks = 10000;
        doc = std::make_unique<CPlandraxDoc>(host, program);
        doc->newDrawing();
    }

    // A 0.3 mm line.
    static Figure line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        Figure f = lineFigure(x1, y1, x2, y2);
        f.lineWidth = 3;
        return f;
    }

    // A dashed 0.5 mm square with its bottom left corner at (x, y).
    static Figure box(int32_t x, int32_t y, int32_t side) {
        Figure f = boxFigure(x, y, x + side, y + side);
        f.lineWidth = 5;
        f.lineType = 2;
        return f;
    }

    // Places `f` as a new figure (committed at once, as placing does) and clears the selection.
    int32_t place(Figure f) {
        f.slot = -1;
        doc->working.selection[0] = f;
        doc->working.selectionCount = 1;
        EXPECT_TRUE(doc->rikset());
        const int32_t slot = doc->working.selection[0].slot;
        doc->clearSelection();
        return slot;
    }

    // Commits a changed copy of `slot` (moved right by `dx`), as an edit and its commit do.
    void move(int32_t slot, int32_t dx) {
        doc->mpara(slot);
        doc->working.current.x1 += dx;
        doc->working.current.x2 += dx;
        doc->working.selection[0] = doc->working.current;
        doc->working.selectionCount = 1;
        ASSERT_TRUE(doc->rikset());
        doc->clearSelection();
    }

    // Places `n` short horizontal lines and returns the first slot.
    int32_t placeLines(int n) {
        const int32_t first = doc->drawing.figureCount;
        for (int i = 0; i < n; ++i) {
            place(line(10 * i, 100, 10 * i + 5, 100));
        }
        return first;
    }

    void select(std::initializer_list<int32_t> ids) {
        for (int32_t id : ids) {
            doc->selectById(id);
        }
    }

    // Groups the given ids and clears the selection; returns the new group number.
    int32_t group(std::initializer_list<int32_t> ids) {
        select(ids);
        const int32_t g = doc->drawing.groupCount;
        doc->groupSelection();
        doc->clearSelection();
        return g;
    }

    ~DocumentTest() override {
        doc.reset();
        std::error_code ec;
        std::filesystem::remove_all(cacheFolder, ec);
    }

    std::filesystem::path cacheFolder;
    ScriptedHost host;
    ProgramState program;
    std::unique_ptr<CPlandraxDoc> doc;
};

} // namespace plandrax
