/*
 * Builds an image label above a text label, both left empty here, in a column at the centre of a
 * 3x3 grid whose outer cells hold expanding spacers.
 */
#include "DeviceNotConnectView.h"

#include "AppStyle.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

DeviceNotConnectView::DeviceNotConnectView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceNotConnectView"));
    resize(728, 459);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The spacers in row 0 and row 2 and in column 0 and column 2 take the free space, which keeps
    // the column centred in cell (1,1).
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("labelImage"));
    auto *text = new QLabel(this);
    text->setObjectName(QStringLiteral("labelText"));
    column->addWidget(image);
    column->addWidget(text);
    grid->addLayout(column, 1, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    // Sets the page font first, then gives the text label its own style.
    setFont(AppStyle::instance().fontForStyle(0));
    text->setFont(AppStyle::instance().fontForStyle(8));
}

DeviceNotConnectView::~DeviceNotConnectView() = default;
