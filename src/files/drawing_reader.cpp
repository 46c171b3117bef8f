// Reading the drawing file: DXF header, entity section, group list, sheet and trailer lines.
#include "files/drawing_file.h"
#include "files/dxf_drawing.h"
#include "files/dxf_entity.h"
#include "files/dxf_full_import.h"
#include "files/dxf_header.h"
#include "files/dxf_pairs.h"
#include "model/figure_codec.h"
#include "platform/cp932.h"
#include "platform/line_scan.h"
#include "platform/little_endian.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace plandrax {
namespace {

// Sequential reading of the file: text lines (LF ends a line, CRs are dropped) and binary
// integers. Nothing is ever read beyond the bytes.
class FileReader {
public:
    explicit FileReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ >= bytes_.size(); }

    // Only line ends, blanks and the old end-of-file mark (0x1A) remain: the end of a DXF file
    // as other programs write it.
    bool onlyBlanksRemain() const {
        return bytes_.find_first_not_of(std::string_view("\r\n \t\x1a"), pos_) ==
               std::string_view::npos;
    }

    // The next line without its LF and CRs; nothing at the end of the bytes.
    std::optional<std::string_view> line() {
        if (atEnd()) {
            return std::nullopt;
        }
        // The first LF or CR; only a line that holds a CR needs the search for its LF.
        const char* const begin = bytes_.data();
        const char* const last = begin + bytes_.size();
        const char* stop = findLineBreak(begin + pos_, last);
        const bool hasCr = stop < last && *stop == '\r';
        const size_t end = size_t((hasCr ? findLineFeed(stop, last) : stop) - begin);
        std::string_view raw = bytes_.substr(pos_, end - pos_);
        pos_ = end + 1;
        lastInBytes_ = !hasCr && end < bytes_.size();
        if (!hasCr) {
            return raw;
        }
        scratch_.clear();
        for (char c : raw) {
            if (c != '\r') {
                scratch_.push_back(c);
            }
        }
        return std::string_view(scratch_);
    }

    // True when the line that line() returned last lies in the bytes as it is, followed by an
    // LF.
    bool lastLineLiesInBytes() const { return lastInBytes_; }

    // A 32-bit little-endian integer.
    std::optional<int32_t> integer() {
        if (bytes_.size() - std::min(pos_, bytes_.size()) < 4) {
            return std::nullopt;
        }
        const uint32_t v = uint32LeAt(bytes_, pos_);
        pos_ += 4;
        return static_cast<int32_t>(v);
    }

    // The next `n` bytes.
    std::optional<std::string_view> take(size_t n) {
        if (bytes_.size() - std::min(pos_, bytes_.size()) < n) {
            return std::nullopt;
        }
        std::string_view out = bytes_.substr(pos_, n);
        pos_ += n;
        return out;
    }

    // The bytes up to the next LF (consumed) or the end.
    std::string_view untilLineFeed() {
        const size_t start = std::min(pos_, bytes_.size());
        const size_t end = std::min(bytes_.find('\n', start), bytes_.size());
        pos_ = end + 1;
        return bytes_.substr(start, end - start);
    }

    // The rest of the bytes split at CR or LF, empty lines skipped.
    std::optional<std::string_view> trailerLine() {
        while (!atEnd()) {
            const size_t end = std::min(bytes_.find_first_of("\r\n", pos_), bytes_.size());
            std::string_view text = bytes_.substr(pos_, end - pos_);
            pos_ = end + 1;
            if (!text.empty()) {
                return text;
            }
        }
        return std::nullopt;
    }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
    bool lastInBytes_ = false;
    std::string scratch_;
};

// The header phase: up to the value "ENTITIES" after a code 2 line, noting the values of
// $LTSCALE, $LIMMAX, $ACADVER and $DWGCODEPAGE on the way.
DxfHeader readHeader(FileReader& in) {
    DxfHeader header;
    while (auto codeLine = in.line()) {
        const int32_t code = leadingInteger(*codeLine);
        const auto value = in.line();
        if (!value || !header.take(code, *value)) {
            break;
        }
    }
    return header;
}

// Where the entity phase ended.
enum class EntityPhaseEnd {
    Eof,         // at the EOF line
    NextSection, // at the SECTION of a DXF file's next section
    EndOfBytes,
};

// Stores one gathered entity of a native file in the next slot, below the length limit.
void storeEntity(CPlandraxDoc& doc, std::string_view entity, DrawingReadResult& result) {
    if (doc.drawing.figureCount >= PLOTMAX) {
        ++result.overflowFigures;
        return;
    }
    std::string& text = doc.drawing.figureTexts[doc.drawing.figureCount];
    text.assign(entity);
    prepareDxfEntity(text);
    doc.drawing.slotGroup[doc.drawing.figureCount++] = 0;
}

// The lines of one entity joined by LFs: a view of the file's bytes while its lines lie there
// one after the other with plain LFs, which most files are, and a copy otherwise.
class EntityText {
public:
    void clear() {
        view_ = {};
        copy_.clear();
        copying_ = false;
    }

    void append(std::string_view line, bool liesInBytes) {
        if (!copying_) {
            if (liesInBytes && (view_.empty() || line.data() == view_.data() + view_.size())) {
                view_ = {view_.empty() ? line.data() : view_.data(),
                         view_.size() + line.size() + 1};
                return;
            }
            copy_.assign(view_);
            copying_ = true;
        }
        copy_.append(line).push_back('\n');
    }

    std::string_view text() const { return copying_ ? std::string_view(copy_) : view_; }
    bool isView() const { return !copying_; }

private:
    std::string_view view_;
    std::string copy_;
    bool copying_ = false;
};

// The entity phase: each entity from its code 0 line up to the next code 0 line goes to the
// importer of a foreign file, or becomes one slot of a native one. In a DXF file the OBJECTS
// section and whatever else follows the entity section are not read: the next SECTION ends the
// phase.
EntityPhaseEnd readEntities(FileReader& in, CPlandraxDoc& doc, DxfImporter* importer,
                            DrawingReadResult& result) {
    doc.drawing.figureCount = 0;
    EntityText gathered;
    size_t complete = 0; // bytes of `gathered` up to its last value line
    // Pairs belong to an entity only after its code 0 line. Those after an ENDSEC, or before
    // the first entity, are no figure: kept as one, a save would write them after the figure
    // before, and reading the file again would join the two.
    bool inEntity = false;
    // The pairs of `gathered` for the importer, while it is a view of the bytes.
    std::vector<DxfPair> pairs;
    auto store = [&] {
        const std::string_view entity = gathered.text().substr(0, complete);
        if (importer != nullptr) {
            importer->add(entity, gathered.isView() ? std::span<const DxfPair>(pairs)
                                                    : std::span<const DxfPair>());
        } else {
            storeEntity(doc, entity, result);
        }
    };
    while (auto codeLine = in.line()) {
        const int32_t code = leadingInteger(*codeLine);
        const bool entityStart = code == 0;
        if (entityStart && complete > 0) {
            store();
        }
        if (entityStart) {
            gathered.clear();
            pairs.clear();
            complete = 0;
            inEntity = true;
        }
        const size_t pairBegin = gathered.text().size();
        gathered.append(*codeLine, in.lastLineLiesInBytes());
        const auto value = in.line();
        if (!value) {
            return EntityPhaseEnd::EndOfBytes;
        }
        if (entityStart && *value == "EOF") {
            return EntityPhaseEnd::Eof;
        }
        // A SECTION line also ends an entity section that lacks its ENDSEC: the records of
        // the later sections are no figures.
        if (entityStart && *value == "SECTION") {
            return EntityPhaseEnd::NextSection;
        }
        if ((entityStart && *value == "ENDSEC") || !inEntity) {
            inEntity = false;
            gathered.clear();
            pairs.clear();
            continue;
        }
        gathered.append(*value, in.lastLineLiesInBytes());
        complete = gathered.text().size();
        if (importer != nullptr && gathered.isView()) {
            pairs.push_back(DxfPair{code, *value, pairBegin, complete});
        }
    }
    return EntityPhaseEnd::EndOfBytes;
}

// Passes the line pairs of the sections after the entity section; true when the EOF line ends
// them, false when the file is cut before it.
bool skipToEof(FileReader& in) {
    while (auto codeLine = in.line()) {
        // The code first: the next line may reuse the buffer of a line that held CRs.
        const bool entityStart = leadingInteger(*codeLine) == 0;
        const auto value = in.line();
        if (value && entityStart && *value == "EOF") {
            return true;
        }
    }
    return false;
}

// The group list; false when it is damaged or cut short.
bool readGroups(FileReader& in, CPlandraxDoc& doc) {
    bool sound = true;
    for (int32_t i = 1;; ++i) {
        const auto n = in.integer();
        if (n && *n < 0) {
            break;
        }
        const auto members = n && i <= GroupMax && size_t(*n) <= MemberListMaxBytes
                                 ? in.take(size_t(*n))
                                 : std::nullopt;
        if (!members) {
            sound = false;
            break;
        }
        doc.drawing.groupMembers[i] = *members;
        doc.drawing.groupState[i] = 0;
        doc.drawing.groupNames[i] = in.untilLineFeed();
        doc.drawing.groupCount = i + 1;
    }
    doc.rebuildSlotGroups();
    return sound;
}

// The four sheet integers; false, leaving the new drawing's sheet, when they are missing or
// describe no sheet of the program (a scale below 1 would divide by zero later).
bool readSheet(FileReader& in, CPlandraxDoc& doc) {
    const auto width = in.integer();
    const auto height = in.integer();
    const auto kind = in.integer();
    const auto scale = in.integer();
    if (!scale || !isSheetValid(*width, *height, *kind, *scale)) {
        return false;
    }
    doc.sheet.sheetWidth = *width;
    doc.sheet.sheetHeight = *height;
    doc.sheet.paperKind = *kind;
    doc.sheet.scaleDenominator = *scale;
    return true;
}

// The value of a trailer line from its fourth character on.
int32_t trailerValue(std::string_view line) {
    return line.size() > 3 ? leadingInteger(line.substr(3)) : 0;
}

void readDimensionLine(std::string_view line, CPlandraxDoc& doc) {
    const char which = line.size() > 1 ? line[1] : ' ';
    int32_t* target = which == 'Y'   ? &doc.attributes.dimEndDots
                      : which == 'S' ? &doc.attributes.dimTextGap
                      : which == 'H' ? &doc.attributes.dimTextHeight
                                     : nullptr;
    if (target != nullptr) {
        *target = trailerValue(line);
    }
}

void readBackgroundLine(std::string_view line, CPlandraxDoc& doc) {
    const char which = line.size() > 1 ? line[1] : ' ';
    if (which == '0') {
        doc.sheet.bgPath = line.size() > 3 ? line.substr(3) : std::string_view();
        doc.sheet.bgShown = 1;
        return;
    }
    int32_t* const targets[] = {&doc.sheet.bgRect.left,  &doc.sheet.bgRect.bottom,
                                &doc.sheet.bgRect.right, &doc.sheet.bgRect.top,
                                &doc.sheet.bgRotation,   &doc.sheet.bgPale};
    if (which >= '1' && which <= '6') {
        *targets[which - '1'] = trailerValue(line);
    }
}

// Fonts, dimension settings and the background; false at a font number outside 1..20.
bool readTrailerLines(FileReader& in, CPlandraxDoc& doc) {
    while (auto line = in.trailerLine()) {
        if (line->front() == 'F') {
            const int32_t number = leadingInteger(line->substr(1, 2));
            if (number < 1 || number > FontCount) {
                return false;
            }
            doc.drawing.fontFaces[number] =
                line->size() > 4 ? cp932Cut(line->substr(4), FontFaceMaxBytes) : "";
        } else if (line->front() == 'D') {
            readDimensionLine(*line, doc);
        } else if (line->front() == 'B') {
            readBackgroundLine(*line, doc);
        }
    }
    return true;
}

void tellDamaged(CPlandraxDoc& doc, std::string_view fileName) {
    doc.host.tell(std::string(fileName) +
                      " は壊れています。\n壊れているところの手前までを読み込みました。",
                  MessageIcon::Warning);
}

// The group list, sheet and trailer lines after the EOF line; false when they are damaged.
bool readTrailer(FileReader& in, CPlandraxDoc& doc) {
    return readGroups(in, doc) && readSheet(in, doc) && readTrailerLines(in, doc);
}

// A DXF file from another program: its entities converted, fitted to the sheet and stored. One
// without limits of its own may still carry the trailer of a drawing after its EOF line.
DrawingReadResult readForeignDrawing(FileReader& in, CPlandraxDoc& doc, const DxfHeader& header,
                                     std::string_view fileName, DrawingReadResult result) {
    result.dxf = !header.hasNativeLimits();
    DxfImporter importer(header);
    const EntityPhaseEnd end = readEntities(in, doc, &importer, result);
    importer.finish();
    storeDxfDrawing(doc, importer, header, result);
    const bool complete =
        end == EntityPhaseEnd::Eof || (end == EntityPhaseEnd::NextSection && skipToEof(in));
    const bool trailerFollows = !result.dxf && end == EntityPhaseEnd::Eof && !in.onlyBlanksRemain();
    if (!complete || (trailerFollows && !readTrailer(in, doc))) {
        result.damaged = true;
        tellDamaged(doc, fileName);
    }
    return result;
}

} // namespace

void tellOverflow(CPlandraxDoc& doc, int32_t overflowFigures) {
    if (overflowFigures > 0) {
        doc.host.tell("図形が" + std::to_string(PLOTMAX) + "個を超えています。超えた " +
                          std::to_string(overflowFigures) + " 個は読み込みませんでした。",
                      MessageIcon::Warning);
    }
}

DrawingReadResult readDrawing(CPlandraxDoc& doc, std::string_view bytes,
                              std::string_view fileName) {
    DrawingReadResult result;
    doc.viewState.viewReady = 0;
    if (isBinaryDxf(bytes)) {
        result.refused = true;
        doc.host.tell(std::string(fileName).append(BinaryDxfRefusal), MessageIcon::Stop);
        return result;
    }
    FileReader in(bytes);
    const DxfHeader header = readHeader(in);
    result.ltscale = header.limits.ltscale;
    result.limmaxX = header.limits.limmaxX;
    result.limmaxY = header.limits.limmaxY;
    result.notDrawing = !header.sectionSeen;
    doc.newDrawing();
    if (header.fullForm && readFullDxf(doc, bytes, header)) {
        doc.viewState.guideText = std::string(fileName) + " を開きました。";
        return result;
    }
    if (header.isForeign()) {
        return readForeignDrawing(in, doc, header, fileName, result);
    }
    const EntityPhaseEnd end = readEntities(in, doc, nullptr, result);
    tellOverflow(doc, result.overflowFigures);
    // A file cut before the EOF line is damaged, a DXF file as much as a native one.
    const bool complete =
        end == EntityPhaseEnd::Eof || (end == EntityPhaseEnd::NextSection && skipToEof(in));
    if ((end == EntityPhaseEnd::NextSection && complete) ||
        (end == EntityPhaseEnd::Eof && in.atEnd())) {
        // A native file may end without trailer.
        return result;
    }
    if (end != EntityPhaseEnd::Eof || !readTrailer(in, doc)) {
        result.damaged = true;
        tellDamaged(doc, fileName);
        return result;
    }
    doc.viewState.guideText = std::string(fileName) + " を開きました。";
    return result;
}

} // namespace plandrax
