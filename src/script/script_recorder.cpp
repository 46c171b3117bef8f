// Recording a drawing window's actions as a script.
#include "script/script_recorder.h"

#include "script/script_session.h"
#include "script/script_words.h"
#include "script/scroll_words.h"

namespace plandrax {
namespace {

// Turns user actions into script lines, held in order in lines_. The constructor writes the
// starting size and place; later actions are formatted as statements and passed to begin, which
// puts a wait before them when time has passed. current_ is the index of the running statement,
// and answered inserts there, so an action must be recorded before the answers its dialogs take.
std::string pixelText(Point p) {
    return "px " + std::to_string(p.x) + " " + std::to_string(p.y);
}

// Alt is written for key statements alone, since the pointer and wheel statements accept only
// shift and ctrl.
std::string modifierText(Modifiers held, bool alt = false) {
    return std::string(held.shift ? " shift" : "") + (held.ctrl ? " ctrl" : "") +
           (alt && held.alt ? " alt" : "");
}

} // namespace

std::string pointerWord(PointerAction action) {
    switch (action) {
    case PointerAction::Press:
        return "press";
    case PointerAction::Move:
        return "move";
    case PointerAction::Release:
        return "release";
    case PointerAction::Click:
        return "click";
    case PointerAction::DoubleClick:
        return "dblclick";
    case PointerAction::RightClick:
        break;
    }
    return "rclick";
}

ScriptRecorder::ScriptRecorder(Extent client, const ViewPlace& place, Extent sheet, uint32_t now)
    : last_(now) {
    lines_.push_back("# Recorded by Plandrax.");
    lines_.push_back("window " + std::to_string(client.width) + " " +
                     std::to_string(client.height));
    // The replay fits the sheet as the window did when it appeared; a place that differs is
    // set on top of it.
    if (place != fitWholeSheet(sheet, client)) {
        lines_.push_back("zoom " + std::to_string(place.zoom));
        lines_.push_back("origin " + std::to_string(place.originX) + " " +
                         std::to_string(place.originY));
    }
    // No statement is running yet, so an answer arriving now would go at the end.
    current_ = lines_.size();
}

void ScriptRecorder::begin(const std::string& statement, uint32_t now) {
    // With last_ at 100, an action at 130 writes "wait 30"; one at the same tick writes no wait.
    if (now > last_) {
        lines_.push_back("wait " + std::to_string(now - last_));
        last_ = now;
    }
    // Taken after the wait is added, so answers land between the wait and the statement.
    current_ = lines_.size();
    lines_.push_back(statement);
}

void ScriptRecorder::pointer(PointerAction action, Point pixel, Modifiers held, uint32_t now) {
    begin(pointerWord(action) + " " + pixelText(pixel) + modifierText(held), now);
}

void ScriptRecorder::wheel(int32_t delta, Point pixel, Modifiers held, uint32_t now) {
    begin("wheel " + std::to_string(delta) + " " + pixelText(pixel) + modifierText(held), now);
}

void ScriptRecorder::key(int32_t key, Modifiers held, uint32_t now) {
    // A key without a script name is dropped and last_ stays as it was, so the time before it goes
    // into the next wait.
    if (const auto name = nameOfKey(key)) {
        begin("key " + std::string(*name) + modifierText(held, true), now);
    }
}

void ScriptRecorder::modifierChanged(int32_t modifierKey, bool ModifierSources::*source, bool on,
                                     uint32_t now) {
    ModifierSources& sources = modifierKey == VkShift ? shift_ : ctrl_;
    const bool was = sources.held();
    sources.*source = on;
    // Only a change of the combined state is written. Key down gives "hold shift", lock on and key
    // up give nothing, and lock off gives "free shift".
    if (sources.held() != was) {
        begin(std::string(on ? "hold " : "free ") + (modifierKey == VkShift ? "shift" : "ctrl"),
              now);
    }
}

void ScriptRecorder::hold(int32_t modifierKey, bool down, uint32_t now) {
    modifierChanged(modifierKey, &ModifierSources::key, down, now);
}

void ScriptRecorder::lock(int32_t modifierKey, bool on, uint32_t now) {
    modifierChanged(modifierKey, &ModifierSources::lock, on, now);
}

void ScriptRecorder::scroll(bool horizontal, ScrollCode code, int32_t track, uint32_t now) {
    std::string statement = std::string("scroll ") + (horizontal ? "horizontal " : "vertical ") +
                            std::string(scrollCodeWord(code));
    if (code == ScrollCode::ThumbTrack) {
        statement += ' ';
        statement += std::to_string(track);
    }
    begin(statement, now);
}

void ScriptRecorder::type(const std::string& text, uint32_t now) {
    begin("type " + quoteText(text), now);
}

void ScriptRecorder::command(int command, uint32_t now) {
    begin(std::string(chooseNext_ ? "choose " : "command ") + std::to_string(command), now);
    // Spent by one command; other statements in between leave the flag set. The word matters on
    // replay, where every statement but choose closes the open menu first.
    chooseNext_ = false;
}

void ScriptRecorder::resized(Extent client, uint32_t now) {
    begin("window " + std::to_string(client.width) + " " + std::to_string(client.height), now);
}

void ScriptRecorder::answered(const std::string& statement) {
    lines_.insert(lines_.begin() + std::ptrdiff_t(current_), statement);
    // Follows the statement, which the insertion moved down by one. A second answer then lands
    // after the first, in the order the dialogs took them.
    ++current_;
}

std::string ScriptRecorder::text() const {
    std::string script;
    for (const std::string& line : lines_) {
        script += line + "\n";
    }
    return script;
}

} // namespace plandrax
