// Reading part files for their thumbnails, and the thumbnails drawn.
#include "files/part_preview.h"
#include "model/settings.h"
#include "platform/cp932.h"
#include "platform/recording_surface.h"
#include "tests/support/part_files.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

Figure circle(int32_t x, int32_t y, int32_t r) {
    Figure f;
    f.kind = KindCircle;
    f.x1 = x;
    f.y1 = y;
    f.size = r;
    return f;
}

// x2 and y2 hold the centre plus the half axes, not an end point, so the box reaches as far to the
// other side: centre 0 with rx 80 gives -80 to 80.
Figure arc(int32_t x, int32_t y, int32_t rx, int32_t ry) {
    Figure f;
    f.kind = KindArc;
    f.x1 = x;
    f.y1 = y;
    f.x2 = x + rx;
    f.y2 = y + ry;
    f.angle2 = 1.0;
    return f;
}

// Text reuses general fields: size is the height, lineType the width ratio, flags the spacing in
// percent and angle2 the alignment, with 0 left, 1 centre and 2 right. The anchor is fixed at
// (1000, 500).
Figure text(std::string bytes, int32_t height, int32_t ratio, int32_t spacing, int alignment) {
    Figure f;
    f.kind = KindText;
    f.x1 = 1000;
    f.y1 = 500;
    f.size = height;
    f.lineType = ratio;
    f.flags = spacing;
    f.angle2 = alignment;
    f.text = std::move(bytes);
    return f;
}

// Goes through the bytes of a whole part file, so each test using it covers the parser as well as
// the rule it names.
PartPreview previewOf(std::vector<Figure> figures) {
    return parsePartPreview(partFileBytes(partFields(std::move(figures))));
}

TEST(PartPreviewTest, ExtentsFollowTheKeyPointsOfEachKind) {
    struct Case {
        const char* what;
        Figure figure;
        int32_t xmin, xmax, ymin, ymax;
    };
    // With 200 % spacing the 30 units of "abc" become 60, and right alignment puts them before the
    // anchor: 940 to 1000. Text height does not enter the extents, so ymin and ymax both stay at
    // 500.
    const Case cases[] = {
        {"line", lineFigure(-30, 40, 70, -20), -30, 70, -20, 40},
        {"circle: centre and radius", circle(100, 200, 50), 50, 150, 150, 250},
        {"arc: its whole box", arc(0, 0, 80, 40), -80, 80, -40, 40},
        {"box: four corners", boxFigure(-10, -20, 30, 40), -10, 30, -20, 40},
        // Width 20 x 10 / 20 = 10 per byte, 3 bytes.
        {"text left", text("abc", 20, 10, 0, 0), 1000, 1030, 500, 500},
        {"text centre", text("abc", 20, 10, 0, 1), 985, 1015, 500, 500},
        {"text right, spacing 200 %", text("abc", 20, 10, 200, 2), 940, 1000, 500, 500},
    };
    for (const Case& c : cases) {
        const PartPreview p = previewOf({c.figure});
        EXPECT_EQ(p.result, 0) << c.what;
        EXPECT_EQ((std::array{p.xmin, p.xmax, p.ymin, p.ymax}),
                  (std::array{c.xmin, c.xmax, c.ymin, c.ymax}))
            << c.what;
    }
}

TEST(PartPreviewTest, ScaleIsTheLargestThatFitsNineTenthsOfTheCell) {
    struct Case {
        int32_t width, height, scale;
    };
    // The scale is a whole percentage, never above 100, and the products are cut to whole pixels:
    // 92 x 98 / 100 gives 90, while 99 would give 91. Height has its own, lower limit: 400 x 18 /
    // 100 = 72. A figure without size keeps 100, and 20000 is too wide even at 1 %, so it gets 0.
    const Case cases[] = {
        {500, 200, 18}, // 500 x 18 / 100 = 90
        {90, 72, 100},  {92, 10, 98}, {100, 400, 18}, {0, 0, 100}, {20000, 5, 0},
    };
    for (const Case& c : cases) {
        // The box lies left of the origin, so the width has to come from xmax - xmin and not from
        // xmax alone.
        EXPECT_EQ(previewScale(previewOf({boxFigure(-c.width, 0, 0, c.height)})), c.scale)
            << c.width << " x " << c.height;
    }
}

TEST(PartPreviewTest, ExtentsOfFiguresAwayFromTheOriginHugThem) {
    // Both ends are negative. Extents that started from zero would keep 0 as their maximum, making
    // the width 600 instead of 500 and the scale 15 instead of 18.
    const PartPreview p = previewOf({lineFigure(-600, -300, -100, -100)});
    EXPECT_EQ((std::array{p.xmin, p.xmax, p.ymin, p.ymax}), (std::array{-600, -100, -300, -100}));
    EXPECT_EQ(previewScale(p), 18);
}

TEST(PartPreviewTest, ReadsEveryVersionsHeader) {
    const std::vector<Figure> figures{lineFigure(0, 0, 10, 10), lineFigure(5, 5, 20, 0)};
    for (int version = 1; version <= 4; ++version) {
        PartFileFields fields = partFields(figures, version);
        fields.scale = 50;
        fields.placement = 7;
        fields.placementY = 9;
        fields.name = "bolt";
        const PartPreview p = parsePartPreview(partFileBytes(fields));
        EXPECT_EQ(p.result, 0) << version;
        EXPECT_EQ(p.version, version);
        ASSERT_EQ(p.figures.size(), 2u) << version;
        // A right value in the second figure shows that the first record was consumed to its exact
        // end, whatever header came before it.
        EXPECT_EQ(p.figures[1].x2, 20) << version;
        EXPECT_EQ(p.placement, 7);
        EXPECT_EQ(p.placementY, 9);
        // Just version 4 carries a name; for the older ones the name given above is not in the
        // preview.
        EXPECT_EQ(p.name, version == 4 ? "bolt" : "");
    }
}

TEST(PartPreviewTest, BadBytesEndThePreview) {
    const std::string good = partFileBytes(partFields({lineFigure(0, 0, 10, 10)}));
    // The magic line takes 11 bytes, so the search starts behind its line feed. It relies on no
    // header byte before the name's end being 0x0A; a field value containing that byte would make
    // it stop too early.
    const size_t record = good.find('\n', 11) + 1; // after the name line
    struct Case {
        const char* what;
        std::string bytes;
        int32_t result;
        size_t figures;
    };
    std::string longRecord = good;
    // A record starts with its length and then its group, each two bytes with the high byte first:
    // 03 E8 is 1000 and 03 E9 is 1001.
    longRecord[record] = char(0x03);
    longRecord[record + 1] = char(0xE8); // 1000 bytes
    std::string highGroup = good;
    highGroup[record + 2] = char(0x03);
    highGroup[record + 3] = char(0xE9); // group 1001
    // Figures count as read once their records are complete, so losing everything from BLOCKDATA
    // on still gives result 0 and one figure. A cut inside a record or the header gives -2 and
    // none.
    const Case cases[] = {
        {"unknown magic", "PLXCADTMP5\n" + good.substr(11), -2, 0},
        {"empty", "", -2, 0},
        {"a record of 1000 bytes", longRecord, -2, 0},
        {"a group above 1000", highGroup, -2, 0},
        {"cut inside the record", good.substr(0, record + 10), -2, 0},
        {"cut inside the header", good.substr(0, 13), -2, 0},
        {"cut after the records", good.substr(0, good.find("BLOCKDATA")), 0, 1},
    };
    for (const Case& c : cases) {
        const PartPreview p = parsePartPreview(c.bytes);
        EXPECT_EQ(p.result, c.result) << c.what;
        EXPECT_EQ(p.figures.size(), c.figures) << c.what;
    }
}

TEST(PartPreviewTest, ACountAbove10000IsToldAndMarksNoPartFile) {
    std::string bytes = partFileBytes(partFields({lineFigure(0, 0, 10, 10)}));
    // The count follows the 11-byte magic line, high byte first: 27 11 is 10001, one more than is
    // accepted.
    bytes[11] = char(0x27);
    bytes[12] = char(0x11); // 10001
    const PartPreview p = parsePartPreview(bytes);
    EXPECT_EQ(p.message, "グループ化されてない");
    EXPECT_EQ(p.messageIcon, MessageIcon::None);
    EXPECT_EQ(p.result, -2);
}

TEST(PartPreviewTest, AtMost5000FiguresAreKept) {
    const PartPreview p = previewOf(std::vector<Figure>(5003, lineFigure(0, 0, 10, 10)));
    // Figures beyond the limit are dropped without turning the result into a failure.
    EXPECT_EQ(p.result, 0);
    EXPECT_EQ(p.figures.size(), PreviewRecordLimit);
}

TEST(PartPreviewTest, AnyCutOrChangedByteIsReadSafely) {
    PartFileFields fields =
        partFields({text("abc", 20, 10, 0, 1), circle(0, 0, 40), arc(5, 5, 9, 3)});
    fields.name = "n";
    const std::string good = partFileBytes(fields);
    // Runs to good.size() inclusive, so the uncut file takes part too. There are no expectations
    // on the values: the test passes when every parse and paint returns.
    for (size_t at = 0; at <= good.size(); ++at) {
        parsePartPreview(good.substr(0, at));
        // 0 and FF push lengths, counts and coordinates to extremes, a line feed moves the end of
        // text lines, and 81 is a CP932 lead byte that can swallow the byte after it.
        for (const char value : {char(0), char(0xFF), char('\n'), char(0x81)}) {
            std::string changed = good;
            if (at < changed.size()) {
                changed[at] = value;
            }
            const PartPreview p = parsePartPreview(changed);
            // Changed files are painted as well, since a damaged coordinate or text may parse
            // without complaint and only matter when it is scaled and drawn.
            RecordingSurface surface(1000, 500);
            paintPartPreview(surface, p, {350, 448});
        }
    }
}

TEST(PartPreviewTest, AFileThatCannotBeReadGivesMinusOneAndItsMessage) {
    ScratchFolder folder("preview");
    // A folder exists but has no bytes to read, so it must end like the missing file. -1 means
    // nothing could be read; -2 is for bytes that are not a part.
    for (const auto& path : {folder / "missing.plb", folder.path()}) {
        const PartPreview p = loadPartPreview(path.string());
        EXPECT_EQ(p.result, -1);
        EXPECT_EQ(p.message, "ファイルが読めません");
        EXPECT_EQ(p.messageIcon, MessageIcon::Stop);
    }
    writePartFile(folder / "a.plb", partFields({lineFigure(0, 0, 10, 10)}));
    EXPECT_EQ(loadPartPreview((folder / "a.plb").string()).result, 0);
}

TEST(PartPreviewTest, PaintsFiguresScaledIntoTheCellWithTheInsertionPoint) {
    // 500 x 200 at 18 %: the box's centre (250, 100) lands on the cell centre (350, 448).
    PartPreview p = previewOf({boxFigure(0, 0, 500, 200)});
    RecordingSurface surface(1000, 500);
    paintPartPreview(surface, p, {350, 448});
    const auto outlines = surface.callsOf(DrawOp::Polyline);
    ASSERT_EQ(outlines.size(), 1u);
    // At 18 % the box is 90 x 36 pixels, so it reaches 45 and 18 pixels from the centre: x 305 to
    // 395, y 430 to 466. Point 2 is the corner opposite the first.
    EXPECT_EQ(outlines[0].points.front(), (Point{305, 430}));
    EXPECT_EQ(outlines[0].points[2], (Point{395, 466}));
    EXPECT_EQ(outlines[0].pen, (Pen{Black, 1}));
    // The insertion point (0, 0) becomes (305, 430): a 10-pixel orange square.
    const auto squares = surface.callsOf(DrawOp::FillRect);
    ASSERT_EQ(squares.size(), 1u);
    // The top left corner has the larger y, because y grows upwards on the surface.
    EXPECT_EQ(squares[0].points, (std::vector<Point>{{300, 435}, {310, 425}}));
    EXPECT_EQ(squares[0].colour, (Rgb{255, 128, 0}));
    EXPECT_TRUE(surface.callsOf(DrawOp::Text).empty());
}

TEST(PartPreviewTest, AFrameShowsItsMarkAndEveryPartItsName) {
    const std::string name = utf8ToCp932("ボルト");
    PartFileFields fields = partFields({lineFigure(0, 0, 10, 10)});
    // Placement 10000 makes the part a frame, which gets the mark in place of the orange insertion
    // square.
    fields.placement = 10000;
    fields.name = name;
    const PartPreview p = parsePartPreview(partFileBytes(fields));
    EXPECT_TRUE(p.isFrame());
    RecordingSurface surface(1000, 500);
    paintPartPreview(surface, p, {350, 448});
    EXPECT_TRUE(surface.callsOf(DrawOp::FillRect).empty());
    const auto texts = surface.callsOf(DrawOp::Text);
    ASSERT_EQ(texts.size(), 2u);
    // The mark is drawn before the name, and both are placed from the cell centre: (350 - 10, 448
    // + 5) and (350 - 45, 448 + 35). The name's CP932 bytes reach the surface unchanged.
    EXPECT_EQ(texts[0].text, utf8ToCp932("図枠"));
    EXPECT_EQ(texts[0].points.front(), (Point{340, 453}));
    EXPECT_EQ(texts[1].text, name);
    EXPECT_EQ(texts[1].points.front(), (Point{305, 483}));
    EXPECT_EQ(texts[1].style.face, DefaultFontFace);
}

} // namespace
} // namespace plandrax
