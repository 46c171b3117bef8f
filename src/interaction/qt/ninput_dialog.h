// The one-value dialog's widget over its rules.
#pragma once

#include "interaction/ninput.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace plandrax {

class NinputDialog : public QDialog {
    Q_OBJECT

public:
    NinputDialog(Ninput& rules, QWidget* parent = nullptr);

    QLineEdit* valueEdit() const { return value_; }
    QCheckBox* realSizeBox() const { return realSize_; }
    QLabel* promptLabel() const { return prompt_; }

    void accept() override;

private:
    Ninput& rules_;
    QLabel* prompt_;
    QLineEdit* value_;
    QCheckBox* realSize_;
};

// Runs the dialog over rules that are an Ninput; returns DialogOk or DialogCancel.
int runNinputDialog(DialogRules& rules, QWidget* parent);

} // namespace plandrax
