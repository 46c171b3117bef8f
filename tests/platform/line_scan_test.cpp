// Tests of the line end searches against a plain scan, at every offset of lines that cross the
// eight-byte steps.
#include "platform/line_scan.h"

#include <gtest/gtest.h>
#include <string>

namespace plandrax {
namespace {

const char* plainSearch(const char* p, const char* end, bool stopAtCr) {
    while (p < end && *p != '\n' && !(stopAtCr && *p == '\r')) {
        ++p;
    }
    return p;
}

TEST(LineScan, FindsTheFirstLineEndFromEveryOffset) {
    const std::string texts[] = {
        "",
        "abc",
        "  0\nLINE\n 10\n1234.5678\n",
        "0123456789abcdef\n",
        "0123456\r\n89abcdef0123\r\nx",
        "\n\n\r\r",
        "\x8a\x8d\xff\x80\x0a\x01\x0d\x7f\x0b\x0c\x09\x0e",
        std::string("a\0b\0\0\0\0\0\0\0c\n", 12),
        "no line end in these twenty-nine bytes",
    };
    for (const std::string& text : texts) {
        const char* begin = text.data();
        const char* end = begin + text.size();
        for (const char* p = begin; p <= end; ++p) {
            EXPECT_EQ(findLineFeed(p, end), plainSearch(p, end, false))
                << text << " at " << (p - begin);
            EXPECT_EQ(findLineBreak(p, end), plainSearch(p, end, true))
                << text << " at " << (p - begin);
        }
    }
}

} // namespace
} // namespace plandrax
