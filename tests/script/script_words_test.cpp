// Tests of splitting script lines and quoting texts.
#include "script/script_words.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Checks the splitter against a table of lines and their expected words, then feeds it broken
// lines and the output of quoteText. A quoted text carries true as its second member, which keeps
// an empty quoted text apart from no word at all.
struct SplitCase {
    const char* line;
    std::vector<ScriptWord> words;
};

TEST(ScriptWordsTest, LinesSplitIntoWordsAndQuotedTexts) {
    const SplitCase cases[] = {
        {"", {}},
        {"   # only a comment", {}},
        {"click 10 20 shift", {{"click"}, {"10"}, {"20"}, {"shift"}}},
        {"\tmove  px 3 4\r", {{"move"}, {"px"}, {"3"}, {"4"}}},
        {"type \"a b # c\" # note", {{"type"}, {"a b # c", true}}},
        {"type \"\\\"x\\\"\\n\\t\\\\\\x41\"", {{"type"}, {"\"x\"\n\t\\A", true}}},
        {"file \"\"", {{"file"}, {"", true}}},
        {"command \"表示/全紙面\"", {{"command"}, {"表示/全紙面", true}}},
        {"key Z#ctrl", {{"key"}, {"Z"}}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(splitScriptLine(c.line), c.words) << c.line;
    }
}

TEST(ScriptWordsTest, BrokenTextsAreRefused) {
    // The four ways to break a text: no closing quote, an unknown escape, \x with one digit
    // instead of two, and a line that ends right after a backslash.
    for (const char* line : {"type \"open", "type \"a\\q\"", "type \"\\x4\"", "type \"end\\"}) {
        EXPECT_THROW(splitScriptLine(line), ScriptError) << line;
    }
}

TEST(ScriptWordsTest, QuotedTextsReadBackAsThemselves) {
    // The texts cover what quoting must escape: quotes, line breaks, tabs, backslashes and a
    // control byte, here followed by a letter.
    const std::vector<std::string> texts = {
        "", "plain", "a \"b\" c", "line\nnext\ttab\\", "\x01z", "全角 テキスト"};
    for (const std::string& text : texts) {
        const std::string quoted = quoteText(text);
        EXPECT_EQ(splitScriptLine(quoted), (std::vector<ScriptWord>{{text, true}})) << quoted;
    }
    EXPECT_EQ(quoteText("a\nb"), "\"a\\nb\"");
}

} // namespace
} // namespace plandrax
