// Records what the user does in a drawing window as a script that replays it: the view's size
// (and its place when the start fit would not give it) first, then every pointer, wheel, key,
// command and dialog answer in client pixels, with the time between them.
#pragma once

#include "display/view_geometry.h"
#include "interaction/view_keys.h"
#include "platform/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plandrax {

enum class PointerAction;

class ScriptRecorder {
public:
    // A recording of a view of `client` pixels showing `place` of a sheet of `sheet` units,
    // started at tick `now`.
    ScriptRecorder(Extent client, const ViewPlace& place, Extent sheet, uint32_t now);

    // The user's actions at tick `now`. Each begins a statement; the answers its dialogs take
    // are written before it, as the script must queue them.
    void pointer(PointerAction action, Point pixel, Modifiers held, uint32_t now);
    void wheel(int32_t delta, Point pixel, Modifiers held, uint32_t now);
    void key(int32_t key, Modifiers held, uint32_t now);
    // A Shift or Ctrl key goes down or up, or the guide window's lock of it goes on or off; the
    // script holds the modifier while either does.
    void hold(int32_t modifierKey, bool down, uint32_t now);
    void lock(int32_t modifierKey, bool on, uint32_t now);
    // A scroll bar's action; `track` is the thumb's position for ScrollCode::ThumbTrack.
    void scroll(bool horizontal, ScrollCode code, int32_t track, uint32_t now);
    void type(const std::string& text, uint32_t now);
    void command(int command, uint32_t now);
    // The next command is the item chosen from the context menu just opened.
    void chooseNext() { chooseNext_ = true; }
    void resized(Extent client, uint32_t now);
    // An answer statement ("answer yes", "file \"a.plc\"", "input \"12\"") for a dialog of the
    // statement running now.
    void answered(const std::string& statement);

    // The script so far, one statement a line.
    std::string text() const;

private:
    // What holds a modifier down: its key, the guide window's lock, or both.
    struct ModifierSources {
        bool key = false;
        bool lock = false;
        bool held() const { return key || lock; }
    };

    void begin(const std::string& statement, uint32_t now);
    // The modifier's key or lock changed: a statement when the two together change.
    void modifierChanged(int32_t modifierKey, bool ModifierSources::*source, bool on, uint32_t now);

    ModifierSources shift_;
    ModifierSources ctrl_;

    std::vector<std::string> lines_;
    size_t current_ = 0; // where the answers of the running statement go
    uint32_t last_ = 0;
    bool chooseNext_ = false;
};

// The script words of a pointer action.
std::string pointerWord(PointerAction action);

} // namespace plandrax
