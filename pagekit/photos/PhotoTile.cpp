/*
 * Holds the shared parts of the photo tiles. createControls makes the picture label and the check
 * box. showPick writes a record's checked flag and mirrors it on the box. The label's cursor
 * signals toggle m_hover, which paintHoverFrame reads.
 */
#include "PhotoTile.h"

#include <AppStyle.h>
#include <ScanRecords.h>
#include <ZuStyleLabel.h>

#include <QCheckBox>
#include <QPainter>

QString PhotoTile::indicatorRules(const QString &selector, const QStringList &images)
{
    static const char *const states[] = {"unchecked",     "unchecked:hover", "checked",
                                         "checked:hover", "indeterminate",   "indeterminate:hover"};
    const QString skin = AppStyle::instance().skinPath();
    QString rules;
    // Images pair with states in the order listed; fewer than six images give rules only for the
    // first states.
    for (int i = 0; i < 6 && i < images.size(); ++i)
        rules += QStringLiteral("%1::indicator:%2 {image: url(%3);}")
                     .arg(selector, QLatin1String(states[i]), skin + images.at(i));
    return rules;
}

bool PhotoTile::IsChecked() const
{
    return checkBox->isChecked();
}

void PhotoTile::createControls(const QSize &thumbSize, const QPoint &boxPos)
{
    label = new ZuStyleLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(QRect(QPoint(1, 1), thumbSize));
    label->setFixedSize(thumbSize);
    label->setPath(QStringLiteral("TextLabel"));
    checkBox = new QCheckBox(this);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setGeometry(QRect(boxPos, QSize(20, 20)));
    connect(label, &ZuStyleLabel::cursorEnterSignal, this, &PhotoTile::slotCursorEnter);
    connect(label, &ZuStyleLabel::cursorLeaveSignal, this, &PhotoTile::slotCursorLeave);
}

bool PhotoTile::showPick(PhotoRecord *photo, bool check)
{
    // A null record forces unchecked, so the box is hidden and false is returned; the box shows
    // only while checked.
    if (photo)
        photo->m_checked = check;
    else
        check = false;
    checkBox->setChecked(check);
    checkBox->setVisible(check);
    return check;
}

void PhotoTile::slotCursorEnter()
{
    m_hover = true;
    update();
}

void PhotoTile::slotCursorLeave()
{
    m_hover = false;
    update();
}

void PhotoTile::paintHoverFrame(const QColor &color)
{
    if (!m_hover)
        return;
    QPainter painter(this);
    painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Width minus one keeps the right and bottom edges of the one-pixel frame inside the widget.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}
