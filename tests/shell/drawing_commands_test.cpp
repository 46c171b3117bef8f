// Tests of the save commands: the question for modified drawings when the program closes and
// the name a save under a new name proposes.
#include "model/settings.h"
#include "platform/scripted_host.h"
#include "shell/drawing_commands.h"
#include "tests/support/scratch_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace plandrax {
namespace {

namespace fs = std::filesystem;

// Two modified documents go through settleModifiedDrawings, which asks about each one and returns
// false as soon as the user cancels, so the caller knows whether the program may close. The same
// documents serve to check which file name a save under a new name proposes. The host's queued
// answers and recorded dialogs stand in for the user.
class SettleDrawingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setDefaults(program);
        for (auto& doc : docs) {
            doc = std::make_unique<CPlandraxDoc>(host, program);
            doc->setModified(true);
        }
        docs[0]->file.title = "a.plc";
        docs[1]->file.title = "b.plc";
    }

    std::vector<CPlandraxDoc*> all() { return {docs[0].get(), docs[1].get()}; }

    // This and the host are declared before docs, so they are destroyed after the documents that
    // were built on them.
    ProgramState program;
    ScriptedHost host;
    std::unique_ptr<CPlandraxDoc> docs[2];
};

TEST_F(SettleDrawingsTest, EveryModifiedDrawingIsAskedBeforeAnyCloses) {
    host.answers = {Answer::No, Answer::No};
    EXPECT_TRUE(settleModifiedDrawings(host, all()));
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text, saveChangesQuestion(*docs[1]));
    EXPECT_EQ(host.messages[1].buttons, MessageButtons::YesNoCancel);
}

TEST_F(SettleDrawingsTest, CancelOnALaterDrawingKeepsThemAll) {
    // The first No must not take effect on its own: the Cancel that follows makes the whole call
    // return false.
    host.answers = {Answer::No, Answer::Cancel};
    EXPECT_FALSE(settleModifiedDrawings(host, all()));
    EXPECT_EQ(host.messages.size(), 2u);
}

TEST_F(SettleDrawingsTest, YesSavesAndUnmodifiedDrawingsAreNotAsked) {
    const ScratchFolder folder("settle");
    const fs::path path = folder / "a.plc";
    // With a path set, Yes saves straight to it and the modified mark is cleared.
    docs[0]->file.path = path.string();
    docs[1]->setModified(false);
    host.answers = {Answer::Yes};
    EXPECT_TRUE(settleModifiedDrawings(host, all()));
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(docs[0]->isModified());
}

TEST_F(SettleDrawingsTest, SaveUnderANewNameProposesADrawingFileName) {
    // A .dxf ending in either letter case is replaced by .plc, an existing .PLC stays as typed,
    // and anything else gets .plc added. Only the last extension counts, so a.b.dxf becomes
    // a.b.plc, and the leading dot of .hidden does not start an extension.
    const std::pair<std::string, std::string> cases[] = {
        {"plan.dxf", "plan.plc"}, {"plan.DXF", "plan.plc"}, {"無題1", "無題1.plc"},
        {"a.b.dxf", "a.b.plc"},   {"plan.PLC", "plan.PLC"}, {".hidden", ".hidden.plc"},
    };
    for (const auto& [title, proposed] : cases) {
        host.fileDialogs.clear();
        docs[0]->file.title = title;
        EXPECT_FALSE(saveDrawing(*docs[0], true)); // the chooser is cancelled
        ASSERT_EQ(host.fileDialogs.size(), 1u);
        EXPECT_EQ(host.fileDialogs[0].initialName, proposed) << title;
        EXPECT_EQ(host.fileDialogs[0].defaultExtension, "plc");
    }
}

} // namespace
} // namespace plandrax
