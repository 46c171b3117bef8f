// The paper setup dialog's rules.
#include "display/paper_setup.h"

#include "model/settings.h"

#include <cstdlib>

namespace plandrax {

// Moves the paper settings between three forms: the state of the document and view, the texts and
// flags the dialog edits, and the numbers of a PaperChoice. A run fills the dialog from the
// current state, shows it, and on OK or the background image button parses the fields and applies
// the result. Any other end code changes nothing in the drawing.
PaperSetup paperSetupOf(const CPlandraxView& view) {
    const CPlandraxDoc& doc = view.doc;
    const int32_t kind = doc.sheet.paperKind;
    PaperSetup dialog;
    // The paper kind packs two facts: half of it, rounded down, is the size and an odd value means
    // portrait. Kind 3 gives "A3" and portrait.
    dialog.paperText = kind / 2 == 2 ? "A2" : kind / 2 == 1 ? "A3" : "A4";
    dialog.portrait = kind % 2 == 1;
    dialog.scaleText = "1/" + std::to_string(doc.sheet.scaleDenominator);
    dialog.thinAsMedium = view.options.thinAsMedium;
    dialog.printRefLines = view.printRefLines;
    dialog.grid = doc.viewState.gridPitch != 0;
    return dialog;
}

PaperChoice readPaperSetup(const PaperSetup& dialog) {
    PaperChoice choice;
    // Only the exact texts "A2" and "A3" are matched; whatever else was typed reads as A4.
    choice.paperKind = dialog.paperText == "A2" ? 4 : dialog.paperText == "A3" ? 2 : 0;
    if (dialog.portrait) {
        choice.paperKind += 1;
    }
    // Text without the leading "1/" keeps the default denominator 1. strtol stops at the first
    // character that is no digit, so "1/50x" gives 50.
    if (dialog.scaleText.starts_with("1/")) {
        // A scale of 0 or below ("1/0", "1/x") is no scale: it stays 1/1.
        const long denominator = std::strtol(dialog.scaleText.c_str() + 2, nullptr, 10);
        choice.scaleDenominator =
            denominator >= 1 && denominator <= 1000000 ? int32_t(denominator) : 1;
    }
    choice.thinAsMedium = dialog.thinAsMedium;
    choice.printRefLines = dialog.printRefLines;
    choice.gridPitch = dialog.grid ? 20 : 0;
    return choice;
}

void applyPaperChoice(CPlandraxView& view, const PaperChoice& choice, Extent client) {
    CPlandraxDoc& doc = view.doc;
    // The sheet and the scale are saved with the drawing: a change of them is an edit.
    if (choice.paperKind != doc.sheet.paperKind ||
        choice.scaleDenominator != doc.sheet.scaleDenominator) {
        // The comparison has to come before the assignments below, which make both sides equal.
        doc.setModified();
    }
    const SheetSize sheet = paperSheetSize(choice.paperKind);
    doc.sheet.sheetWidth = sheet.width;
    doc.sheet.sheetHeight = sheet.height;
    doc.sheet.paperKind = choice.paperKind;
    doc.program.Settings[SetPaperKind] = choice.paperKind;
    doc.sheet.scaleDenominator = choice.scaleDenominator;
    doc.viewState.gridPitch = choice.gridPitch;
    view.options.thinAsMedium = choice.thinAsMedium;
    view.printRefLines = choice.printRefLines;
    // Fitting uses the new sheet size, and setPlace also clears the placement offset.
    view.setPlace(fitWholeSheet({sheet.width, sheet.height}, client));
    doc.updateAllViews();
}

int runPaperSetup(CPlandraxView& view, Extent client) {
    PaperSetup dialog = paperSetupOf(view);
    const int end = view.host.runDialog(dialog);
    if (end == DialogOk || end == PaperSetup::BackgroundImage) {
        applyPaperChoice(view, readPaperSetup(dialog), client);
    }
    return end;
}

} // namespace plandrax
