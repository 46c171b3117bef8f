// A drawing with every kind of figure, the attributes each kind carries, deleted figures and
// nested, named groups, on an A3 portrait sheet at 1/50.
#pragma once

#include "model/document.h"
#include "model/figure_codec.h"

#include <numbers>
#include <string>
#include <vector>

namespace plandrax {

// Builds one fixed drawing that covers the figure kinds, nested groups and deleted entries. The
// helper fills a figure from a short argument list, everyKindFigures lists the figures, and
// buildEveryKindDrawing stores them and adds sheet, background and groups. Everything is written
// straight into the document's arrays and not placed through the selection, so a figure's position
// in the list is its slot number. The groups refer to these numbers, so a figure inserted in the
// middle shifts the members and the deleted slots.
inline Figure everyKindFigure(FigureKind kind, std::vector<int32_t> p, int32_t size = 10,
                              int32_t lineType = 1, int32_t flags = 0, int32_t width = 3,
                              int32_t pattern = 0, double angle1 = 0, double angle2 = 0,
                              std::string text = {}, int32_t refLine = 0) {
    // Missing coordinates become 0, so a circle can give two values and a line four. The eight
    // reads below need the full length.
    p.resize(8, 0);
    Figure f;
    f.kind = kind;
    f.x1 = p[0], f.y1 = p[1], f.x2 = p[2], f.y2 = p[3];
    f.x3 = p[4], f.y3 = p[5], f.x4 = p[6], f.y4 = p[7];
    f.size = size;
    f.lineType = lineType;
    f.flags = flags;
    f.lineWidth = width;
    f.pattern = pattern;
    f.angle1 = angle1;
    f.angle2 = angle2;
    f.text = std::move(text);
    f.refLine = refLine;
    return f;
}

// The figures, in slot order; slots 3 and 9 are deleted after they are stored.
inline std::vector<Figure> everyKindFigures() {
    constexpr double pi = std::numbers::pi;
    const std::string japanese = "\x95\xbd\x96\xca\x90\x7d 1/50"; // 平面図 1/50
    // There are 27 figures: lines in slots 0 to 5, circles in 6 and 7, arcs in 8 to 13, texts in
    // 14 to 17, polylines in 18 to 20, dimensions in 21 to 24 and splines in 25 and 26. New
    // figures belong at the end, where they leave the group members and deleted slots as they are.
    return {
        everyKindFigure(KindLine, {100, 100, 900, 100}, 10, 1, 3, 5),
        everyKindFigure(KindLine, {100, 200, 600, 700}, 10, 4, 1, 1),
        everyKindFigure(KindLine, {100, 300, 900, 300}, 10, 2, 2, 3, 0, 0, 0, {}, 1),
        everyKindFigure(KindLine, {50, 50, 60, 60}),
        everyKindFigure(KindLine, {100, 400, 900, 400}, 10, 3, 0, 10),
        everyKindFigure(KindLine, {100, 500, 900, 500}, 10, 5, 0, 7),
        everyKindFigure(KindCircle, {1500, 600}, 250, 1, 0, 3, 0x1301),
        everyKindFigure(KindCircle, {2200, 600}, 180, 3, 0, 1, 0x5701),
        everyKindFigure(KindArc, {1500, 1400, 1700, 1600}, 200, 1, 3, 3, 0, pi / 6, pi),
        everyKindFigure(KindArc, {10, 10, 20, 20}, 10),
        everyKindFigure(KindArc, {2200, 1300, 2500, 1450}, 300, 2, 1, 3, 0x2401, pi / 2, 1.75 * pi),
        everyKindFigure(KindArc, {2200, 1900, 2300, 2150}, 100, 1, 2, 5, 0, -pi / 4, pi / 3),
        everyKindFigure(KindArc, {1500, 2200, 1800, 2350}, 300, 4, 0, 3, 0x6101, 0, 0),
        everyKindFigure(KindArc, {700, 2300, 850, 2450}, 150, 1, 0, 3, 0, 0, 0),
        everyKindFigure(KindText, {200, 3000}, 50, 8, 100, 1, 2, 0, 0, japanese),
        everyKindFigure(KindText, {1400, 3000}, 40, 10, 150, 1, 1, pi / 6, 1, "Centre 30"),
        everyKindFigure(KindText, {2700, 3200}, 32, 12, 0, 3, 2, pi / 2, 2, "Right", 1),
        everyKindFigure(KindText, {200, 3400}, 25, 7, 80, 1, 1, 0, 1.5, "Odd alignment"),
        everyKindFigure(KindLwPolyline, {200, 800, 800, 800, 800, 1300, 200, 1300}, 10, 1, 0, 5,
                        0x0501),
        everyKindFigure(KindLwPolyline, {300, 1500, 900, 1600, 850, 1900, 250, 1800}, 10, 2, 0, 1,
                        0x3201),
        everyKindFigure(KindLwPolyline, {300, 2000, 600, 2000, 600, 2200, 300, 2200}, 10, 1, 0, 3,
                        0x0601),
        everyKindFigure(KindDimension, {200, 3600, 1200, 3600, 200, 3800, 700, 3810}, 10, 1, 0, 3,
                        0, 0, 0, "#"),
        everyKindFigure(KindDimension, {2600, 2600, 2600, 3400, 2800, 2600, 2810, 3000}, 10, 1, 0,
                        3, 0, 0, 0, "40 m"),
        everyKindFigure(KindDimension, {1300, 3700, 1900, 4000, 1250, 3800, 1500, 4000}, 10, 1, 0,
                        3, 0, 0, 0, "#"),
        everyKindFigure(KindDimension, {2000, 4100, 2050, 4100, 2000, 4150, 2025, 4160}, 10, 1, 0,
                        3, 0, 0, 0, "#"),
        everyKindFigure(KindSpline, {1000, 2600, 1300, 2900, 1600, 2300, 1900, 2600}, 10, 1, 0, 3,
                        1),
        everyKindFigure(KindSpline, {200, 2600, 400, 2500, 600, 2700, 800, 2600}, 10, 3, 0, 1, 1, 0,
                        0, {}, 1),
    };
}

// Stores the figures, deletes slots 3 and 9, and makes the groups: 1 "外周" of slots 0 and 1;
// 2 unnamed of slots 4, 5 and group 1; 3 "外周" again (a name that repeats) of slots 6 and 7;
// 4 "部品A" of group 2, slot 8 and the deleted slot 3; 5 dissolved; 6 "Parts" of slots 14, 15.
inline void buildEveryKindDrawing(CPlandraxDoc& doc) {
    doc.sheet.paperKind = 3;
    // Lengths on the sheet are in tenths of a millimetre: 2970 by 4200 is 297 by 420 mm, A3
    // upright.
    doc.sheet.sheetWidth = 2970;
    doc.sheet.sheetHeight = 4200;
    doc.sheet.scaleDenominator = 50;
    doc.drawing.fontFaces[2] = "IPAGothic";
    doc.drawing.fontFaces[3] = "Serif Face";
    doc.attributes.dimEndDots = 0;
    doc.attributes.dimTextGap = 7;
    doc.attributes.dimTextHeight = 25;
    doc.sheet.bgShown = 1;
    doc.sheet.bgPath = "/home/user/\x89\xe6\x91\x9c.png"; // 画像
    doc.sheet.bgRect = {10, 2000, 1500, 20};
    doc.sheet.bgRotation = 90;
    doc.sheet.bgPale = 1;
    int32_t s = 0;
    for (Figure f : everyKindFigures()) {
        doc.drawing.figureTexts[size_t(s)] = encodeFigure(f, false);
        // The increment stands in the second statement, so the text and the group entry go to the
        // same slot.
        doc.drawing.slotGroup[size_t(s++)] = 0;
    }
    // Deleted slots count too: the figure count is the number of slots in use, 27, and not of
    // figures still alive.
    doc.drawing.figureCount = s;
    // A slot group of -1 marks a deleted figure, while 0 means no group. The stored text stays in
    // its slot.
    doc.drawing.slotGroup[3] = -1;
    doc.drawing.slotGroup[9] = -1;
    auto group = [&doc](std::string name, std::vector<int32_t> members) {
        // The number comes from the current count, so the group numbers used below hold only for a
        // document that has no groups yet, where the count is 1.
        const auto g = size_t(doc.drawing.groupCount++);
        doc.drawing.groupMembers[g].clear();
        for (const int32_t m : members) {
            appendMember(doc.drawing.groupMembers[g], m);
        }
        doc.drawing.groupNames[g] = std::move(name);
        doc.drawing.groupState[g] = 0;
    };
    group("\x8a\x4f\x8e\xfc", {0, 1}); // 外周
    // Refers to the group made just before as a member, so the order of these calls matters: the
    // outer group has to come after the inner one.
    group("", {4, 5, GroupIdBase + 1});
    group("\x8a\x4f\x8e\xfc", {6, 7});
    // The final A is written as \x41 because a plain A after \x69 would be read as another hex
    // digit of that escape.
    group("\x95\x94\x95\x69\x41", {GroupIdBase + 2, 8, 3}); // 部品A, with a deleted slot
    group("dissolved", {10});
    // Dissolving keeps the number in use: group 5 stays as an entry with state -1, and the next
    // group becomes 6.
    doc.drawing.groupState[5] = -1;
    group("Parts", {14, 15});
    // Has to come last: the groups above only filled their member lists, and the slots were stored
    // with group 0, so the group of a slot is worked out here.
    doc.rebuildSlotGroups();
}

} // namespace plandrax
