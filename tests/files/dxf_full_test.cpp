// Tests of the complete DXF form: what it holds for other programs and that our reader restores
// the drawing from it.
#include "files/drawing_file.h"
#include "files/dxf_form_setting.h"
#include "files/dxf_full_export.h"
#include "model/figure_codec.h"
#include "tests/support/document_fixture.h"
#include "tests/support/every_kind_drawing.h"
#include "tests/support/test_random.h"

namespace plandrax {
namespace {

class DxfFullTest : public DocumentTest {
protected:
    // The drawing file of a document read from `bytes`.
    std::string savedAfterReading(std::string_view bytes, std::string_view name) {
        auto other = std::make_unique<CPlandraxDoc>(host, program);
        readDrawing(*other, bytes, name);
        return writeDrawing(*other, "back.plc");
    }

    // The entity types of the entity section, in order.
    static std::vector<std::string> entityTypes(std::string_view dxf) {
        std::vector<std::string> types;
        const size_t start = dxf.find("\nENTITIES\n");
        const size_t end = dxf.find("\nENDSEC\n", start);
        for (size_t at = dxf.find("\n  0\n", start); at < end; at = dxf.find("\n  0\n", at + 1)) {
            const size_t from = at + 5;
            types.emplace_back(dxf.substr(from, dxf.find('\n', from) - from));
        }
        if (!types.empty()) {
            types.pop_back(); // ENDSEC
        }
        return types;
    }
};

// Every kind, attribute, flag and group structure, the sheet, fonts, dimension settings and the
// background come back: the drawing file after the round trip is the same bytes.
TEST_F(DxfFullTest, ReadingTheCompleteFormGivesTheSameDrawingFile) {
    buildEveryKindDrawing(*doc);
    const std::string native = writeDrawing(*doc, "plan.plc");
    const std::string dxf = writeDrawing(*doc, "plan.dxf", DxfForm::Full);
    EXPECT_EQ(savedAfterReading(dxf, "plan.dxf"), native);
    EXPECT_EQ(savedAfterReading(native, "plan.plc"), native);
    // As a program on Windows saves it again: every line ended by CR LF.
    std::string crlf;
    for (const char c : dxf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    EXPECT_EQ(savedAfterReading(crlf, "plan.dxf"), native);
}

TEST_F(DxfFullTest, TheMinimalFormStaysTheDefault) {
    buildEveryKindDrawing(*doc);
    const int32_t counter = entityHandleCounter;
    const std::string minimal = writeDrawing(*doc, "plan.dxf");
    entityHandleCounter = counter;
    EXPECT_EQ(writeDrawing(*doc, "plan.dxf", DxfForm::Minimal), minimal);
    EXPECT_TRUE(minimal.find("AC1009") != std::string::npos);
    EXPECT_EQ(writeDrawing(*doc, "plan.plc", DxfForm::Full), writeDrawing(*doc, "plan.plc"));
}

// Each figure becomes the entity that draws it, its hatch before it and its arrow heads after
// it; the dimension's geometry lies in its block.
TEST_F(DxfFullTest, FiguresBecomeTheEntitiesThatDrawThem) {
    const std::vector<std::pair<Figure, std::vector<std::string>>> cases = {
        {everyKindFigure(KindLine, {0, 0, 100, 0}, 10, 1, 3), {"LINE", "SOLID", "SOLID"}},
        {everyKindFigure(KindCircle, {500, 500}, 50, 1, 0, 3, 0x0101), {"HATCH", "CIRCLE"}},
        {everyKindFigure(KindArc, {500, 500, 600, 600}, 100, 1, 1, 3, 0, 0, 1), {"ARC", "SOLID"}},
        {everyKindFigure(KindArc, {500, 500, 600, 600}), {"CIRCLE"}},
        {everyKindFigure(KindArc, {500, 500, 600, 550}, 100, 1, 0, 3, 0, 0, 1), {"ELLIPSE"}},
        {everyKindFigure(KindText, {0, 0}, 30, 8, 100, 3, 1, 0, 1, "A"), {"TEXT"}},
        {everyKindFigure(KindLwPolyline, {0, 0, 10, 0, 10, 10, 0, 10}), {"LWPOLYLINE"}},
        {everyKindFigure(KindDimension, {0, 0, 500, 0, 0, 100, 250, 110}, 10, 1, 0, 3, 0, 0, 0,
                         "#"),
         {"DIMENSION"}},
        {everyKindFigure(KindSpline, {0, 0, 10, 10, 20, 0, 30, 10}), {"SPLINE"}},
    };
    for (const auto& [figure, types] : cases) {
        doc->newDrawing();
        Figure f = figure;
        doc->drawing.figureTexts[0] = encodeFigure(f, false);
        doc->drawing.slotGroup[0] = 0;
        doc->drawing.figureCount = 1;
        EXPECT_EQ(entityTypes(writeFullDxf(*doc)), types) << doc->drawing.figureTexts[0];
    }
}

// Lengths are real sizes in millimetres: sheet units times the scale, over ten.
TEST_F(DxfFullTest, CoordinatesAndLimitsAreAtRealSize) {
    doc->sheet.scaleDenominator = 50;
    Figure f = everyKindFigure(KindLine, {123, 4, 5, 6});
    doc->drawing.figureTexts[0] = encodeFigure(f, false);
    doc->drawing.slotGroup[0] = 0;
    doc->drawing.figureCount = 1;
    const std::string dxf = writeFullDxf(*doc);
    EXPECT_NE(dxf.find(" 10\n615.0\n 20\n20.0\n 11\n25.0\n 21\n30.0\n"), std::string::npos);
    EXPECT_NE(dxf.find("$LIMMAX\n 10\n14850.0\n 20\n10500.0\n"), std::string::npos);
    EXPECT_NE(dxf.find("$INSUNITS\n 70\n4\n"), std::string::npos);
}

// A file that another program saved without our data, or with our data damaged, still opens:
// without the sheet's record as any DXF file, and figures whose data is cut are left out.
TEST_F(DxfFullTest, FilesWithoutOrWithDamagedDataStillOpen) {
    buildEveryKindDrawing(*doc);
    const std::string dxf = writeDrawing(*doc, "plan.dxf", DxfForm::Full);
    std::string withoutRecord = dxf;
    const size_t record = withoutRecord.find("AcDbXrecord\n280\n1\n  1\nPLANDRAX\n");
    ASSERT_NE(record, std::string::npos);
    withoutRecord.replace(record + 24, 8, "OTHERAPP");
    auto other = std::make_unique<CPlandraxDoc>(host, program);
    const auto r = readDrawing(*other, withoutRecord, "plan.dxf");
    EXPECT_TRUE(r.dxf);
    EXPECT_GT(other->drawing.figureCount, 0);

    for (const size_t cut : {dxf.size() / 3, dxf.size() / 2, dxf.size() - 40}) {
        auto cutDoc = std::make_unique<CPlandraxDoc>(host, program);
        readDrawing(*cutDoc, std::string_view(dxf).substr(0, cut), "plan.dxf");
        EXPECT_LE(cutDoc->drawing.figureCount, 25);
    }
}

// A line that another program added to the file, without our data, follows our figures at the
// drawing's scale; our hatches and arrow heads are passed over.
TEST_F(DxfFullTest, EntitiesAnotherProgramAddedFollowOurFigures) {
    buildEveryKindDrawing(*doc);
    std::string dxf = writeDrawing(*doc, "plan.dxf", DxfForm::Full);
    const size_t end = dxf.find("  0\nENDSEC\n", dxf.find("\nENTITIES\n"));
    ASSERT_NE(end, std::string::npos);
    dxf.insert(end, "  0\nLINE\n  8\n0\n 10\n100.0\n 20\n200.0\n 11\n600.0\n 21\n200.0\n");
    auto other = std::make_unique<CPlandraxDoc>(host, program);
    readDrawing(*other, dxf, "plan.dxf");
    ASSERT_EQ(other->drawing.figureCount, doc->drawing.figureCount - 1);
    Figure added;
    decodeFigure(other->drawing.figureTexts[size_t(other->drawing.figureCount - 1)], added);
    EXPECT_EQ(added.kind, KindLine);
    EXPECT_EQ((std::array{added.x1, added.y1, added.x2, added.y2}), (std::array{20, 40, 120, 40}));
    EXPECT_EQ(other->sheet.scaleDenominator, 50);
}

// A line that another program moved while it kept our data comes from its geometry, in its
// group still.
TEST_F(DxfFullTest, AnEntityMovedElsewhereIsTakenFromItsGeometry) {
    buildEveryKindDrawing(*doc);
    std::string dxf = writeDrawing(*doc, "plan.dxf", DxfForm::Full);
    const std::string first = "AcDbLine\n 10\n500.0\n"; // slot 0 from x = 100 at 1/50
    const size_t at = dxf.find(first);
    ASSERT_NE(at, std::string::npos);
    dxf.replace(at, first.size(), "AcDbLine\n 10\n1000.0\n");
    auto other = std::make_unique<CPlandraxDoc>(host, program);
    readDrawing(*other, dxf, "plan.dxf");
    const int32_t last = other->drawing.figureCount - 1;
    ASSERT_EQ(last, doc->drawing.figureCount - 3);
    Figure moved;
    decodeFigure(other->drawing.figureTexts[size_t(last)], moved);
    EXPECT_EQ((std::array{moved.x1, moved.y1, moved.x2, moved.y2}),
              (std::array{200, 100, 900, 100}));
    EXPECT_EQ(memberValues(other->drawing.groupMembers[1]), (std::vector<int32_t>{last, 0}));
}

// Our data changed anywhere (digits, signs, line ends, letters) never takes the reader beyond
// the tables: every figure text stays below its limit and the groups within theirs.
TEST_F(DxfFullTest, ChangedDataStaysWithinTheTables) {
    buildEveryKindDrawing(*doc);
    const std::string dxf = writeDrawing(*doc, "plan.dxf", DxfForm::Full);
    const size_t data = dxf.find("1001\nPLANDRAX\n");
    ASSERT_NE(data, std::string::npos);
    TestRandom random(20);
    const char replacements[] = {'9', '-', '\n', ' ', 'x', '0', '\r', '.'};
    for (int run = 0; run < 60; ++run) {
        std::string changed = dxf;
        for (int k = 0; k < 8; ++k) {
            const auto at = size_t(random.next(int32_t(data), int32_t(changed.size() - 1)));
            changed[at] = replacements[random.next(0, 7)];
        }
        auto other = std::make_unique<CPlandraxDoc>(host, program);
        readDrawing(*other, changed, "plan.dxf");
        ASSERT_LE(other->drawing.figureCount, PLOTMAX);
        for (int32_t f = 0; f < other->drawing.figureCount; ++f) {
            ASSERT_LT(other->drawing.figureTexts[size_t(f)].size(), FigureTextLimit);
        }
        ASSERT_LE(other->drawing.groupCount, GroupTableSize);
        for (int32_t g = 1; g < other->drawing.groupCount; ++g) {
            ASSERT_LE(other->drawing.groupMembers[size_t(g)].size(), MemberListMaxBytes);
        }
        writeDrawing(*other, "back.plc");
        host.messages.clear();
    }
}

TEST_F(DxfFullTest, TheChosenFormIsRemembered) {
    EXPECT_EQ(rememberedDxfForm(host), DxfForm::Minimal);
    rememberDxfForm(host, DxfForm::Full);
    EXPECT_EQ(rememberedDxfForm(host), DxfForm::Full);
    rememberDxfForm(host, DxfForm::Minimal);
    EXPECT_EQ(rememberedDxfForm(host), DxfForm::Minimal);
}

} // namespace
} // namespace plandrax
