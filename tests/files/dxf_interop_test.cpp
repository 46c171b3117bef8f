// DXF files that other programs write, opened as drawings: files that ezdxf writes at test time
// and the real-world samples, checked against what ezdxf itself reads from them.
#include "files/document_io.h"
#include "model/figure_codec.h"
#include "platform/cp932.h"
#include "tests/support/command_output.h"
#include "tests/support/document_fixture.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>
#include <sstream>
#include <unistd.h>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

class DxfInteropTest : public DocumentTest {
protected:
    // The figures of slots 0 .. figureCount - 1, decoded.
    std::vector<Figure> figures() {
        std::vector<Figure> out;
        for (int32_t s = 0; s < doc->drawing.figureCount; ++s) {
            out.push_back(decodedSlot(s));
        }
        return out;
    }

    Figure decodedSlot(int32_t s) {
        Figure f;
        decodeFigure(doc->drawing.figureTexts[static_cast<size_t>(s)], f);
        return f;
    }

    std::vector<Figure> ofKind(FigureKind kind) {
        std::vector<Figure> out;
        for (const Figure& f : figures()) {
            if (f.kind == kind) {
                out.push_back(f);
            }
        }
        return out;
    }

    DrawingReadResult open(const fs::path& path) {
        auto result = openDocument(*doc, path.string());
        EXPECT_TRUE(result.has_value()) << path;
        return result.value_or(DrawingReadResult{});
    }
};

// ---- Files that ezdxf writes -------------------------------------------------------------

class EzdxfFixtureTest : public DxfInteropTest {
protected:
    static void SetUpTestSuite() {
        folder = new fs::path(fs::path(::testing::TempDir()) /
                              ("plandrax-ezdxf-" + std::to_string(::getpid())));
        commandOutput(interopScript("make_dxf_fixtures.py") + "'" + folder->string() + "'");
    }

    static void TearDownTestSuite() {
        fs::remove_all(*folder);
        delete folder;
    }

    DrawingReadResult openFixture(const char* name) { return open(*folder / name); }

    static fs::path* folder;
};

fs::path* EzdxfFixtureTest::folder = nullptr;

std::array<int32_t, 4> ends(const Figure& f) {
    return {f.x1, f.y1, f.x2, f.y2};
}

TEST_F(EzdxfFixtureTest, R12LargerThanTheSheetIsScaledToOneHalf) {
    const auto r = openFixture("r12_fit.dxf");
    EXPECT_TRUE(r.dxf);
    EXPECT_EQ(doc->sheet.scaleDenominator, 2);
    EXPECT_EQ(r.dxfDropped, 1);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"小さ過ぎて消えたアイテム 1 個"});
    const std::vector<Figure> f = figures();
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0].kind, KindLine);
    EXPECT_EQ(ends(f[0]), (std::array{0, 0, 1900, 0}));
    EXPECT_EQ(f[1].kind, KindCircle);
    EXPECT_EQ((std::array{f[1].x1, f[1].y1, f[1].size}), (std::array{400, 700, 150}));
    EXPECT_EQ(f[2].kind, KindArc);
    EXPECT_EQ(ends(f[2]), (std::array{1400, 700, 1600, 900}));
    EXPECT_DOUBLE_EQ(f[2].angle2, std::numbers::pi / 2);
    EXPECT_EQ(f[3].kind, KindText);
    // The baseline at y = 280 mm: the middle of the characters 2.5 mm above it.
    EXPECT_EQ((std::array{f[3].x1, f[3].y1, f[3].size, f[3].lineType}),
              (std::array{0, 1362, 25, 10}));
    EXPECT_EQ(cp932ToUtf8(f[3].text), "平面図 Ａ－１"); // \U+ escapes of an ANSI_1252 file
    EXPECT_EQ(ends(f[4]), (std::array{2000, 1435, 1950, 1435}));
}

TEST_F(EzdxfFixtureTest, R12LtscaleMultipliesTheLimits) {
    openFixture("r12_ltscale.dxf");
    EXPECT_EQ(doc->sheet.scaleDenominator, 2);
    const std::vector<Figure> f = figures();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(ends(f[0]), (std::array{0, 0, 500, 0}));
    EXPECT_EQ((std::array{int32_t(f[1].kind), f[1].x1, f[1].y1, f[1].size}),
              (std::array{int32_t(KindCircle), 250, 200, 50}));
}

TEST_F(EzdxfFixtureTest, R12WithinTheSheetStaysAtFullSize) {
    const auto r = openFixture("r12_fits_sheet.dxf");
    EXPECT_TRUE(r.dxf);
    EXPECT_EQ(doc->sheet.scaleDenominator, 1);
    const std::vector<Figure> f = figures();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(ends(f[0]), (std::array{100, 200, 300, 400}));
    EXPECT_EQ((std::array{int32_t(f[1].kind), f[1].x1, f[1].y1, f[1].size}),
              (std::array{int32_t(KindCircle), 1000, 800, 125}));
    EXPECT_EQ(ends(f[2]), (std::array{1500, 1000, 1700, 1200}));
    EXPECT_NEAR(f[2].angle1, std::numbers::pi / 6, 1e-9);
    // Half the height up from the baseline, across the 30° turn.
    EXPECT_EQ((std::array{int32_t(f[3].kind), f[3].x1, f[3].y1, f[3].size}),
              (std::array{int32_t(KindText), 41, 1915, 35}));
    EXPECT_EQ(f[3].text, "Plan A");
    EXPECT_NEAR(f[3].angle1, std::numbers::pi / 6, 1e-9);
    EXPECT_TRUE(host.messages.empty());
}

std::map<FigureKind, int32_t> kindCounts(const std::vector<Figure>& figures) {
    std::map<FigureKind, int32_t> counts;
    for (const Figure& f : figures) {
        ++counts[f.kind];
    }
    return counts;
}

TEST_F(EzdxfFixtureTest, R2000ShiftJisWithEveryEntityKind) {
    const auto r = openFixture("r2000_shift_jis.dxf");
    EXPECT_EQ(doc->sheet.scaleDenominator, 1);
    // The dimension's definition points are POINT entities of its block.
    EXPECT_EQ(r.notImported, (DxfNotImported{{"HATCH", 1}, {"POINT", 3}}));
    const std::vector<Figure> f = figures();
    // The octagon's 8 lines; the dimension's block: 2 extension lines, 2 arrow heads of 3 lines,
    // the dimension line in 2 parts and its text; the MARK block's line.
    EXPECT_EQ(kindCounts(f), (std::map<FigureKind, int32_t>{{KindLine, 8 + 2 + 6 + 2 + 1},
                                                            {KindCircle, 1},
                                                            {KindArc, 2},
                                                            {KindText, 2},
                                                            {KindSpline, 1}}));
    EXPECT_EQ(ends(f[0]), (std::array{800, 600, 741, 741}));
    EXPECT_EQ(ends(f[7]), (std::array{741, 459, 800, 600}));   // closed: back to the first vertex
    EXPECT_EQ(ends(f[8]), (std::array{1500, 600, 1800, 750})); // ellipse a = 30, ratio 0.5
    EXPECT_EQ(ends(f[9]), (std::array{2000, 600, 2150, 750}));
    EXPECT_NEAR(f[9].angle1, std::numbers::pi / 4, 1e-9);
    EXPECT_EQ((std::array{f[10].x1, f[10].y1, f[10].size}), (std::array{1000, 1500, 250}));
    EXPECT_EQ(cp932ToUtf8(f[11].text), "平面図 Ａ－１");
    const std::vector<Figure> splines = ofKind(KindSpline);
    EXPECT_EQ((std::array{splines[0].x1, splines[0].y1}), (std::array{100, 100}));
    // The dimension's figures and the insert's are groups named after their blocks.
    ASSERT_EQ(doc->drawing.groupCount, 3);
    EXPECT_EQ(doc->drawing.groupNames[1], "*D1");
    EXPECT_EQ(memberValues(doc->drawing.groupMembers[1]).size(), 11u);
    EXPECT_EQ(doc->drawing.groupNames[2], "MARK");
    EXPECT_EQ(memberValues(doc->drawing.groupMembers[2]), std::vector<int32_t>{24});
    const Figure mark = decodedSlot(24);
    EXPECT_EQ(ends(mark), (std::array{1800, 1500, 1850, 1550}));
}

TEST_F(EzdxfFixtureTest, R2018Utf8TenMetresWideWithLongPolylines) {
    const auto r = openFixture("r2018_utf8.dxf");
    EXPECT_EQ(doc->sheet.scaleDenominator, 50);
    for (int32_t s = 0; s < doc->drawing.figureCount; ++s) {
        EXPECT_LT(doc->drawing.figureTexts[static_cast<size_t>(s)].size(), FigureTextLimit) << s;
    }
    const std::vector<Figure> texts = ofKind(KindText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(cp932ToUtf8(texts[0].text), "平面図 Ａ－１");
    EXPECT_TRUE(ofKind(KindLwPolyline).empty());
    // The 300-vertex wave is its segments: the first one from (0, 3000) mm to (20, 3000 + 100 sin
    // 0.2) mm at 1/50.
    const std::vector<Figure> lines = ofKind(KindLine);
    const auto first = std::find_if(lines.begin(), lines.end(), [](const Figure& f) {
        return f.x1 == 0 && f.y1 == 600 && f.x2 == 4;
    });
    EXPECT_NE(first, lines.end());
    // The 120-point spline is a chain of segments, the 4-point one a wave line.
    EXPECT_EQ(ofKind(KindSpline).size(), 1u);
    // The arrow heads of the dimension become too small at 1/50.
    EXPECT_EQ(r.dxfDropped, 4);
}

// $INSUNITS: one drawing unit becomes its length in millimetres; limits are in drawing units.
TEST_F(EzdxfFixtureTest, UnitsBecomeMillimetres) {
    const struct {
        const char* file;
        double millimetres;
        int32_t scale;
        bool centred; // off the sheet at 1:1: centred on it, whatever the limits say
    } cases[] = {
        {"units_mm.dxf", 1.0, 1, false},    {"units_cm.dxf", 10.0, 1, false},
        {"units_inch.dxf", 25.4, 1, false}, {"units_foot.dxf", 304.8, 2, true},
        {"units_m.dxf", 1000.0, 5, true},
    };
    for (const auto& c : cases) {
        doc = std::make_unique<CPlandraxDoc>(host, program);
        openFixture(c.file);
        EXPECT_EQ(doc->sheet.scaleDenominator, c.scale) << c.file;
        const std::vector<Figure> lines = ofKind(KindLine);
        ASSERT_EQ(lines.size(), 1u) << c.file;
        EXPECT_NEAR((lines[0].x2 - lines[0].x1) * c.scale / 10.0, c.millimetres, c.scale / 10.0)
            << c.file;
        EXPECT_EQ(lines[0].y1, lines[0].y2) << c.file;
        if (c.centred) {
            EXPECT_NEAR(lines[0].x1 + lines[0].x2, doc->sheet.sheetWidth, 2) << c.file;
            EXPECT_NEAR(2 * lines[0].y1, doc->sheet.sheetHeight, 2) << c.file;
        }
    }
}

TEST_F(EzdxfFixtureTest, InsertsExplodeIntoGroupsNamedAfterTheirBlocks) {
    const auto r = openFixture("inserts.dxf");
    EXPECT_EQ(doc->sheet.scaleDenominator, 1);
    EXPECT_EQ(r.notImported, (DxfNotImported{{"INSERT", 1}})); // S inside S
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              "読み込めなかった図形: INSERT 1 個\nブロック S は自分自身を含むので、"
              "その挿入は読み込みませんでした。");
    const std::vector<Figure> f = figures();
    // B at (100, 50), turned 90° and doubled: its line runs up, its arc turns with it.
    EXPECT_EQ(ends(f[0]), (std::array{1000, 500, 1000, 700}));
    EXPECT_EQ(f[0].lineType, 4); // BYBLOCK: the insert's CENTER
    EXPECT_EQ(f[1].kind, KindArc);
    EXPECT_EQ(ends(f[1]), (std::array{1000, 500, 1100, 600}));
    EXPECT_NEAR(f[1].angle1, std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(f[1].angle2, std::numbers::pi, 1e-9);
    // Scaled 2 × 1 the arc is an elliptic arc along the axes; turned as well, line segments.
    EXPECT_EQ(ends(f[3]), (std::array{1500, 500, 1600, 550}));
    EXPECT_EQ(f[4].kind, KindLine);
    const auto& groups = doc->drawing;
    ASSERT_EQ(groups.groupCount, 8);
    const std::array<const char*, 7> names{"B", "B", "B", "N", "S", "B", "B"};
    for (int32_t g = 1; g < groups.groupCount; ++g) {
        EXPECT_EQ(groups.groupNames[g], names[g - 1]) << g;
    }
    // The nested B inside N at (0, 100): its line from (20, 100).
    const std::vector<int32_t> nested = memberValues(groups.groupMembers[4]);
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(ends(decodedSlot(nested[0])), (std::array{200, 1000, 300, 1000}));
    // The 2 × 3 array: six lines, six arcs.
    EXPECT_EQ(memberValues(groups.groupMembers[6]).size(), 12u);
    // The attributes follow as texts; the invisible one is left out.
    const std::vector<Figure> texts = ofKind(KindText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Pump 1");
    EXPECT_EQ((std::array{texts[0].x1, texts[0].y1, texts[0].size}), (std::array{1000, 1463, 25}));
    EXPECT_EQ((std::array{texts[0].lineType, texts[0].flags, texts[0].pattern}),
              (std::array{10, 0, 1}));
    EXPECT_EQ(memberValues(groups.groupMembers[7]).size(), 3u);
}

TEST_F(EzdxfFixtureTest, MultiLineTextsAndJustifiedTexts) {
    openFixture("texts.dxf");
    const std::vector<Figure> t = ofKind(KindText);
    ASSERT_EQ(t.size(), 6u);
    // MTEXT from the top left: one text per line, codes removed, 5/3 of a height apart.
    EXPECT_EQ(t[0].text, "Line one");
    EXPECT_EQ(t[1].text, "Line two");
    EXPECT_EQ((std::array{t[0].x1, t[0].y1, t[1].y1}), (std::array{100, 975, 892}));
    // Neither the box width nor the attachment of the MTEXT is a width ratio or a spacing.
    EXPECT_EQ((std::array{t[0].lineType, t[0].flags, t[0].pattern}), (std::array{10, 0, 1}));
    EXPECT_EQ(t[0].angle2, 0.0);
    struct Expected {
        const char* text;
        int32_t x, y;
        double alignment;
    };
    const Expected justified[] = {
        {"C", 500, 520, 1.0}, // centre of the baseline: half a height up
        {"M", 500, 600, 1.0}, // middle: in place
        {"T", 500, 680, 2.0}, // top right: half a height down
        {"A", 86, 114, 0.0},  // aligned: left on its base line, turned 45°
    };
    for (size_t i = 0; i < 4; ++i) {
        const Figure& f = t[i + 2];
        EXPECT_EQ(f.text, justified[i].text);
        EXPECT_EQ((std::array{f.x1, f.y1}), (std::array{justified[i].x, justified[i].y})) << i;
        EXPECT_EQ(f.angle2, justified[i].alignment) << i;
    }
    EXPECT_NEAR(t[5].angle1, std::numbers::pi / 4, 1e-9);
}

// A point's distance from the ellipse centred at (cx, cy) with axes u and v.
double ellipseDistance(double x, double y, double cx, double cy, double ux, double uy, double vx,
                       double vy) {
    double best = 1e18;
    for (int i = 0; i < 20000; ++i) {
        const double t = i * 2 * std::numbers::pi / 20000;
        best = std::min(best, std::hypot(cx + ux * std::cos(t) + vx * std::sin(t) - x,
                                         cy + uy * std::cos(t) + vy * std::sin(t) - y));
    }
    return best;
}

TEST_F(EzdxfFixtureTest, CurvesTheRecordCannotHoldBecomeSegmentsWithinTheTolerance) {
    openFixture("curves.dxf");
    const std::vector<Figure> f = figures();
    // The rotated ellipse: a closed run of segments whose ends lie on it (to the sheet unit)
    // and whose middles stay within 0.05 mm of it, rounding aside.
    size_t n = 0;
    while (n < f.size() && f[n].kind == KindLine &&
           (n == 0 || (f[n].x1 == f[n - 1].x2 && f[n].y1 == f[n - 1].y2))) {
        ++n;
    }
    ASSERT_GT(n, 16u);
    EXPECT_EQ((std::array{f[n - 1].x2, f[n - 1].y2}), (std::array{f[0].x1, f[0].y1}));
    const double k = 10.0 * 0.5 * 30; // the minor axis: 0.5 of the major one, in sheet units
    for (size_t i = 0; i < n; ++i) {
        const double mx = (f[i].x1 + f[i].x2) / 2.0, my = (f[i].y1 + f[i].y2) / 2.0;
        EXPECT_LT(ellipseDistance(f[i].x1, f[i].y1, 1000, 1000, 300, 300, -k, k), 0.75) << i;
        EXPECT_LT(ellipseDistance(mx, my, 1000, 1000, 300, 300, -k, k), 0.5 + 0.75) << i;
    }
    // The cubic spline of four control points is a wave line.
    const std::vector<Figure> waves = ofKind(KindSpline);
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ((std::array{waves[0].x1, waves[0].y1, waves[0].x4, waves[0].y4}),
              (std::array{1500, 1500, 1900, 1500}));
    // The bulge of 1: a half circle below the chord from (10, 10) to (20, 10).
    const std::vector<Figure> arcs = ofKind(KindArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(ends(arcs[0]), (std::array{150, 100, 200, 150}));
    EXPECT_NEAR(std::cos(arcs[0].angle1), -1.0, 1e-9); // from the left end
    EXPECT_NEAR(arcs[0].angle2, 0.0, 1e-9);
    // The closed POLYLINE of three vertices and the SOLID's outline: 3 + 4 lines at the end.
    const std::vector<Figure> tail(f.end() - 7, f.end());
    EXPECT_EQ(ends(tail[2]), (std::array{350, 200, 300, 100}));
    EXPECT_EQ(ends(tail[3]), (std::array{600, 100, 700, 100}));
    EXPECT_EQ(ends(tail[4]), (std::array{700, 100, 700, 200}));
    EXPECT_EQ(ends(tail[5]), (std::array{700, 200, 600, 200}));
}

TEST_F(EzdxfFixtureTest, LayersOffOrFrozenAreSkippedAndLineTypesComeFromTheLayer) {
    const auto r = openFixture("layers.dxf");
    EXPECT_EQ(r.notImported, (DxfNotImported{{"LINE", 2}}));
    const std::vector<Figure> f = figures();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ((std::array{f[0].y1, f[0].lineType}), (std::array{200, 2})); // BYLAYER: DASHED
    EXPECT_EQ((std::array{f[1].y1, f[1].lineType}), (std::array{300, 1}));
}

// ---- Real-world samples ------------------------------------------------------------------

// What ezdxf makes of a sample after exploding its blocks itself: counts of some kinds, the
// drawing's unit in millimetres and the width and height of everything but its texts.
struct PeerView {
    std::map<std::string, int32_t> counts;
    double units = 1.0;
    double width = 0.0;
    double height = 0.0;
};

PeerView peerView(const fs::path& file) {
    std::istringstream lines(commandOutput(interopScript("dump_dxf_extents.py") + "'" +
                                           file.string() + "' 2>/dev/null"));
    PeerView out;
    for (std::string word; lines >> word;) {
        if (word == "COUNT") {
            std::string kind;
            lines >> kind >> out.counts[kind];
        } else if (word == "UNITS") {
            lines >> out.units;
        } else if (word == "EXTENTS") {
            lines >> out.width >> out.height;
        }
    }
    return out;
}

// Widens the extents by the points a figure other than a text draws.
void addDrawnPoints(const Figure& f, double& xmin, double& ymin, double& xmax, double& ymax) {
    auto add = [&](double x, double y) {
        xmin = std::min(xmin, x);
        ymin = std::min(ymin, y);
        xmax = std::max(xmax, x);
        ymax = std::max(ymax, y);
    };
    if (f.kind == KindCircle) {
        add(f.x1 - f.size, f.y1 - f.size);
        add(f.x1 + f.size, f.y1 + f.size);
    } else if (f.kind == KindArc) {
        const double a = f.x2 - f.x1, b = f.y2 - f.y1;
        double span = f.angle2 - f.angle1;
        span = f.angle1 == f.angle2 ? 2 * std::numbers::pi
                                    : std::fmod(span + 4 * std::numbers::pi, 2 * std::numbers::pi);
        for (int i = 0; i <= 360; ++i) {
            const double t = f.angle1 + span * i / 360;
            const double r = a * b / std::hypot(b * std::cos(t), a * std::sin(t));
            add(f.x1 + r * std::cos(t), f.y1 + r * std::sin(t));
        }
    } else if (f.kind == KindLine || f.kind == KindLwPolyline || f.kind == KindSpline) {
        add(f.x1, f.y1);
        add(f.x2, f.y2);
        if (f.kind != KindLine) {
            add(f.x3, f.y3);
            add(f.x4, f.y4);
        }
    }
}

class DxfSampleTest : public DxfInteropTest, public ::testing::WithParamInterface<std::string> {};

// Each sample opens on the sheet with the circles and texts that ezdxf finds after exploding the
// blocks, and its drawing has the size ezdxf gives it.
TEST_P(DxfSampleTest, OpensWithWhatEzdxfFindsAtItsSize) {
    const fs::path file = fs::path(PLANDRAX_SHARED_DATA) / "dxf" / GetParam();
    ASSERT_TRUE(fs::exists(file)) << file;
    const DrawingReadResult r = open(file);
    EXPECT_FALSE(r.damaged);
    const PeerView peer = peerView(file);
    const std::vector<Figure> f = figures();
    EXPECT_EQ(int32_t(ofKind(KindCircle).size()), peer.counts.at("CIRCLE"));
    if (peer.counts.at("MTEXT") == 0) {
        EXPECT_EQ(int32_t(ofKind(KindText).size()), peer.counts.at("TEXT"));
    } else {
        EXPECT_GE(int32_t(ofKind(KindText).size()),
                  peer.counts.at("TEXT") + peer.counts.at("MTEXT"));
    }
    double xmin = 1e18, ymin = 1e18, xmax = -1e18, ymax = -1e18;
    for (const Figure& figure : f) {
        addDrawnPoints(figure, xmin, ymin, xmax, ymax);
        if (figure.kind != KindText) {
            EXPECT_GE(std::min(figure.x1, figure.y1), 0);
            EXPECT_LE(figure.x1, doc->sheet.sheetWidth);
            EXPECT_LE(figure.y1, doc->sheet.sheetHeight);
        }
    }
    if (peer.width == 0.0 && peer.height == 0.0) {
        return;
    }
    // Millimetres at real size: sheet units × scale / 10; within two sheet units and 1 %.
    const double s = doc->sheet.scaleDenominator / 10.0;
    const double slack = 2 * s + 0.01 * std::max(peer.width, peer.height) * peer.units;
    EXPECT_NEAR((xmax - xmin) * s, peer.width * peer.units, slack);
    EXPECT_NEAR((ymax - ymin) * s, peer.height * peer.units, slack);
}

const fs::path SamplesFolder = fs::path(PLANDRAX_SHARED_DATA) / "dxf";

// The shared samples' names; none when the folder is missing (DxfSamples says so).
std::vector<std::string> sampleNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(SamplesFolder, ec)) {
        if (entry.path().extension() == ".dxf") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DxfSamples, TheSharedSamplesAreThere) {
    if (!fs::is_directory(SamplesFolder)) {
        GTEST_SKIP() << "the shared samples are missing: " << SamplesFolder
                     << " (the CMake cache variable PLANDRAX_SHARED_SAMPLES names their folder)";
    }
    EXPECT_FALSE(sampleNames().empty()) << SamplesFolder;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DxfSampleTest);
INSTANTIATE_TEST_SUITE_P(RealWorld, DxfSampleTest, ::testing::ValuesIn(sampleNames()),
                         [](const auto& info) {
                             std::string name = info.param.substr(0, info.param.size() - 4);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace plandrax
