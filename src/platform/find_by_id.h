// Looking up an entry of a fixed table by its `id` member.
#pragma once

#include <algorithm>
#include <iterator>

namespace plandrax {

// The entry of `table` whose `id` is `id`, or nullptr.
template <class Table> auto findById(const Table& table, int id) -> decltype(&*std::begin(table)) {
    const auto it = std::find_if(std::begin(table), std::end(table),
                                 [id](const auto& entry) { return entry.id == id; });
    return it == std::end(table) ? nullptr : &*it;
}

} // namespace plandrax
