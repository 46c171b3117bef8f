// The numeric move dialog's widget.
#include "interaction/qt/move_dialog.h"

#include "platform/qt/dialog_buttons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace plandrax {

// Shows a move's two distances and its deform option for editing, and hands them back only on
// acceptance. The constructor fills the widgets from the rules object, and accept() writes them
// back to that same object, so it must outlive the dialog. Any other way of closing leaves the
// rules as they were.
MoveDialog::MoveDialog(Move& rules, QWidget* parent)
    : QDialog(parent), rules_(rules), right_(new QLineEdit(QString::fromStdString(rules.right))),
      up_(new QLineEdit(QString::fromStdString(rules.up))),
      deform_(new QCheckBox(QString::fromUtf8(Move::DeformLabel))),
      prompt_(new QLabel(QString::fromStdString(rules.prompt))) {
    setWindowTitle(QString::fromUtf8(Move::Title));
    deform_->setChecked(rules.deform);
    auto* fields = new QFormLayout;
    fields->addRow(QString::fromUtf8(Move::RightLabel), right_);
    fields->addRow(QString::fromUtf8(Move::UpLabel), up_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(deform_);
    layout->addWidget(prompt_);
    layout->addWidget(okCancelButtons(*this));
    right_->selectAll();
    right_->setFocus();
}

void MoveDialog::accept() {
    // The texts go back as typed, with no check or conversion here.
    rules_.right = right_->text().toStdString();
    rules_.up = up_->text().toStdString();
    rules_.deform = deform_->isChecked();
    // The base call ends exec(), so the rules are filled in before the caller continues.
    QDialog::accept();
}

// The cast is unchecked, so the rules must really be a Move. Escape also ends in DialogCancel.
int runMoveDialog(DialogRules& rules, QWidget* parent) {
    MoveDialog dialog(static_cast<Move&>(rules), parent);
    return dialog.exec() == QDialog::Accepted ? DialogOk : DialogCancel;
}

} // namespace plandrax
