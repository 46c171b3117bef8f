// The layer table and the block definitions of a DXF file, gathered before its entities.
#pragma once

#include "files/dxf_records.h"
#include "files/dxf_shape.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace plandrax {

struct DxfLayer {
    bool hidden = false;  // turned off (negative colour) or frozen (flag 1)
    std::string lineType; // the line type its BYLAYER entities take
};

struct DxfBlock {
    DxfPoint base;
    std::vector<DxfRecord> records;
};

class DxfTables {
public:
    DxfTables();
    ~DxfTables();
    DxfTables(DxfTables&&) noexcept;
    DxfTables& operator=(DxfTables&&) noexcept;

    // Takes one line pair of the file before its ENTITIES section.
    void take(int32_t code, std::string_view value);
    // Ends the gathering (at the ENTITIES section).
    void finish();

    const DxfLayer* layer(std::string_view name) const;
    const DxfBlock* block(std::string_view name) const;

private:
    void finishEntity();
    void finishBlock();
    void takeEntity(std::string_view entity);

    std::map<std::string, DxfLayer, std::less<>> layers_;
    std::map<std::string, DxfBlock, std::less<>> blocks_;
    std::string section_;
    bool awaitingSectionName_ = false;
    std::string gathered_;
    DxfBlock* openBlock_ = nullptr;
    std::unique_ptr<DxfRecordBuilder> blockRecords_;
};

} // namespace plandrax
