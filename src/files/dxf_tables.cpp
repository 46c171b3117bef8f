// Gathering the LAYER table and the BLOCKS section of a DXF file.
#include "files/dxf_tables.h"

#include "files/dxf_values.h"

namespace plandrax {

// Pairs of the TABLES and BLOCKS sections are strung together in gathered_ until the next code 0
// completes an entity. A layer is then stored by name, while an entity inside a block goes through
// a DxfRecordBuilder into that block's records. finish() must follow the last pair, as the last
// entity and record are still waiting then.
DxfTables::DxfTables() = default;
DxfTables::~DxfTables() = default;
DxfTables::DxfTables(DxfTables&&) noexcept = default;
DxfTables& DxfTables::operator=(DxfTables&&) noexcept = default;

void DxfTables::take(int32_t code, std::string_view value) {
    if (code == 0) {
        // Comes before section_ changes, because takeEntity() checks the section the finished
        // entity belongs to.
        finishEntity();
        if (value == "SECTION") {
            awaitingSectionName_ = true;
        } else if (value == "ENDSEC") {
            section_.clear();
        }
    } else if (code == 2 && awaitingSectionName_) {
        section_.assign(value);
        awaitingSectionName_ = false;
    }
    if (section_ != "TABLES" && section_ != "BLOCKS") {
        return;
    }
    gathered_.append(std::to_string(code)).push_back('\n');
    gathered_.append(value).push_back('\n');
}

void DxfTables::finish() {
    // The entity goes first: it may still be a child of the record that finishBlock() hands on.
    finishEntity();
    finishBlock();
}

void DxfTables::finishBlock() {
    if (blockRecords_) {
        blockRecords_->finish();
    }
    openBlock_ = nullptr;
}

void DxfTables::finishEntity() {
    if (!gathered_.empty()) {
        const std::string entity = std::move(gathered_);
        gathered_.clear();
        takeEntity(entity);
    }
}

void DxfTables::takeEntity(std::string_view entity) {
    const DxfValues values(entity);
    const std::string_view type = values.type();
    if (type == "LAYER") {
        const int32_t colour = values.integer(62, 7);
        // A negative colour hides the layer, so -3 does and 3 does not; without a colour group the
        // 7 keeps it visible.
        layers_[std::string(values.value(2))] = {(values.integer(70) & 1) != 0 || colour < 0,
                                                 std::string(values.value(6))};
    } else if (type == "BLOCK") {
        // Flushes the previous block's waiting record before its builder is replaced.
        finishBlock();
        // std::map leaves its elements in place as others are added, so this pointer and the
        // callback's copy stay valid. A repeated name starts again with no records.
        openBlock_ = &blocks_[std::string(values.value(2))];
        *openBlock_ = DxfBlock{values.point(10), {}};
        blockRecords_ = std::make_unique<DxfRecordBuilder>(
            [block = openBlock_](std::string_view text, std::vector<std::string>&& children) {
                block->records.push_back({std::string(text), std::move(children)});
            });
    } else if (type == "ENDBLK") {
        finishBlock();
    } else if (openBlock_ != nullptr && section_ == "BLOCKS") {
        blockRecords_->add(entity);
    }
}

const DxfLayer* DxfTables::layer(std::string_view name) const {
    const auto it = layers_.find(name);
    return it == layers_.end() ? nullptr : &it->second;
}

const DxfBlock* DxfTables::block(std::string_view name) const {
    const auto it = blocks_.find(name);
    return it == blocks_.end() ? nullptr : &it->second;
}

} // namespace plandrax
