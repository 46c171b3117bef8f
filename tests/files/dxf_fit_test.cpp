// Tests of the DXF fit: the scale ladder, the shift to the sheet origin and the dropped figures.
#include "files/dxf_fit.h"
#include "model/figure_codec.h"
#include "tests/support/document_fixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace plandrax {
namespace {

constexpr int32_t A4W = 2970; // A4 landscape, sheet units
constexpr int32_t A4H = 2100;

TEST(DxfFit, LimitsDecideWhetherToFit) {
    const struct {
        DxfLimits limits;
        bool fits;
    } cases[] = {
        {{1, 250, 200}, true},  {{1, 420, 297}, false},     {{1, 297, 209}, true},
        {{1, 297, 210}, false}, {{1, 298, 100}, false},     {{2, 200, 100}, false},
        {{0, 420, 297}, true},  {{1, INT32_MAX, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dxfNeedsFit(c.limits, A4W, A4H), !c.fits)
            << c.limits.ltscale << " " << c.limits.limmaxX << " " << c.limits.limmaxY;
    }
}

TEST(DxfFit, ScaleLadder) {
    const struct {
        int64_t w, h;
        int32_t scale;
    } cases[] = {
        {594, 100, 2},      {596, 100, 5},       {1485, 1049, 5},   {1490, 100, 10},
        {2970, 2099, 10},   {2970, 2100, 50},    {10000, 50, 50},   {14850, 100, 50},
        {29700, 100, 100},  {38610, 100, 125},   {38624, 100, 200}, {59400, 100, 200},
        {148500, 100, 500}, {148550, 100, 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dxfFitScale(c.w, c.h, A4W, A4H), c.scale) << c.w << " x " << c.h;
    }
}

std::string lineText(double x1, double y1, double x2, double y2) {
    Figure f;
    f.kind = KindLine;
    f.x1 = static_cast<int32_t>(x1 * 10);
    f.y1 = static_cast<int32_t>(y1 * 10);
    f.x2 = static_cast<int32_t>(x2 * 10);
    f.y2 = static_cast<int32_t>(y2 * 10);
    return encodeFigure(f, false);
}

Figure decoded(const std::string& text) {
    Figure f;
    decodeFigure(text, f);
    return f;
}

TEST(DxfFit, LimitsThatFitLeaveTheFiguresAsRead) {
    std::vector<std::string> texts{lineText(10, 20, 30, 40), "  0\nINSERT\n 10\n5\n"};
    const std::vector<std::string> before = texts;
    const DxfFitResult r = fitDxfTexts(texts, {1, 250, 200}, A4W, A4H);
    EXPECT_EQ(r.scaleDenominator, 1);
    EXPECT_EQ(r.kept, 2);
    EXPECT_EQ(r.dropped, 0);
    EXPECT_EQ(texts, before);
}

TEST(DxfFit, TenMetresWideGetsOneToFiftyAndMovesToTheOrigin) {
    std::vector<std::string> texts{lineText(-500, 100, 9500, 100), lineText(9500, 200, 9600, 300)};
    const DxfFitResult r = fitDxfTexts(texts, {1, 420, 297}, A4W, A4H);
    EXPECT_EQ(r.scaleDenominator, 50);
    ASSERT_EQ(r.kept, 2);
    const Figure a = decoded(texts[0]);
    const Figure b = decoded(texts[1]);
    EXPECT_EQ((std::array{a.x1, a.y1, a.x2, a.y2}), (std::array{0, 0, 2000, 0}));
    EXPECT_EQ((std::array{b.x1, b.y1, b.x2, b.y2}), (std::array{2000, 20, 2020, 40}));
}

TEST(DxfFit, FiguresThatBecomeTooSmallAreDroppedAndTheRestPacked) {
    std::vector<std::string> texts{
        lineText(0, 0, 1000, 0),
        lineText(10, 5, 10.4, 5), // 100 .. 104 units right of xmin: both ends at 10 at 1/10
        "  0\nCIRCLE\n 10\n50\n 20\n50\n 40\n0.9\n",
        "  0\nARC\n 10\n60\n 20\n60\n 40\n0.5\n 50\n0\n 51\n90\n",
        "  0\nLWPOLYLINE\n 10\n1\n 20\n1\n 10\n1.5\n 20\n1.5\n 10\n1.9\n 20\n1.9\n",
        "  0\nDIMENSION\n 10\n3\n 20\n3\n 11\n3.5\n 21\n3.5\n",
        "  0\nCIRCLE\n 10\n50\n 20\n50\n 40\n25\n",
        "  0\nTEXT\n 10\n70\n 20\n210\n 40\n0.5\n  1\nA\n",
        "  0\nINSERT\n 10\n2000\n 20\n80\n", // widens the extents of point 1
    };
    const DxfFitResult r = fitDxfTexts(texts, {1, 420, 297}, A4W, A4H);
    EXPECT_EQ(r.scaleDenominator, 10); // point 1 spans 2000 mm
    EXPECT_EQ(r.dropped, 5);
    ASSERT_EQ(r.kept, 4);
    EXPECT_EQ(decoded(texts[0]).x2, 1000);
    const Figure circle = decoded(texts[1]);
    EXPECT_EQ(circle.kind, KindCircle);
    EXPECT_EQ((std::array{circle.x1, circle.y1, circle.size}), (std::array{50, 50, 25}));
    const Figure text = decoded(texts[2]);
    EXPECT_EQ(text.kind, KindText);
    EXPECT_EQ((std::array{text.x1, text.y1, text.size, text.lineType}),
              (std::array{70, 210, 0, 10}));
    EXPECT_EQ(texts[3], ""); // an entity we do not draw keeps its slot as the empty text
}

class DxfFitDocument : public DocumentTest {
protected:
    void read(std::initializer_list<std::string> texts) {
        for (const std::string& t : texts) {
            doc->drawing.figureTexts[static_cast<size_t>(doc->drawing.figureCount)] = t;
            doc->drawing.slotGroup[static_cast<size_t>(doc->drawing.figureCount++)] = 0;
        }
    }
};

TEST_F(DxfFitDocument, SetsScaleAndCountAndTellsTheDroppedFigures) {
    read({lineText(0, 0, 1000, 0), lineText(10, 5, 10.4, 5), lineText(2000, 0, 2100, 0)});
    const DxfFitResult r = fitDxf(*doc, {1, 420, 297});
    EXPECT_EQ(r.dropped, 1);
    EXPECT_EQ(doc->sheet.scaleDenominator, 10);
    EXPECT_EQ(doc->drawing.figureCount, 2);
    EXPECT_EQ(doc->drawing.slotGroup[1], 0);
    EXPECT_EQ(doc->drawing.slotGroup[2], -1);
    EXPECT_EQ(decoded(doc->drawing.figureTexts[1]).x1, 2000);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"小さ過ぎて消えたアイテム 1 個"});
}

TEST_F(DxfFitDocument, NoMessageWhenNothingIsDropped) {
    read({lineText(0, 0, 1000, 0)});
    fitDxf(*doc, {1, 420, 297});
    EXPECT_EQ(doc->drawing.figureCount, 1);
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
} // namespace plandrax
