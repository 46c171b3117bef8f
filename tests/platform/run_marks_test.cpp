// Files made as this run's: their names, their mode, and the reason when one cannot be made.
#include "platform/run_marks.h"
#include "tests/support/scratch_folder.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plandrax {
namespace {

TEST(RunMarksTest, AnOwnedFileIsNewPrivateAndNamedAfterTheRun) {
    ScratchFolder folder("run-marks");
    // The expected name is the prefix, the process id, a hyphen and then six more characters,
    // which the size check below counts.
    const std::string start = folder.path().string() + "/~ud" + std::to_string(::getpid()) + "-";
    const std::optional<OwnedFile> first = createOwnedFile(folder.path().string(), "~ud");
    // Same folder, prefix and process, so only those last six characters can tell the two files
    // apart.
    const std::optional<OwnedFile> second = createOwnedFile(folder.path().string(), "~ud");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->path, second->path);
    for (const OwnedFile* file : {&*first, &*second}) {
        EXPECT_TRUE(file->path.starts_with(start)) << file->path;
        EXPECT_EQ(file->path.size(), start.size() + 6);
        struct stat st {};
        ASSERT_EQ(::fstat(file->fd, &st), 0);
        // The mask drops the file type bits that st_mode also carries, leaving read and write for
        // the owner alone.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        ::close(file->fd);
    }
}

TEST(RunMarksTest, AFolderThatIsNotThereMakesNoFileAndErrnoTellsWhy) {
    ScratchFolder folder("run-marks");
    // Cleared first, so that ENOENT below cannot be left over from an earlier call.
    errno = 0;
    EXPECT_EQ(createOwnedFile((folder / "gone").string(), "print-"), std::nullopt);
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
} // namespace plandrax
