// Tests of the commit, the undo and redo journals and their step rule, on a manual clock.
#include "model/undo_journal.h"
#include "tests/support/document_fixture.h"

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

namespace plandrax {
namespace {

// Drives commits through the DocumentTest helpers and then walks the undo and redo journals. A
// commit with rikset appends records stamped with host.ticks; undo takes back the newest step,
// meaning the newest record and those at most 100 ms older, and journals it for redo, which works
// the same way in reverse. Tests therefore advance host.ticks by 500 wherever two commands must be
// separate steps. Undo first commits any open selection, so tests that fill the selection by hand
// empty it before undoing.
class UndoJournalTest : public DocumentTest {
protected:
    // Unpacks the stored figure into working.current and reads it there, so a call overwrites
    // whatever working.current held.
    int32_t x1Of(int32_t slot) {
        doc->mpara(slot);
        return doc->working.current.x1;
    }

    // A slot's group is -1 once its figure is deleted, 0 for a figure in no group and a group
    // number otherwise, so zero still counts as alive.
    bool alive(int32_t slot) const { return doc->drawing.slotGroup[slot] >= 0; }
};

TEST_F(UndoJournalTest, EmptyJournalsSaySo) {
    doc->undo();
    doc->redo();
    EXPECT_EQ(host.messageTexts(),
              (std::vector<std::string>{"これ以上戻せません。", "これ以上やり直し出来ません。"}));
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Stop);
}

TEST_F(UndoJournalTest, PlacingThenMovingAreTwoSteps) {
    const int32_t s = place(line(100, 0, 200, 0));
    host.ticks += 500;
    move(s, 50);
    EXPECT_EQ(x1Of(s), 150);
    doc->undo();
    EXPECT_EQ(x1Of(s), 100);
    EXPECT_TRUE(alive(s));
    host.ticks += 500; // each undo step becomes one redo step by the time it was undone
    doc->undo();
    EXPECT_FALSE(alive(s));
    EXPECT_EQ(doc->drawing.figureCount, 1); // slots are never reused
    doc->undo();
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"これ以上戻せません。"});
    doc->redo();
    EXPECT_TRUE(alive(s));
    EXPECT_EQ(x1Of(s), 100);
    doc->redo();
    EXPECT_EQ(x1Of(s), 150);
}

TEST_F(UndoJournalTest, CommandsWithinOneHundredMillisecondsAreOneStep) {
    const int32_t a = place(line(0, 0, 10, 0));
    host.ticks += 40;
    const int32_t b = place(line(0, 10, 10, 10));
    host.ticks += 60;
    // This record is exactly 100 ms newer than the first one, so the limit is inclusive and a
    // single undo takes all three.
    move(a, 5);
    doc->undo();
    EXPECT_FALSE(alive(a));
    EXPECT_FALSE(alive(b));
    doc->redo();
    EXPECT_TRUE(alive(a));
    EXPECT_TRUE(alive(b));
    EXPECT_EQ(x1Of(a), 5);
}

TEST_F(UndoJournalTest, AStepIsMeasuredFromItsNewestRecord) {
    // Records at 10000, 10060, 10120, 10180: the newest step holds the last two.
    for (int i = 0; i < 4; ++i) {
        host.ticks = 10000 + 60 * i;
        place(line(i, 0, i + 5, 0));
    }
    // Measured from 10180, the record at 10120 is 60 ms old and belongs to the step, but 10060 is
    // 120 ms old and does not. Comparing neighbours instead would chain all four together, since
    // each gap is 60.
    doc->undo();
    EXPECT_TRUE(alive(0));
    EXPECT_TRUE(alive(1));
    EXPECT_FALSE(alive(2));
    EXPECT_FALSE(alive(3));
    doc->undo();
    EXPECT_FALSE(alive(1));
    EXPECT_FALSE(alive(0));
}

TEST_F(UndoJournalTest, TheClockStartingAtZeroStillGroupsAStep) {
    // Zero is an ordinary time here. Code that took it to mean "no time yet" would split these
    // three records into separate steps.
    host.ticks = 0;
    const int32_t a = placeLines(3);
    doc->undo();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(alive(a + i));
    }
}

TEST_F(UndoJournalTest, RedoAfterAnEditReappliesTheUndoneStep) {
    const int32_t a = place(line(0, 0, 10, 0));
    host.ticks += 500;
    doc->undo();
    host.ticks += 500;
    // A new edit does not empty the redo journal, so the line undone earlier can still be brought
    // back beside this one.
    const int32_t b = place(line(0, 20, 10, 20));
    host.ticks += 500;
    doc->redo();
    EXPECT_TRUE(alive(a));
    EXPECT_TRUE(alive(b));
    host.ticks += 500;
    doc->undo(); // the reapplied record was journalled for undo again
    EXPECT_FALSE(alive(a));
    EXPECT_TRUE(alive(b));
}

TEST_F(UndoJournalTest, AnUnknownRecordStopsTheWalk) {
    // Kind 9 is not a known record. It gets the same time as the placing that follows, so both
    // fall into one step and the walk, newest first, meets it second.
    ASSERT_TRUE(doc->journalWrite(9, 0));
    const int32_t a = place(line(0, 0, 10, 0));
    doc->undo();
    EXPECT_FALSE(alive(a)); // reversed before the unknown record was met
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"riksetエラー"});
    // The unknown record does not block the journal for good: the next undo finds nothing left
    // instead of reporting the same error again.
    doc->undo();
    EXPECT_EQ(host.messageTexts().back(), "これ以上戻せません。");
}

TEST_F(UndoJournalTest, ReentryIsReportedAndTheWriteStillHappens) {
    // Imitates a commit that is already running. The nested call reports it, clears the flag and
    // still writes, so a flag left set cannot disable later commits.
    doc->drawing.riksetBusy = 1;
    const int32_t a = place(line(0, 0, 10, 0));
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"rikset多重起動エラー"});
    EXPECT_EQ(doc->drawing.riksetBusy, 0);
    doc->undo();
    EXPECT_FALSE(alive(a));
}

TEST_F(UndoJournalTest, UnchangedTextsWriteNothing) {
    const int32_t a = place(line(0, 0, 10, 0));
    const uint32_t end = doc->drawing.undoJournal.position();
    // Moving by zero produces the same stored text, so no record is added. The 20 bytes are the
    // record of the placing, which carries no text.
    move(a, 0);
    EXPECT_EQ(doc->drawing.undoJournal.position(), end);
    EXPECT_EQ(end, 20u);
}

TEST_F(UndoJournalTest, ALongTextChangeIsReadBackWhole) {
    Figure t;
    t.kind = KindText;
    t.text = std::string(850, 'A');
    t.pattern = 1;
    const int32_t s = place(t);
    const std::string before = doc->drawing.figureTexts[s];
    ASSERT_GE(before.size(), 900u);
    host.ticks += 500;
    move(s, 10);
    // A change record keeps the old text: 16 bytes of header, the text, its closing zero byte and
    // 4 bytes of trailer, which is 21 plus the text length. The 20 before it is the placing.
    EXPECT_EQ(doc->drawing.undoJournal.position(), 20u + 21u + before.size());
    doc->undo();
    EXPECT_EQ(doc->drawing.figureTexts[s], before);
}

TEST_F(UndoJournalTest, ASlotChangedTwiceInOneStepGoesBackToItsFirstText) {
    const int32_t s = place(line(0, 0, 10, 0));
    host.ticks += 500;
    move(s, 10);
    host.ticks += 20;
    move(s, 10);
    // The step holds two old texts, with x1 at 0 and at 10. Reversing newest first restores 10 and
    // then 0; the other order would end at 10. Redo must likewise end at 20.
    doc->undo();
    EXPECT_EQ(x1Of(s), 0);
    EXPECT_TRUE(alive(s));
    doc->redo();
    EXPECT_EQ(x1Of(s), 20);
    doc->undo();
    EXPECT_EQ(x1Of(s), 0);
}

// A step whose records span many read blocks of the journal, with long and short texts.
TEST_F(UndoJournalTest, AStepLargerThanAReadBlockIsReversedWhole) {
    Figure t;
    t.kind = KindText;
    t.pattern = 1;
    std::vector<std::string> placed;
    for (int32_t i = 0; i < 700; ++i) {
        // Nine of every ten texts are 850 letters long. Those 630 texts alone make 535,500 bytes,
        // more than the 524,288 checked below, while the short ones vary where records fall
        // against the block edges.
        t.text = std::string(size_t(i % 10 != 0 ? 850 : 3 + i % 40), char('A' + i % 26));
        place(t);
        placed.push_back(doc->drawing.figureTexts[i]);
    }
    host.ticks += 500;
    for (int32_t i = 0; i < 700; ++i) {
        doc->mpara(i);
        doc->working.current.x1 += 7;
        doc->working.selection[i] = doc->working.current;
    }
    doc->working.selectionCount = 700;
    ASSERT_TRUE(doc->rikset());
    // Without this, undo would find an open selection and commit it before reversing the step.
    doc->working.selectionCount = 0;
    ASSERT_GT(doc->drawing.undoJournal.position(), 512u * 1024u); // more than two read blocks
    std::vector<std::string> moved(doc->drawing.figureTexts.begin(),
                                   doc->drawing.figureTexts.begin() + 700);
    doc->undo();
    EXPECT_TRUE(std::equal(placed.begin(), placed.end(), doc->drawing.figureTexts.begin()));
    // The placings are 500 ms older than the moves, so undoing the moves must not remove any
    // figure.
    EXPECT_EQ(doc->drawing.figureCount, 700);
    EXPECT_TRUE(alive(699));
    host.ticks += 500;
    doc->redo();
    EXPECT_TRUE(std::equal(moved.begin(), moved.end(), doc->drawing.figureTexts.begin()));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(UndoJournalTest, UndoingTheDeletionOfAGroupedFigureRestoresItsGroup) {
    const int32_t a = placeLines(2);
    const int32_t g = group({a, a + 1});
    host.ticks += 500;
    doc->selectById(a);
    // Deleting one of two members leaves a group of one, which is dissolved as well. Undo must
    // therefore restore the group state along with the deleted slot, and redo must dissolve it
    // again.
    doc->deleteCommand();
    host.ticks += 500;
    doc->undo();
    EXPECT_EQ(doc->drawing.slotGroup[a], g);
    EXPECT_EQ(doc->drawing.slotGroup[a + 1], g);
    EXPECT_EQ(doc->drawing.groupState[g], 0);
    EXPECT_EQ(doc->selectionId(a), GroupIdBase + g);
    host.ticks += 500;
    doc->redo();
    EXPECT_EQ(doc->drawing.slotGroup[a], -1);
    EXPECT_EQ(doc->drawing.groupState[g], -1);
    EXPECT_EQ(doc->selectionId(a + 1), a + 1);
}

TEST_F(UndoJournalTest, GroupingIsUndoneAndRedone) {
    const int32_t a = placeLines(2);
    host.ticks += 500;
    const int32_t g = group({a, a + 1});
    host.ticks += 500;
    doc->undo();
    EXPECT_EQ(doc->drawing.groupState[g], -1);
    EXPECT_EQ(doc->drawing.slotGroup[a], 0);
    doc->redo();
    EXPECT_EQ(doc->drawing.slotGroup[a + 1], g);
}

TEST_F(UndoJournalTest, ABoxBreakUpIsOneStep) {
    const int32_t b = place(box(0, 0, 100));
    const std::string boxText = doc->drawing.figureTexts[b];
    host.ticks += 500;
    doc->selectById(b);
    doc->ungroupSelection();
    // The broken-up box keeps its own slot for one side and appends three more, giving four
    // figures. Undo has to restore the box text in the first slot and remove the other three.
    ASSERT_EQ(doc->drawing.figureCount, 4);
    doc->clearSelection();
    host.ticks += 500;
    doc->undo();
    EXPECT_EQ(doc->drawing.figureTexts[b], boxText);
    for (int32_t s = 1; s < 4; ++s) {
        EXPECT_FALSE(alive(s));
    }
}

TEST_F(UndoJournalTest, UndoWithASelectionCommitsAndClearsIt) {
    const int32_t a = place(line(0, 0, 10, 0));
    host.ticks += 500;
    doc->selectById(a);
    doc->working.selection[0].x1 = 7;
    doc->undo();
    EXPECT_EQ(doc->working.selectionCount, 0);
    // The pending edit is committed by the same undo call but not reversed by it, so x1 is 7 and
    // not 0.
    EXPECT_EQ(x1Of(a), 7);
}

// The table is filled by setting the count alone. The refusal must come before the journal is
// touched, as the position of 0 shows.
TEST_F(UndoJournalTest, AppendingToAFullTableIsRefused) {
    doc->drawing.figureCount = PLOTMAX;
    Figure f = line(0, 0, 10, 0);
    doc->working.selection[0] = f;
    doc->working.selectionCount = 1;
    EXPECT_FALSE(doc->rikset());
    EXPECT_EQ(doc->drawing.figureCount, PLOTMAX);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.starts_with("PLOTMAXエラー"));
    EXPECT_EQ(doc->drawing.undoJournal.position(), 0u);
}

// A full table refuses the new figures of a commit, but the edits of stored figures in the
// same selection are still committed; the user is told once.
TEST_F(UndoJournalTest, AFullTableStillCommitsTheEditsOfStoredFigures) {
    const int32_t a = place(line(0, 0, 10, 0));
    doc->drawing.figureCount = PLOTMAX;
    doc->selectById(a);
    doc->working.selection[0].x1 = 7;
    doc->working.selection[1] = line(0, 0, 20, 0);
    doc->working.selection[2] = line(0, 0, 30, 0);
    doc->working.selectionCount = 3;
    EXPECT_FALSE(doc->rikset());
    EXPECT_EQ(x1Of(a), 7);
    EXPECT_EQ(doc->drawing.figureCount, PLOTMAX);
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(UndoJournalTest, ABoxIsNotBrokenUpWhenItsSidesWouldNotFit) {
    Figure box = line(0, 0, 100, 0);
    box.kind = KindLwPolyline;
    box.x3 = 100, box.y3 = 100, box.x4 = 0, box.y4 = 100;
    const int32_t b = place(box);
    // Breaking up the box needs three extra slots and two are free. The check has to come before
    // the first side replaces the box, or a partly broken figure would remain.
    doc->drawing.figureCount = PLOTMAX - 2;
    doc->selectById(b);
    doc->ungroupSelection();
    doc->mpara(b);
    EXPECT_EQ(doc->working.current.kind, KindLwPolyline);
    EXPECT_EQ(doc->drawing.figureCount, PLOTMAX - 2);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_TRUE(host.messages.back().text.starts_with("PLOTMAXエラー"));
}

// Lowers the file size limit so that journal writes fail as on a full disk.
class FileSizeLimit {
public:
    // Writing past the limit raises SIGXFSZ, which by default ends the process, so the signal is
    // ignored before the limit drops and the write fails with an error instead. Only the soft
    // limit is lowered, because an unprivileged process could not raise the hard one again.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // The limit goes back first, so the old signal handling never meets the lowered limit. The
    // limit covers the whole process, so keep the object's scope small.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(UndoJournalTest, AFailedJournalWriteLeavesTheTableAsTheJournalHasIt) {
    const int32_t a = place(line(0, 0, 10, 0));
    host.ticks += 500;
    {
        // With the limit at the journal's current end, not one more byte can be appended. Both the
        // commit and the deletion must fail without changing the table, and each reports once,
        // hence two messages.
        FileSizeLimit full(doc->drawing.undoJournal.position());
        doc->mpara(a);
        doc->working.current.x1 = 99;
        doc->working.selection[0] = doc->working.current;
        doc->working.selection[1] = line(5, 5, 50, 5);
        doc->working.selectionCount = 2;
        EXPECT_FALSE(doc->rikset());
        doc->selectById(a);
        doc->deleteSelection();
    }
    EXPECT_EQ(x1Of(a), 0);
    EXPECT_EQ(doc->drawing.figureCount, 1);
    EXPECT_TRUE(alive(a));
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_NE(host.messages[0].text.find("書き込めません"), std::string::npos);
    EXPECT_NE(host.messages[0].text.find(doc->drawing.undoJournal.path()), std::string::npos);
    // The refused edit may still be selected; emptying the selection keeps undo from committing it
    // now that writing works again.
    doc->clearSelection();
    doc->undo();
    EXPECT_FALSE(alive(a));
}

TEST_F(UndoJournalTest, AFailedRedoRecordKeepsTheUndoRecord) {
    const int32_t a = place(line(0, 0, 10, 0));
    {
        // Nothing has been undone yet, so the redo journal cannot take even its first record. Undo
        // must then leave both the figure and its own record in place, so that the retry below
        // succeeds.
        FileSizeLimit full(doc->drawing.redoJournal.position());
        doc->undo();
    }
    EXPECT_TRUE(alive(a));
    EXPECT_EQ(doc->drawing.undoJournal.position(), 20u);
    doc->undo();
    EXPECT_FALSE(alive(a));
}

TEST(JournalRecord, LayoutAndBackwardReading) {
    // The record starts at offset 40 and is 23 bytes long, so its first four bytes hold the end,
    // 63 or 0x3f, and its last four hold the start, 40 or 0x28. Numbers are stored low byte first.
    // From the end of the journal, the last four bytes lead back to the start of the newest
    // record.
    const std::string r = journalRecordBytes(40, 0x01020304, TextChanged, 7, "ab");
    ASSERT_EQ(r.size(), 23u);
    EXPECT_EQ(r.substr(0, 4), std::string("\x3f\0\0\0", 4));
    EXPECT_EQ(r.substr(4, 4), "\x04\x03\x02\x01");
    EXPECT_EQ(r.substr(16, 3), std::string("ab\0", 3));
    EXPECT_EQ(r.substr(19), std::string("\x28\0\0\0", 4));
    EXPECT_EQ(journalRecordBytes(0, 1, FigureAdded, 3, "ignored").size(), 20u);
}

} // namespace
} // namespace plandrax
