// SCAFFOLD: replaced when this feature is built
#include "EraseTipDialog.h"

#include <QLabel>
#include <QVBoxLayout>

EraseTipDialog::EraseTipDialog(int kind, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("EraseTipDialog"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("labelNotBuilt"));
    // Kind 2 gets the unlock request; every other kind, unknown ones included, shows a not-built
    // line with its number.
    label->setText(kind == 2 ? tr("Please unlock the screen of your device.\n(tip not built yet)")
                             : tr("Erase tip %1: not built yet").arg(kind));
    layout->addWidget(label);
    // Only the initial size; the dialog can still be resized.
    resize(400, 200);
}
