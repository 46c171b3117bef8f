// The widget of the dialog "＋－キーを使う": four buttons that end it with their codes.
#pragma once

#include "interaction/pnksel.h"

#include <QDialog>

namespace plandrax {

class PnkselDialog : public QDialog {
    Q_OBJECT

public:
    explicit PnkselDialog(QWidget* parent = nullptr);
};

// Runs the dialog; returns the chosen button's code (11..14) or DialogCancel.
int runPnkselDialog(DialogRules& rules, QWidget* parent);

} // namespace plandrax
