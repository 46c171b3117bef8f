// The numeric move dialog's widget over its rules.
#pragma once

#include "interaction/move.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace plandrax {

class MoveDialog : public QDialog {
    Q_OBJECT

public:
    MoveDialog(Move& rules, QWidget* parent = nullptr);

    QLineEdit* rightEdit() const { return right_; }
    QLineEdit* upEdit() const { return up_; }
    QCheckBox* deformBox() const { return deform_; }
    QLabel* promptLabel() const { return prompt_; }

    void accept() override;

private:
    Move& rules_;
    QLineEdit* right_;
    QLineEdit* up_;
    QCheckBox* deform_;
    QLabel* prompt_;
};

// Runs the dialog over rules that are a Move; returns DialogOk or DialogCancel.
int runMoveDialog(DialogRules& rules, QWidget* parent);

} // namespace plandrax
