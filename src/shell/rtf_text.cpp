// Reading the text out of an RTF document.
#include "shell/rtf_text.h"

#include "platform/cp932.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace plandrax {
namespace {

// Destinations whose contents are not text of the document.
constexpr std::string_view SkippedDestinations[] = {
    "fonttbl",   "colortbl",     "stylesheet",        "info",    "pict",      "header",
    "footer",    "listtable",    "listoverridetable", "rsidtbl", "generator", "themedata",
    "datastore", "latentstyles",
};

bool isSkipped(std::string_view word) {
    for (std::string_view skipped : SkippedDestinations) {
        if (word == skipped) {
            return true;
        }
    }
    return false;
}

// Splits the code into six-bit groups from the low end, with the lead byte telling the length.
// 0x3042 takes the last branch and gives E3 81 82.
void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

// What a brace group can change. The state is copied at an opening brace and dropped at the
// closing one, so a change inside a group ends with it.
struct GroupState {
    bool skipped = false;
    int unicodeSkip = 1; // characters after "\uN" that stand for readers without Unicode
};

// Walks the document once, from front to back. Plain characters and "\'hh" bytes gather in bytes_
// in code page 932, while out_ holds finished UTF-8. The bytes are converted in runs, because the
// two halves of a double-byte character can come from separate "\'hh" codes. Whatever writes to
// out_ directly must call flushBytes first, or the text would come out in the wrong order.
class RtfReader {
public:
    explicit RtfReader(std::string_view rtf) : rtf_(rtf) {}

    std::string read() {
        while (pos_ < rtf_.size()) {
            step();
        }
        // Text after the last line break or Unicode character is still waiting in bytes_.
        flushBytes();
        return out_;
    }

private:
    GroupState& group() { return groups_.back(); }

    void step() {
        const char c = rtf_[pos_++];
        if (c == '{') {
            // The new group starts with a copy, so a group inside a skipped one is skipped as
            // well.
            groups_.push_back(group());
        } else if (c == '}') {
            // The first state is kept even when there are too many closing braces, as group()
            // needs one to return.
            if (groups_.size() > 1) {
                groups_.pop_back();
            }
        } else if (c == '\\') {
            // Raw line ends in the file are not text; line breaks come from control words or from
            // a backslash before the line end.
            controlSymbol();
        } else if (c != '\r' && c != '\n') {
            text(c);
        }
    }

    void controlSymbol() {
        if (pos_ >= rtf_.size()) {
            return;
        }
        const char c = rtf_[pos_];
        if (c == '\'') {
            hexByte();
        } else if (c == '*') {
            ++pos_;
            // Everything up to the end of this group is left out, whatever destination word
            // follows.
            group().skipped = true;
        } else if (c == '~') {
            ++pos_;
            text(' ');
        } else if (isLetter(c)) {
            controlWord();
        } else {
            ++pos_;
            if (c == '\\' || c == '{' || c == '}') {
                text(c);
            } else if (c == '\n' || c == '\r') {
                lineBreak();
            }
        }
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    // Reads letters, an optional number and one optional space. In "\par Text" the space belongs
    // to the word and does not reach the text. Words not handled below are dropped with their
    // number.
    void controlWord() {
        const size_t start = pos_;
        while (pos_ < rtf_.size() && isLetter(rtf_[pos_])) {
            ++pos_;
        }
        const std::string_view word = rtf_.substr(start, pos_ - start);
        int value = 0;
        const bool hasValue = parameter(value);
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ') {
            ++pos_; // the space ends the control word
        }
        if (isSkipped(word)) {
            group().skipped = true;
        } else if (word == "par" || word == "line") {
            lineBreak();
        } else if (word == "tab") {
            text('\t');
        } else if (word == "uc" && hasValue) {
            // Holds until the group closes, when the outer count is back in force.
            group().unicodeSkip = value;
        } else if (word == "u" && hasValue) {
            unicode(value);
        }
    }

    // Reads a number with an optional minus sign. Without digits nothing is consumed and the
    // result is false; a number too large for an int is consumed but also gives false.
    bool parameter(int& value) {
        const char* first = rtf_.data() + pos_;
        const auto [end, ec] = std::from_chars(first, rtf_.data() + rtf_.size(), value);
        pos_ += size_t(end - first);
        return ec == std::errc();
    }

    void hexByte() {
        ++pos_; // the quote
        unsigned value = 0;
        const char* first = rtf_.data() + pos_;
        // At most two digits are read, so "\'41B" gives the byte 41 and leaves the B as text.
        const char* last = rtf_.data() + std::min(rtf_.size(), pos_ + 2);
        const auto [end, ec] = std::from_chars(first, last, value, 16);
        pos_ += size_t(end - first);
        // A code with fewer than two digits adds nothing.
        if (ec == std::errc() && end == first + 2 && !group().skipped) {
            bytes_.push_back(char(value));
        }
    }

    void unicode(int value) {
        if (!group().skipped) {
            flushBytes();
            // RTF writes codes above 32767 as negative 16-bit numbers: -223 becomes 65313, which
            // is U+FF21.
            appendUtf8(out_, uint32_t(value < 0 ? value + 65536 : value));
        }
        skipFallback(group().unicodeSkip);
    }

    // Skips the characters that stand in for a "\uN" character: plain characters, "\'hh"
    // bytes or control symbols each count as one.
    void skipFallback(int count) {
        for (; count > 0 && pos_ < rtf_.size(); --count) {
            // A brace ends the skipping early and is left for step(), which keeps the nesting of
            // groups right.
            if (rtf_[pos_] == '{' || rtf_[pos_] == '}') {
                return;
            }
            if (rtf_[pos_] == '\\' && pos_ + 1 < rtf_.size() && rtf_[pos_ + 1] == '\'') {
                // A "\'hh" code is four characters long; the minimum keeps the position inside a
                // document that is cut off.
                pos_ += std::min(rtf_.size() - pos_, size_t(4));
            } else {
                ++pos_;
            }
        }
    }

    void text(char c) {
        if (!group().skipped) {
            bytes_.push_back(c);
        }
    }

    void lineBreak() {
        if (!group().skipped) {
            flushBytes();
            out_.push_back('\n');
        }
    }

    // The bytes of the document's own code page since the last Unicode character.
    void flushBytes() {
        if (!bytes_.empty()) {
            out_ += cp932ToUtf8(bytes_);
            bytes_.clear();
        }
    }

    std::string_view rtf_;
    size_t pos_ = 0;
    std::vector<GroupState> groups_{GroupState{}};
    std::string bytes_;
    std::string out_;
};

} // namespace

std::string rtfToText(std::string_view rtf) {
    return RtfReader(rtf).read();
}

} // namespace plandrax
