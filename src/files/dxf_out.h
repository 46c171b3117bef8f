// Appending DXF group-code and value lines quickly, with handles counted per file.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace plandrax {

class DxfOut {
public:
    explicit DxfOut(std::string& out) : out_(out) {}

    // The next free handle of the file.
    uint32_t newHandle() { return nextHandle_++; }
    uint32_t handleSeed() const { return nextHandle_; }

    void text(int code, std::string_view value) {
        codeLine(code);
        out_.append(value).push_back('\n');
    }
    void integer(int code, int64_t value) {
        codeLine(code);
        number(value);
        out_.push_back('\n');
    }
    void handle(int code, uint32_t value) {
        codeLine(code);
        char buffer[16];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
        for (char* c = buffer; c != end; ++c) {
            out_.push_back(*c >= 'a' ? char(*c - 'a' + 'A') : *c);
        }
        out_.push_back('\n');
    }
    // A real with `digits` digits after the point.
    void real(int code, double value, int digits = 6) {
        codeLine(code);
        char buffer[64];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits)
                .ptr;
        out_.append(buffer, end).push_back('\n');
    }
    // A real in its shortest form that reads back as the same double.
    void exactReal(int code, double value) {
        codeLine(code);
        char buffer[64];
        out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr)
            .push_back('\n');
    }
    // A real given in tenths, written exactly with one decimal.
    void tenths(int code, int64_t value) {
        codeLine(code);
        if (value < 0) {
            out_.push_back('-');
            value = -value;
        }
        number(value / 10);
        out_.push_back('.');
        out_.push_back(char('0' + value % 10));
        out_.push_back('\n');
    }

private:
    std::string& out_;
    uint32_t nextHandle_ = 0x20;

    void number(int64_t value) {
        char buffer[24];
        out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    }
    void codeLine(int code) {
        if (code < 10) {
            out_.append("  ");
        } else if (code < 100) {
            out_.push_back(' ');
        }
        number(code);
        out_.push_back('\n');
    }
};

} // namespace plandrax
