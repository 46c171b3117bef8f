// Gathering VERTEX and ATTRIB entities under the POLYLINE or INSERT they follow.
#include "files/dxf_records.h"

#include "files/dxf_entity.h"

namespace plandrax {

// Each entity joins the open record as a child, ends its run of children, or hands that record to
// done_ before starting its own or passing straight through. A SEQEND leaves the record open until
// the next add() or finish().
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
    if (type == "POLYLINE" || type == "INSERT") {
        open_.text.assign(entity);
        isOpen_ = true;
        takesChildren_ = true;
    } else {
        done_(entity, {});
    }
}

void DxfRecordBuilder::finish() {
    if (isOpen_) {
        isOpen_ = false;
        DxfRecord record = std::move(open_);
        open_ = DxfRecord{};
        // The text is a view into this local record, so the callback must copy whatever it keeps.
        done_(record.text, std::move(record.children));
    }
    takesChildren_ = false;
}

} // namespace plandrax
