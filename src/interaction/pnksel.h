// The dialog "＋－キーを使う": what Page Up, Page Down and the keypad plus and minus adjust.
#pragma once

#include "platform/dialog_rules.h"

#include <array>

namespace plandrax {

class Pnksel : public DialogRules {
public:
    static constexpr const char* Title = "＋－キーを使う";
    static constexpr const char* Text =
        "＋またはUP，－またはDOWNキーで図形の何を調整(変更)しますか？";

    struct Choice {
        int control;
        const char* label;
        int endCode; // the adjust mode is endCode - 10
    };
    static constexpr std::array<Choice, 4> Choices{{
        {1016, "回転　（１度単位）", 11},
        {1017, "拡大縮小　（x1.1またはx0.9）", 12},
        {1019, "文字の高さ　（0.1mm単位）", 13},
        {1018, "文字の縦横比　（0.1単位）", 14},
    }};
    static constexpr const char* CancelLabel = "キャンセル";

    std::string_view dialogName() const override { return "pnksel"; }

    // The adjust mode an end code chooses; 0 for Cancel.
    static int modeOf(int endCode) { return endCode >= 11 && endCode <= 14 ? endCode - 10 : 0; }
};

} // namespace plandrax
