// The timers a drawing view runs, by id.
#pragma once

namespace plandrax {

enum ViewTimer : int {
    // Shows a grabbed selection on the overlay 10 ms after the press.
    TimerFirstDragDraw = 1,
    // One repaint 100 ms after undo and redo.
    TimerRepaint = 2,
    // The commit of an ended text entry, 100 ms after Enter or Esc in the box.
    TimerTextEntryEnd = 4,
    // The start-up fit, 200 ms after the view is first shown.
    TimerStartFit = 8,
    // The autosave's tick, every second from the first showing of the view.
    TimerAutosave = 10,
    // Started by a paint whose background image could not be drawn.
    TimerBackgroundFailed = 13,
    // Started by every paint, every 500 ms: closes a drawing whose caption went empty, and
    // scrolls the view while a held button's pointer is near its edge.
    TimerHousekeeping = 99,
};

// Every timer a view may run, for the stop at its end.
inline constexpr ViewTimer ViewTimers[] = {
    TimerFirstDragDraw, TimerRepaint,          TimerTextEntryEnd, TimerStartFit,
    TimerAutosave,      TimerBackgroundFailed, TimerHousekeeping,
};

} // namespace plandrax
