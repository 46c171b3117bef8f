// Tests of the safe save and of whole-file reading.
#include "files/safe_save.h"
#include "files/whole_file.h"
#include "tests/support/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

class SafeSaveTest : public ::testing::Test {
protected:
    static std::string contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    size_t entries() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
    }

    ScratchFolder folder{"safe-save"};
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

// Only a regular file, a link that resolves to one, or a new name is a save target: anything
// else gets a message naming it, and nothing is written anywhere.
TEST_F(SafeSaveTest, OddTargetsAreRefusedAndNothingIsWritten) {
    ASSERT_EQ(::mkfifo((folder / "pipe.plc").c_str(), 0600), 0);
    fs::create_symlink(folder / "none.plc", folder / "dangling.plc");
    fs::create_symlink(folder / "loop2.plc", folder / "loop1.plc");
    fs::create_symlink(folder / "loop1.plc", folder / "loop2.plc");
    fs::create_directory(folder / "dir.plc");
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string pipeEnd = "/proc/self/fd/" + std::to_string(ends[0]);
    const size_t before = entries();
    for (const std::string& target :
         {(folder / "pipe.plc").string(), (folder / "dangling.plc").string(),
          (folder / "loop1.plc").string(), (folder / "dir.plc").string(), std::string("/dev/null"),
          pipeEnd}) {
        const auto error = safeSave(target, "data");
        ASSERT_TRUE(error.has_value()) << target;
        EXPECT_TRUE(error->starts_with("ファイル " + target + " に保存できません（")) << *error;
        EXPECT_TRUE(fs::is_symlink(folder / "dangling.plc"));
        EXPECT_FALSE(fs::exists(folder / "none.plc"));
        EXPECT_EQ(entries(), before) << target;
    }
    ::close(ends[0]);
    ::close(ends[1]);
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.plc"));
}

// The temporary name does not grow with the target's: a name of 255 bytes (82 kanji and
// ".dxf" are 250) is saved like any other.
TEST_F(SafeSaveTest, NamesAsLongAsTheFileSystemTakesAreSaved) {
    std::string kanji;
    for (int i = 0; i < 82; ++i) {
        kanji += "図";
    }
    for (const std::string& name : {kanji + ".dxf", std::string(251, 'x') + ".plc"}) {
        EXPECT_EQ(safeSave((folder / name).string(), "data"), std::nullopt) << name.size();
        EXPECT_EQ(contents(folder / name), "data");
    }
    EXPECT_EQ(entries(), 2u);
}

// A killed save leaves its temporary file, marked with the run's process id: the next save
// into that folder removes those of ended runs, and neither those of a running one nor a link.
TEST_F(SafeSaveTest, TemporariesOfEndedRunsAreRemoved) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = ".~plx" + std::to_string(child) + "-abcdef";
    const std::string alive = ".~plx" + std::to_string(::getpid()) + "-abcdef";
    const std::string link = ".~plx" + std::to_string(child) + "-link00";
    std::ofstream(folder / dead) << "left";
    std::ofstream(folder / alive) << "mine";
    std::ofstream(folder / "other") << "kept";
    fs::create_symlink(folder / "other", folder / link);
    EXPECT_EQ(safeSave((folder / "a.plc").string(), "data"), std::nullopt);
    EXPECT_FALSE(fs::exists(folder / dead));
    EXPECT_TRUE(fs::exists(folder / alive));
    EXPECT_TRUE(fs::is_symlink(folder / link));
    EXPECT_EQ(contents(folder / "other"), "kept");
}

TEST_F(SafeSaveTest, ReadingAMissingFileOrAFolderNamesIt) {
    std::string error;
    EXPECT_FALSE(readWholeFile(folder / "none.plc", error).has_value());
    EXPECT_NE(error.find("none.plc"), std::string::npos);
    EXPECT_FALSE(readWholeFile(folder.path(), error).has_value());
    EXPECT_NE(error.find(folder.path().string()), std::string::npos);
    std::ofstream(folder / "x") << "abc";
    EXPECT_EQ(readWholeFile(folder / "x", error), "abc");
    // A named pipe is refused at once instead of waiting for a writer.
    ASSERT_EQ(::mkfifo((folder / "pipe.plc").c_str(), 0600), 0);
    EXPECT_FALSE(readWholeFile(folder / "pipe.plc", error).has_value());
    EXPECT_NE(error.find("pipe.plc"), std::string::npos);
}

} // namespace
} // namespace plandrax
