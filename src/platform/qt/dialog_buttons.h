// The OK and Cancel buttons of the program's dialogs.
#pragma once

class QDialog;
class QDialogButtonBox;

namespace plandrax {

// OK and "キャンセル" buttons that accept and reject `dialog`.
QDialogButtonBox* okCancelButtons(QDialog& dialog);

} // namespace plandrax
