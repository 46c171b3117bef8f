// A compact list of map cells in the order a trace visited them.
#pragma once

#include "platform/point.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plandrax {

// Cells (x and y from 0 to 65535) in order, each in four bits when it is one of the eight
// neighbours of the cell before it, as along a traced outline, else in 36 bits. A position
// in the list is a count of four-bit codes; reading starts only at a position taken with
// mark(), after which the next cell is stored whole.
class CellTrail {
public:
    // Where the next cell goes; reading can start here.
    size_t mark() {
        last_ = away;
        return codes_;
    }
    void push(Point cell) {
        const auto sx = uint32_t(cell.x - last_.x + 1);
        const auto sy = uint32_t(cell.y - last_.y + 1);
        last_ = cell;
        const uint8_t code = sx < 3 && sy < 3 ? stepCode[sy * 3 + sx] : wholeCell;
        if (code != wholeCell) {
            pushCodes(code, 1);
        } else {
            pushCodes(wholeCell | (uint64_t(cell.x) & 0xFFFF) << 4 |
                          (uint64_t(cell.y) & 0xFFFF) << 20,
                      9);
        }
    }
    // Calls visit(cell) for every cell from position `from`, which mark() gave, to the end.
    template <typename Visit> void forEachFrom(size_t from, Visit visit) const {
        Reader codes{*this, from};
        Point cell;
        while (codes.at < codes_) {
            const uint32_t code = codes.take();
            if (code == wholeCell) {
                const uint32_t x = codes.take(4);
                cell = {int32_t(x), int32_t(codes.take(4))};
            } else {
                cell.x += steps[code].x;
                cell.y += steps[code].y;
            }
            visit(cell);
        }
    }
    // Drops every cell from position `from` (which mark() gave) on.
    void truncate(size_t from) {
        if (from / wordCodes < words_.size()) {
            word_ = words_[from / wordCodes];
            words_.resize(from / wordCodes);
        }
        const size_t kept = from % wordCodes;
        word_ = kept == 0 ? 0 : word_ & ((uint64_t(1) << (4 * kept)) - 1);
        codes_ = from;
        last_ = away;
    }
    void clear() { truncate(0); }

private:
    static constexpr size_t wordCodes = 16;
    static constexpr uint8_t wholeCell = 8;
    // The code of each step (dx, dy) by (dy + 1) * 3 + dx + 1; staying is no step.
    static constexpr std::array<uint8_t, 9> stepCode{0, 1, 2, 3, wholeCell, 4, 5, 6, 7};
    static constexpr std::array<Point, 8> steps{
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    // The last cell after a mark: no cell of the range is a neighbour of it.
    static constexpr Point away{-2, -2};

    std::vector<uint64_t> words_; // full words of 16 codes, the earliest in the low bits
    uint64_t word_ = 0;           // the codes after them
    size_t codes_ = 0;
    Point last_ = away;

    // Appends `count` (at most 16) codes, the earliest in the low bits of `codes`.
    void pushCodes(uint64_t codes, size_t count) {
        const size_t at = codes_ % wordCodes;
        word_ |= codes << (4 * at);
        if (at + count >= wordCodes) {
            words_.push_back(word_);
            word_ = at == 0 ? 0 : codes >> (4 * (wordCodes - at));
        }
        codes_ += count;
    }
    uint64_t wordAt(size_t i) const { return i < words_.size() ? words_[i] : word_; }

    // Reads the codes in order from a position.
    struct Reader {
        const CellTrail& trail;
        size_t at;
        uint64_t word = at % wordCodes == 0
                            ? 0
                            : trail.wordAt(at / wordCodes) >> (4 * (at % wordCodes));

        uint32_t take() {
            if (at % wordCodes == 0) {
                word = trail.wordAt(at / wordCodes);
            }
            const auto code = uint32_t(word & 0xF);
            word >>= 4;
            ++at;
            return code;
        }
        // `count` codes as one number, the earliest in the low bits.
        uint32_t take(int count) {
            uint32_t value = 0;
            for (int i = 0; i < count; ++i) {
                value |= take() << (4 * i);
            }
            return value;
        }
    };
};

} // namespace plandrax
