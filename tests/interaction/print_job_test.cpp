// Tests of the start of a print job.
#include "interaction/print_job.h"
#include "tests/support/document_fixture.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

class PrintJobTest : public DocumentTest {};

TEST_F(PrintJobTest, SelectedFiguresAreCommittedAndTheSelectionEmptied) {
    const int32_t a = place(line(0, 0, 100, 0));
    const int32_t b = place(line(0, 50, 100, 50));
    select({doc->selectionId(a), doc->selectionId(b)});
    doc->working.selection[0].x2 = 300; // a working copy not yet stored
    beginPrinting(*doc);
    EXPECT_EQ(doc->working.selectionCount, 0);
    doc->mpara(a);
    EXPECT_EQ(doc->working.current.x2, 300);
    EXPECT_EQ(doc->drawing.figureCount, 2);
}

} // namespace
} // namespace plandrax
