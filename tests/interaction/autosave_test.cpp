// Tests of the idle autosave: when a backup is written, what it holds, failures and kills.
#include "files/document_io.h"
#include "files/whole_file.h"
#include "interaction/autosave.h"
#include "interaction/pointer_events.h"
#include "interaction/view_events.h"
#include "tests/support/document_fixture.h"
#include "tests/support/scratch_folder.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Tests the idle autosave by delivering timer ticks by hand, then looks at the files left in a
// scratch folder. saveAndEdit gives the drawing a file and a later change, tick lets idle seconds
// pass, and figuresIn reads a file back into a separate document to count its figures. The
// expected backup path is the drawing's path with two tildes added. The view is built on the
// document, so SetUp creates it last and TearDown destroys it first.
class AutosaveTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        path = (folder / "d.plc").string();
        backup = path + "~~";
        view = std::make_unique<CPlandraxView>(*doc, host, 5);
    }
    void TearDown() override {
        view.reset();
        doc.reset();
    }

    // Each call of onViewTimer stands for one second, as the timer's interval is 1000 ms, so no
    // test has to wait.
    void tick(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            onViewTimer(*view, TimerAutosave, {1000, 700}, false);
        }
    }

    // Saves the drawing, then changes it.
    void saveAndEdit() {
        // The order counts: the first line gets into the saved file and the second does not. The
        // file then holds one figure and a backup two, which tells them apart.
        place(line(0, 0, 100, 100));
        ASSERT_TRUE(saveDocument(*doc, path));
        place(line(0, 100, 100, 0));
        ASSERT_TRUE(doc->isModified());
    }

    // The figures of a drawing file as read back, or -1 when it reads damaged.
    int32_t figuresIn(const std::string& file) {
        std::string error;
        const auto bytes = readWholeFile(file, error);
        if (!bytes) {
            return -1;
        }
        // The second document has its own host, so what reading reports does not land in
        // host.messages, which the tests count.
        ScriptedHost quiet;
        CPlandraxDoc read(quiet, program);
        const DrawingReadResult result = readDrawing(read, *bytes, file);
        return result.damaged ? -1 : read.drawing.figureCount;
    }

    ScratchFolder folder{"autosave"};
    std::string path;
    std::string backup;
    std::unique_ptr<CPlandraxView> view;
};

TEST_F(AutosaveTest, TheViewStartsItsAutosaveTimer) {
    startViewTimers(*view);
    // The 5 is the number the view was built with in SetUp; the host keeps timers by that number
    // and the timer's kind.
    EXPECT_EQ(host.timers.at({5, TimerAutosave}), 1000);
    stopViewTimers(*view);
    EXPECT_FALSE(host.timerRunning(5, TimerAutosave));
}

TEST_F(AutosaveTest, ANeverSavedDrawingIsNeverBackedUp) {
    place(line(0, 0, 100, 100));
    ASSERT_TRUE(doc->isModified());
    tick(400);
    EXPECT_TRUE(fs::is_empty(folder.path()));
    // The idle count starts over at the limit even when no backup is written. With a limit of 181,
    // 400 ticks pass it twice and leave 400 - 362 = 38.
    EXPECT_EQ(view->idleTicks, 400 - 2 * AutosaveIdleTicks);
}

TEST_F(AutosaveTest, AModifiedSavedDrawingIsBackedUpAfter181IdleSeconds) {
    saveAndEdit();
    std::string error;
    const auto saved = readWholeFile(path, error);
    // One tick short of the limit; the next one writes the backup.
    tick(180);
    EXPECT_FALSE(fs::exists(backup));
    tick(1);
    EXPECT_EQ(figuresIn(backup), 2);
    EXPECT_EQ(doc->file.backupPath, backup);
    // A backup is not a save: the drawing's own file keeps its bytes and the document stays
    // modified.
    EXPECT_EQ(readWholeFile(path, error), saved);
    EXPECT_NE(doc->viewState.guideText, AutosavedGuide);
    EXPECT_TRUE(doc->isModified());

    // Again three minutes later; with the focus the guide says so.
    place(line(50, 0, 50, 100));
    view->hasFocus = true;
    // The first backup set the idle count back to zero, so the full 181 ticks are needed again.
    tick(181);
    EXPECT_EQ(figuresIn(backup), 3);
    EXPECT_EQ(doc->viewState.guideText, AutosavedGuide);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(AutosaveTest, PointerMovesPostponeTheBackup) {
    saveAndEdit();
    ViewPointer pointer{*view, {}};
    // The five pauses add up to 750 ticks, far beyond 181, but each pointer move restarts the
    // count, so none of them reaches the limit.
    for (int i = 0; i < 5; ++i) {
        tick(150);
        movePointer(pointer, {.px = 100 + i, .py = 100});
    }
    EXPECT_FALSE(fs::exists(backup));
    tick(181);
    EXPECT_TRUE(fs::exists(backup));
}

TEST_F(AutosaveTest, AFailingBackupIsToldOncePerStreakAndLeavesTheDrawingAlone) {
    saveAndEdit();
    std::string error;
    const auto saved = readWholeFile(path, error);
    fs::create_directory(backup); // a folder where the backup should go
    // Three attempts in a row fail, and the user is told of the first failure alone.
    tick(3 * AutosaveIdleTicks);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(readWholeFile(path, error), saved);

    // The folder is empty, so remove can delete it. The backup that now succeeds ends the streak,
    // and the next failure is told again, which makes two messages in all.
    fs::remove(backup);
    tick(AutosaveIdleTicks);
    EXPECT_EQ(figuresIn(backup), 2);
    fs::remove(backup);
    fs::create_directory(backup);
    tick(AutosaveIdleTicks);
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(readWholeFile(path, error), saved);
}

TEST_F(AutosaveTest, SavingRemovesABackupThatIsNotNewer) {
    saveAndEdit();
    tick(AutosaveIdleTicks);
    ASSERT_TRUE(fs::exists(backup));
    // The backup was written before this save, so it holds nothing newer than the file and is
    // removed, and its path is forgotten.
    ASSERT_TRUE(saveDocument(*doc, path));
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_TRUE(doc->file.backupPath.empty());

    // A backup dated after the save is kept: it may hold more than the file.
    place(line(5, 5, 6, 6));
    tick(AutosaveIdleTicks);
    // The two entries are the access and the modification time. An hour ahead makes the backup
    // later than the save without waiting for the clock.
    const timespec future[2] = {{.tv_sec = time(nullptr) + 3600, .tv_nsec = 0},
                                {.tv_sec = time(nullptr) + 3600, .tv_nsec = 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, backup.c_str(), future, 0), 0);
    ASSERT_TRUE(saveDocument(*doc, path));
    EXPECT_TRUE(fs::exists(backup));
}

// A program killed at any moment of its autosave leaves the drawing file and every backup whole.
TEST_F(AutosaveTest, AKillDuringTheAutosaveNeverLeavesATornBackup) {
    placeLines(300);
    ASSERT_TRUE(saveDocument(*doc, path));
    std::string error;
    const auto saved = readWholeFile(path, error);
    // A fixed seed gives the same delays in each run, though where in a write the kill falls still
    // depends on the machine.
    std::mt19937 random(17);
    for (int trial = 0; trial < 12; ++trial) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child loops until it is killed, so it never returns into the test runner. Each
            // round changes the scale and puts the idle count one below the limit, so that each
            // autosaveTick reaches it. The changes stay in the child's copy of the memory; the
            // parent's document is untouched.
            for (int i = 0;; ++i) {
                doc->sheet.scaleDenominator = 1 + i % 100;
                doc->setModified();
                view->idleTicks = AutosaveIdleTicks - 1;
                autosaveTick(*view);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(1000, 40000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        EXPECT_EQ(readWholeFile(path, error), saved) << "trial " << trial;
        // An early kill may come before the first backup, so a missing one is fine. One that
        // exists, even from an earlier trial, must read back with all 300 lines.
        if (fs::exists(backup)) {
            EXPECT_EQ(figuresIn(backup), 300) << "trial " << trial;
        }
    }
}

} // namespace
} // namespace plandrax
