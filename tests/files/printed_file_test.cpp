// Tests of a print to a file: the printed scratch file replaces the chosen file only whole, and
// a failure leaves the chosen file as it was.
#include "files/printed_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Runs one print to a file for each table row: ask for a scratch file for the target, fill it,
// then place it. The rows differ in whether the target exists and may be written. The checks then
// look at the scratch, the returned failure and the target's bytes.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(PrintedFile, TheScratchReplacesTheTargetOnlyWhenTheSaveWorks) {
    const fs::path folder = fs::path(::testing::TempDir()) / "printed_file";
    // The folder name is fixed, so an earlier run may have left its write-protected b.pdf here,
    // and writing "old" into it would fail.
    fs::remove_all(folder);
    fs::create_directories(folder);
    struct Case {
        const char* name;
        fs::path target;
        fs::perms mode;
        bool placed;
    };
    const Case cases[] = {
        {"an existing file", folder / "a.pdf", fs::perms::owner_read | fs::perms::owner_write,
         true},
        {"a write-protected file", folder / "b.pdf", fs::perms::owner_read, false},
        {"a missing folder", folder / "none" / "c.pdf", fs::perms::none, false},
    };
    for (const Case& c : cases) {
        // Mode none marks the row whose folder does not exist, so nothing is written there
        // beforehand. In the others the mode is set after the write, because owner_read would
        // block it.
        if (c.mode != fs::perms::none) {
            writeFile(c.target, "old");
            fs::permissions(c.target, c.mode);
        }
        std::string error;
        const auto scratch = newPrintScratch(c.target.string(), error);
        ASSERT_TRUE(scratch) << error;
        writeFile(*scratch, "%PDF-1.4 printed");
        const auto failure = placePrintedFile(*scratch, c.target.string());
        EXPECT_FALSE(fs::exists(*scratch)) << c.name;
        // placePrintedFile returns an empty value on success, so !failure means placed.
        EXPECT_EQ(!failure, c.placed) << c.name;
        if (c.placed) {
            EXPECT_EQ(bytesOf(c.target), "%PDF-1.4 printed") << c.name;
        } else {
            EXPECT_TRUE(failure->starts_with("印刷を " + c.target.string() + " に保存できません"))
                << c.name;
            EXPECT_TRUE(failure->ends_with("ファイルは前のままです。")) << c.name;
            EXPECT_EQ(fs::exists(c.target) ? bytesOf(c.target) : "",
                      c.mode != fs::perms::none ? "old" : "")
                << c.name;
        }
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace plandrax
