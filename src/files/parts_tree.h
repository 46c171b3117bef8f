// The parts folder as the parts browser lists it: folders and part files in tree order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plandrax {

// The browser lists at most this many folders and parts.
inline constexpr size_t PartsEntryLimit = 5000;
// Folders below the parts folder are walked this many levels deep; deeper folders are listed
// without their contents.
inline constexpr int32_t PartsWalkDepth = 3;

struct PartsEntry {
    std::string path;       // UTF-8 file-system path
    std::string name;       // the last part of the path, as the tree shows it
    int32_t level = 0;      // 0 for the parts folder itself
    int32_t parent = -1;    // index of the folder's entry, -1 for the parts folder
    int32_t partNumber = 0; // 1, 2, 3 ... for part files in tree order; 0 for folders

    bool isPart() const { return partNumber > 0; }
};

struct PartsTree {
    std::vector<PartsEntry> entries; // the parts folder first
    std::vector<int32_t> parts;      // the entry of part number n at n - 1
    bool full = false;               // the walk stopped at PartsEntryLimit

    int32_t partCount() const { return int32_t(parts.size()); }
    // The entry of a part number 1..partCount, or nullptr.
    const PartsEntry* part(int32_t number) const;
    // The index of the entry with this path, or -1.
    int32_t find(const std::string& path) const;
};

// True for a file name that ends in "plb", in any case.
bool isPartFileName(const std::string& name);

// Walks `root`: every subfolder is listed, and walked while it lies at most PartsWalkDepth
// levels below the root; every part file of a walked folder is listed. Entries of a folder come
// in name order. A root that cannot be read gives the root alone.
PartsTree buildPartsTree(const std::string& root);

} // namespace plandrax
