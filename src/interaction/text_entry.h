// The rules of the in-place text entry box opened when a text is placed, and the one box that
// may be open in the program.
#pragma once

#include "model/program_state.h"
#include "platform/cp932.h"
#include "platform/text_entry_box.h"

#include <functional>
#include <memory>
#include <string>

namespace plandrax {

// Stored texts hold at most this many bytes; the entry cuts there at its end.
inline constexpr size_t TextEntryMaxBytes = 100;
inline constexpr const char* TextTooLongMessage =
    "文字数は１００以内です。\n超過した文字を切り捨てました。";

// The open box, nullptr while none is open (Settings[SetTextEntryOpen] tells the same).
TextEntryBox* openTextEntry(const ProgramState& program);
void setOpenTextEntry(ProgramState& program, std::unique_ptr<TextEntryBox> box);
// Reads the open box's text and destroys the box; empty when none was open.
std::string takeTextEntry(ProgramState& program);

// A box holding a plain text, for scripts and tests.
class PlainTextEntry : public TextEntryBox {
public:
    explicit PlainTextEntry(const PixelRect& rect) : rect(rect) {}
    std::string text() const override { return cp932; }
    void moveTo(const PixelRect& to) override { rect = to; }
    // Keeps what CP932 holds, as typing does.
    void paste(const std::string& utf8) override;

    PixelRect rect;
    std::string cp932;
};

// What typing a UTF-8 text into the box keeps: the characters CP932 holds. When some were
// left out, `notice` names them in Japanese.
struct TypedText {
    Cp932Split split;
    std::string notice;
};
TypedText typeIntoEntry(std::string_view utf8);

} // namespace plandrax
