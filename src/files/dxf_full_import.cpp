// Reading the complete DXF form: the figures, groups and sheet from our extended data.
#include "files/dxf_full_import.h"

#include "files/drawing_file.h"
#include "files/dxf_fit.h"
#include "files/dxf_header.h"
#include "files/dxf_import.h"
#include "model/figure_codec.h"
#include "platform/cp932.h"

#include <algorithm>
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
                pending_ = std::move(*value);
                return object;
            }
            if (object.type == "SECTION" && code == 2) {
                section_ = *value;
            }
            if (entity) {
                object.text.append(*codeLine).append("\n").append(*value).append("\n");
            }
            const bool marker = code == 1001 || (object.type == "XRECORD" && code == 1);
            if (marker) {
                ours = *value == FullDxfAppId;
                object.ours = object.ours || ours;
            } else if (ours) {
                object.data.push_back({code, std::move(*value)});
            }
        }
        return object;
    }

    // Primes the scanner at the file's first code 0 line.
    void start() {
        while (auto codeLine = line()) {
            auto value = line();
            if (value && leadingInteger(*codeLine) == 0) {
                pending_ = std::move(*value);
                return;
            }
        }
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
    std::string section_;
    std::optional<std::string> pending_;

    std::optional<std::string> line() {
        if (pos_ >= bytes_.size()) {
            return std::nullopt;
        }
        const size_t end = std::min(bytes_.find('\n', pos_), bytes_.size());
        std::string text(bytes_.substr(pos_, end - pos_));
        pos_ = end + 1;
        std::erase(text, '\r');
        return text;
    }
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

void addFigure(CPlandraxDoc& doc, const DataValues& v) {
    StoredDrawing& drawing = doc.drawing;
    auto f = figureOf(v);
    if (!f || drawing.figureCount >= PLOTMAX) {
        return;
    }
    drawing.figureTexts[size_t(drawing.figureCount)] = encodeFigure(*f, false);
    drawing.slotGroup[size_t(drawing.figureCount++)] = 0;
}

void addGroup(CPlandraxDoc& doc, const DataValues& v) {
    StoredDrawing& drawing = doc.drawing;
    if (drawing.groupCount > GroupMax) {
        return;
    }
    std::string members;
    for (const int32_t n : v.integers) {
        const bool slot = n >= 0 && n < drawing.figureCount;
        const bool group = n > GroupIdBase && n <= GroupIdBase + GroupMax;
        if ((slot || group) && members.size() < MemberListMaxBytes) {
            appendMember(members, n);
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

// Entities that another program added to the file: converted as in any DXF file, at the
// drawing's scale, after our figures.
void addForeignEntities(CPlandraxDoc& doc, const std::vector<std::string>& entities,
                        const DxfHeader& header) {
    if (entities.empty()) {
        return;
    }
    DxfImporter importer(header, doc.sheet.scaleDenominator);
    for (const std::string& entity : entities) {
        importer.add(entity);
    }
    importer.finish();
    const DxfFitResult fit = fitDxfShapes(importer.shapes, DxfLimits{}, false, doc.sheet.sheetWidth,
                                          doc.sheet.sheetHeight);
    for (Figure f : fit.figures) {
        if (doc.drawing.figureCount >= PLOTMAX) {
            break;
        }
        doc.drawing.figureTexts[size_t(doc.drawing.figureCount)] = encodeFigure(f, false);
        doc.drawing.slotGroup[size_t(doc.drawing.figureCount++)] = 0;
    }
}

} // namespace

bool readFullDxf(CPlandraxDoc& doc, std::string_view bytes, const DxfHeader& header) {
    ObjectScanner scanner(bytes);
    scanner.start();
    std::vector<DataValues> figures, groups;
    std::vector<std::string> foreign;
    std::optional<DataValues> sheet;
    while (auto object = scanner.next()) {
        if (object->section == "ENTITIES" && !object->ours && object->type != "ENDSEC") {
            foreign.push_back(std::move(object->text));
        } else if (object->data.empty()) {
            continue;
        } else if (object->section == "ENTITIES") {
            figures.push_back(valuesOf(*object));
        } else if (object->section == "OBJECTS" && object->type == "GROUP") {
            groups.push_back(valuesOf(*object));
        } else if (object->section == "OBJECTS" && object->type == "XRECORD" && !sheet) {
            sheet = valuesOf(*object);
        }
    }
    if (!sheet) {
        return false;
    }
    doc.drawing.figureCount = 0;
    for (const DataValues& v : figures) {
        addFigure(doc, v);
    }
    for (const DataValues& v : groups) {
        addGroup(doc, v);
    }
    doc.rebuildSlotGroups();
    restoreSheet(doc, *sheet);
    addForeignEntities(doc, foreign, header);
    return true;
}

} // namespace plandrax
