// Tests of the DXF header values the reader collects before the entities.
#include "files/dxf_header.h"
#include "files/dxf_pairs.h"
#include "model/figure_codec.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

// Each header test runs a short DXF text through headerOf, which splits it into code and value
// pairs and hands them in order to a fresh DxfHeader, then checks the collected values and the
// native or foreign verdict. The number parser and the binary signature check are tested directly,
// without a header.
DxfHeader headerOf(std::string_view text) {
    DxfHeader header;
    // Latches at the first false from take: the && then skips take for the remaining pairs,
    // although the walk over the text goes on.
    bool reading = true;
    forEachDxfPair(text,
                   [&](const DxfPair& p) { reading = reading && header.take(p.code, p.value); });
    return header;
}

TEST(DxfHeader, CollectsLimitsVersionAndCodePage) {
    const DxfHeader h = headerOf("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n"
                                 "  9\n$DWGCODEPAGE\n  3\nANSI_1252\n  9\n$LIMMAX\n 10\n420.0\n"
                                 " 20\n297.0\n  9\n$LTSCALE\n 40\n2.5\n  0\nENDSEC\n");
    EXPECT_EQ(h.acadVersion, "AC1015");
    EXPECT_EQ(h.codePage, "ANSI_1252");
    EXPECT_EQ(h.limits.limmaxX, 420);
    EXPECT_EQ(h.limits.limmaxY, 297);
    EXPECT_EQ(h.limits.ltscale, 2); // the leading integer
    EXPECT_TRUE(h.isForeign());
}

TEST(DxfHeader, NativeStartIsNotForeign) {
    const DxfHeader h = headerOf("0\nSECTION\n  2\nENTITIES\n");
    EXPECT_TRUE(h.hasNativeLimits());
    EXPECT_FALSE(h.isForeign());
}

TEST(DxfHeader, NativeLimitsInAHeaderStillMakeAForeignFile) {
    // Our own export holds a HEADER and a TABLES section but neither limit: no fit, yet the
    // entities are read as a DXF file's.
    const DxfHeader h = headerOf("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n"
                                 "  9\n$DWGCODEPAGE\n  3\nANSI_932\n  0\nENDSEC\n"
                                 "  0\nSECTION\n  2\nENTITIES\n");
    EXPECT_TRUE(h.hasNativeLimits());
    EXPECT_TRUE(h.isForeign());
}

TEST(DxfHeader, LimitsAreLeadingIntegers) {
    // Out-of-range values saturate: 4294967296 is 2^32, which would wrap to 0 in 32 bits, yet
    // INT32_MAX is expected. Leading zeros don't count towards overflow, and -2147483648 just
    // fits.
    const std::pair<std::string_view, int32_t> cases[] = {
        {"42", 42},
        {"  -7.9", -7},
        {"+3x", 3},
        {"abc", 0},
        {"", 0},
        {"0.5", 0},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
        {"000000000000042", 42},
        {"4294967296", INT32_MAX},
        {"-2147483648", INT32_MIN},
    };
    for (auto [text, expected] : cases) {
        EXPECT_EQ(leadingInteger(text), expected) << text;
    }
}

TEST(DxfHeader, BinarySignature) {
    // The explicit length of 22 keeps the closing NUL in the view; built from the bare literal, it
    // would end after 21 bytes.
    EXPECT_TRUE(isBinaryDxf(std::string_view("AutoCAD Binary DXF\r\n\x1a\0", 22)));
    EXPECT_FALSE(isBinaryDxf("  0\nSECTION\n"));
}

} // namespace
} // namespace plandrax
