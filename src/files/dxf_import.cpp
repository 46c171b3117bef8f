// The import of a DXF file from another program: records, the dispatch by entity type, bounds.
#include "files/dxf_import.h"

#include "files/dxf_entity.h"
#include "files/dxf_units.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace plandrax {
namespace {

using Conversion = void (*)(const DxfValues&, const Figure&, const DxfContext&, DxfImporter&);

const std::map<std::string_view, Conversion>& conversions() {
    // POLYLINE and INSERT are missing because their conversions also need the child records;
    // convert() handles them before looking here.
    static const std::map<std::string_view, Conversion> table{
        {"LINE", convertLine},       {"CIRCLE", convertCircle}, {"ARC", convertArc},
        {"ELLIPSE", convertEllipse}, {"SPLINE", convertSpline}, {"LWPOLYLINE", convertLwPolyline},
        {"SOLID", convertOutline},   {"TRACE", convertOutline}, {"3DFACE", convertOutline},
        {"TEXT", convertText},       {"MTEXT", convertMText},   {"DIMENSION", convertDimension},
    };
    return table;
}

// Entities that describe nothing to draw on their own.
bool isSilent(std::string_view type) {
    return type == "ATTDEF" || type == "SEQEND" || type == "ENDBLK";
}

} // namespace

// Keeps a reference to the header's tables, so the header must outlive the importer. The callback
// reads top_ only when a record is handed over, after the body has set it.
DxfImporter::DxfImporter(const DxfHeader& header, int32_t scaleDenominator)
    : tables(header.tables), encoding(dxfTextEncoding(header)),
      records_([this](std::string_view text, std::vector<std::string>&& children) {
          convert(text, children, top_);
      }) {
    // Ten sheet units make a millimetre: with a unit of 1 mm and denominator 100, k is 0.1 and a
    // length of 5000 becomes 500. Denominators below 1 count as 1.
    const double k = 10.0 * millimetresPerUnit(header.insUnits) / std::max(scaleDenominator, 1);
    top_.toSheet = DxfTransform::scaling(k, k);
}

void DxfImporter::add(std::string_view entity, std::span<const DxfPair> pairs) {
    addedText_ = entity;
    addedPairs_ = pairs;
    records_.add(entity);
    // Cleared because a record may be handed over later, when these views no longer belong to it.
    addedText_ = {};
    addedPairs_ = {};
}

void DxfImporter::finish() {
    records_.finish();
}

void DxfImporter::convert(std::string_view text, const std::vector<std::string>& children,
                          const DxfContext& context) {
    // Block contents come through here again for every insert, so the count bounds nested arrays
    // even when they draw nothing.
    if (full_ || ++work_ > DxfMaxWork) {
        stop();
        return;
    }
    const std::string converted =
        foreignEntityTextChanges(text) ? foreignEntityText(text, encoding) : std::string();
    // The given pairs fit only the very text passed to add(), compared by address and length; a
    // block's record or a converted text has to be split anew.
    const bool split = converted.empty() && !addedPairs_.empty() &&
                       text.data() == addedText_.data() && text.size() == addedText_.size();
    const DxfValues values =
        split ? DxfValues(text, addedPairs_)
              : DxfValues(converted.empty() ? text : std::string_view(converted));
    const std::string_view type = values.type();
    if (isSilent(type)) {
        return;
    }
    // Checked before the insert is exploded, so an INSERT on a hidden layer is counted once and
    // its contents are never visited.
    const DxfLayer* layer = tables.layer(layerOf(values, context));
    if (layer != nullptr && layer->hidden) {
        countNotImported(notImported, type);
        return;
    }
    if (type == "INSERT") {
        convertInsert(children, values, context, *this);
        return;
    }
    const Figure attrs = attributes(values, context);
    if (type == "POLYLINE") {
        convertPolyline(children, values, attrs, context, *this);
        return;
    }
    const auto it = conversions().find(type);
    if (it == conversions().end()) {
        countNotImported(notImported, type);
        return;
    }
    it->second(values, attrs, context, *this);
}

void DxfImporter::stop() {
    if (!full_) {
        // Set once and never reset; convert() then returns at its first test, and block explosion
        // ends through exhausted().
        full_ = true;
        refuse("ブロックを展開した図形が多過ぎるので(" + std::to_string(DxfMaxShapes) +
               "個まで)、それから先は読み込みませんでした。");
    }
}

bool DxfImporter::put(DxfShape shape) {
    // The shape numbered DxfMaxShapes still fits; the next one is dropped and stops the whole
    // import.
    if (shapes.size() >= DxfMaxShapes) {
        stop();
        return false;
    }
    shapes.push_back(std::move(shape));
    return true;
}

bool DxfImporter::putDecoded(const Figure& attributes, const DxfContext& context) {
    // Holds for a plain factor of 10, as with millimetres at denominator 1; otherwise the caller
    // must map the coordinates itself.
    if (!context.toSheet.isScaling(10.0)) {
        return false;
    }
    put(DxfShape{attributes, {}, context.group});
    return true;
}

std::string_view DxfImporter::layerOf(const DxfValues& values, const DxfContext& context) const {
    const std::string_view layer = values.value(8);
    return layer == "0" && !context.layer.empty() ? context.layer : layer;
}

void DxfImporter::refuse(const std::string& message) {
    if (std::find(refusals.begin(), refusals.end(), message) == refusals.end()) {
        refusals.push_back(message);
    }
}

int32_t DxfImporter::newGroup(std::string_view blockName) {
    groupNames.push_back(cp932(blockName));
    // The size after the push makes the first group 1, leaving 0 to mean no group.
    return static_cast<int32_t>(groupNames.size());
}

} // namespace plandrax
