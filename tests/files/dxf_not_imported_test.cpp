// Tests of naming the entities of a DXF file that did not become figures.
#include "files/dxf_not_imported.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

TEST(DxfNotImported, OneMessageNamesEveryTypeInNameOrder) {
    struct Case {
        std::vector<std::pair<std::string, int32_t>> counted;
        std::string message;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"MTEXT", 1}, {"INSERT", 5}, {"INSERT", 1}},
         "読み込めなかった図形: INSERT 6 個, MTEXT 1 個"},
        {{{"HATCH", 2}}, "読み込めなかった図形: HATCH 2 個"},
        // Names from the file are shown as plain ASCII and cut short.
        {{{"BAD\"NAME\\\xff", 1}}, "読み込めなかった図形: BAD?NAME?? 1 個"},
        {{{std::string(40, 'X'), 1}}, "読み込めなかった図形: " + std::string(32, 'X') + " 1 個"},
    };
    for (const Case& c : cases) {
        DxfNotImported notImported;
        for (const auto& [type, n] : c.counted) {
            countNotImported(notImported, type, n);
        }
        EXPECT_EQ(notImportedMessage(notImported), c.message);
    }
}

} // namespace
} // namespace plandrax
