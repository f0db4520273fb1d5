/*
 * Makes a one-pixel-high rule label owned by parent, named and styled as given.
 */
#include "SeparatorLine.h"

#include <QLabel>

QLabel *separatorLine(QWidget *parent, const char *objectName, const QString &styleSheet)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QLatin1String(objectName));
    line->setFixedHeight(1);
    line->setStyleSheet(styleSheet);
    return line;
}
