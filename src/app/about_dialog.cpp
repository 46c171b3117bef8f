// The about box.
#include "app/about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace plandrax {

// Builds the whole dialog in its constructor: icon and version side by side, the disclaimer under
// them, an OK button last. The disclaimer's own newlines separate its sentences, and word wrap
// breaks them further to fit the width.
const char* const AboutDisclaimer =
    "本ソフトウェアは現状のまま提供されます。\n"
    "本ソフトウェアの使用またはその結果によって生じたいかなる損害についても、"
    "作者は一切の責任を負いません。\n"
    "作成した図面は、必ずご自身で内容を確認のうえご使用ください。";

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Plandraxについて"));
    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/plandrax.svg")).pixmap(48, 48));
    // PLANDRAX_VERSION must expand to a string literal, because QStringLiteral builds its data at
    // compile time.
    auto* name = new QLabel(
        QStringLiteral("Plandrax バージョン %1").arg(QStringLiteral(PLANDRAX_VERSION)), this);
    name->setObjectName(QStringLiteral("version"));
    // font() gives read-only access, so a copy is made bold and set back.
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    auto* disclaimer = new QLabel(QString::fromUtf8(AboutDisclaimer), this);
    disclaimer->setObjectName(QStringLiteral("disclaimer"));
    disclaimer->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Created without a parent; addLayout below hands it to the dialog's layout, which then owns
    // it.
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(name, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(disclaimer);
    layout->addWidget(buttons);
    // The wrapped text takes the height its width needs; a fixed dialog width alone let the
    // layout cut its last lines.
    disclaimer->setMinimumWidth(360);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace plandrax
