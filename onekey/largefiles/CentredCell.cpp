/*
 * Centres a widget in a 3 x 3 grid with zero spacing and margins. The four spacers around the
 * middle cell take up all the space left over.
 */
#include "CentredCell.h"

#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

QGridLayout *centreInCell(QWidget *host, QWidget *child)
{
    auto *grid = new QGridLayout(host);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The top and bottom spacers expand vertically and the left and right ones expand
    // horizontally. The grid owns the spacer items.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addWidget(child, 1, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    return grid;
}
