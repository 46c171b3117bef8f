// Tests of the command table, the menu tree, the accelerators and the toolbar tables.
#include "res/accelerators.h"
#include "res/command_ids.h"
#include "res/command_table.h"
#include "res/main_menu.h"
#include "res/toolbar.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace plandrax {
namespace {

// Every command number the program's documents name, including those of dialogs' menus.
constexpr int KnownCommands[] = {
    32773, 32774, 32775, 32776, 32777, 32778, 32781, 32782, 32783, 32784, 32786, 32787, 32790,
    32791, 32792, 32793, 32794, 32795, 32796, 32797, 32798, 32799, 32800, 32801, 32802, 32803,
    32804, 32805, 32806, 32807, 32808, 32809, 32810, 32811, 32812, 32813, 32815, 32816, 32817,
    32818, 32819, 32820, 32821, 32822, 32823, 32824, 32825, 32826, 32827, 32828, 32829, 32830,
    32831, 32835, 32836, 32837, 32838, 32839, 32840, 32841, 32842, 32843, 32844, 32845, 32846,
    32847, 32848, 32849, 32850, 32851, 32852, 32853, 32854, 32855, 32856, 32857, 32858, 32859,
    32860, 32861, 32862, 32863, 32864, 32865, 32866, 32867, 32868, 32869, 32873, 32874, 32875,
    32876, 32877, 32879, 32880, 32881, 32882, 32883, 32884, 32885, 32886, 32887, 32888, 32890,
    32895, 32896, 32897, 32898, 32899, 32902, 32907, 32910, 32911, 32912, 32913, 32914, 32915,
    32918, 32919, 32920, 32921, 32922, 32926, 32938, 32939, 32944, 32950, 32951, 32952, 32960,
    32961, 32964, 32965, 32966, 32967, 32969, 32970, 32987, 32990, 32993, 32994, 32995, 32996,
    32997, 33004, 33006, 33019, 57600, 57601, 57603, 57604, 57606, 57607, 57632, 57634, 57635,
    57637, 57640, 57642, 57643, 57644, 57664,
};

// The commands of the program's own range that carry a prompt.
constexpr int PromptedCommands[] = {
    32773, 32774, 32775, 32776, 32777, 32778, 32781, 32782, 32783, 32784, 32786, 32787,
    32790, 32792, 32793, 32794, 32795, 32796, 32797, 32798, 32799, 32800, 32801, 32802,
    32803, 32804, 32805, 32806, 32807, 32808, 32809, 32810, 32811, 32812, 32813, 32815,
    32816, 32817, 32818, 32819, 32820, 32821, 32822, 32823, 32824, 32825, 32826, 32827,
    32828, 32829, 32830, 32831, 32835, 32836, 32837, 32838, 32839, 32840, 32841, 32842,
    32843, 32844, 32845, 32846, 32847, 32849, 32850, 32851, 32852, 32853, 32854, 32855,
    32856, 32858, 32859, 32860, 32861, 32862, 32863, 32864, 32865, 32866, 32868, 32869,
    32886, 32887, 32888, 32895, 32896, 32897, 32907, 32926, 32938, 32950, 32961, 32964,
    32965, 32966, 32969, 32970, 32990, 32993, 32994, 32995, 32996, 32997,
};

// The table is counted entry by entry because findCommand hands back a single entry for a number,
// so a second definition of it could stay hidden from lookups. A duplicated number ends with a
// count of 2 and is named in the failure.
TEST(CommandTable, DefinesEveryNumberOnce) {
    std::map<int, int> seen;
    for (const CommandInfo& c : commandTable()) {
        ++seen[c.id];
    }
    for (auto [id, count] : seen) {
        EXPECT_EQ(count, 1) << id;
    }
    // This checks one direction only: each listed number has to be in the table, while a table
    // entry that the list lacks does not fail the test.
    for (int id : KnownCommands) {
        EXPECT_NE(findCommand(id), nullptr) << id;
    }
    // 12345 stands in neither list. An unknown number has to give null, which callers can test
    // for, and not some neighbouring entry.
    EXPECT_EQ(findCommand(12345), nullptr);
}

TEST(CommandTable, PromptedCommandsCarryTheirPrompts) {
    for (int id : PromptedCommands) {
        // ASSERT leaves the test at once on a missing command, so the next line never reads
        // through a null pointer.
        ASSERT_NE(findCommand(id), nullptr) << id;
        EXPECT_FALSE(findCommand(id)->prompt.empty()) << id;
    }
    // These prompts are compared whole, newline included, because the part before the newline
    // becomes the status text and the part after it the tooltip.
    const std::pair<int, std::string_view> telling[] = {
        {CmdPlaceLineRight, "横線を挿入\n横線を右に配置"},
        {CmdRotate180, "回転させて逆さまにします。裏返し（ミラーリング）ではありません。"},
        {CmdConnect, "２線の交点まで線を引きます。\n交点で繋ぐ F8"},
        {CmdClipOut, "選択した四角形の内側の直線を消します。\n直線を四角で切り抜く F7"},
        {CmdCheckDuplicates, "重複した図形、極小の図形、用紙外の図形をチェックします。"},
        {CmdOneTimePivot, "一時的にヘソを設定します。"},
        {CmdRotateByKeys, "＋－キーで１度ずつ回転"},
        {CmdFitWholeSheet, "Windowに合わせて全紙面を表示する。\n全紙面"},
    };
    for (auto [id, prompt] : telling) {
        EXPECT_EQ(findCommand(id)->prompt, prompt) << id;
    }
}

// The newline divides a prompt. In the second case two newlines stand together, and the tooltip
// has to begin after both, not with an empty line. A prompt without a newline is all status text
// and leaves the tooltip empty, and an empty prompt gives two empty parts.
TEST(CommandTable, PromptSplitsIntoStatusTextAndTooltip) {
    struct Case {
        std::string_view prompt, status, tip;
    } cases[] = {
        {"横線を挿入\n横線を右に配置", "横線を挿入", "横線を右に配置"},
        {"クリッピングを2mmにセットします。\n\n2.0mmにクリッピング",
         "クリッピングを2mmにセットします。", "2.0mmにクリッピング"},
        {"一時的にヘソを設定します。", "一時的にヘソを設定します。", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(promptStatusText(c.prompt), c.status);
        EXPECT_EQ(promptTooltip(c.prompt), c.tip);
    }
}

// Walks the tree below the entry, depth first. The command of the entry passed in is not collected
// itself, only those of its items at all depths. The set merges a command that stands in several
// menus.
void collectCommands(const MenuEntry& entry, std::set<int>& commands) {
    for (const MenuEntry& e : entry.items) {
        if (e.kind == MenuEntry::Kind::Command) {
            commands.insert(e.command);
        }
        // The call is made for items of every kind. An item without items of its own has nothing
        // to loop over, which ends the recursion.
        collectCommands(e, commands);
    }
}

TEST(MainMenu, ItemsAreLabelledCommandsOfTheTable) {
    std::set<int> commands;
    for (const MenuEntry& top : mainMenu()) {
        collectCommands(top, commands);
    }
    // The label is read through the pointer, so a command that the table lacks has to stop the
    // test first.
    for (int id : commands) {
        ASSERT_NE(findCommand(id), nullptr) << id;
        EXPECT_FALSE(findCommand(id)->label.empty()) << id;
    }
}

TEST(Accelerators, EachKeyOnceAndOnAKnownCommand) {
    std::set<std::string_view> keys;
    for (const Accelerator& a : acceleratorTable()) {
        // insert reports false in its second member when the key text is already in the set, so a
        // key bound twice is named here. Each view in the set points at the table's own text.
        EXPECT_TRUE(keys.insert(a.keys).second) << a.keys;
        EXPECT_NE(findCommand(a.command), nullptr) << a.keys;
    }
    // The window's thirty keys, and plus and minus of the main keys beside the keypad's.
    EXPECT_EQ(keys.size(), 32u);
    // The last plus is the key itself and the ones before it are separators, so a key name cannot
    // be split at every plus. The keypad's key and the main key have to lead to the same command,
    // for minus as well.
    EXPECT_EQ(acceleratorCommand("Ctrl+Num++"), CmdZoomIn);
    EXPECT_EQ(acceleratorCommand("Ctrl++"), CmdZoomIn);
    EXPECT_EQ(acceleratorCommand("Ctrl+Num+-"), CmdZoomOut);
    EXPECT_EQ(acceleratorCommand("Ctrl+-"), CmdZoomOut);
    // A further modifier makes a different key. The lookup has to match the whole combination and
    // give nothing here, not fall back to the entry for Ctrl and plus.
    EXPECT_EQ(acceleratorCommand("Ctrl+Shift++"), std::nullopt);
}

TEST(Toolbar, ButtonsHaveIconsAndBoxesSitAtTheEnd) {
    const auto buttons = toolbarButtons();
    // The indices 33 to 35 are read directly at the end, so a wrong size has to stop the test
    // here.
    ASSERT_EQ(buttons.size(), 39u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ToolbarButton& b = buttons[i];
        // Positions 33 to 38 are the boxes. Position 33 has to be CmdLineWidthBox and position 38
        // that number plus 5, so the box commands must stay consecutive and in toolbar order. The
        // cast brings the unsigned sum back to int.
        if (i >= 33) {
            EXPECT_EQ(b.command, int(CmdLineWidthBox + i - 33));
            EXPECT_NE(findAttributeBox(b.command), nullptr);
        } else if (b.command != 0) {
            // Entries with command 0 are passed over, since they have no command whose icon could
            // be looked up.
            EXPECT_FALSE(findCommand(b.command)->icon.empty()) << b.command;
        }
    }
    EXPECT_EQ(buttons[33].boxWidth, 80);
    EXPECT_EQ(buttons[34].boxWidth, 72);
    EXPECT_EQ(buttons[35].boxWidth, 80);
}

// A value with an item selects that item, and one without selects the box's starred text. Width,
// height and ratio count in tenths: 5 gives 0.5 mm, 100 gives 10 mm and 8 gives 0.8. The angle box
// takes a code instead, where 1 selects 0°.
TEST(AttributeBoxes, PendingValuesSelectTheirItems) {
    struct Case {
        int box;
        int value;
        std::string_view text;
    } cases[] = {
        {CmdLineWidthBox, 5, "線幅0.5mm"}, {CmdLineWidthBox, 2, "線幅***"},
        {CmdLineTypeBox, 4, "一点鎖線"},   {CmdTextHeightBox, 100, "字高10mm"},
        {CmdTextHeightBox, 33, "字高***"}, {CmdWidthRatioBox, 8, "字比0.8"},
        {CmdAlignmentBox, 3, "字基右"},    {CmdTextAngleBox, 1, "字角 0°"},
        {CmdTextAngleBox, 5, "字角***"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boxItemForValue(*findAttributeBox(c.box), c.value).text, c.text);
    }
}

TEST(AttributeBoxes, ItemsRunTheAttributeCommands) {
    const AttributeBox& widths = *findAttributeBox(CmdLineWidthBox);
    ASSERT_NE(boxItemForText(widths, "線幅1.0mm"), nullptr);
    EXPECT_EQ(boxItemForText(widths, "線幅1.0mm")->command, CmdLineWidth1_0mm);
    // The starred item is found by its text like the others but has command 0, so it names no
    // command to run.
    EXPECT_EQ(boxItemForText(widths, "線幅***")->command, 0);
    // The lookup stays within the box it is given: this text belongs to the text height box.
    EXPECT_EQ(boxItemForText(widths, "字高***"), nullptr);
    for (const AttributeBox& box : attributeBoxes()) {
        EXPECT_TRUE(box.items.back().text.ends_with("***"));
        // The last item is left out because it is the starred one with command 0. A new box
        // therefore needs at least that item, and it has to stay at the end.
        for (const BoxItem& item : box.items.first(box.items.size() - 1)) {
            EXPECT_NE(findCommand(item.command), nullptr) << item.text;
        }
    }
}

} // namespace
} // namespace plandrax
