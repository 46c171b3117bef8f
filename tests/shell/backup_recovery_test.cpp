// Tests of the start-up recovery of autosave backups, on real files.
#include "files/document_io.h"
#include "model/settings.h"
#include "platform/scripted_host.h"
#include "shell/backup_recovery.h"
#include "tests/support/scratch_folder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace plandrax {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs recoverBackups over a scratch folder of real files whose times are set back by a chosen
// age, then checks the questions asked and what is left on disk. A backup is the drawing's full
// name followed by "~~". If it is newer than the drawing, Yes makes it the real file and No
// deletes it; if it is older, Yes deletes it and No keeps it. Answers are queued in the scripted
// host before the call, and its recorded messages are read afterwards. The helpers write plain
// text where content does not matter and real drawings where the backup has to be read.
struct BackupRecoveryTest : ::testing::Test {
    ScriptedHost host;
    ProgramState program;
    ScratchFolder scratch{"backup"};
    // Initialised from scratch, so it has to stay declared after it.
    const fs::path folder = scratch.path();

    void SetUp() override { setDefaults(program); }

    // Writes the content and sets the file's time to now minus age, so a larger age means an older
    // file: 600s against 60s makes the second one the newer. Returns the full path, which is also
    // how the questions name the file.
    std::string write(const std::string& name, const std::string& content,
                      std::chrono::seconds age) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        // Set after the temporary stream has closed at the end of its statement; a later write
        // would bring the time back to now.
        fs::last_write_time(path, fs::file_time_type::clock::now() - age);
        return path.string();
    }
    // A drawing with one line, written by the program's save under `name` (a DXF name gives
    // the DXF form, any other the drawing file, as the autosave writes backups).
    std::string saveDrawing(const std::string& name, std::chrono::seconds age) {
        CPlandraxDoc doc(host, program);
        Figure line;
        line.kind = KindLine;
        line.x2 = 900;
        line.lineWidth = 3;
        line.lineType = 1;
        // The line is placed in the working selection and not among the drawing's figures. The
        // save has to take in the selection for it to reach the file, which figuresIn later
        // confirms with a count of 1.
        doc.working.selection[0] = line;
        doc.working.selectionCount = 1;
        const fs::path path = folder / name;
        EXPECT_TRUE(saveDocument(doc, path.string()));
        fs::last_write_time(path, fs::file_time_type::clock::now() - age);
        return path.string();
    }
    // Opens the file in a fresh document and returns its figure count. A file that cannot be
    // opened or is reported damaged gives -1, so a failed read is not mistaken for an empty
    // drawing with 0 figures.
    int32_t figuresIn(const std::string& path) {
        CPlandraxDoc doc(host, program);
        const auto read = openDocument(doc, path);
        return read && !read->damaged ? doc.drawing.figureCount : -1;
    }
    // Reads the bytes unchanged. A missing file gives an empty string, so a test that needs to
    // know whether a file is there asks fs::exists instead.
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

TEST_F(BackupRecoveryTest, NewerBackupReplacesTheDrawingOnYes) {
    const std::string drawing = write("a.plc", "old", 600s);
    const std::string backup = write("a.plc~~", "new", 60s);
    host.answers = {Answer::Yes};
    recoverBackups(host, program, folder.string());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(
        host.messages[0].text.starts_with(drawing + " は更新日が新しいバックアップがあります。"));
    EXPECT_TRUE(host.messages[0].text.ends_with(
        "\n\n新しいバックアップファイルを正規なファイルにしますか？"));
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);
    // The text "new" is no drawing, yet it is taken over as it is: for a .plc name the replacement
    // does not depend on the backup being readable. DXF names differ, see
    // UnreadableDxfBackupKeepsBothFiles.
    EXPECT_EQ(read(drawing), "new");
    EXPECT_FALSE(fs::exists(backup));
}

// A link named like a backup is not offered: renamed over the drawing, it would make the next
// save write into the file it points to. Nor is a folder or a named pipe.
TEST_F(BackupRecoveryTest, OnlyRegularFilesAreBackups) {
    const std::string drawing = write("a.plc", "old", 600s);
    const std::string elsewhere = write("elsewhere", "precious", 60s);
    // The link's target is 60 seconds old and the drawing 600, so judged by age alone it would
    // count as a newer backup. It is the kind of file that rules it out.
    fs::create_symlink(elsewhere, folder / "a.plc~~");
    write("b.plc", "old", 600s);
    fs::create_directory(folder / "b.plc~~");
    recoverBackups(host, program, folder.string());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(read(drawing), "old");
    // is_symlink looks at the link itself, so this shows that it was neither renamed nor deleted,
    // while the next check shows its target untouched.
    EXPECT_TRUE(fs::is_symlink(folder / "a.plc~~"));
    EXPECT_EQ(read(elsewhere), "precious");
}

// No is not a way to postpone the decision: the drawing stays and the newer backup is gone, so the
// question will not come back at the next start.
TEST_F(BackupRecoveryTest, NewerBackupIsDeletedOnNo) {
    const std::string drawing = write("a.plc", "old", 600s);
    const std::string backup = write("a.plc~~", "new", 60s);
    host.answers = {Answer::No};
    recoverBackups(host, program, folder.string());
    EXPECT_EQ(read(drawing), "old");
    EXPECT_FALSE(fs::exists(backup));
}

TEST_F(BackupRecoveryTest, QuestionShowsBothTimes) {
    const std::string drawing = write("a.plc", "old", 3600s);
    const std::string backup = write("a.plc~~", "new", 60s);
    // Both times are taken before the recovery runs, because No deletes the backup and its time
    // could not be read afterwards.
    const std::string backupTime = formatFileTime(backup);
    const std::string drawingTime = formatFileTime(drawing);
    host.answers = {Answer::No};
    recoverBackups(host, program, folder.string());
    // at() throws when no question was asked, so the test fails cleanly instead of reading past
    // the end of the list.
    EXPECT_EQ(host.messages.at(0).text,
              drawing +
                  " は更新日が新しいバックアップがあります。\n\nバックアップファイルの更新日" +
                  backupTime + "\n　　当該ファイルの更新日 " + drawingTime +
                  "\n\n新しいバックアップファイルを正規なファイルにしますか？");
    EXPECT_EQ(backupTime.size(), 19u); // YYYY-MM-DD HH:MM:SS
}

TEST_F(BackupRecoveryTest, OlderBackupMayBeDeleted) {
    // The meaning of the answers is turned round from the newer case: here Yes deletes the backup
    // and No keeps it. The drawing is left as it was on both.
    for (Answer answer : {Answer::No, Answer::Yes}) {
        host.messages.clear();
        // Both files are written anew in each pass, so the second pass does not depend on what the
        // first answer left behind.
        const std::string drawing = write("b.plc", "drawing", 60s);
        const std::string backup = write("b.plc~~", "backup", 600s);
        host.answers = {answer};
        recoverBackups(host, program, folder.string());
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, drawing + " のバックアップファイル " + backup +
                                             " を削除していいですか？\n当該(" + drawing +
                                             ")ファイルは残します。");
        EXPECT_EQ(read(drawing), "drawing");
        EXPECT_EQ(fs::exists(backup), answer == Answer::No);
    }
}

TEST_F(BackupRecoveryTest, BackupWithoutDrawingAndOtherFilesAreLeftAlone) {
    // Neither file may raise a question: the first has no drawing beside it, and the second has a
    // partner, but one whose extension is not a drawing's.
    const std::string lonely = write("gone.plc~~", "x", 60s);
    const std::string other = write("c.txt~~", "x", 60s);
    write("c.txt", "x", 600s);
    recoverBackups(host, program, folder.string());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(fs::exists(lonely));
    EXPECT_TRUE(fs::exists(other));
}

TEST_F(BackupRecoveryTest, VisitsFromTheLastFoundToTheFirst) {
    const std::string a = write("a.plc", "x", 60s);
    write("a.plc~~", "x", 600s);
    const std::string b = write("b.plc", "x", 60s);
    write("b.plc~~", "x", 600s);
    // No answers are queued, since only the order of the questions matters. Names were created as
    // a then b, and b is asked about first.
    recoverBackups(host, program, folder.string());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_TRUE(host.messages[0].text.starts_with(b));
    EXPECT_TRUE(host.messages[1].text.starts_with(a));
}

TEST_F(BackupRecoveryTest, BackupsInAnyLetterCaseAreOffered) {
    // The backup name is built from the drawing's name with its letter case kept, so D.PLC pairs
    // with D.PLC~~. This matters on file systems that tell upper from lower case.
    for (const std::string name : {"D.PLC", "e.Plc"}) {
        host.messages.clear();
        const std::string drawing = write(name, "old", 600s);
        const std::string backup = write(name + "~~", "new", 60s);
        host.answers = {Answer::Yes};
        recoverBackups(host, program, folder.string());
        ASSERT_EQ(host.messages.size(), 1u) << name;
        EXPECT_TRUE(host.messages[0].text.starts_with(drawing + " は更新日が新しい")) << name;
        EXPECT_EQ(read(drawing), "new") << name;
        EXPECT_FALSE(fs::exists(backup)) << name;
    }
}

// A drawing opened from DXF keeps its DXF name, and its backup is "NAME.dxf~~" in the drawing
// file's form: made the real file, it is written as DXF, as the drawing's save would.
TEST_F(BackupRecoveryTest, NewerBackupOfADxfDrawingBecomesTheDxfFileOnYes) {
    const std::string drawing = write("d.DXF", "  0\nEOF\n", 600s);
    // The name ends in "~~" and not in .dxf, so the save writes the drawing file's form. Recovery
    // therefore has to convert it, and a mere rename would leave a drawing file under a DXF name.
    const std::string backup = saveDrawing("d.DXF~~", 60s);
    host.answers = {Answer::Yes};
    recoverBackups(host, program, folder.string());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(
        host.messages[0].text.starts_with(drawing + " は更新日が新しいバックアップがあります。"));
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_NE(read(drawing).find("$ACADVER"), std::string::npos); // a DXF header
    // Reading the result back proves that the figure survived the conversion, not only that a
    // header was written.
    EXPECT_EQ(figuresIn(drawing), 1);
}

TEST_F(BackupRecoveryTest, DxfBackupsTakeTheQuestionsOfDrawingBackups) {
    struct Case {
        const char* name;
        std::chrono::seconds drawingAge, backupAge;
        Answer answer;
        bool backupKept;
        const char* question;
    };
    // The newer backup with Yes has its own test above, since that is the one case that rewrites
    // the drawing. In these three the drawing must keep its bytes.
    const Case cases[] = {
        {"newer, No", 600s, 60s, Answer::No, false, " は更新日が新しいバックアップがあります。"},
        {"older, No", 60s, 600s, Answer::No, true, " のバックアップファイル "},
        {"older, Yes", 60s, 600s, Answer::Yes, false, " のバックアップファイル "},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        const std::string drawing = write("e.dxf", "  0\nEOF\n", c.drawingAge);
        const std::string backup = saveDrawing("e.dxf~~", c.backupAge);
        host.answers = {c.answer};
        recoverBackups(host, program, folder.string());
        ASSERT_EQ(host.messages.size(), 1u) << c.name;
        EXPECT_TRUE(host.messages[0].text.starts_with(drawing + c.question)) << c.name;
        EXPECT_EQ(read(drawing), "  0\nEOF\n") << c.name;
        EXPECT_EQ(fs::exists(backup), c.backupKept) << c.name;
        // Clears the backup that the "older, No" case keeps. Where it is already gone, fs::remove
        // just returns false.
        fs::remove(backup);
    }
}

// A backup that cannot be read whole is not made the real file, nor deleted.
TEST_F(BackupRecoveryTest, UnreadableDxfBackupKeepsBothFiles) {
    const std::string drawing = write("f.dxf", "  0\nEOF\n", 600s);
    const std::string backup = write("f.dxf~~", "not a drawing", 60s);
    host.answers = {Answer::Yes};
    recoverBackups(host, program, folder.string());
    // Only a lower bound is checked, so the number of messages about the damaged file may change
    // without breaking the test.
    EXPECT_GE(host.messages.size(), 2u); // the question and the damaged file
    EXPECT_EQ(read(drawing), "  0\nEOF\n");
    EXPECT_EQ(read(backup), "not a drawing");
}

TEST_F(BackupRecoveryTest, MissingFolderAsksNothing) {
    // A folder that does not exist counts as one without backups: no question, no error message
    // and no exception.
    recoverBackups(host, program, (folder / "none").string());
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
} // namespace plandrax
