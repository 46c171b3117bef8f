// Placing new figures: a figure of standard size at the placement walk's next point (or at the
// key point), stored at once and left selected; a text with the entry box over it.
#pragma once

#include "display/plandrax_view.h"
#include "display/view_geometry.h"
#include "interaction/text_entry.h"
#include "res/command_ids.h"

#include <string>
#include <string_view>

namespace plandrax {

// The status bar's function key legend, shown after a placement and a rubber-band selection.
inline constexpr const char* FunctionKeyLegend =
    "[F1:]　[F2:ﾜﾝﾀｲﾑﾍｿ]　[F3:文字検索]　[F4:ｺﾏﾝﾄﾞ再]　[F5:回転]　[F6:回転(文字を除く)]　"
    "[F7:切り抜き]　[F8:直結]　[F9:図形選択一覧]　[F10:重複チェック]　[F11:雲形定規]　[F12:]";

inline constexpr const char* TextPlacedGuide =
    "文字を置きました。\nヘソにマウスを合わせドラッグで\n移動させます。";

// The placing commands, by command number.
enum PlacingCommand : int {
    PlaceLineRight = CmdPlaceLineRight,
    PlaceLineLeft = CmdPlaceLineLeft,
    PlaceLineUp = CmdPlaceLineUp,
    PlaceLineDown = CmdPlaceLineDown,
    PlaceBox = CmdPlaceBox,
    PlaceCircle = CmdPlaceCircle,
    PlaceArc = CmdPlaceArc,
    PlaceText = CmdPlaceText,
    PlaceDimension = CmdPlaceDimension,
    PlaceWave = CmdPlaceWave,
};

inline constexpr int PlacingCommands[] = {
    PlaceLineRight, PlaceLineLeft, PlaceLineUp, PlaceLineDown,  PlaceBox,
    PlaceCircle,    PlaceArc,      PlaceText,   PlaceDimension, PlaceWave,
};

// Runs a placing command in a client of `client` pixels. A text opens its entry box through
// `openEntry`. Returns the status bar text.
std::string placeFigure(CPlandraxView& view, int command, Extent client,
                        const TextEntryOpener& openEntry);

// Moves the whole selection so that the snapped centre of its figures' first points lands on
// `to`; every point becomes pink.
void moveSelectionTo(CPlandraxDoc& doc, Point to);

// Fills selection entry `i` with a new text at (x, y) with the current text attributes. Tabs
// become spaces up to the next multiple of 4 bytes; the text keeps at most 255 bytes.
void makeTextFigure(CPlandraxDoc& doc, int32_t i, int32_t x, int32_t y, std::string_view text);

// `text` (CP932) with every tab replaced by one to four spaces up to the next multiple of 4.
std::string expandTabs(std::string_view text);

} // namespace plandrax
