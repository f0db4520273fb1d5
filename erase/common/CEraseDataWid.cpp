/*
 * Fills and empties the erase list box. The constructor builds the warning row and an empty grid,
 * then seeds the key-to-icon map with every erase category; addIcons merges in a flow's extra
 * icons. SetEraseList clears the grid and lays out one icon, name and spacer for each picked key.
 * Keys are walked in the map's sorted key order, not in category order, so the grid order follows
 * the keys. A real hide, not a minimise, empties the grid again.
 */
#include "CEraseDataWid.h"

#include "AppStyle.h"
#include "EraseCategory.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QLayoutItem>
#include <QVBoxLayout>

CEraseDataWid::CEraseDataWid(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CEraseDataWid"));
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("label_icon"));
    icon->setMaximumSize(30, 25);
    icon->setFixedHeight(25);
    icon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    icon->setPixmap(QPixmap(AppStyle::instance().skinPath() + QStringLiteral("tip_erase.png")));
    auto *warning = new QLabel(
        tr("Warning:To avoid damage to thie device,please don't disconnect the device while erasing. "), this);
    warning->setObjectName(QStringLiteral("label"));
    warning->setFixedHeight(25);
    warning->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    warning->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title = new QLabel(tr("The erase deleted data:"), this);
    m_title->setObjectName(QStringLiteral("label_3"));
    m_title->setFixedHeight(25);
    m_title->setFont(QFont(QStringLiteral("Segoe UI"), 12));
    auto *gridHost = new QWidget(this);
    gridHost->setObjectName(QStringLiteral("widget"));
    m_grid = new QGridLayout(gridHost);
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setContentsMargins(11, 11, 11, 11);
    m_grid->setHorizontalSpacing(5);
    m_grid->setVerticalSpacing(5);

    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(icon);
    header->addWidget(warning, 1);
    auto *list = new QVBoxLayout;
    list->setSpacing(0);
    list->addWidget(m_title);
    list->addWidget(gridHost);
    list->addStretch();
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(60);
    outer->setContentsMargins(11, 11, 11, 11);
    outer->addLayout(header, 1);
    outer->addLayout(list, 7);

    // The erase categories' icons; a flow with items of its own adds theirs.
    for (int index = 0; index < kEraseCategoryCount; ++index)
        m_icons.insert(QLatin1String(eraseCategory(index).key), QLatin1String(eraseCategory(index).icon));
}

void CEraseDataWid::addIcons(const QMap<QString, QString> &icons)
{
    // Inserting a key that already exists replaces its icon file, so a flow's map can override a
    // category's icon.
    for (auto it = icons.constBegin(); it != icons.constEnd(); ++it)
        m_icons.insert(it.key(), it.value());
}

QString CEraseDataWid::shownText(const QString &key)
{
    // Only categories with a shown name are translated; any other key, such as an app name, comes
    // back unchanged as its own text.
    for (int index = 0; index < kEraseCategoryCount; ++index) {
        const EraseCategory &category = eraseCategory(index);
        if (category.shownName && key == QLatin1String(category.key))
            return tr(category.shownName);
    }
    return key;
}

QString CEraseDataWid::title() const
{
    return m_title->text();
}

void CEraseDataWid::SetEraseList(const QString &title, const QMap<QString, bool> &selection)
{
    // Emptied first so that a second call never stacks its items on top of the previous run's.
    clearList();
    m_title->setText(title);
    for (auto it = selection.constBegin(); it != selection.constEnd(); ++it)
        qDebug() << "name:" << it.key() << "state:" << it.value();
    const QString skin = AppStyle::instance().skinPath();
    const QFont font = AppStyle::instance().fontForStyle(8);
    int row = 0;
    int column = 0;
    // Each shown key takes three grid columns: its icon at 3c, its name at 3c+1 and an expanding
    // spacer at 3c+2. With five picked keys the icons sit at (0,0), (0,3), (0,6), (1,0) and (1,3).
    for (auto it = m_icons.constBegin(); it != m_icons.constEnd(); ++it) {
        // The wrap is checked before the skip, but column only grows for shown keys, so an
        // unpicked key never leaves a gap or an empty row.
        if (column == 3) {
            ++row;
            column = 0;
        }
        // Keys absent from selection count as unpicked. Picked keys with no icon entry are never
        // shown, because only m_icons is walked.
        if (!selection.value(it.key(), false))
            continue;
        auto *text = new QLabel(shownText(it.key()), this);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setFont(font);
        auto *icon = new QLabel(this);
        icon->setPixmap(QPixmap(skin + it.value()));
        m_grid->addWidget(icon, row, 3 * column);
        m_grid->addWidget(text, row, 3 * column + 1);
        m_grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding), row, 3 * column + 2);
        ++column;
        qDebug() << "*******display app. name:" << it.key() << "icon name:" << it.value();
    }
}

QStringList CEraseDataWid::shownItems() const
{
    QStringList items;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        // Starts at column 1 and steps by three to read only the name labels; empty cells yield no
        // label and are skipped.
        for (int column = 1; column < m_grid->columnCount(); column += 3) {
            QLayoutItem *item = m_grid->itemAtPosition(row, column);
            if (auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr)
                items << label->text();
        }
    }
    return items;
}

void CEraseDataWid::clearList()
{
    // takeAt(0) is repeated until the layout is empty. Spacer items have no widget, so for them
    // only the item itself is deleted.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void CEraseDataWid::hideEvent(QHideEvent *event)
{
    // A spontaneous hide, such as a minimise, keeps the list; a page switch clears it.
    if (!event->spontaneous())
        clearList();
    QWidget::hideEvent(event);
}
