// Appending DXF group-code and value lines quickly, with handles counted per file.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace plandrax {

// Writes straight into its text, which it grows ahead of the writing; take() gives the text.
class DxfOut {
public:
    void reserve(size_t bytes) { out_.resize(std::max(out_.size(), bytes)); }

    // The text written, once: the writer is empty afterwards.
    std::string take() {
        out_.resize(pos_);
        pos_ = 0;
        return std::move(out_);
    }

    // The next free handle of the file.
    uint32_t newHandle() { return nextHandle_++; }
    uint32_t handleSeed() const { return nextHandle_; }

    void text(int code, std::string_view value) {
        char* p = start(code, value.size());
        std::memcpy(p, value.data(), value.size());
        end(p + value.size());
    }
    void integer(int code, int64_t value) {
        char* p = start(code, 0);
        end(std::to_chars(p, p + NumberRoom, value).ptr);
    }
    void handle(int code, uint32_t value) {
        char* p = start(code, 0);
        char* stop = std::to_chars(p, p + NumberRoom, value, 16).ptr;
        for (char* c = p; c != stop; ++c) {
            *c = *c >= 'a' ? char(*c - 'a' + 'A') : *c;
        }
        end(stop);
    }
    // A real with `digits` digits after the point.
    void real(int code, double value, int digits = 6) {
        char* p = start(code, 0);
        end(std::to_chars(p, p + NumberRoom, value, std::chars_format::fixed, digits).ptr);
    }
    // A real given in tenths, written exactly with one decimal.
    void tenths(int code, int64_t value) {
        char* p = start(code, 0);
        if (value < 0) {
            *p++ = '-';
            value = -value;
        }
        p = std::to_chars(p, p + NumberRoom, value / 10).ptr;
        *p++ = '.';
        *p++ = char('0' + value % 10);
        end(p);
    }

private:
    // Room for a number of any of the forms above and its line end.
    static constexpr size_t NumberRoom = 400;

    // A group code's line, right-aligned in three columns as DXF writers put them; codes
    // 0..1071.
    struct CodeText {
        std::array<char, 8> text{};
        size_t size = 0;
    };
    static const CodeText& codeText(int code) {
        static const std::array<CodeText, 1072> table = [] {
            std::array<CodeText, 1072> t{};
            for (int c = 0; c < int(t.size()); ++c) {
                char* first = t[size_t(c)].text.data();
                char* p = first;
                for (int width = c < 10 ? 2 : c < 100 ? 1 : 0; width > 0; --width) {
                    *p++ = ' ';
                }
                p = std::to_chars(p, first + 7, c).ptr;
                *p++ = '\n';
                t[size_t(c)].size = size_t(p - first);
            }
            return t;
        }();
        return table[size_t(std::clamp(code, 0, 1071))];
    }

    // The code line written, with room behind it for a value of `valueBytes`.
    char* start(int code, size_t valueBytes) {
        const size_t need = pos_ + 8 + std::max(valueBytes, NumberRoom) + 1;
        if (need > out_.size()) {
            out_.resize(std::max(need, out_.size() * 2));
        }
        char* p = out_.data() + pos_;
        const CodeText& c = codeText(code);
        std::memcpy(p, c.text.data(), 8);
        return p + c.size;
    }
    void end(char* p) {
        *p++ = '\n';
        pos_ = size_t(p - out_.data());
    }

    std::string out_;
    size_t pos_ = 0;
    uint32_t nextHandle_ = 0x20;
};

} // namespace plandrax
