// Turning the entities of a DXF file from another program into figures at full size.
#pragma once

#include "files/dxf_header.h"
#include "files/dxf_not_imported.h"
#include "files/dxf_records.h"
#include "files/dxf_shape.h"
#include "files/dxf_text_encoding.h"
#include "files/dxf_transform.h"
#include "files/dxf_values.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plandrax {

// Blocks nest at most this deep; an insert deeper down is refused.
inline constexpr int32_t DxfMaxBlockDepth = 64;
// An import produces at most this many shapes; the explosion stops there.
inline constexpr size_t DxfMaxShapes = 200000;
// An import converts at most this many entities, those inside inserts counted at every place:
// nested arrays of blocks that draw little must still end.
inline constexpr int64_t DxfMaxWork = 2000000;

// Where an entity is converted: inside which inserts, on which sheet position.
struct DxfContext {
    DxfTransform toSheet;        // the entity's coordinates → sheet units at full size
    std::string_view layer;      // the insert's layer, which entities on layer "0" take
    int32_t byBlockLineType = 1; // what BYBLOCK entities take from the insert
    int32_t byBlockWidth = 1;
    int32_t depth = 0;
    int32_t group = 0;
};

class DxfImporter {
public:
    // Shapes come out at full size, or for a drawing at 1/`scaleDenominator` at its size.
    explicit DxfImporter(const DxfHeader& header, int32_t scaleDenominator = 1);
    DxfImporter(const DxfImporter&) = delete;
    DxfImporter& operator=(const DxfImporter&) = delete;

    // Takes the next entity of the ENTITIES section; `pairs`, when given, are its pairs as
    // forEachDxfPair splits them, which spares splitting it again.
    void add(std::string_view entity, std::span<const DxfPair> pairs = {});
    // Converts what is still open; call once after the last entity.
    void finish();

    std::vector<DxfShape> shapes;
    std::vector<std::string> groupNames; // CP932; group i + 1 of the shapes
    DxfNotImported notImported;
    std::vector<std::string> refusals; // messages for the user, each told once

    // ---- For the conversions ----
    // Converts one entity with the entities that belong to it.
    void convert(std::string_view text, const std::vector<std::string>& children,
                 const DxfContext& context);
    // Adds a shape; false once the import holds DxfMaxShapes shapes.
    bool put(DxfShape shape);
    // Where the map is the plain one of millimetres, the decoder has read the figure of a LINE,
    // CIRCLE or ARC exactly: adds it as decoded and returns true.
    bool putDecoded(const Figure& attributes, const DxfContext& context);
    // True once the import stopped at one of its bounds: nothing more is converted.
    bool exhausted() const { return full_; }
    // A figure with the entity's line type, width and the other attributes the decoder reads.
    Figure attributes(const DxfValues& values, const DxfContext& context) const;
    // The layer an entity is on, with layer "0" taking the insert's.
    std::string_view layerOf(const DxfValues& values, const DxfContext& context) const;
    std::string cp932(std::string_view text) const { return textToCp932(text, encoding); }
    void refuse(const std::string& message);
    // Stops the import at its bounds, telling the user once.
    void stop();
    // A new group for the figures of one insert of `blockName`.
    int32_t newGroup(std::string_view blockName);

    const DxfTables& tables;
    const DxfTextEncoding encoding;
    std::vector<std::string_view> expanding; // the blocks being exploded, outermost first

private:
    DxfRecordBuilder records_;
    std::string_view addedText_;          // the entity add() is handing on
    std::span<const DxfPair> addedPairs_; // and its pairs, if given
    DxfContext top_;
    bool full_ = false;
    int64_t work_ = 0; // entities converted, inserts' contents included
};

// ---- The conversion families ----
void convertLine(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                 DxfImporter& importer);
void convertCircle(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                   DxfImporter& importer);
void convertArc(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                DxfImporter& importer);
void convertEllipse(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                    DxfImporter& importer);
void convertSpline(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                   DxfImporter& importer);
void convertLwPolyline(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                       DxfImporter& importer);
void convertPolyline(const std::vector<std::string>& vertices, const DxfValues& values,
                     const Figure& attributes, const DxfContext& context, DxfImporter& importer);
void convertOutline(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                    DxfImporter& importer);
void convertText(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                 DxfImporter& importer);
void convertMText(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                  DxfImporter& importer);
void convertInsert(const std::vector<std::string>& attributes, const DxfValues& values,
                   const DxfContext& context, DxfImporter& importer);
void convertDimension(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                      DxfImporter& importer);

// A circular arc of the entity's coordinates (angles in radians, counter-clockwise from start
// to end): an ARC figure where the map keeps its shape, else an elliptic arc.
void addArc(DxfPoint centre, double radius, double start, double end, const Figure& attributes,
            const DxfContext& context, DxfImporter& importer);
// A straight segment of the entity's coordinates; nothing when its ends coincide.
void addSegment(DxfPoint from, DxfPoint to, const Figure& attributes, const DxfContext& context,
                DxfImporter& importer);

} // namespace plandrax
