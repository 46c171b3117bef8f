// Walking the parts folder.
#include "files/parts_tree.h"

#include "platform/cp932.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Builds a flat, depth-first list of a folder tree. Each folder is read and sorted by listFolder,
// and walk appends its items through add, going into a subfolder straight after listing it, so a
// parent stands before its children. Part files are numbered in that same order, and the full flag
// ends the recursion at the limit.
struct Listed {
    std::string name;
    bool folder = false;
};

// The folders and part files of `folder`, in name order; nothing when it cannot be read.
std::vector<Listed> listFolder(const std::string& folder) {
    std::vector<Listed> listed;
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // Kept apart from ec, so that one item whose kind cannot be told does not end the listing.
        std::error_code kindError;
        const bool isFolder = it->is_directory(kindError);
        const std::string name = it->path().filename().string();
        if (isFolder || isPartFileName(name)) {
            listed.push_back({name, isFolder});
        }
    }
    std::sort(listed.begin(), listed.end(),
              [](const Listed& a, const Listed& b) { return a.name < b.name; });
    return listed;
}

bool add(PartsTree& tree, PartsEntry entry) {
    // The root counts too. Exactly 5000 entries leave the tree not full; the next one sets the
    // flag.
    if (tree.entries.size() >= PartsEntryLimit) {
        tree.full = true;
        return false;
    }
    tree.entries.push_back(std::move(entry));
    return true;
}

void walk(PartsTree& tree, int32_t folderIndex) {
    // A copy, because add can reallocate the entries and leave a reference dangling.
    const PartsEntry folder = tree.entries[size_t(folderIndex)];
    for (const Listed& item : listFolder(folder.path)) {
        // The number is taken before the part joins the list, so part n lands at parts[n - 1].
        PartsEntry entry{folder.path + "/" + item.name, item.name, folder.level + 1, folderIndex,
                         item.folder ? 0 : tree.partCount() + 1};
        if (!add(tree, entry)) {
            return;
        }
        if (!item.folder) {
            tree.parts.push_back(int32_t(tree.entries.size()) - 1);
        } else if (entry.level <= PartsWalkDepth) {
            // Folders at levels 1 to 3 are walked; one at level 4 is only listed. This bound also
            // ends a loop of folder links.
            walk(tree, int32_t(tree.entries.size()) - 1);
            if (tree.full) {
                return;
            }
        }
    }
}

} // namespace

const PartsEntry* PartsTree::part(int32_t number) const {
    if (number < 1 || number > partCount()) {
        return nullptr;
    }
    return &entries[size_t(parts[size_t(number) - 1])];
}

int32_t PartsTree::find(const std::string& path) const {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].path == path) {
            return int32_t(i);
        }
    }
    return -1;
}

bool isPartFileName(const std::string& name) {
    // No dot is asked for: "wall.plb" and "PLB" both pass.
    return name.size() >= 3 && upperAscii(name.substr(name.size() - 3)) == "PLB";
}

PartsTree buildPartsTree(const std::string& root) {
    PartsTree tree;
    tree.entries.push_back({root, root, 0, -1, 0});
    walk(tree, 0);
    return tree;
}

} // namespace plandrax
