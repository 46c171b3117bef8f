// The complete DXF form read by ezdxf: the audit finds nothing to fix, and ezdxf places every
// text, circle and arc where we draw it.
#include "display/figure_painter.h"
#include "display/figure_text.h"
#include "files/drawing_file.h"
#include "model/figure_codec.h"
#include "platform/recording_surface.h"
#include "tests/support/command_output.h"
#include "tests/support/document_fixture.h"
#include "tests/support/every_kind_drawing.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <unistd.h>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// A position on paper, millimetres.
struct PaperPoint {
    double x;
    double y;
};

// One placement as ezdxf reports it, or as we draw it: the points, and a text's rotation.
struct Placement {
    std::string kind;
    std::vector<PaperPoint> points;
    double rotation = 0;
};

class FullDxfInteropTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        folder = fs::path(::testing::TempDir()) / ("plandrax-full-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        buildEveryKindDrawing(*doc);
        file = folder / "every_kind.dxf";
        std::ofstream(file, std::ios::binary) << writeDrawing(*doc, file.string(), DxfForm::Full);
    }
    void TearDown() override { fs::remove_all(folder); }

    // ezdxf's placements, real millimetres turned into millimetres on paper.
    std::vector<Placement> ezdxfPlacements() {
        std::istringstream lines(
            commandOutput(interopScript("dump_dxf_placements.py") + "'" + file.string() + "'"));
        const double scale = doc->sheet.scaleDenominator;
        std::vector<Placement> out;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            Placement p;
            words >> p.kind;
            std::vector<double> v;
            for (double d; words >> d;) {
                v.push_back(d);
            }
            if (p.kind == "TEXT") {
                p.points = {{v[0] / scale, v[1] / scale}};
                p.rotation = v[2];
            } else if (p.kind == "CIRCLE") {
                p.points = {{v[0] / scale, v[1] / scale}, {v[2] / scale, 0}};
            } else {
                const size_t first = p.kind == "ARC" ? 3 : 2;
                p.points = {{v[0] / scale, v[1] / scale},
                            {v[first] / scale, v[first + 1] / scale},
                            {v[first + 2] / scale, v[first + 3] / scale}};
            }
            out.push_back(p);
        }
        return out;
    }

    fs::path folder;
    fs::path file;
};

PaperPoint paper(double x, double y) {
    return {x / 10, y / 10};
}

// Where the drawn text's insertion point lies: the vertical middle of its cell at its left end,
// centre or right end, from the cell's top-left corner, advances and escapement.
Placement drawnText(const Figure& f, const DrawCall& call) {
    double total = 0;
    for (const int32_t a : call.advances) {
        total += a;
    }
    const double r = (3600 - call.style.escapement) * std::numbers::pi / 1800;
    const int32_t alignment = textAlignmentOf(f.angle2);
    const double off = alignment == 0 ? 0 : alignment == 2 ? total : total / 2;
    const double half = call.style.height / 2.0;
    const Point at = call.points[0];
    const double degrees = std::fmod((3600 - call.style.escapement) / 10.0 + 360, 360);
    return {"TEXT",
            {paper(at.x + std::cos(r) * off + std::sin(r) * half,
                   at.y + std::sin(r) * off - std::cos(r) * half)},
            degrees};
}

// The point of the drawn ellipse in the box a-b in the direction of `ray` from its centre.
PaperPoint onEllipse(Point a, Point b, Point ray) {
    const double cx = (a.x + b.x) / 2.0, cy = (a.y + b.y) / 2.0;
    const double rx = std::abs(b.x - a.x) / 2.0, ry = std::abs(b.y - a.y) / 2.0;
    const double dx = ray.x - cx, dy = ray.y - cy;
    const double t = 1 / std::hypot(dx / rx, dy / ry);
    return paper(cx + dx * t, cy + dy * t);
}

Placement drawnCurve(const Figure& f, const DrawCall& call) {
    const Point a = call.points[0], b = call.points[1];
    const PaperPoint centre = paper((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
    const bool circle = f.kind == KindCircle || (std::abs(b.x - a.x) == std::abs(b.y - a.y) &&
                                                 call.points[2] == call.points[3]);
    if (circle) {
        return {"CIRCLE", {centre, paper(std::abs(b.x - a.x) / 2.0, 0)}};
    }
    const bool circular = std::abs(b.x - a.x) == std::abs(b.y - a.y);
    return {circular ? "ARC" : "ELLIPSE",
            {centre, onEllipse(a, b, call.points[2]), onEllipse(a, b, call.points[3])}};
}

// What we draw of each text, circle and arc, in slot order.
std::vector<Placement> drawnPlacements(const CPlandraxDoc& doc) {
    PainterOptions options;
    options.fontFaces = doc.drawing.fontFaces;
    options.scaleDenominator = doc.sheet.scaleDenominator;
    std::vector<Placement> out;
    for (int32_t s = 0; s < doc.drawing.figureCount; ++s) {
        Figure f;
        if (doc.drawing.slotGroup[size_t(s)] < 0 ||
            decodeFigure(doc.drawing.figureTexts[size_t(s)], f) == KindNone) {
            continue;
        }
        RecordingSurface surface;
        paintFigure(surface, f, options, false);
        if (f.kind == KindText) {
            out.push_back(drawnText(f, surface.callsOf(DrawOp::Text).at(0)));
        } else if (f.kind == KindCircle || f.kind == KindArc) {
            out.push_back(drawnCurve(f, surface.callsOf(DrawOp::Arc).at(0)));
        }
    }
    return out;
}

TEST_F(FullDxfInteropTest, EzdxfAuditsTheFileWithoutErrorsOrFixes) {
    commandOutput(interopScript("check_dxf_ezdxf.py") + "--no-fixes '" + file.string() + "'");
}

TEST_F(FullDxfInteropTest, EzdxfPlacesTextsCirclesAndArcsWhereWeDrawThem) {
    const std::vector<Placement> theirs = ezdxfPlacements();
    const std::vector<Placement> ours = drawnPlacements(*doc);
    ASSERT_EQ(theirs.size(), ours.size());
    for (size_t i = 0; i < ours.size(); ++i) {
        SCOPED_TRACE(ours[i].kind + " " + std::to_string(i));
        ASSERT_EQ(theirs[i].kind, ours[i].kind);
        ASSERT_EQ(theirs[i].points.size(), ours[i].points.size());
        for (size_t p = 0; p < ours[i].points.size(); ++p) {
            EXPECT_NEAR(theirs[i].points[p].x, ours[i].points[p].x, 0.1) << "point " << p;
            EXPECT_NEAR(theirs[i].points[p].y, ours[i].points[p].y, 0.1) << "point " << p;
        }
        EXPECT_NEAR(theirs[i].rotation, ours[i].rotation, 0.1);
    }
}

} // namespace
} // namespace plandrax
