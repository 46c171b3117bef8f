// Walking the parts folder.
#include "files/parts_tree.h"
#include "tests/support/scratch_folder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Checks how a folder on disk becomes one flat list of entries, using throwaway folders that a
// small helper fills, making missing parent folders first. The nested tree is compared as lines of
// text, which show level, order and part number together. The other tests cover the entry limit,
// an unreadable root and the rule for part file names.
void touch(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

// Each entry as "LEVEL NAME #PART" (parts) or "LEVEL NAME/" (folders).
std::vector<std::string> listing(const PartsTree& tree) {
    std::vector<std::string> lines;
    for (const PartsEntry& e : tree.entries) {
        lines.push_back(std::to_string(e.level) + " " + e.name +
                        (e.isPart() ? " #" + std::to_string(e.partNumber) : "/"));
    }
    return lines;
}

TEST(PartsTreeTest, ListsFoldersAndPartsInNameOrderThreeFolderLevelsDeep) {
    ScratchFolder root("parts-tree");
    for (const char* file : {"b.plb", "a.PLB", "notes.txt", "機械/ボルト.plb", "機械/1/2/two.plb",
                             "機械/1/2/3/three.plb", "機械/1/2/3/4/four.plb", "empty/"}) {
        const std::string name = file;
        if (name.ends_with("/")) {
            std::filesystem::create_directories(root / name);
        } else {
            touch(root / name);
        }
    }
    // Files and folders of one level are sorted together and notes.txt is left out. Part numbers
    // follow the list: two.plb lies deeper but is listed before ボルト.plb, so it gets 3 and ボルト.plb
    // gets 4.
    const PartsTree tree = buildPartsTree(root.path().string());
    // 機械/1/2/3 lies four levels down: listed, but not walked.
    EXPECT_EQ(listing(tree),
              (std::vector<std::string>{"0 " + root.path().string() + "/", "1 a.PLB #1",
                                        "1 b.plb #2", "1 empty/", "1 機械/", "2 1/", "3 2/", "4 3/",
                                        "4 two.plb #3", "2 ボルト.plb #4"}));
    EXPECT_EQ(tree.partCount(), 4);
    EXPECT_EQ(tree.part(3)->path, (root / "機械/1/2/two.plb").string());
    EXPECT_EQ(tree.part(3)->parent, tree.find((root / "機械/1/2").string()));
    // Part numbers run from 1 to partCount(), here 4, so 5 is past the end and gives null.
    EXPECT_EQ(tree.part(5), nullptr);
    EXPECT_FALSE(tree.full);
}

TEST(PartsTreeTest, StopsAt5000Entries) {
    ScratchFolder root("parts-tree");
    for (int i = 0; i < 5000; ++i) {
        touch(root / (std::to_string(10000 + i) + ".plb"));
    }
    const PartsTree tree = buildPartsTree(root.path().string());
    EXPECT_TRUE(tree.full);
    EXPECT_EQ(tree.entries.size(), PartsEntryLimit);
    // The root takes one of the 5000 entries, which leaves room for 4999 of the 5000 files.
    EXPECT_EQ(tree.partCount(), 4999);
}

TEST(PartsTreeTest, AFolderThatCannotBeReadGivesItsRootAlone) {
    const PartsTree tree = buildPartsTree("/nonexistent/parts");
    ASSERT_EQ(tree.entries.size(), 1u);
    EXPECT_EQ(tree.partCount(), 0);
}

TEST(PartsTreeTest, PartFileNamesEndInPlbInAnyCase) {
    // The last three letters decide and no dot is needed: "plb" by itself passes, while "pl" is
    // too short.
    for (const auto& [name, part] : {std::pair{"a.plb", true},
                                     {"B.PLB", true},
                                     {"c.Plb", true},
                                     {"plb", true},
                                     {"a.plc", false},
                                     {"pl", false},
                                     {"a.plb~", false}}) {
        EXPECT_EQ(isPartFileName(name), part) << name;
    }
}

} // namespace
} // namespace plandrax
