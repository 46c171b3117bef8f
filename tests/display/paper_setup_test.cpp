// Tests of the paper setup dialog's rules and the paper a drawing is printed on.
#include "display/paper_setup.h"
#include "display/printing.h"
#include "model/settings.h"
#include "tests/support/document_fixture.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Plays the user of the paper setup dialog: a queued function changes the fields the dialog was
// filled with and returns the code of the button pressed, after which the tests look at the sheet,
// settings, view and modified state. Each run of the dialog needs its own `answer()` queued
// beforehand. Reading typed fields and choosing the print paper are checked directly from tables.
// Paper kinds count two per size, landscape before portrait, from A4 through A3 to A2, so A3
// portrait is 2 * 1 + 1 = 3.
class PaperSetupTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        view = std::make_unique<CPlandraxView>(*doc, host, 3);
    }

    // Answers the next dialog by changing its fields with `edit` and ending it with `code`.
    void answer(std::function<void(PaperSetup&)> edit, int code = DialogOk) {
        // `edit` and `code` are captured by value because the function runs later, when `answer()`
        // has returned. The cast is unchecked, so the next dialog to open must be the paper setup.
        host.dialogAnswers.push_back([edit, code](DialogRules& rules) {
            edit(static_cast<PaperSetup&>(rules));
            return code;
        });
    }

    static constexpr Extent client{1000, 700};
    std::unique_ptr<CPlandraxView> view;
};

TEST_F(PaperSetupTest, TheDialogShowsTheDrawingAndTheView) {
    doc->sheet.paperKind = 3;
    doc->sheet.scaleDenominator = 50;
    // Any grid is shown as a ticked box; the dialog has no field for the pitch itself.
    doc->viewState.gridPitch = 20;
    view->printRefLines = false;
    const PaperSetup dialog = paperSetupOf(*view);
    EXPECT_EQ(dialog.paperText, "A3");
    EXPECT_TRUE(dialog.portrait);
    EXPECT_EQ(dialog.scaleText, "1/50");
    EXPECT_TRUE(dialog.thinAsMedium);
    EXPECT_FALSE(dialog.printRefLines);
    EXPECT_TRUE(dialog.grid);
    EXPECT_FALSE(dialog.backgroundImageEnabled);
}

TEST_F(PaperSetupTest, FieldsAreReadAsTyped) {
    // Paper and scale are read independently: "B5" falls back to kind 0 yet keeps its denominator
    // 2. Names are case-sensitive, so "a3" is unknown too. A scale without "1/", or with a zero,
    // negative or non-numeric denominator, becomes 1.
    struct Case {
        const char* paper;
        bool portrait;
        const char* scale;
        int32_t kind;
        int32_t denominator;
    } cases[] = {
        {"A3", true, "1/50", 3, 50},   {"A2", false, "1/1000", 4, 1000},
        {"A4", true, "1/300", 1, 300}, {"A3", false, "300", 2, 1},
        {"B5", false, "1/2", 0, 2},    {"a3", false, "1/0", 0, 1},
        {"A2", true, "1/-5", 5, 1},    {"A4", false, "1/x", 0, 1},
    };
    for (const Case& c : cases) {
        PaperSetup dialog;
        dialog.paperText = c.paper;
        dialog.portrait = c.portrait;
        dialog.scaleText = c.scale;
        const PaperChoice choice = readPaperSetup(dialog);
        EXPECT_EQ(choice.paperKind, c.kind) << c.paper << " " << c.scale;
        EXPECT_EQ(choice.scaleDenominator, c.denominator) << c.paper << " " << c.scale;
    }
}

TEST_F(PaperSetupTest, OkSetsTheSheetScaleGridAndOptionsAndFitsTheSheet) {
    answer([](PaperSetup& d) {
        d.paperText = "A3";
        d.portrait = true;
        d.scaleText = "1/50";
        d.thinAsMedium = false;
        d.printRefLines = false;
        d.grid = true;
    });
    EXPECT_EQ(runPaperSetup(*view, client), DialogOk);
    EXPECT_EQ(doc->sheet.paperKind, 3);
    // Sheet sizes are in tenths of a millimetre: A3 portrait is 297 x 420 mm, hence 2970 x 4200.
    EXPECT_EQ(doc->sheet.sheetWidth, 2970);
    EXPECT_EQ(doc->sheet.sheetHeight, 4200);
    EXPECT_EQ(doc->sheet.scaleDenominator, 50);
    EXPECT_EQ(program.Settings[SetPaperKind], 3);
    // Ticking the grid box sets a pitch of 20.
    EXPECT_EQ(doc->viewState.gridPitch, 20);
    EXPECT_FALSE(view->options.thinAsMedium);
    EXPECT_FALSE(view->printRefLines);
    // The fit has to use the new sheet size, so the sheet must be set before the view is placed.
    EXPECT_EQ(view->place(), fitWholeSheet({2970, 4200}, client));
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(printPaperOf(doc->sheet.paperKind), (PrintPaper{PaperSize::A3, true}));

    // And back to A4 landscape at 1/1.
    answer([](PaperSetup& d) {
        d.paperText = "A4";
        d.portrait = false;
        d.scaleText = "1/1";
    });
    runPaperSetup(*view, client);
    EXPECT_EQ(doc->sheet.paperKind, 0);
    EXPECT_EQ(doc->sheet.sheetWidth, 2970);
    EXPECT_EQ(doc->sheet.sheetHeight, 2100);
    EXPECT_EQ(doc->sheet.scaleDenominator, 1);
}

TEST_F(PaperSetupTest, CancelChangesNothingAndTheBackgroundButtonApplies) {
    const ViewPlace before = view->place();
    // The field is changed before the cancel, so this shows that the changed fields are dropped.
    answer([](PaperSetup& d) { d.paperText = "A2"; }, DialogCancel);
    EXPECT_EQ(runPaperSetup(*view, client), DialogCancel);
    EXPECT_EQ(doc->sheet.paperKind, 0);
    EXPECT_EQ(view->place(), before);
    EXPECT_FALSE(doc->isModified());

    // This button ends the dialog with its own code, yet the fields are applied as with OK: A2
    // landscape is kind 4.
    answer([](PaperSetup& d) { d.paperText = "A2"; }, PaperSetup::BackgroundImage);
    EXPECT_EQ(runPaperSetup(*view, client), PaperSetup::BackgroundImage);
    EXPECT_EQ(doc->sheet.paperKind, 4);
}

TEST_F(PaperSetupTest, OnlyASheetOrScaleChangeIsAnEdit) {
    // Grid and line options do take effect, but they leave the document unmodified.
    answer([](PaperSetup& d) {
        d.grid = true;
        d.thinAsMedium = false;
    });
    runPaperSetup(*view, client);
    EXPECT_FALSE(doc->isModified());
}

TEST(PrintPaperTest, KindsMapToPaperAndOrientation) {
    EXPECT_EQ(printPaperOf(0), (PrintPaper{PaperSize::A4, false}));
    EXPECT_EQ(printPaperOf(1), (PrintPaper{PaperSize::A4, true}));
    EXPECT_EQ(printPaperOf(2), (PrintPaper{PaperSize::A3, false}));
    EXPECT_EQ(printPaperOf(5), (PrintPaper{PaperSize::A2, true}));
    // A kind outside 0 to 5 falls back to A4 landscape.
    EXPECT_EQ(printPaperOf(9), (PrintPaper{PaperSize::A4, false}));
}

} // namespace
} // namespace plandrax
