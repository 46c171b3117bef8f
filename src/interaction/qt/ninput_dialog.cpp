// The one-value dialog's widget.
#include "interaction/qt/ninput_dialog.h"

#include "platform/qt/dialog_buttons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace plandrax {

// Asks for a single value with an optional real-size tick, working directly on a rules object
// owned by the caller. The constructor copies the rules into the widgets, and accept() copies the
// entries back before the modal loop ends. Closing the dialog otherwise changes nothing in the
// rules.
NinputDialog::NinputDialog(Ninput& rules, QWidget* parent)
    : QDialog(parent), rules_(rules), prompt_(new QLabel(QString::fromStdString(rules.prompt))),
      value_(new QLineEdit(QString::fromStdString(rules.value))),
      realSize_(new QCheckBox(QString::fromUtf8(Ninput::RealSizeLabel))) {
    setWindowTitle(QString::fromUtf8(Ninput::Title));
    // A disabled box still shows its tick, and accept() still reads it back.
    realSize_->setEnabled(rules.realSizeEnabled);
    realSize_->setChecked(rules.realSize);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(value_);
    layout->addWidget(realSize_);
    layout->addWidget(okCancelButtons(*this));
    value_->selectAll();
    value_->setFocus();
}

void NinputDialog::accept() {
    rules_.value = value_->text().toStdString();
    rules_.realSize = realSize_->isChecked();
    QDialog::accept();
}

// The rules must really be an Ninput, since the cast does not check. Only an accepted dialog gives
// DialogOk.
int runNinputDialog(DialogRules& rules, QWidget* parent) {
    NinputDialog dialog(static_cast<Ninput&>(rules), parent);
    return dialog.exec() == QDialog::Accepted ? DialogOk : DialogCancel;
}

} // namespace plandrax
