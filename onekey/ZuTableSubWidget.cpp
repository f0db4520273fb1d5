/*
 * Builds one app-table cell: a 28 x 28 icon and a name label in a horizontal row. The name label
 * takes all the width the icon leaves. SetName cuts a long name with "..." at kNameWidth pixels
 * and keeps the full name in the tool tip.
 */
#include "ZuTableSubWidget.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
// The width in pixels at which SetName elides a name.
const int kNameWidth = 168;
}

ZuTableSubWidget::ZuTableSubWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ZuTableSubWidget"));
    resize(400, 79);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(10);
    // There is a left margin only, and 10 px between the icon and the name.
    layout->setContentsMargins(20, 0, 0, 0);
    m_labelIcon = new QLabel(this);
    m_labelIcon->setObjectName(QStringLiteral("label_Icon"));
    m_labelIcon->setFixedSize(28, 28);
    // The pixmap is stretched into the fixed 28 x 28 box whatever its own size.
    m_labelIcon->setScaledContents(true);
    m_labelIcon->setAttribute(Qt::WA_TranslucentBackground);
    layout->addWidget(m_labelIcon);
    m_labelAppName = new QLabel(this);
    m_labelAppName->setObjectName(QStringLiteral("label_AppName"));
    m_labelAppName->setMaximumHeight(50);
    m_labelAppName->setAttribute(Qt::WA_TranslucentBackground);
    m_labelAppName->setTextFormat(Qt::PlainText);
    QFont font(tr("Segoe UI"));
    font.setPointSize(10);
    font.setWeight(QFont::Normal);
    m_labelAppName->setFont(font);
    // Stretch 1 gives the name label all the width the icon does not use.
    layout->addWidget(m_labelAppName, 1);
}

void ZuTableSubWidget::SetIcon(const QString &path)
{
    // A path that does not load gives a null pixmap, which leaves the icon empty.
    m_labelIcon->setPixmap(QPixmap(path));
}

void ZuTableSubWidget::SetName(const QString &name)
{
    // The column leaves about 170 px beside the icon; a longer name ends in "..." and
    // shows whole in its tool tip.
    const QString shown = m_labelAppName->fontMetrics().elidedText(name, Qt::ElideRight, kNameWidth);
    m_labelAppName->setText(shown);
    // The tip is cleared when the name fits, so a tip left over from an earlier long name does not
    // stay on a short one.
    m_labelAppName->setToolTip(shown == name ? QString() : name);
}
