// Reading the complete DXF form: the figures, groups and sheet from our extended data.
#include "files/dxf_full_import.h"

#include "files/drawing_file.h"
#include "files/dxf_fit.h"
#include "files/dxf_header.h"
#include "files/dxf_import.h"
#include "model/figure_codec.h"
#include "platform/cp932.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace plandrax {
namespace {

struct Pair {
    int32_t code;
    std::string value;
};

// One object or entity: its type, the section it is in, whether it carries our data and the
// pairs of that data; an entity without our data keeps its text.
struct DxfObject {
    std::string section;
    std::string type;
    bool ours = false;
    std::vector<Pair> data;
    std::string text;
};

// The line pairs of the bytes, one object at a time; carriage returns are dropped.
class ObjectScanner {
public:
    explicit ObjectScanner(std::string_view bytes) : bytes_(bytes) {}

    // The next object; nothing at the end of the bytes or at the EOF line.
    std::optional<DxfObject> next() {
        DxfObject object;
        if (!pending_) {
            return std::nullopt;
        }
        object.type = *pending_;
        pending_.reset();
        if (object.type == "ENDSEC") {
            section_.clear();
        }
        object.section = section_;
        const bool entity = section_ == "ENTITIES";
        if (entity) {
            object.text = "0\n" + object.type + "\n";
        }
        bool ours = false;
        while (auto codeLine = line()) {
            const int32_t code = leadingInteger(*codeLine);
            auto value = line();
            if (!value) {
                break;
            }
            if (code == 0) {
                if (*value == "EOF") {
                    break;
                }
                pending_ = std::string(*value);
                return object;
            }
            if (object.type == "SECTION" && code == 2) {
                section_ = std::string(*value);
            }
            if (entity) {
                object.text.append(*codeLine).append("\n").append(*value).append("\n");
            }
            const bool marker = code == 1001 || (object.type == "XRECORD" && code == 1);
            if (marker) {
                ours = *value == FullDxfAppId;
                object.ours = object.ours || ours;
            } else if (ours) {
                object.data.push_back({code, std::string(*value)});
            }
        }
        return object;
    }

    // Primes the scanner at the file's first code 0 line.
    void start() {
        while (auto codeLine = line()) {
            auto value = line();
            if (value && leadingInteger(*codeLine) == 0) {
                pending_ = std::string(*value);
                return;
            }
        }
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
    std::string section_;
    std::optional<std::string> pending_;

    // The next line, without its CRs; a view into the bytes, or into one of two buffers, so that
    // a code line and its value line stay valid together.
    std::optional<std::string_view> line() {
        if (pos_ >= bytes_.size()) {
            return std::nullopt;
        }
        const size_t end = std::min(bytes_.find('\n', pos_), bytes_.size());
        const std::string_view raw = bytes_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (raw.find('\r') == std::string_view::npos) {
            return raw;
        }
        std::string& scratch = scratch_[next_++ % 2];
        scratch.assign(raw);
        std::erase(scratch, '\r');
        return std::string_view(scratch);
    }
    std::array<std::string, 2> scratch_;
    size_t next_ = 0;
};

// The values of our data by kind: integers (1071, 90), strings (1000), names (3), the
// background's flag (91) and path (4).
struct DataValues {
    std::vector<int32_t> integers;
    std::vector<std::string> strings;
    std::vector<std::string> names;
    std::vector<int32_t> flags;
    std::string path;

    // The strings from the `first` on, joined: a text cut into pieces.
    std::string joined(size_t first) const {
        std::string text;
        for (size_t i = first; i < strings.size(); ++i) {
            text += strings[i];
        }
        return text;
    }
};

DataValues valuesOf(const DxfObject& object) {
    DataValues v;
    for (const Pair& p : object.data) {
        if (p.code == 1071 || p.code == 90) {
            v.integers.push_back(leadingInteger(p.value));
        } else if (p.code == 1000) {
            v.strings.push_back(p.value);
        } else if (p.code == 3) {
            v.names.push_back(p.value);
        } else if (p.code == 91) {
            v.flags.push_back(leadingInteger(p.value));
        } else if (p.code == 4) {
            v.path += p.value;
        }
    }
    return v;
}

constexpr size_t FigureIntegerCount = 15;

// A figure's fields from its first string: fifteen integers and two reals.
std::optional<Figure> figureOf(const DataValues& v) {
    if (v.strings.empty()) {
        return std::nullopt;
    }
    const std::string& fields = v.strings[0];
    const char* p = fields.data();
    const char* const end = fields.data() + fields.size();
    int32_t numbers[FigureIntegerCount];
    double angles[2];
    auto skipBlanks = [&p, end] {
        while (p != end && *p == ' ') {
            ++p;
        }
    };
    for (int32_t& n : numbers) {
        skipBlanks();
        const auto [next, ec] = std::from_chars(p, end, n);
        if (ec != std::errc()) {
            return std::nullopt;
        }
        p = next;
    }
    for (double& a : angles) {
        skipBlanks();
        const auto [next, ec] = std::from_chars(p, end, a);
        if (ec != std::errc() || !std::isfinite(a)) {
            return std::nullopt;
        }
        p = next;
    }
    if (numbers[0] < 1 || numbers[0] > 7) {
        return std::nullopt;
    }
    Figure f;
    f.kind = FigureKind(numbers[0]);
    int32_t* const targets[] = {&f.refLine,  &f.x1,    &f.y1,        &f.x2,     &f.y2,
                                &f.x3,       &f.y3,    &f.x4,        &f.y4,     &f.size,
                                &f.lineType, &f.flags, &f.lineWidth, &f.pattern};
    for (size_t i = 0; i < std::size(targets); ++i) {
        *targets[i] = numbers[i + 1];
    }
    f.lineWidth = f.lineWidth == 0 ? 1 : f.lineWidth;
    f.angle1 = angles[0];
    f.angle2 = angles[1];
    f.text = cp932Cut(v.joined(1), FigureTextLimit);
    return f;
}

// The values an unchanged entity holds for its figure: the code, which of its occurrences, and
// the value in sheet units.
struct Expected {
    int32_t code;
    int32_t occurrence;
    int64_t sheetUnits;
};

std::vector<Expected> expectedGeometry(const Figure& f) {
    const int64_t a = std::abs(int64_t(f.x2) - f.x1);
    switch (f.kind) {
    case KindLine:
        return {{10, 0, f.x1}, {20, 0, f.y1}, {11, 0, f.x2}, {21, 0, f.y2}};
    case KindCircle:
        return {{10, 0, f.x1}, {20, 0, f.y1}, {40, 0, f.size}};
    case KindArc:
        if (a == std::abs(int64_t(f.y2) - f.y1)) {
            return {{10, 0, f.x1}, {20, 0, f.y1}, {40, 0, a}};
        }
        return {{10, 0, f.x1}, {20, 0, f.y1}};
    case KindText:
        return {{11, 0, f.x1}, {21, 0, f.y1}, {40, 0, f.size}};
    case KindDimension:
        return {{13, 0, f.x1}, {23, 0, f.y1}, {14, 0, f.x2},
                {24, 0, f.y2}, {11, 0, f.x4}, {21, 0, f.y4}};
    case KindLwPolyline:
    case KindSpline:
        return {{10, 0, f.x1}, {20, 0, f.y1}, {10, 1, f.x2}, {20, 1, f.y2},
                {10, 2, f.x3}, {20, 2, f.y3}, {10, 3, f.x4}, {20, 3, f.y4}};
    case KindNone:
        break;
    }
    return {};
}

// True when the entity still lies where its figure puts it: another program that moved or
// reshaped it kept our data unchanged, and then the entity's own geometry is the truth.
bool matchesGeometry(const Figure& f, std::string_view text, int64_t scale) {
    const std::vector<Expected> expected = expectedGeometry(f);
    std::array<int32_t, 100> seen{};
    size_t matched = 0;
    while (!text.empty()) {
        const size_t codeEnd = std::min(text.find('\n'), text.size());
        const int32_t code = leadingInteger(text.substr(0, codeEnd));
        text.remove_prefix(std::min(codeEnd + 1, text.size()));
        const size_t valueEnd = std::min(text.find('\n'), text.size());
        const std::string_view value = text.substr(0, valueEnd);
        text.remove_prefix(std::min(valueEnd + 1, text.size()));
        if (code < 0 || code >= int32_t(seen.size())) {
            continue;
        }
        const int32_t occurrence = seen[size_t(code)]++;
        for (const Expected& e : expected) {
            if (e.code == code && e.occurrence == occurrence) {
                const double wanted = double(e.sheetUnits) * double(scale) / 10;
                if (!(std::abs(leadingDecimal(value) - wanted) <= 0.01 + 1e-9 * std::abs(wanted))) {
                    return false;
                }
                ++matched;
            }
        }
    }
    return matched == expected.size();
}

// Stores a figure in the next slot; its slot, or -1 when the table is full.
int32_t storeFigure(CPlandraxDoc& doc, Figure f) {
    StoredDrawing& drawing = doc.drawing;
    if (drawing.figureCount >= PLOTMAX) {
        return -1;
    }
    drawing.figureTexts[size_t(drawing.figureCount)] = encodeFigure(f, false);
    drawing.slotGroup[size_t(drawing.figureCount)] = 0;
    return drawing.figureCount++;
}

// Entities converted as in any DXF file, at the drawing's scale, after the figures stored so
// far; the slot of the first figure they gave, or -1.
int32_t storeConverted(CPlandraxDoc& doc, const std::vector<std::string>& entities,
                       const DxfHeader& header) {
    if (entities.empty()) {
        return -1;
    }
    DxfImporter importer(header, doc.sheet.scaleDenominator);
    for (const std::string& entity : entities) {
        importer.add(entity);
    }
    importer.finish();
    const DxfFitResult fit = fitDxfShapes(importer.shapes, DxfLimits{}, false, doc.sheet.sheetWidth,
                                          doc.sheet.sheetHeight);
    int32_t first = -1;
    for (const Figure& f : fit.figures) {
        const int32_t slot = storeFigure(doc, f);
        first = first < 0 ? slot : first;
    }
    return first;
}

// An entity of our figures: our data and the entity's own text.
struct FigureEntity {
    DataValues values;
    std::string text;
};

// Our figures in their order: each in the next slot from our data, or, when another program
// changed the entity's geometry, converted from it after them. The slot of each figure's place.
std::vector<int32_t> storeFigures(CPlandraxDoc& doc, const std::vector<FigureEntity>& entities,
                                  const DxfHeader& header) {
    std::vector<int32_t> slotOf;
    std::vector<size_t> changed;
    for (const FigureEntity& e : entities) {
        const auto f = figureOf(e.values);
        if (f && matchesGeometry(*f, e.text, doc.sheet.scaleDenominator)) {
            slotOf.push_back(storeFigure(doc, *f));
        } else {
            changed.push_back(slotOf.size());
            slotOf.push_back(-1);
        }
    }
    for (const size_t place : changed) {
        slotOf[place] = storeConverted(doc, {entities[place].text}, header);
    }
    return slotOf;
}

void addGroup(CPlandraxDoc& doc, const DataValues& v, const std::vector<int32_t>& slotOf) {
    StoredDrawing& drawing = doc.drawing;
    if (drawing.groupCount > GroupMax) {
        return;
    }
    std::string members;
    for (const int32_t n : v.integers) {
        const bool place = n >= 0 && size_t(n) < slotOf.size() && slotOf[size_t(n)] >= 0;
        const bool group = n > GroupIdBase && n <= GroupIdBase + GroupMax;
        if ((place || group) && members.size() < MemberListMaxBytes) {
            appendMember(members, place ? slotOf[size_t(n)] : n);
        }
    }
    const auto g = size_t(drawing.groupCount++);
    drawing.groupMembers[g] = std::move(members);
    drawing.groupNames[g] = v.joined(0);
    drawing.groupState[g] = 0;
}

void restoreSheet(CPlandraxDoc& doc, const DataValues& v) {
    if (v.integers.size() < 7) {
        return;
    }
    const auto& n = v.integers;
    if (isSheetValid(n[0], n[1], n[2], n[3])) {
        doc.sheet.sheetWidth = n[0];
        doc.sheet.sheetHeight = n[1];
        doc.sheet.paperKind = n[2];
        doc.sheet.scaleDenominator = n[3];
    }
    doc.attributes.dimEndDots = n[4];
    doc.attributes.dimTextGap = n[5];
    doc.attributes.dimTextHeight = n[6];
    // As the drawing file's font lines: the entries named, the others as the new drawing has them.
    for (size_t i = 1; i <= std::min(v.names.size(), size_t(FontCount)); ++i) {
        doc.drawing.fontFaces[i] = cp932Cut(v.names[i - 1], FontFaceMaxBytes);
    }
    if (!v.flags.empty() && v.flags[0] == 1 && n.size() >= 13) {
        doc.sheet.bgShown = 1;
        doc.sheet.bgRect = {n[7], n[10], n[9], n[8]};
        doc.sheet.bgRotation = n[11];
        doc.sheet.bgPale = n[12];
        doc.sheet.bgPath = v.path;
    }
}

} // namespace

bool readFullDxf(CPlandraxDoc& doc, std::string_view bytes, const DxfHeader& header) {
    ObjectScanner scanner(bytes);
    scanner.start();
    std::vector<FigureEntity> figures;
    std::vector<DataValues> groups;
    std::vector<std::string> foreign;
    std::optional<DataValues> sheet;
    while (auto object = scanner.next()) {
        if (object->section == "ENTITIES" && !object->ours) {
            foreign.push_back(std::move(object->text));
            continue;
        }
        DataValues values = valuesOf(*object);
        if (object->section == "ENTITIES" && !values.strings.empty()) {
            figures.push_back({std::move(values), std::move(object->text)});
        } else if (object->section == "OBJECTS" && object->type == "GROUP" && object->ours) {
            groups.push_back(std::move(values));
        } else if (object->section == "OBJECTS" && object->type == "XRECORD" && object->ours &&
                   !sheet) {
            sheet = std::move(values);
        }
    }
    if (!sheet) {
        return false;
    }
    restoreSheet(doc, *sheet);
    doc.drawing.figureCount = 0;
    const std::vector<int32_t> slotOf = storeFigures(doc, figures, header);
    for (const DataValues& v : groups) {
        addGroup(doc, v, slotOf);
    }
    doc.rebuildSlotGroups();
    storeConverted(doc, foreign, header);
    return true;
}

} // namespace plandrax
