// DXF files that other programs write, opened as drawings: files that ezdxf writes at test time
// and the real-world samples, checked against what ezdxf itself reads from them.
#include "files/document_io.h"
#include "model/figure_codec.h"
#include "platform/cp932.h"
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

// The standard output of a shell command; fails the test when it does not succeed.
std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.append(buffer, n);
    }
    EXPECT_EQ(::pclose(pipe), 0) << command;
    return out;
}

std::string script(const char* name) {
    return "/usr/bin/python3 '" + std::string(PLANDRAX_INTEROP_SCRIPTS) + "/" + name + "' ";
}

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

    std::vector<Figure> ofKind(int32_t kind) {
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
        commandOutput(script("make_dxf_fixtures.py") + "'" + folder->string() + "'");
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
    EXPECT_EQ((std::array{f[3].x1, f[3].y1, f[3].size, f[3].lineType}),
              (std::array{0, 1350, 25, 10}));
    EXPECT_EQ(cp932ToUtf8(f[3].text), "平面図 Ａ－１"); // \U+ escapes of an ANSI_1252 file
    EXPECT_EQ(ends(f[4]), (std::array{2000, 1435, 1950, 1435}));
}

TEST_F(EzdxfFixtureTest, R12LtscaleMultipliesTheLimits) {
    openFixture("r12_ltscale.dxf");
    EXPECT_EQ(doc->sheet.scaleDenominator, 2);
    const std::vector<Figure> f = figures();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(ends(f[0]), (std::array{0, 0, 500, 0}));
    EXPECT_EQ((std::array{f[1].kind, f[1].x1, f[1].y1, f[1].size}),
              (std::array{int32_t{KindCircle}, 250, 200, 50}));
}

TEST_F(EzdxfFixtureTest, R12WithinTheSheetStaysAtFullSize) {
    const auto r = openFixture("r12_fits_sheet.dxf");
    EXPECT_TRUE(r.dxf);
    EXPECT_EQ(doc->sheet.scaleDenominator, 1);
    const std::vector<Figure> f = figures();
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(ends(f[0]), (std::array{100, 200, 300, 400}));
    EXPECT_EQ((std::array{f[1].kind, f[1].x1, f[1].y1, f[1].size}),
              (std::array{int32_t{KindCircle}, 1000, 800, 125}));
    EXPECT_EQ(ends(f[2]), (std::array{1500, 1000, 1700, 1200}));
    EXPECT_NEAR(f[2].angle1, std::numbers::pi / 6, 1e-9);
    EXPECT_EQ((std::array{f[3].kind, f[3].x1, f[3].y1, f[3].size}),
              (std::array{int32_t{KindText}, 50, 1900, 35}));
    EXPECT_EQ(f[3].text, "Plan A");
    EXPECT_NEAR(f[3].angle1, std::numbers::pi / 6, 1e-9);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(EzdxfFixtureTest, R2000ShiftJisWithEveryEntityKind) {
    const auto r = openFixture("r2000_shift_jis.dxf");
    EXPECT_EQ(doc->sheet.scaleDenominator, 1);
    EXPECT_EQ(r.notImported, (DxfNotImported{{"HATCH", 1}, {"INSERT", 1}}));
    const std::vector<Figure> f = figures();
    ASSERT_EQ(f.size(), 7u);
    const std::array<int32_t, 7> kinds{KindLwPolyline, KindArc,       KindArc,   KindCircle,
                                       KindText,       KindDimension, KindSpline};
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(f[i].kind, kinds[i]) << i;
    }
    // The closed octagon: vertices 1, 2, 3 and 8, hatch pattern 1.
    EXPECT_EQ((std::array{f[0].x1, f[0].y1, f[0].x2, f[0].y2, f[0].x3, f[0].y3, f[0].x4, f[0].y4}),
              (std::array{800, 600, 741, 741, 600, 800, 741, 459}));
    EXPECT_EQ(f[0].pattern, 1);
    EXPECT_EQ(ends(f[1]), (std::array{1500, 600, 1800, 750})); // ellipse a = 30, ratio 0.5
    EXPECT_EQ(ends(f[2]), (std::array{2000, 600, 2150, 750}));
    EXPECT_NEAR(f[2].angle1, std::numbers::pi / 4, 1e-9);
    EXPECT_EQ((std::array{f[3].x1, f[3].y1, f[3].size}), (std::array{1000, 1500, 250}));
    EXPECT_EQ(cp932ToUtf8(f[4].text), "平面図 Ａ－１");
    EXPECT_EQ((std::array{f[5].x3, f[5].y3, f[5].x4, f[5].y4}),
              (std::array{200, 1100, 1200, 1100}));
    EXPECT_EQ((std::array{f[6].x1, f[6].y1}), (std::array{100, 100}));
}

TEST_F(EzdxfFixtureTest, R2018Utf8TenMetresWideWithLongPolylines) {
    const auto r = openFixture("r2018_utf8.dxf");
    EXPECT_EQ(doc->sheet.scaleDenominator, 50);
    EXPECT_EQ(r.dxfDropped, 0);
    for (int32_t s = 0; s < doc->drawing.figureCount; ++s) {
        EXPECT_LT(doc->drawing.figureTexts[static_cast<size_t>(s)].size(), FigureTextLimit) << s;
    }
    const std::vector<Figure> texts = ofKind(KindText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(cp932ToUtf8(texts[0].text), "平面図 Ａ－１");
    const std::vector<Figure> boxes = ofKind(KindLwPolyline);
    ASSERT_EQ(boxes.size(), 2u);
    // The 300-vertex wave: its first three vertices and its last one.
    EXPECT_EQ((std::array{boxes[1].x1, boxes[1].y1, boxes[1].x2, boxes[1].x3, boxes[1].x4}),
              (std::array{0, 600, 4, 8, 1196}));
    EXPECT_EQ(ofKind(KindSpline).size(), 2u);
}

// ---- Real-world samples ------------------------------------------------------------------

// What ezdxf reads from a file: per kind (LINE, CIRCLE, ARC with ELLIPSE, TEXT), the values of
// each entity in file order.
using PeerEntities = std::map<int32_t, std::vector<std::vector<double>>>;

PeerEntities peerEntities(const fs::path& file) {
    static const std::map<std::string, int32_t> kinds{{"LINE", KindLine},
                                                      {"CIRCLE", KindCircle},
                                                      {"ARC", KindArc},
                                                      {"ELLIPSE", KindArc},
                                                      {"TEXT", KindText}};
    PeerEntities out;
    std::istringstream lines(
        commandOutput(script("dump_dxf_entities.py") + "'" + file.string() + "' 2>/dev/null"));
    std::string path, kind;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        fields >> path >> kind;
        std::vector<double> values;
        for (double v; fields >> v;) {
            values.push_back(v);
        }
        out[kinds.at(kind)].push_back(values);
    }
    return out;
}

// Our reading of one value: millimetres to sheet units, then the fit's shift and scale.
int32_t expected(double mm, int64_t origin, int32_t scale) {
    return static_cast<int32_t>((std::llround(mm * 10.0) - origin) / scale);
}

class DxfSampleTest : public DxfInteropTest, public ::testing::WithParamInterface<std::string> {};

// Compares point 1 (and for a LINE point 2, for a CIRCLE the radius) of each of our figures of
// a kind with ezdxf's. The fit's origin follows from the first figure.
void compareKind(const std::vector<Figure>& ours, const std::vector<std::vector<double>>& peer,
                 int32_t scale, const char* what) {
    ASSERT_EQ(ours.size(), peer.size()) << what;
    if (ours.empty()) {
        return;
    }
    const int64_t ox = std::llround(peer[0][0] * 10.0) - int64_t{ours[0].x1} * scale;
    const int64_t oy = std::llround(peer[0][1] * 10.0) - int64_t{ours[0].y1} * scale;
    const int32_t slack = scale > 1 ? 1 : 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        const Figure& f = ours[i];
        const std::vector<double>& v = peer[i];
        EXPECT_NEAR(f.x1, expected(v[0], ox, scale), slack) << what << " " << i;
        EXPECT_NEAR(f.y1, expected(v[1], oy, scale), slack) << what << " " << i;
        if (f.kind == KindLine) {
            EXPECT_NEAR(f.x2, expected(v[2], ox, scale), slack) << what << " " << i;
            EXPECT_NEAR(f.y2, expected(v[3], oy, scale), slack) << what << " " << i;
        } else if (f.kind == KindCircle) {
            EXPECT_NEAR(f.size, expected(v[2], 0, scale), slack) << what << " " << i;
        }
    }
}

TEST_P(DxfSampleTest, OpensWithItsLinesCirclesArcsAndTextsInPlace) {
    const fs::path file = fs::path(PLANDRAX_SHARED_DATA) / "dxf" / GetParam();
    ASSERT_TRUE(fs::exists(file)) << file;
    const DrawingReadResult r = open(file);
    EXPECT_FALSE(r.damaged);
    EXPECT_EQ(r.dxfDropped, 0);
    // The one message a sample may bring names what was not imported.
    const std::string report = notImportedMessage(r.notImported);
    EXPECT_EQ(host.messageTexts(),
              report.empty() ? std::vector<std::string>{} : std::vector<std::string>{report});
    const PeerEntities peer = peerEntities(file);
    const int32_t scale = doc->sheet.scaleDenominator;
    for (auto [kind, what] : {std::pair{KindLine, "LINE"},
                              {KindCircle, "CIRCLE"},
                              {KindArc, "ARC"},
                              {KindText, "TEXT"}}) {
        const auto it = peer.find(kind);
        compareKind(ofKind(kind),
                    it == peer.end() ? std::vector<std::vector<double>>{} : it->second, scale,
                    what);
    }
}

std::vector<std::string> sampleNames() {
    std::vector<std::string> names;
    const fs::path folder = fs::path(PLANDRAX_SHARED_DATA) / "dxf";
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".dxf") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(RealWorld, DxfSampleTest, ::testing::ValuesIn(sampleNames()),
                         [](const auto& info) {
                             std::string name = info.param.substr(0, info.param.size() - 4);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace plandrax
