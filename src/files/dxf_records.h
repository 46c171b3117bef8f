// Entities with the entities that belong to them: a POLYLINE with its VERTEX entities, an INSERT
// with its ATTRIB entities.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plandrax {

struct DxfRecord {
    std::string text;                  // the entity's own text
    std::vector<std::string> children; // its VERTEX or ATTRIB entities, without the SEQEND
};

// Gathers a stream of entity texts into records and hands each finished record on: its text
// and its children. Only an entity that may have children is copied while it waits for them.
class DxfRecordBuilder {
public:
    using Done = std::function<void(std::string_view, std::vector<std::string>&&)>;
    explicit DxfRecordBuilder(Done done) : done_(std::move(done)) {}

    void add(std::string_view entity);
    // Hands on the record still open.
    void finish();

private:
    Done done_;
    DxfRecord open_;
    bool isOpen_ = false;
    bool takesChildren_ = false;
};

} // namespace plandrax
