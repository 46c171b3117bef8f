// Tests of the CP932 conversions and character-safe cutting.
#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

TEST(Cp932, RoundTrip) {
    const std::string utf8 = "平面図 ＭＳ ゴシック ～ ①";
    const std::string cp932 = utf8ToCp932(utf8);
    // Each of the first three characters takes two bytes, so six bytes hold them whole. The last
    // trail byte, 0x7d, is also ASCII "}", so a byte's value alone does not tell a character's
    // start.
    EXPECT_EQ(cp932.substr(0, 6), "\x95\xbd\x96\xca\x90\x7d");
    EXPECT_EQ(cp932ToUtf8(cp932), utf8);
}

TEST(Cp932, UnconvertibleAndInvalidInput) {
    EXPECT_EQ(utf8ToCp932("a😀b"), "a?b");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape.
    EXPECT_EQ(utf8ToCp932("a\xff"
                          "b"),
              "a?b");
    // A lead byte with no trail byte becomes U+FFFD, while the opposite direction substitutes "?".
    EXPECT_EQ(cp932ToUtf8("a\x82"), "a\xEF\xBF\xBD");
    EXPECT_EQ(cp932ToUtf8("ascii"), "ascii");
}

// One decoder over many texts, the invalid ones among them, converts each as cp932ToUtf8 does.
TEST(Cp932, DecoderConvertsEveryTextAsAlone) {
    const std::string texts[] = {"ascii",
                                 "\x95\xbd\x96\xca\x90\x7d",
                                 "a\x82",
                                 "\xb1\xb2 \x81\x60",
                                 "\x82\xa0\xff\x82\xa2",
                                 "",
                                 "\x82",
                                 "\x90\x7d No.7"};
    Cp932Decoder decoder;
    // The lone \x82 comes just before \x90\x7d, so a lead byte held over from one text would
    // corrupt the next. The second round decodes the valid texts again after the invalid ones.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& text : texts) {
            EXPECT_EQ(decoder.toUtf8(text), cp932ToUtf8(text)) << text;
        }
    }
}

TEST(Cp932, ConvertFromOtherCodePages) {
    std::string out;
    // CP932 has no é, yet the call succeeds and writes "?"; only the unknown code page name makes
    // it return false.
    ASSERT_TRUE(convertToCp932("caf\xe9", "CP1252", out));
    EXPECT_EQ(out, "caf?");
    EXPECT_FALSE(convertToCp932("x", "NO-SUCH-CODE", out));
}

TEST(Cp932, CutNeverSplitsADoubleByteCharacter) {
    const std::string s = "a\x82\xa0"
                          "b\x82\xa1"; // aあbい
    // The characters start at bytes 0, 1, 3 and 4 of six. A max of 2 would fall inside あ and goes
    // back to 1, 5 goes back to 4, and 10 stops at the full length.
    struct Case {
        size_t max, expected;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 4}, {5, 4}, {6, 6}, {10, 6}};
    for (auto c : cases) {
        EXPECT_EQ(cp932CutLength(s, c.max), c.expected) << c.max;
    }
    // A trail byte in the lead byte range is not mistaken for a lead byte.
    EXPECT_EQ(cp932Cut("\x82\x82\x82\x82", 3), "\x82\x82");
}

} // namespace
} // namespace plandrax

namespace plandrax {
namespace {

TEST(SplitForCp932, KeepsWhatCp932HoldsAndNamesTheRest) {
    const struct {
        const char* typed;
        const char* kept;
        const char* leftOut;
    } cases[] = {
        {"平面図 1/50", "平面図 1/50", ""},
        {"A😀B", "AB", "😀"},
        {"𠮷野家", "野家", "𠮷"},
        {"①髙?", "①髙?", ""},
        {"한글a", "a", "한글"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const Cp932Split split = splitForCp932(c.typed);
        EXPECT_EQ(split.kept, c.kept) << c.typed;
        EXPECT_EQ(split.leftOut, c.leftOut) << c.typed;
        // For "A😀B" this is "AB", not the "A?B" that converting the typed text would give; a "?"
        // in the result is one that was typed.
        EXPECT_EQ(split.cp932, utf8ToCp932(c.kept)) << c.typed;
        EXPECT_EQ(cp932ToUtf8(split.cp932), c.kept) << c.typed;
    }
}

} // namespace
} // namespace plandrax
