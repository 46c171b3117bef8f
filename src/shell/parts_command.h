// The command "部品呼び出し": the parts browser, and placing or registering the part it chose.
#pragma once

#include "display/plandrax_view.h"
#include "model/document.h"

#include <string>
#include <vector>

namespace plandrax {

// The texts of registering a part.
inline constexpr const char* NothingToRegisterMessage =
    "部品/図枠を登録するには、先ず登録する部品の図形を選択してください。";
inline constexpr const char* GroupFirstQuestion =
    "グループ化エラー。登録する部品/図枠はグループ化する必要があります。\n\nグループ化していい"
    "ですか？\n\nグループ化して部品登録<はい>　部品登録を中止する<いいえ>";
inline constexpr const char* SeveralGroupsMessage =
    "グループ化エラー。２つ以上を登録する部品/図枠はグループ化してください。";
inline constexpr const char* RewriteErrorMessage = "書き換えエラーです。";

// Registers the selection, one group, as a part file (a sheet frame with `frame`): loose figures
// are grouped when the user agrees; an empty `path` asks for the file, an existing one is
// overwritten when the user agrees. The file is written through the transfer file and replaced
// whole, so that a failed write leaves the former part as it was.
void registerPart(CPlandraxDoc& doc, const std::string& path, bool frame);

// Places the part file `path` in the drawing, selected (a dropped part, or one named on the
// command line): the selection is committed first.
void placePartFile(CPlandraxDoc& doc, const std::string& path);

// Places the parts files `parts` (named on the command line) with placePartFile once the view
// has made its start fit, so that they land at its placement point rather than at the sheet's
// corner.
void placePartsAfterStartFit(CPlandraxView& view, std::vector<std::string> parts);

// "部品呼び出し": commits the selection, opens the browser over the program's parts folder and
// does what it ended with: places the chosen part, or registers the selection as a new part
// or frame or over the chosen one.
void runPartsCommand(CPlandraxDoc& doc);

} // namespace plandrax
