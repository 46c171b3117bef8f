// Tests of reading the text out of RTF documents.
#include "shell/rtf_text.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

TEST(RtfText, TextCharactersAndTables) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({\rtf1\ansi Hello\par world})", "Hello\nworld"},
        {R"({\rtf1{\fonttbl{\f0 MS Gothic;}}{\colortbl;\red0\green0\blue0;}Text})", "Text"},
        {R"({\rtf1{\info{\title Secret}}{\*\generator X;}Shown})", "Shown"},
        {R"({\rtf1\uc1\u12354?\u-239?})", "あ１"},          // negative means above 32767
        {R"({\rtf1\uc2\u12354\'82\'a0 x})", "あ x"},        // two stand-in bytes skipped
        {R"({\rtf1\ansicpg932 \'82\'a0\'82\'a2})", "あい"}, // code page 932 bytes
        {R"({\rtf1 a\tab b\line c\~d})", "a\tb\nc d"},
        {R"({\rtf1 \\ \{ \}})", "\\ { }"},
        {R"({\rtf1\b bold\b0  plain \fs32 big})", "bold plain big"},
        {"{\\rtf1 one\r\ntwo}", "onetwo"}, // line ends in the source are no text
        {R"({\rtf1 cut \'8)", "cut "},     // a cut document reads safely
        {R"(}}{\rtf1 x)", "x"},
    };
    for (const auto& [rtf, text] : cases) {
        EXPECT_EQ(rtfToText(rtf), text) << rtf;
    }
}

} // namespace
} // namespace plandrax
