// The widget of the dialog "＋－キーを使う".
#include "interaction/qt/pnksel_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plandrax {

// Lays out a text, one button per entry of Pnksel::Choices and a cancel button; whichever ends the
// dialog sets the code that runPnkselDialog hands back.
PnkselDialog::PnkselDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(Pnksel::Title));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(Pnksel::Text)));
    for (const Pnksel::Choice& choice : Pnksel::Choices) {
        auto* button = new QPushButton(QString::fromUtf8(choice.label));
        button->setObjectName(QStringLiteral("button%1").arg(choice.control));
        // A dialog's push buttons are auto-default otherwise, and Enter could then press a choice
        // that does not have the focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, code = choice.endCode] { done(code); });
        layout->addWidget(button);
    }
    auto* cancel = new QPushButton(QString::fromUtf8(Pnksel::CancelLabel));
    cancel->setObjectName(QStringLiteral("button2"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel);
}

int runPnkselDialog(DialogRules&, QWidget* parent) {
    PnkselDialog dialog(parent);
    const int code = dialog.exec();
    // Esc and the window's close button reject as well, so they also give DialogCancel.
    return code == QDialog::Rejected ? DialogCancel : code;
}

} // namespace plandrax
