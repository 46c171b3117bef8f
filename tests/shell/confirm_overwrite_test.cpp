// Tests of the questions before a file is overwritten.
#include "platform/scripted_host.h"
#include "shell/confirm_overwrite.h"
#include "tests/support/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Checks confirmOverwrite, whose result says whether the caller may write. It asks nothing for a
// new file, one question for an existing file and a second one if that file is write-protected.
// Each test starts without the file, creates it with makeFile if needed and queues its answers in
// the scripted host. With no answer queued, the host takes the preselected button.
class ConfirmOverwrite : public ::testing::Test {
protected:
    void SetUp() override {
        path = (folder / "図面.dxf").string();
        fs::remove(path);
    }

    void makeFile(bool writeProtected) {
        std::ofstream(path) << "old";
        if (writeProtected) {
            // Takes away all three write bits, so nobody has write permission left by mode.
            fs::permissions(
                path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                fs::perm_options::remove);
        }
    }

    std::string exists() const { return path + " は、既に存在します。上書きしていいですか?"; }
    std::string protectedText() const {
        return path + " は、上書き禁止になっています。上書き禁止を解除してまで上書きますか?";
    }

    ScratchFolder folder{"confirm-overwrite"};
    std::string path;
    ScriptedHost host;
};

TEST_F(ConfirmOverwrite, NewFileAsksNothing) {
    EXPECT_TRUE(confirmOverwrite(host, path));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ConfirmOverwrite, ExistingFileAsksOnce) {
    makeFile(false);
    host.answers = {Answer::No};
    EXPECT_FALSE(confirmOverwrite(host, path));
    host.answers = {Answer::Yes};
    EXPECT_TRUE(confirmOverwrite(host, path));
    // Two entries because the function was called twice, once for each answer, not because one
    // call asks twice.
    EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{exists(), exists()}));
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);
}

TEST_F(ConfirmOverwrite, WriteProtectedFileAsksWithNoPreselected) {
    makeFile(true);
    EXPECT_FALSE(confirmOverwrite(host, path)); // Yes to the first, No preselected on the second
    EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{exists(), protectedText()}));
    EXPECT_EQ(host.messages[1].buttons, MessageButtons::YesNoDefaultNo);
    // Refusing the second question must leave the protection in place, not only return false.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(ConfirmOverwrite, YesLiftsTheProtection) {
    makeFile(true);
    host.answers = {Answer::Yes, Answer::Yes};
    EXPECT_TRUE(confirmOverwrite(host, path));
    // The protection is lifted by confirmOverwrite itself, so the caller can write straight after
    // it returns true.
    EXPECT_NE(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::none);
}

} // namespace
} // namespace plandrax
