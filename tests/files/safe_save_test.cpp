// Tests of the safe save and of whole-file reading.
#include "files/safe_save.h"
#include "files/whole_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

class SafeSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) /
                 ("plandrax-safe-save-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    size_t entries() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
    }

    fs::path folder;
};

TEST_F(SafeSaveTest, WritesANewFileAndReplacesAnOldOneKeepingItsMode) {
    const fs::path target = folder / "a.plc";
    EXPECT_EQ(safeSave(target, std::string("one\0two", 7)), std::nullopt);
    EXPECT_EQ(contents(target), std::string("one\0two", 7));
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(safeSave(target, "second"), std::nullopt);
    EXPECT_EQ(contents(target), "second");
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), 1u); // no temporary file stays behind
}

TEST_F(SafeSaveTest, AFailedSaveNamesTheFileAndKeepsNothingHalfWritten) {
    const fs::path target = folder / "missing" / "a.plc";
    const auto error = safeSave(target, "data");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(target.string()), std::string::npos);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(SafeSaveTest, AWriteProtectedFileIsRefusedAndKept) {
    const fs::path target = folder / "a.plc";
    std::ofstream(target) << "old";
    fs::permissions(target, fs::perms::owner_read);
    EXPECT_TRUE(safeSave(target, "new").has_value());
    EXPECT_EQ(contents(target), "old");
}

TEST_F(SafeSaveTest, ALinkedTargetIsReplacedWhereTheLinkPoints) {
    const fs::path real = folder / "real.plc";
    const fs::path link = folder / "link.plc";
    std::ofstream(real) << "old";
    fs::create_symlink(real, link);
    EXPECT_EQ(safeSave(link, "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(real), "new");
}

TEST_F(SafeSaveTest, ReadingAMissingFileOrAFolderNamesIt) {
    std::string error;
    EXPECT_FALSE(readWholeFile(folder / "none.plc", error).has_value());
    EXPECT_NE(error.find("none.plc"), std::string::npos);
    EXPECT_FALSE(readWholeFile(folder, error).has_value());
    EXPECT_NE(error.find(folder.string()), std::string::npos);
    std::ofstream(folder / "x") << "abc";
    EXPECT_EQ(readWholeFile(folder / "x", error), "abc");
    // A named pipe is refused at once instead of waiting for a writer.
    ASSERT_EQ(::mkfifo((folder / "pipe.plc").c_str(), 0600), 0);
    EXPECT_FALSE(readWholeFile(folder / "pipe.plc", error).has_value());
    EXPECT_NE(error.find("pipe.plc"), std::string::npos);
}

} // namespace
} // namespace plandrax
