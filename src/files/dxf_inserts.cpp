// INSERT entities: the block's figures placed by insertion point, base point, scale, rotation
// and MINSERT array; the figures of one insert form a group named after the block.
#include "files/dxf_entity.h"
#include "files/dxf_texts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plandrax {
namespace {

struct Placement {
    DxfPoint at;
    DxfPoint scale{1.0, 1.0};
    double rotation = 0.0; // radians
    int32_t columns = 1, rows = 1;
    DxfPoint spacing; // between columns, between rows
};

Placement placementOf(const DxfValues& values) {
    Placement p;
    p.at = values.point(10);
    p.scale = {values.number(41, 1.0), values.number(42, 1.0)};
    p.rotation = values.number(50) / 180.0 * std::numbers::pi;
    p.columns = std::max(1, values.integer(70, 1));
    p.rows = std::max(1, values.integer(71, 1));
    p.spacing = {values.number(44), values.number(45)};
    return p;
}

// Where an array cell lies from the first one: the spacing turned with the insert.
DxfPoint cellOffset(const Placement& p, int32_t column, int32_t row) {
    return DxfTransform::rotating(p.rotation)
        .applyVector({column * p.spacing.x, row * p.spacing.y});
}

// The map of one array cell: block coordinates → the insert's coordinates.
DxfTransform cellTransform(const Placement& p, DxfPoint base, int32_t column, int32_t row) {
    const DxfTransform turn = DxfTransform::rotating(p.rotation);
    const DxfPoint offset = cellOffset(p, column, row);
    return DxfTransform::moving(p.at.x + offset.x, p.at.y + offset.y)
        .after(turn)
        .after(DxfTransform::scaling(p.scale.x, p.scale.y))
        .after(DxfTransform::moving(-base.x, -base.y));
}

// The block's records exploded under `inner`, until the import stops at its bounds.
void explode(const DxfBlock& block, const DxfTransform& inner, const DxfContext& outer,
             const DxfContext& shared, DxfImporter& importer) {
    DxfContext context = shared;
    context.toSheet = outer.toSheet.after(inner);
    for (const DxfRecord& record : block.records) {
        if (importer.exhausted()) {
            return;
        }
        importer.convert(record.text, record.children, context);
    }
}

bool refused(std::string_view name, const DxfContext& context, DxfImporter& importer) {
    if (context.depth >= DxfMaxBlockDepth) {
        importer.refuse("ブロックの入れ子が" + std::to_string(DxfMaxBlockDepth) +
                        "段を超えるので、その先は読み込みませんでした。");
        return true;
    }
    if (std::find(importer.expanding.begin(), importer.expanding.end(), name) !=
        importer.expanding.end()) {
        importer.refuse("ブロック " + std::string(name) +
                        " は自分自身を含むので、その挿入は読み込みませんでした。");
        return true;
    }
    return false;
}

// The block `name` exploded under `cells`, its ATTRIBs after it at each of `offsets` (a MINSERT
// gives them for its first cell): the work shared by inserts and dimensions.
void placeBlock(std::string_view name, const std::vector<DxfTransform>& cells,
                const std::vector<std::string>& attributes, const std::vector<DxfPoint>& offsets,
                const DxfValues& values, const DxfContext& context, DxfImporter& importer) {
    const DxfBlock* block = importer.tables.block(name);
    if (block == nullptr || refused(name, context, importer)) {
        countNotImported(importer.notImported, values.type());
        return;
    }
    const Figure own = importer.attributes(values, context);
    DxfContext shared = context;
    shared.layer = importer.layerOf(values, context);
    shared.byBlockLineType = own.lineType;
    shared.byBlockWidth = own.lineWidth;
    shared.depth = context.depth + 1;
    shared.group = context.group != 0 ? context.group : importer.newGroup(name);
    importer.expanding.push_back(name);
    for (const DxfTransform& cell : cells) {
        explode(*block, cell, context, shared, importer);
    }
    importer.expanding.pop_back();
    DxfContext attributeContext = context;
    attributeContext.group = shared.group;
    for (const std::string& child : attributes) {
        const std::string text = foreignEntityText(child, importer.encoding);
        const DxfValues attribute(text);
        for (const DxfPoint& offset : offsets) {
            attributeContext.toSheet =
                context.toSheet.after(DxfTransform::moving(offset.x, offset.y));
            convertAttribute(attribute, attributeContext, importer);
        }
    }
}

} // namespace

void convertInsert(const std::vector<std::string>& attributes, const DxfValues& values,
                   const DxfContext& context, DxfImporter& importer) {
    const std::string_view name = values.value(2);
    const DxfBlock* block = importer.tables.block(name);
    const Placement p = placementOf(values);
    if (int64_t{p.columns} * p.rows > int64_t(DxfMaxShapes)) {
        importer.stop();
        countNotImported(importer.notImported, values.type());
        return;
    }
    std::vector<DxfTransform> cells;
    std::vector<DxfPoint> offsets;
    const DxfPoint base = block != nullptr ? block->base : DxfPoint{};
    for (int32_t row = 0; row < p.rows; ++row) {
        for (int32_t column = 0; column < p.columns; ++column) {
            cells.push_back(cellTransform(p, base, column, row));
            offsets.push_back(cellOffset(p, column, row));
        }
    }
    placeBlock(name, cells, attributes, offsets, values, context, importer);
}

// A DIMENSION draws the block of its geometry (group 2), which lies where the dimension is.
// Without one it is the dimension figure the decoder reads.
void convertDimension(const DxfValues& values, const Figure& attributes, const DxfContext& context,
                      DxfImporter& importer) {
    const std::string_view name = values.value(2);
    if (!name.empty() && importer.tables.block(name) != nullptr) {
        placeBlock(name, {DxfTransform{}}, {}, {}, values, context, importer);
        return;
    }
    DxfShape shape{attributes, {}, context.group};
    Figure& f = shape.figure;
    int32_t* xs[] = {&f.x1, &f.x2, &f.x3, &f.x4};
    int32_t* ys[] = {&f.y1, &f.y2, &f.y3, &f.y4};
    const int32_t codes[] = {10, 11, 13, 14};
    for (size_t i = 0; i < 4; ++i) {
        const DxfPoint q = context.toSheet.apply(values.point(codes[i]));
        *xs[i] = sheetUnits(q.x);
        *ys[i] = sheetUnits(q.y);
    }
    importer.put(std::move(shape));
}

} // namespace plandrax
