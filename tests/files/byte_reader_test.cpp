// The two-byte numbers of transfer and part files, and what a read short of bytes leaves.
#include "files/byte_reader.h"

#include <gtest/gtest.h>

namespace plandrax {
namespace {

TEST(ByteReaderTest, NumbersAreHeldToTwoBytesAndReadBackHighByteFirst) {
    std::string bytes;
    for (const int64_t v : {-5, 0, 258, 65535, 70000}) {
        appendUint16Be(bytes, v);
    }
    EXPECT_EQ(bytes.substr(4, 2), "\x01\x02");
    ByteReader in(bytes);
    for (const uint32_t v : {0u, 0u, 258u, 65535u, 65535u}) {
        EXPECT_EQ(in.number(), v);
    }
    EXPECT_EQ(in.number(), std::nullopt);
}

// A read short of bytes gives nothing, and nothing after it: the bytes it left are not read as
// a line.
TEST(ByteReaderTest, AReadShortOfBytesLeavesTheReaderAtTheEnd) {
    ByteReader number("c");
    EXPECT_EQ(number.number(), std::nullopt);
    EXPECT_EQ(number.line(10), "");
    ByteReader take("cd");
    EXPECT_EQ(take.take(3), std::nullopt);
    EXPECT_EQ(take.line(10), "");
}

TEST(ByteReaderTest, TakeGivesExactlyTheBytesAndALineStopsAtItsLimit) {
    ByteReader in("abcdef\ng");
    EXPECT_EQ(in.take(2), "ab");
    EXPECT_EQ(in.line(3), "cde");
    EXPECT_EQ(in.line(10), "f");
    EXPECT_EQ(in.line(10), "g");
    EXPECT_EQ(in.take(0), "");
}

} // namespace
} // namespace plandrax
