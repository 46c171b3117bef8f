// Gathering VERTEX and ATTRIB entities under the POLYLINE or INSERT they follow.
#include "files/dxf_records.h"

#include "files/dxf_entity.h"

namespace plandrax {

void DxfRecordBuilder::add(std::string_view entity) {
    const std::string_view type = entityType(entity);
    const bool child = type == "VERTEX" || type == "ATTRIB";
    if (takesChildren_ && (child || type == "SEQEND")) {
        if (child) {
            open_.children.emplace_back(entity);
        } else {
            takesChildren_ = false;
        }
        return;
    }
    finish();
    open_.text.assign(entity);
    isOpen_ = true;
    takesChildren_ = type == "POLYLINE" || type == "INSERT";
}

void DxfRecordBuilder::finish() {
    if (isOpen_) {
        done_(std::move(open_));
        open_ = DxfRecord{};
        isOpen_ = false;
    }
    takesChildren_ = false;
}

} // namespace plandrax
