// Tests of the private folder's rules and of the files runs leave in it.
#include "model/journal_file.h"
#include "platform/run_marks.h"
#include "platform/user_folders.h"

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

class PrivateFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        cache = fs::path(::testing::TempDir()) /
                ("plandrax-private-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(cache);
        fs::create_directories(cache);
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_CACHE_HOME");
        fs::remove_all(cache);
    }

    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path cache;
};

TEST_F(PrivateFolderTest, CreatedPrivateAndLooseModesTightened) {
    const auto folder = privateTempFolder();
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(fs::status(*folder).permissions() & fs::perms::all, fs::perms::owner_all);
    fs::permissions(*folder, fs::perms::all);
    EXPECT_EQ(privateTempFolder(), folder);
    EXPECT_EQ(fs::status(*folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

// A folder put there as a link, or one of another user, is not used at all.
TEST_F(PrivateFolderTest, ALinkedOrForeignFolderIsRefused) {
    fs::create_directory(cache / "elsewhere");
    fs::create_directory_symlink(cache / "elsewhere", cache / "plandrax");
    EXPECT_EQ(privateTempFolder(), std::nullopt);
    fs::remove(cache / "plandrax");
    if (::getuid() != 0) {
        GTEST_SKIP() << "only root can give the folder to another user";
    }
    fs::create_directory(cache / "plandrax", cache);
    ASSERT_EQ(::chown((cache / "plandrax").c_str(), 65534, 65534), 0);
    EXPECT_EQ(privateTempFolder(), std::nullopt);
}

// Entries planted before the folder was tightened are never followed: a journal is created
// new and exclusively under a name of its own, whatever links lie in wait.
TEST_F(PrivateFolderTest, PlantedEntriesAreNotFollowed) {
    const auto folder = privateTempFolder();
    ASSERT_TRUE(folder.has_value());
    std::ofstream(cache / "victim") << "precious";
    for (const char* name : {"~ud", "~udXXXXXX", "~rd"}) {
        fs::create_symlink(cache / "victim", fs::path(*folder) / name);
    }
    JournalFile journal;
    std::string error;
    ASSERT_TRUE(journal.create(*folder, UndoJournalPrefix, error)) << error;
    ASSERT_TRUE(journal.append("record", error)) << error;
    struct stat st {};
    ASSERT_EQ(::lstat(journal.path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_EQ(read(cache / "victim"), "precious");
}

// A killed run leaves its journals; a later run removes those of runs that ended, never those
// of one still going, and never a link.
TEST_F(PrivateFolderTest, JournalsOfEndedRunsAreRemoved) {
    const auto folder = privateTempFolder();
    ASSERT_TRUE(folder.has_value());
    JournalFile mine;
    std::string error;
    ASSERT_TRUE(mine.create(*folder, RedoJournalPrefix, error)) << error;
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const fs::path dead = fs::path(*folder) / ("~ud" + std::to_string(child) + "-aBcDeF");
    const fs::path link = fs::path(*folder) / ("~rd" + std::to_string(child) + "-aBcDeF");
    std::ofstream(dead) << "left";
    std::ofstream(cache / "victim") << "precious";
    fs::create_symlink(cache / "victim", link);
    removeFilesOfDeadRuns(*folder, {UndoJournalPrefix, RedoJournalPrefix});
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(mine.path()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read(cache / "victim"), "precious");
}

} // namespace
} // namespace plandrax
