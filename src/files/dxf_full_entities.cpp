// The entities of the complete DXF form: each figure as the entity that draws it in other
// programs, with its arrow heads, hatch and dimension geometry, and the data that restores it.
#include "display/dimension_painter.h"
#include "display/figure_shapes.h"
#include "display/figure_text.h"
#include "display/hatch_brush.h"
#include "display/painter_geometry.h"
#include "files/dxf_full_writer.h"
#include "model/figure_codec.h"
#include "platform/cp932.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace plandrax {
namespace {

constexpr double Pi = std::numbers::pi;

double degrees(double radians) {
    return radians * 180 / Pi;
}

// The DXF lineweights, hundredths of a millimetre.
constexpr int32_t Lineweights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                   53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

// The lineweight nearest to a pen width in sheet units (tenths of a millimetre on paper).
int32_t nearestLineweight(int32_t width) {
    const int64_t wanted = int64_t(width) * 10;
    int32_t best = Lineweights[0];
    for (int32_t w : Lineweights) {
        if (std::abs(w - wanted) < std::abs(best - wanted)) {
            best = w;
        }
    }
    return best;
}

int32_t lineweightOf(int32_t width) {
    static const std::array<int32_t, 32> common = [] {
        std::array<int32_t, 32> t{};
        for (int32_t w = 0; w < int32_t(t.size()); ++w) {
            t[size_t(w)] = nearestLineweight(w);
        }
        return t;
    }();
    return width >= 0 && width < int32_t(common.size()) ? common[size_t(width)]
                                                        : nearestLineweight(width);
}

bool hasLineType(FigureKind kind) {
    return kind != KindText && kind != KindDimension;
}

// Marks an entity that belongs to the figure before it (its hatch, its arrow heads), so that our
// reader passes over it.
void writePartData(DxfOut& out) {
    out.text(1001, FullDxfAppId);
    out.integer(1070, 0);
}

void entityHead(FullDxfWriter& w, std::string_view type, uint32_t handle, uint32_t owner,
                const Figure& f) {
    DxfOut& out = w.out;
    out.text(0, type);
    out.handle(5, handle);
    out.handle(330, owner);
    out.text(100, "AcDbEntity");
    out.text(8, f.refLine != 0 ? ReferenceLayer : std::string_view("0"));
    if (hasLineType(f.kind)) {
        out.text(6, lineTypeName(f.lineType));
    }
    out.integer(370, lineweightOf(f.lineWidth));
}

// A filled triangle at each arrow head, where other programs fill their arrows.
void writeArrowSolids(FullDxfWriter& w, const Figure& f, const ArrowShafts& shafts,
                      uint32_t owner) {
    for (const ArrowShaft& shaft : shafts) {
        if (shaft.tail == shaft.tip) {
            continue;
        }
        const auto [first, second] = arrowBarbs(shaft.tail, shaft.tip, 100);
        entityHead(w, "SOLID", w.out.newHandle(), owner, f);
        w.out.text(100, "AcDbTrace");
        w.point(10, shaft.tip.x, shaft.tip.y);
        w.point(11, first.x, first.y);
        w.point(12, second.x, second.y);
        w.point(13, second.x, second.y);
        writePartData(w.out);
    }
}

// The extrusion direction of entities in the plane: +z.
void writeNormal(DxfOut& out) {
    out.text(210, "0.0");
    out.text(220, "0.0");
    out.text(230, "1.0");
}

// The four corners of a box or the control points of a wave line.
std::array<Point, 4> fourPoints(const Figure& f) {
    return {{{f.x1, f.y1}, {f.x2, f.y2}, {f.x3, f.y3}, {f.x4, f.y4}}};
}

// ---- Ellipses: the major axis, the ratio and parameters of polar angles ----

struct EllipseAxes {
    double majorX = 0; // the major axis end relative to the centre, real millimetres
    double majorY = 0;
    double ratio = 1;
    bool vertical = false; // the major axis runs along y
    double a = 0;          // |semi-axes| in sheet units
    double b = 0;
};

EllipseAxes ellipseAxesOf(const FullDxfWriter& w, const Figure& f) {
    EllipseAxes e;
    e.a = std::abs(double(f.x2) - f.x1);
    e.b = std::abs(double(f.y2) - f.y1);
    e.vertical = e.b > e.a;
    const double major = std::max(e.a, e.b);
    const double minor = std::min(e.a, e.b);
    e.ratio = major > 0 ? std::max(minor / major, 1e-6) : 1.0;
    const double real = major * double(w.scale) / 10;
    e.majorX = e.vertical ? 0 : real;
    e.majorY = e.vertical ? real : 0;
    return e;
}

// The ellipse parameter of the point in the polar direction `angle` from the centre.
double parameterOf(const EllipseAxes& e, double angle) {
    const double a = std::max(e.a, 1e-9);
    const double b = std::max(e.b, 1e-9);
    const double t = e.vertical ? std::atan2(-std::cos(angle) / a, std::sin(angle) / b)
                                : std::atan2(std::sin(angle) / b, std::cos(angle) / a);
    return t < 0 ? t + 2 * Pi : t;
}

// A whole figure when its two angles are equal to the tenth of a degree, as the stored form
// keeps them.
bool isWhole(const Figure& f) {
    return roundHalfAway(f.angle1 * 1800 / Pi) == roundHalfAway(f.angle2 * 1800 / Pi);
}

struct ParameterSpan {
    double start;
    double end;
};

ParameterSpan spanOf(const EllipseAxes& e, const Figure& f) {
    if (isWhole(f)) {
        return {0, 2 * Pi};
    }
    const double start = parameterOf(e, f.angle1);
    double end = parameterOf(e, f.angle2);
    if (end <= start) {
        end += 2 * Pi;
    }
    return {start, end};
}

bool isCircular(const Figure& f) {
    return std::abs(int64_t(f.x2) - f.x1) == std::abs(int64_t(f.y2) - f.y1);
}

void writeEllipse(FullDxfWriter& w, const Figure& f) {
    const EllipseAxes e = ellipseAxesOf(w, f);
    const ParameterSpan span = spanOf(e, f);
    w.out.text(100, "AcDbEllipse");
    w.point(10, f.x1, f.y1);
    w.realPoint(11, e.majorX, e.majorY);
    writeNormal(w.out);
    w.out.real(40, e.ratio, 9);
    w.out.real(41, span.start, 9);
    w.out.real(42, span.end, 9);
}

// ---- Hatches ----

// The hatch lines of a pattern code, angles in degrees, and the named pattern of the same lines
// that programs with a pattern library take instead: ANSI31 (lines at 45 degrees, 1/sqrt(2)
// apart at scale 1) or SQUARE (a grid of 50), turned by `rotation`.
struct HatchLines {
    int32_t angles[2];
    int32_t count;
    std::string_view name;
    int32_t rotation;
    double baseSpacing;
};

HatchLines hatchLinesOf(int32_t code) {
    constexpr double ansi31 = 1.4142135623730951;
    switch ((code >> 8) & 0xF) {
    case 1:
        return {{0, 0}, 1, "ANSI31", 315, ansi31};
    case 2:
        return {{90, 0}, 1, "ANSI31", 45, ansi31};
    case 3:
        return {{135, 0}, 1, "ANSI31", 90, ansi31};
    case 4:
        return {{45, 0}, 1, "ANSI31", 0, ansi31};
    case 5:
        return {{0, 90}, 2, "SQUARE", 0, 50};
    default:
        return {{45, 135}, 2, "SQUARE", 45, 50};
    }
}

// The nearest colour number of the hatch palette: orange, green, blue, gold, grey.
int32_t hatchColourNumber(int32_t code) {
    constexpr int32_t numbers[] = {30, 3, 150, 40, 8};
    const uint32_t colour = (uint32_t(code) >> 12) & 0xF;
    return colour < 5 ? numbers[colour] : numbers[0];
}

// A hatched arc's boundary follows the arc through this many segments.
constexpr int32_t HatchArcPoints = 64;

// Hatch lines lie this far apart on paper, in sheet units.
constexpr int32_t HatchSpacing = 20;

void writeHatchBoundary(FullDxfWriter& w, const Figure& f) {
    DxfOut& out = w.out;
    out.integer(91, 1);
    if (f.kind == KindLwPolyline) {
        out.integer(92, 3); // external, polyline
        out.integer(72, 0);
        out.integer(73, 1);
        out.integer(93, 4);
        for (const Point p : fourPoints(f)) {
            w.length(10, p.x);
            w.length(20, p.y);
        }
    } else if (f.kind == KindCircle) {
        out.integer(92, 1);
        out.integer(93, 1);
        out.integer(72, 2);
        w.length(10, f.x1);
        w.length(20, f.y1);
        w.length(40, f.size);
        out.real(50, 0.0, 1);
        out.real(51, 360.0, 1);
        out.integer(73, 1);
    } else if (isWhole(f)) {
        const EllipseAxes e = ellipseAxesOf(w, f);
        out.integer(92, 1);
        out.integer(93, 1);
        out.integer(72, 3);
        w.length(10, f.x1);
        w.length(20, f.y1);
        out.real(11, e.majorX);
        out.real(21, e.majorY);
        out.real(40, e.ratio, 9);
        out.real(50, 0.0, 1);
        out.real(51, 360.0, 1);
        out.integer(73, 1);
    } else {
        // The arc as a polyline through points of the painter, closed by its chord: programs
        // that fill no elliptic edges fill this too.
        const double start = f.angle1;
        double span = f.angle2 - start;
        while (span <= 0) {
            span += 2 * Pi;
        }
        out.integer(92, 3);
        out.integer(72, 0);
        out.integer(73, 1);
        out.integer(93, HatchArcPoints + 1);
        for (int32_t i = 0; i <= HatchArcPoints; ++i) {
            const Point p = arcPointAt(f, start + span * i / HatchArcPoints);
            w.length(10, p.x);
            w.length(20, p.y);
        }
    }
    out.integer(97, 0);
}

void writeHatchPattern(FullDxfWriter& w, int32_t code) {
    DxfOut& out = w.out;
    const HatchLines lines = hatchLinesOf(code);
    const double spacing = double(HatchSpacing) * double(w.scale) / 10;
    out.real(52, double(lines.rotation), 1);
    out.real(41, spacing / lines.baseSpacing, 9);
    out.integer(77, 0);
    out.integer(78, lines.count);
    for (int32_t i = 0; i < lines.count; ++i) {
        const double angle = lines.angles[i] * Pi / 180;
        out.real(53, double(lines.angles[i]), 1);
        out.real(43, 0.0, 1);
        out.real(44, 0.0, 1);
        out.real(45, -spacing * std::sin(angle));
        out.real(46, spacing * std::cos(angle));
        out.integer(79, 0);
    }
}

void writeHatch(FullDxfWriter& w, const Figure& f, uint32_t owner) {
    DxfOut& out = w.out;
    const bool solid = ((f.pattern >> 8) & 0xF) == 7 || f.pattern == HatchBlackFill;
    entityHead(w, "HATCH", out.newHandle(), owner, f);
    out.integer(62, solid ? 7 : hatchColourNumber(f.pattern));
    out.text(100, "AcDbHatch");
    w.realPoint(10, 0, 0);
    writeNormal(out);
    out.text(2, solid ? std::string_view("SOLID") : hatchLinesOf(f.pattern).name);
    out.integer(70, solid ? 1 : 0);
    out.integer(71, 0);
    writeHatchBoundary(w, f);
    out.integer(75, 0);
    out.integer(76, 1);
    if (!solid) {
        writeHatchPattern(w, f.pattern);
    }
    out.integer(98, 0);
    writePartData(out);
}

bool isHatched(const Figure& f) {
    return (f.kind == KindLwPolyline || f.kind == KindCircle || f.kind == KindArc) &&
           hatchFills(f.pattern);
}

// ---- Texts ----

// A single-line text whose insertion point is the vertical middle at its left end, centre or
// right end (0, 1, 2).
struct TextPlacement {
    Point at;
    int32_t height;     // sheet units
    double widthFactor; // width of a character over its height
    double rotation;    // radians
    int32_t justification;
    std::string_view style;
    std::string_view text;
};

void writeTextEntity(FullDxfWriter& w, const TextPlacement& t) {
    DxfOut& out = w.out;
    out.text(100, "AcDbText");
    w.point(10, t.at.x, t.at.y);
    w.length(40, t.height);
    out.text(1, t.text);
    out.real(50, degrees(t.rotation));
    out.real(41, std::max(t.widthFactor, 0.01), 4);
    out.text(7, t.style);
    out.integer(72, t.justification);
    w.point(11, t.at.x, t.at.y);
    out.text(100, "AcDbText");
    out.integer(73, 2);
}

std::string_view styleOf(const FullDxfWriter& w, int32_t font) {
    return font >= 1 && font <= FontCount && !w.styleOfFont[size_t(font)].empty()
               ? std::string_view(w.styleOfFont[size_t(font)])
               : std::string_view("Standard");
}

void writeText(FullDxfWriter& w, const Figure& f) {
    const int32_t alignment = textAlignmentOf(f.angle2);
    writeTextEntity(w, {{f.x1, f.y1},
                        f.size,
                        f.lineType / 10.0,
                        f.angle1,
                        alignment == 0   ? 0
                        : alignment == 2 ? 2
                                         : 1,
                        styleOf(w, f.pattern),
                        f.text});
}

// ---- Dimensions ----

struct DimensionGeometry {
    DimensionLines lines;
    double angle; // of the dimension line, radians
    bool aligned; // neither horizontal nor vertical
};

DimensionGeometry dimensionGeometryOf(const Figure& f) {
    const DimensionLines d = dimensionLinesOf(f);
    const double a = std::atan2(double(d.end.y) - d.start.y, double(d.end.x) - d.start.x);
    return {d, a, f.x1 != f.x3 && f.y1 != f.y3};
}

void writeDimension(FullDxfWriter& w, const FullDxfFigure& written) {
    const Figure& f = written.figure;
    const DimensionGeometry g = dimensionGeometryOf(f);
    DxfOut& out = w.out;
    out.text(100, "AcDbDimension");
    out.text(2, written.blockName);
    w.point(10, g.lines.end.x, g.lines.end.y);
    w.point(11, f.x4, f.y4);
    out.integer(70, (g.aligned ? 1 : 0) | 32 | 128);
    out.text(1, dimensionValueText(f, g.lines, w.doc.sheet.scaleDenominator));
    out.text(3, "Standard");
    out.text(100, "AcDbAlignedDimension");
    w.point(13, f.x1, f.y1);
    w.point(14, f.x2, f.y2);
    if (!g.aligned) {
        out.real(50, f.x1 == f.x3 ? 0.0 : 90.0, 1);
        out.text(100, "AcDbRotatedDimension");
    }
}

void writeBlockLine(FullDxfWriter& w, const Figure& f, uint32_t owner, Point a, Point b) {
    entityHead(w, "LINE", w.out.newHandle(), owner, f);
    w.out.text(100, "AcDbLine");
    w.point(10, a.x, a.y);
    w.point(11, b.x, b.y);
}

// A filled dot: a closed polyline of two half circles as wide as their radius.
void writeDot(FullDxfWriter& w, const Figure& f, uint32_t owner, Point c) {
    DxfOut& out = w.out;
    const int32_t r = DimensionDotRadius;
    entityHead(w, "LWPOLYLINE", out.newHandle(), owner, f);
    out.text(100, "AcDbPolyline");
    out.integer(90, 2);
    out.integer(70, 1);
    w.length(43, r);
    for (const int32_t dx : {-r / 2, r - r / 2}) {
        w.length(10, int64_t(c.x) + dx);
        w.length(20, c.y);
        out.real(42, 1.0, 1);
    }
}

// ---- Figures ----

void writeArcBody(FullDxfWriter& w, const Figure& f) {
    if (!isCircular(f)) {
        writeEllipse(w, f);
        return;
    }
    w.out.text(100, "AcDbCircle");
    w.point(10, f.x1, f.y1);
    w.length(40, std::abs(int64_t(f.x2) - f.x1));
    if (!isWhole(f)) {
        w.out.text(100, "AcDbArc");
        w.out.real(50, degrees(f.angle1));
        w.out.real(51, degrees(f.angle2));
    }
}

void writeBoxBody(FullDxfWriter& w, const Figure& f) {
    w.out.text(100, "AcDbPolyline");
    w.out.integer(90, 4);
    w.out.integer(70, 1 | 128);
    for (const Point p : fourPoints(f)) {
        w.length(10, p.x);
        w.length(20, p.y);
    }
}

// A cubic Bezier curve as a clamped spline of degree 3: the same curve.
void writeSplineBody(FullDxfWriter& w, const Figure& f) {
    DxfOut& out = w.out;
    out.text(100, "AcDbSpline");
    writeNormal(out);
    for (const auto& [code, value] : {std::pair{70, 8}, {71, 3}, {72, 8}, {73, 4}, {74, 0}}) {
        out.integer(code, value);
    }
    for (const char* knot : {"0.0", "0.0", "0.0", "0.0", "1.0", "1.0", "1.0", "1.0"}) {
        out.text(40, knot);
    }
    for (const Point p : fourPoints(f)) {
        w.point(10, p.x, p.y);
    }
}

std::string_view entityTypeOf(const Figure& f) {
    switch (f.kind) {
    case KindLine:
        return "LINE";
    case KindCircle:
        return "CIRCLE";
    case KindArc:
        return !isCircular(f) ? "ELLIPSE" : isWhole(f) ? "CIRCLE" : "ARC";
    case KindText:
        return "TEXT";
    case KindLwPolyline:
        return "LWPOLYLINE";
    case KindDimension:
        return "DIMENSION";
    case KindSpline:
        return "SPLINE";
    case KindNone:
        break;
    }
    return "";
}

void writeOwnEntity(FullDxfWriter& w, FullDxfFigure& written, uint32_t owner) {
    const Figure& f = written.figure;
    entityHead(w, entityTypeOf(f), written.firstHandle, owner, f);
    switch (f.kind) {
    case KindLine:
        w.out.text(100, "AcDbLine");
        w.point(10, f.x1, f.y1);
        w.point(11, f.x2, f.y2);
        break;
    case KindCircle:
        w.out.text(100, "AcDbCircle");
        w.point(10, f.x1, f.y1);
        w.length(40, f.size);
        break;
    case KindArc:
        writeArcBody(w, f);
        break;
    case KindText:
        writeText(w, f);
        break;
    case KindLwPolyline:
        writeBoxBody(w, f);
        break;
    case KindDimension:
        writeDimension(w, written);
        break;
    case KindSpline:
        writeSplineBody(w, f);
        break;
    case KindNone:
        break;
    }
    writeFigureData(w.out, f);
}

} // namespace

void writeTextChunks(DxfOut& out, int code, std::string_view text) {
    while (!text.empty()) {
        const size_t n = std::max<size_t>(cp932CutLength(text, 250), 1);
        out.text(code, text.substr(0, n));
        text.remove_prefix(std::min(n, text.size()));
    }
}

void writeFigureData(DxfOut& out, const Figure& f) {
    out.text(1001, FullDxfAppId);
    // The fields in one string: fifteen integers and the two angles, at most 230 bytes.
    char fields[256];
    char* p = fields;
    char* const end = fields + sizeof fields;
    for (const int32_t v : {int32_t(f.kind), f.refLine, f.x1, f.y1, f.x2, f.y2, f.x3, f.y3, f.x4,
                            f.y4, f.size, f.lineType, f.flags, f.lineWidth, f.pattern}) {
        p = std::to_chars(p, end, v).ptr;
        *p++ = ' ';
    }
    p = std::to_chars(p, end, f.angle1).ptr;
    *p++ = ' ';
    p = std::to_chars(p, end, f.angle2).ptr;
    out.text(1000, std::string_view(fields, size_t(p - fields)));
    writeTextChunks(out, 1000, f.text);
}

void writeFigureEntities(FullDxfWriter& w, FullDxfFigure& written, uint32_t owner) {
    const Figure& f = written.figure;
    written.firstHandle = w.out.newHandle();
    if (isHatched(f)) {
        // The hatch first, so that the outline is drawn over it.
        writeHatch(w, f, owner);
    }
    writeOwnEntity(w, written, owner);
    writeArrowSolids(w, f, arrowShaftsOf(f), owner);
    written.lastHandle = w.out.handleSeed() - 1;
}

void writeDimensionBlock(FullDxfWriter& w, const FullDxfFigure& dimension) {
    const Figure& f = dimension.figure;
    const uint32_t owner = dimension.blockRecord;
    const DimensionGeometry g = dimensionGeometryOf(f);
    const DimensionLines& d = g.lines;
    const int32_t dots = w.doc.attributes.dimEndDots;
    const DimensionEnds ends = dimensionEndsOf(f, d, dots);
    writeBlockLine(w, f, owner, d.extension1From, d.extension1To);
    writeBlockLine(w, f, owner, d.extension2From, d.extension2To);
    writeBlockLine(w, f, owner, ends.lineFrom, ends.lineTo);
    if (dots != 0) {
        writeDot(w, f, owner, ends.arrows[0].tip);
        writeDot(w, f, owner, ends.arrows[1].tip);
    } else {
        ArrowShafts shafts;
        shafts.add(ends.arrows[0]);
        shafts.add(ends.arrows[1]);
        writeArrowSolids(w, f, shafts, owner);
    }
    const std::string value = dimensionValueText(f, d, w.doc.sheet.scaleDenominator);
    entityHead(w, "TEXT", w.out.newHandle(), owner, f);
    writeTextEntity(
        w, {{f.x4, f.y4}, w.doc.attributes.dimTextHeight, 1.0, g.angle, 1, "Standard", value});
}

} // namespace plandrax
