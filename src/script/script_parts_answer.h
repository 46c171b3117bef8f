// The answer form of the parts browser "部品の選択": steps that the browser runs in order,
//   parts STEP ...
//     list              the tree with every part's thumbnail, into the transcript
//     select "PATH"     selects the entry of PATH under the parts folder ("" the folder)
//     folder "PATH"     "フォルダー変更" to PATH
//     ok | cancel | register | register-frame | overwrite | overwrite-frame | delete | help
//                       the browser's menu items
// Words that end no browser cancel it once they are done.
#pragma once

#include "platform/dialog_rules.h"
#include "script/script_answers.h"

#include <string>

namespace plandrax {

void checkPartsAnswer(ScriptArgs& args);
int fillPartsBrowser(DialogRules& rules, const QueuedAnswer* answer, std::string& shown);
std::string recordPartsBrowser(const DialogRules& rules, int code);

} // namespace plandrax
