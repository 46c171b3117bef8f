// The paper setup dialog's widget.
#include "display/qt/paper_setup_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace plandrax {
namespace {

// Shows a PaperSetup as a modal dialog. The constructor copies the rules into widgets, and finish
// copies the widgets back and ends the dialog with OK or the background image code. Cancelling
// bypasses finish, so the rules keep their old values. The dialog holds only a reference to the
// rules, which must outlive it.
QComboBox* editableCombo(const auto& items, const std::string& text) {
    auto* box = new QComboBox;
    box->setEditable(true);
    for (const char* item : items) {
        box->addItem(QString::fromUtf8(item));
    }
    // Set after the items, because adding the first item to an empty combo selects it and fills
    // the edit field. A text outside the list, such as "1/30", is shown as it is.
    box->setEditText(QString::fromStdString(text));
    return box;
}

QCheckBox* checkBox(const char* label, bool checked) {
    auto* box = new QCheckBox(QString::fromUtf8(label));
    box->setChecked(checked);
    return box;
}

} // namespace

// The widgets are created without a parent. Adding them to the layouts and the button box makes
// them children of the dialog, which deletes them.
PaperSetupDialog::PaperSetupDialog(PaperSetup& rules, QWidget* parent)
    : QDialog(parent), rules_(rules),
      paper_(editableCombo(PaperSetup::PaperItems, rules.paperText)),
      scale_(editableCombo(PaperSetup::ScaleItems, rules.scaleText)),
      landscape_(new QRadioButton(QStringLiteral("横向き"))),
      portrait_(new QRadioButton(QStringLiteral("縦向き"))),
      thin_(checkBox("0.1mmの線は細過ぎるので0.2mmで表示・印刷する", rules.thinAsMedium)),
      refLines_(checkBox("基準線も印刷する", rules.printRefLines)),
      grid_(checkBox("方眼紙表示(2mm)", rules.grid)),
      background_(new QPushButton(QStringLiteral("背景画像の設定"))) {
    setWindowTitle(QString::fromUtf8(PaperSetup::Title));
    (rules.portrait ? portrait_ : landscape_)->setChecked(true);
    auto* orientation = new QButtonGroup(this);
    orientation->addButton(landscape_);
    orientation->addButton(portrait_);
    background_->setEnabled(rules.backgroundImageEnabled);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("用紙サイズ"), paper_);
    auto* orientationRow = new QHBoxLayout;
    orientationRow->addWidget(landscape_);
    orientationRow->addWidget(portrait_);
    form->addRow(QString(), orientationRow);
    form->addRow(QStringLiteral("縮尺"), scale_);

    auto* note = new QLabel(QString::fromUtf8(PaperSetup::Note));
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    // A button with the action role triggers neither accepted nor rejected, so it needs its own
    // connection to finish.
    buttons->addButton(background_, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { finish(DialogOk); });
    // Escape and closing the window also end in reject, so they drop the edits just as the Cancel
    // button does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(background_, &QPushButton::clicked, this,
            [this] { finish(PaperSetup::BackgroundImage); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(thin_);
    layout->addWidget(refLines_);
    layout->addWidget(grid_);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

// The fields are copied before done, since the caller reads the rules as soon as exec returns. The
// texts go over unchecked; readPaperSetup interprets them later.
void PaperSetupDialog::finish(int code) {
    rules_.paperText = paper_->currentText().toStdString();
    rules_.scaleText = scale_->currentText().toStdString();
    rules_.portrait = portrait_->isChecked();
    rules_.thinAsMedium = thin_->isChecked();
    rules_.printRefLines = refLines_->isChecked();
    rules_.grid = grid_->isChecked();
    done(code);
}

int runPaperSetupDialog(DialogRules& rules, QWidget* parent) {
    // The cast is not checked at run time: passing rules of another type is undefined behaviour.
    PaperSetupDialog dialog(static_cast<PaperSetup&>(rules), parent);
    const int code = dialog.exec();
    // Only Qt's rejected code is translated; the codes given to finish pass through unchanged.
    return code == QDialog::Rejected ? DialogCancel : code;
}

} // namespace plandrax
