// The in-place text entry box: the one open box and the rules of what it keeps.
#include "interaction/text_entry.h"

#include "model/settings.h"

namespace plandrax {
TextEntryBox* openTextEntry(const ProgramState& program) {
    return program.textEntry.get();
}

void setOpenTextEntry(ProgramState& program, std::unique_ptr<TextEntryBox> box) {
    program.textEntry = std::move(box);
    program.Settings[SetTextEntryOpen] = program.textEntry ? 1 : 0;
}

std::string takeTextEntry(ProgramState& program) {
    std::string text = program.textEntry ? program.textEntry->text() : std::string();
    setOpenTextEntry(program, nullptr);
    return text;
}

void PlainTextEntry::paste(const std::string& utf8) {
    cp932 += typeIntoEntry(utf8).split.cp932;
}

TypedText typeIntoEntry(std::string_view utf8) {
    TypedText typed{splitForCp932(utf8), {}};
    if (!typed.split.leftOut.empty()) {
        typed.notice = "図面に保存できない文字を除きました：" + typed.split.leftOut;
    }
    return typed;
}

} // namespace plandrax
