// The paper setup dialog's widget over its rules.
#pragma once

#include "display/paper_setup.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace plandrax {

class PaperSetupDialog : public QDialog {
    Q_OBJECT

public:
    PaperSetupDialog(PaperSetup& rules, QWidget* parent = nullptr);

    QComboBox* paperBox() const { return paper_; }
    QComboBox* scaleBox() const { return scale_; }
    QRadioButton* portraitButton() const { return portrait_; }
    QCheckBox* thinBox() const { return thin_; }
    QCheckBox* refLinesBox() const { return refLines_; }
    QCheckBox* gridBox() const { return grid_; }
    QPushButton* backgroundButton() const { return background_; }

private:
    // Copies the fields into the rules and ends the dialog with `code`.
    void finish(int code);

    PaperSetup& rules_;
    QComboBox* paper_;
    QComboBox* scale_;
    QRadioButton* landscape_;
    QRadioButton* portrait_;
    QCheckBox* thin_;
    QCheckBox* refLines_;
    QCheckBox* grid_;
    QPushButton* background_;
};

// Runs the dialog over rules that are a PaperSetup; returns DialogOk, DialogCancel or
// PaperSetup::BackgroundImage.
int runPaperSetupDialog(DialogRules& rules, QWidget* parent);

} // namespace plandrax
