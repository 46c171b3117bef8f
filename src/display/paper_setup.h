// The paper setup dialog "用紙の設定": its fields, how they are read, and how they apply.
#pragma once

#include "display/plandrax_view.h"
#include "display/view_geometry.h"
#include "platform/dialog_rules.h"

#include <cstdint>
#include <string>

namespace plandrax {

class PaperSetup : public DialogRules {
public:
    static constexpr const char* Title = "用紙の設定";
    static constexpr const char* Note =
        "［注意］作図中に縮尺を変更しても図形の大きさは変わりません。また、文字高さやクリッピン"
        "グ、角面取り等々は印刷時のサイズです。\n図枠は部品から呼び出します。";
    static constexpr const char* PaperItems[] = {"A4", "A3", "A2"};
    static constexpr const char* ScaleItems[] = {
        "1/1", "1/2", "1/5", "1/10", "1/50", "1/100", "1/125", "1/150", "1/200", "1/500", "1/1000"};
    // End code of the button "背景画像の設定": apply, then go on to the background image.
    static constexpr int BackgroundImage = 3;

    std::string_view dialogName() const override { return "psetup"; }

    // The editable combos' texts (UTF-8), as shown and as the user left them.
    std::string paperText;
    std::string scaleText;
    bool portrait = false;
    bool thinAsMedium = true;
    bool printRefLines = true;
    bool grid = false;
    // The button "背景画像の設定" works only once the background image command exists.
    bool backgroundImageEnabled = false;
};

// The dialog filled from the drawing and the view.
PaperSetup paperSetupOf(const CPlandraxView& view);

// What the dialog's fields ask for.
struct PaperChoice {
    int32_t paperKind = 0;
    int32_t scaleDenominator = 1;
    bool thinAsMedium = true;
    bool printRefLines = true;
    int32_t gridPitch = 0;

    bool operator==(const PaperChoice&) const = default;
};
PaperChoice readPaperSetup(const PaperSetup& dialog);

// Sets the sheet, scale, grid and the view's options, then fits the whole sheet into `client`.
void applyPaperChoice(CPlandraxView& view, const PaperChoice& choice, Extent client);

// The command "用紙の設定": shows the dialog and applies it unless it was cancelled. Returns
// the dialog's end code, so that the caller runs the background image command after
// PaperSetup::BackgroundImage.
int runPaperSetup(CPlandraxView& view, Extent client);

} // namespace plandrax
