// Pictures of the item views, check boxes, progress widgets, scan view and
// storage panel of the widget toolkit.

#include "ScreenshotRegistry.h"

#include "AppStyle.h"
#include "CStrangeCheckbox.h"
#include "DeviceInfoWidget.h"
#include "ZuCheckStateDelegate.h"
#include "ZuHeaderCheckBox.h"
#include "GlobalData.h"
#include "ScanProcessWidget.h"
#include "ZuFillDataProgressBar.h"
#include "ZuLineDelegate.h"
#include "ZuProgressBarGif.h"
#include "ZuStyleCheckBoxDH.h"
#include "ZuStyleCheckBoxSubImageWidget.h"
#include "ZuStyleComboBox.h"
#include "ZuStyleLabel.h"
#include "ZuStyleProgressBar.h"
#include "ZuStyleScanProcessView.h"
#include "ZuStyleTabelWidgetCheckBox.h"
#include "ZuStyleTableWidget.h"
#include "ZuStyleTreeWidget.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <memory>
#include <mutex>

namespace {

// Parents the label to the panel so it is deleted with the panel when the shot returns, and gives
// every caption the same style font.
QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(AppStyle::instance().fontForStyle(1));
    return label;
}

// Sends a synthetic Enter event straight to the box so it paints whatever look it takes on pointer
// entry, without moving the real cursor.
void hover(ZuStyleCheckBoxSubImageWidget *box)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(box, &enter);
}

// Writes into the shared singleton, so the sizes outlive the shot and later shots see them unless
// they set their own.
void setDeviceSpace(qint64 freeBytes, qint64 totalBytes)
{
    CGlobalData *store = CGlobalData::GetInstance();
    // Holds the store's own mutex across both writes so free and total space change together for
    // any reader taking the same lock.
    std::lock_guard<std::mutex> lock(store->mutex());
    store->m_deviceInfo.m_freeSpace = freeBytes;
    store->m_deviceInfo.m_totalSpace = totalBytes;
}

// Bytes in a gibibyte as a qint64, so products such as 64 * GiB are computed in 64 bits instead of
// overflowing int.
constexpr qint64 GiB = qint64(1) << 30;

} // namespace

VESTO_SCREENSHOT(widgets_check_boxes)
{
    QWidget panel;
    // The selector matches every QWidget, so the white background also reaches each child placed
    // on the panel.
    panel.setStyleSheet(QStringLiteral("QWidget { background: white; }"));
    auto *grid = new QGridLayout(&panel);
    grid->setHorizontalSpacing(24);
    const QStringList states{QStringLiteral("none (0)"), QStringLiteral("some (1)"), QStringLiteral("all (2)")};
    for (int s = 0; s < 3; ++s)
        grid->addWidget(caption(states.at(s), &panel), 0, s + 1);
    grid->addWidget(caption(QStringLiteral("ZuStyleCheckBoxDH"), &panel), 1, 0);
    grid->addWidget(caption(QStringLiteral("pointer over"), &panel), 2, 0);
    grid->addWidget(caption(QStringLiteral("table cell, icon"), &panel), 3, 0);
    grid->addWidget(caption(QStringLiteral("CStrangeCheckbox"), &panel), 4, 0);
    for (int s = 0; s < 3; ++s) {
        auto *row = new ZuStyleCheckBoxDH(&panel);
        row->setText(QStringLiteral("Messages (12)"));
        // The loop index doubles as the check state, so the columns show 0, 1 and 2 as the header
        // captions name them.
        row->setCheckState(s);
        grid->addWidget(row, 1, s + 1);

        auto *hovered = new ZuStyleCheckBoxDH(&panel);
        hovered->setText(QStringLiteral("Messages (12)"));
        hovered->setCheckState(s);
        hover(hovered->box());
        grid->addWidget(hovered, 2, s + 1);

        auto *cell = new ZuStyleTabelWidgetCheckBox(&panel);
        cell->setIcon(skinFile(QStringLiteral("default_photo.png")));
        cell->setIconSize(QSize(24, 22));
        cell->setCheckState(s);
        grid->addWidget(cell, 3, s + 1);

        auto *tree = new CStrangeCheckbox(&panel);
        tree->setIcon(skinFile(QStringLiteral("device_mini.png")));
        tree->setCheckState(s);
        grid->addWidget(tree, 4, s + 1);
    }
    panel.resize(620, 200);
    return shoot(&panel);
}

VESTO_SCREENSHOT(widgets_progress_bars)
{
    QWidget panel;
    panel.setStyleSheet(QStringLiteral("QWidget { background: white; }"));
    auto *grid = new QGridLayout(&panel);
    grid->setSpacing(14);
    const int values[] = {0, 50, 100};
    for (int i = 0; i < 3; ++i) {
        // Rows 0 to 2 show the bar at 0, 50 and 100, and the percentage bar takes row 3 below
        // them.
        grid->addWidget(caption(QStringLiteral("ZuFillDataProgressBar 132 x 6, setValue(%1)").arg(values[i]), &panel),
                        i, 0);
        auto *bar = new ZuFillDataProgressBar(&panel);
        bar->setFixedSize(132, 6);
        bar->setValue(values[i]);
        grid->addWidget(bar, i, 1);
    }
    grid->addWidget(caption(QStringLiteral("ZuStyleProgressBar 360 x 24, 37 %"), &panel), 3, 0);
    auto *text = new ZuStyleProgressBar(&panel);
    text->setFixedSize(360, 24);
    text->setValue(37);
    grid->addWidget(text, 3, 1);
    panel.resize(700, 150);
    return shoot(&panel);
}

VESTO_SCREENSHOT(widgets_gif_progress_panel)
{
    // 20 GiB free of 64 GiB leaves 64 - 20 = 44 GiB in use, the figure the first caption quotes.
    setDeviceSpace(20 * GiB, 64 * GiB);
    QWidget panel;
    panel.setStyleSheet(QStringLiteral("QWidget { background: white; }"));
    auto *layout = new QVBoxLayout(&panel);
    layout->addWidget(caption(QStringLiteral("GIF phase, forecast from 44 GiB in use"), &panel));
    auto *gif = new ZuProgressBarGif(&panel);
    gif->setFixedSize(688, 59);
    gif->startGifProgress(skinFile(QStringLiteral("cache_clean_processBar.gif")));
    layout->addWidget(gif);
    layout->addWidget(caption(QStringLiteral("percent phase, 63 %"), &panel));
    auto *percent = new ZuProgressBarGif(&panel);
    percent->setFixedSize(688, 59);
    percent->setProgressValue(63);
    layout->addWidget(percent);
    return shoot(&panel);
}

VESTO_SCREENSHOT(widgets_scan_progress_view)
{
    // Sets the same 20 of 64 GiB free as the GIF panel shot before the view starts, so this shot
    // does not depend on which ran first.
    setDeviceSpace(20 * GiB, 64 * GiB);
    ZuStyleScanProcessView view(skinFile(QStringLiteral("Scan.gif")), nullptr, 1);
    view.setStyleSheet(QStringLiteral("ZuStyleScanProcessView { background: white; }"));
    // Qt paints a style sheet background on a plain QWidget subclass only with WA_StyledBackground
    // set; without it the white rule would be ignored.
    view.setAttribute(Qt::WA_StyledBackground);
    view.resize(794, 590);
    view.startGifWithForecast();
    return shoot(&view);
}

VESTO_SCREENSHOT(widgets_scan_process_widget)
{
    ScanProcessWidget row;
    row.setStyleSheet(QStringLiteral("ScanProcessWidget { background: white; }"));
    row.setAttribute(Qt::WA_StyledBackground);
    row.setContent({skinFile(QStringLiteral("Scan.gif")), QStringLiteral("You can save"), QStringLiteral("Stop")});
    row.setSizeText(Q_INT64_C(1610612736));
    row.setProgress(42);
    row.resize(760, 60);
    return shoot(&row);
}

VESTO_SCREENSHOT(widgets_storage_panel)
{
    QVector<QImage> images;
    // Sizes are shifted by 30 into bytes, so 16 << 30 is 16 GiB. quint64(-1) wraps to the largest
    // quint64 and is the value the case named for unknown free space passes.
    const DeviceSpaceInfo cases[] = {
        {QStringLiteral("Test iPhone"), quint64(16) << 30, quint64(64) << 30},
        {QStringLiteral("An iPhone whose name is longer than the card"), quint64(100) << 30, quint64(128) << 30},
        {QStringLiteral("Unknown free space"), quint64(-1), quint64(64) << 30},
    };
    for (const DeviceSpaceInfo &info : cases) {
        // A fresh panel per case is destroyed at the end of each pass, so no case inherits
        // another's state; the cases array outlives every pointer handed to SetDeviceInfo.
        DeviceInfoWidget panel;
        panel.resize(200, 370);
        panel.SetDeviceInfo(&info);
        images.append(shoot(&panel));
    }
    return sideBySide(images);
}

VESTO_SCREENSHOT(widgets_item_views)
{
    QWidget panel;
    // Only the object named panel gets white here, so the table, tree and combo are not caught by
    // a blanket QWidget rule.
    panel.setStyleSheet(QStringLiteral("QWidget#panel { background: white; }"));
    panel.setObjectName(QStringLiteral("panel"));
    auto *grid = new QGridLayout(&panel);

    auto *table = new ZuStyleTableWidget(&panel);
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({QStringLiteral(""), QStringLiteral("Name"), QStringLiteral("Size")});
    table->setRowCount(12);
    // Qt does not take ownership of an item delegate, so it is parented to the table and deleted
    // with it.
    table->setItemDelegate(new ZuLineDelegate(table));
    for (int r = 0; r < 12; ++r) {
        auto *box = new ZuStyleTabelWidgetCheckBox(table);
        box->setCell(r, 0);
        // r % 3 cycles 0, 1, 2 down the rows: row 4 gets 1 and row 5 gets 2.
        box->setCheckState(r % 3);
        table->setCellWidget(r, 0, box);
        table->setItem(r, 1, new QTableWidgetItem(QStringLiteral("IMG_%1.JPG").arg(1000 + r)));
        table->setItem(r, 2, new QTableWidgetItem(QStringLiteral("%1.00MB").arg(r + 1)));
    }
    table->setColumnWidth(0, 40);
    table->selectRow(1);
    table->setFixedSize(360, 300);
    // Spans rows 0 and 1 of column 0, so the tree above and the combo below sit beside it; the
    // thumbnails take row 2 across both columns.
    grid->addWidget(table, 0, 0, 2, 1);

    auto *tree = new ZuStyleTreeWidget(&panel);
    tree->setHeaderHidden(true);
    tree->setColumnCount(2);
    const QStringList kinds{QStringLiteral("Messages"), QStringLiteral("Contacts"), QStringLiteral("Call History"),
                            QStringLiteral("Notes")};
    for (int i = 0; i < kinds.size(); ++i) {
        auto *item = new QTreeWidgetItem(tree, {QString(), kinds.at(i)});
        auto *box = new CStrangeCheckbox(tree);
        box->setIcon(skinFile(QStringLiteral("default_photo.png")));
        box->setCheckState(i % 3);
        tree->setItemWidget(item, 0, box);
    }
    tree->setColumnWidth(0, 40);
    tree->setFixedSize(240, 160);
    grid->addWidget(tree, 0, 1);

    auto *combo = new ZuStyleComboBox(&panel);
    combo->setItemList({QStringLiteral("English"), QStringLiteral("Français"), QStringLiteral("Deutsch")});
    grid->addWidget(combo, 1, 1, Qt::AlignTop);

    auto *thumbs = new QWidget(&panel);
    auto *row = new QHBoxLayout(thumbs);
    for (int i = 0; i < 3; ++i) {
        auto *label = new ZuStyleLabel(thumbs);
        label->loadThumbnail(QString(), i, 1000, i == 1 ? 1 : 0);
        label->refreshPixmap(i != 2); // the third one unchecked: normal picture
        row->addWidget(label);
    }
    grid->addWidget(thumbs, 2, 0, 1, 2);
    return shoot(&panel);
}

// The painted check column: mixed rows (header box partly checked) and every
// row checked with the pointer over one box (header box checked).
VESTO_SCREENSHOT(widgets_check_state_delegate)
{
    QVector<QImage> images;
    // Pass 0 builds the mixed table and pass 1 the fully checked one with the pointer over a box;
    // each table is destroyed after its image is taken.
    for (int variant = 0; variant < 2; ++variant) {
        ZuStyleTableWidget table;
        table.setColumnCount(3);
        table.setHorizontalHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Size")});
        table.setRowCount(12);
        for (int r = 0; r < 12; ++r) {
            auto *check = new QTableWidgetItem;
            // Qt::CheckState runs 0 unchecked, 1 partly checked, 2 checked. Pass 0 repeats that
            // cycle row by row, and pass 1 checks every row.
            check->setCheckState(Qt::CheckState(variant == 0 ? r % 3 : 2));
            table.setItem(r, 0, check);
            table.setItem(r, 1, new QTableWidgetItem(QStringLiteral("IMG_%1.JPG").arg(1000 + r)));
            table.setItem(r, 2, new QTableWidgetItem(QStringLiteral("%1.00MB").arg(r + 1)));
        }
        table.useCheckColumn(0);
        table.setColumnWidth(0, 40);
        table.selectRow(1);
        table.resize(360, 300);
        // Showing and processing events first gives the rows their laid-out geometry, which
        // visualItemRect below reads.
        table.show();
        QApplication::processEvents();
        table.headerCheckBox()->refresh();
        if (variant == 1) {
            const QPoint pos = ZuCheckStateDelegate::boxRect(table.visualItemRect(table.item(2, 0))).center();
            // The event needs both the viewport-local point and its global position, hence
            // mapToGlobal.
            QMouseEvent move(QEvent::MouseMove, pos, table.viewport()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(table.viewport(), &move);
        }
        images.append(shoot(&table));
    }
    return sideBySide(images);
}
