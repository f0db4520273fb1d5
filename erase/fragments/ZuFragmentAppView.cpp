/*
 * Builds the app page of the private-fragments erase: a header, a borderless table holding up to
 * fifteen app tiles in three rows of five, and Back and Erase Now buttons. SetAppList keeps a copy
 * of the given list, sizes the grid and places one AppShowWidget per app. A tile's check signal
 * comes back with the app's id, and the pick is written into both the page's copy and, under the
 * store's mutex, the global store's fragment app list. Erase Now is enabled only while the copy
 * has at least one checked app. The two buttons ask the owner, by signal, for the start page or
 * the confirmation page.
 */
#include "ZuFragmentAppView.h"

#include "AppShowWidget.h"
#include "AppStyle.h"
#include "EraseButtonLooks.h"
#include "EraseFragmentPages.h"
#include "JStyleTableWidget.h"
#include "ShellServices.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"

#include <GlobalData.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kColumns = 5;
constexpr int kRows = 3;
// Upper bound on tiles, equal to kColumns * kRows; apps past the fifteenth are never shown.
constexpr int kCells = 15;
} // namespace

ZuFragmentAppView::ZuFragmentAppView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ZuFragmentAppView"));
    setWindowTitle(QStringLiteral("ZuFragmentAppView"));
    resize(861, 557);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("label_image"));
    image->setFixedSize(20, 25);
    image->setPixmap(QPixmap(AppStyle::instance().skinPath() + QStringLiteral("fragment_app.png")));
    auto *intro = new QLabel(tr("<html><head/><body><p>Permanently Erase Private Fragments - Make sure your private "
                                "data stays private and is away from privacy leak.</p></body></html>"),
                             this);
    intro->setObjectName(QStringLiteral("label"));
    intro->setMinimumWidth(661);
    intro->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    intro->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
    intro->setWordWrap(true);
    auto *topLine = new QLabel(this);
    topLine->setObjectName(QStringLiteral("label_top_separate"));
    topLine->setFixedHeight(1);
    topLine->setStyleSheet(QStringLiteral("background-color: #e6e6e6;"));
    m_table = new JStyleTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setMinimumWidth(700);
    auto *bottomLine = new QLabel(this);
    bottomLine->setObjectName(QStringLiteral("label_bottom_separate"));
    bottomLine->setFixedHeight(1);
    bottomLine->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
    m_back = new ZuCustomNOButton(this);
    m_back->setObjectName(QStringLiteral("pushButton_back"));
    m_back->setText(tr("     Back"));
    m_back->setFixedSize(110, 30);
    m_eraseNow = new ZuCustomNOButton(this);
    m_eraseNow->setObjectName(QStringLiteral("pushButton_eraseNow"));
    m_eraseNow->setText(tr("Erase Now"));
    m_eraseNow->setFixedSize(110, 30);

    auto *head = new QHBoxLayout;
    head->addWidget(image);
    head->addWidget(intro);
    head->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addStretch();
    buttons->addWidget(m_eraseNow);
    auto *page = new QVBoxLayout(this);
    page->addLayout(head);
    page->addWidget(topLine);
    auto *grid = new QHBoxLayout;
    grid->addWidget(m_table);
    page->addLayout(grid, 1);
    page->addWidget(bottomLine);
    page->addLayout(buttons);

    // Runs after the table and both buttons exist, since it styles them.
    InitView();
    connect(m_back, &QPushButton::clicked, this, &ZuFragmentAppView::slotClickedBackBtn);
    connect(m_eraseNow, &QPushButton::clicked, this, &ZuFragmentAppView::slotClickedEraseNowBtn);
}

void ZuFragmentAppView::InitView()
{
    m_table->horizontalHeader()->setVisible(false);
    m_table->verticalHeader()->setVisible(false);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setShowGrid(false);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const QFont font = AppStyle::instance().fontForStyle(8);
    styleEraseActionButton(m_eraseNow, font, 110, "button110_2_normal.png", "button110_hover.png",
                           "button110_pressing.png");
    // The fifth image is the disabled look, which matters because checkEreaseButtonState can
    // switch the button off.
    m_eraseNow->setStateImages(QStringLiteral("button110_2_normal.png"), QStringLiteral("button110_hover.png"),
                               QStringLiteral("button110_pressing.png"), QString(),
                               QStringLiteral("button110_disable.png"));
    styleEraseBackButton(m_back, font);
}

// Each call resets the grid to fixed 150-pixel columns and 140-pixel rows before the tiles are
// placed.
void ZuFragmentAppView::SetAppList(const QList<PhotoRecord> &apps)
{
    m_apps = apps;
    m_table->clear();
    m_table->setColumnCount(kColumns);
    m_table->setRowCount(kRows);
    for (int c = 0; c < kColumns; ++c)
        m_table->setColumnWidth(c, 150);
    for (int r = 0; r < kRows; ++r)
        m_table->setRowHeight(r, 140);
    FillAppGrid();
}

void ZuFragmentAppView::FillAppGrid()
{
    // An empty list returns before any tile is placed or the button state is evaluated.
    if (m_apps.isEmpty())
        return;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Row-major index: row 1, column 2 gives 1 * 5 + 2 = 7, the eighth app.
            const int index = row * kColumns + column;
            // A short list leaves the remaining cells empty.
            if (index >= kCells || index >= m_apps.size())
                break;
            const PhotoRecord &item = m_apps.at(index);
            // Id and size are narrowed to qint32 for the tile; the same narrowing is applied when
            // the id comes back in slotCheckedSingleAppState.
            auto *tile = new AppShowWidget(item.m_thumbnail, item.m_deviceName, item.m_checked,
                                           static_cast<qint32>(item.m_id), static_cast<qint32>(item.m_size));
            tile->setFixedSize(130, 78);
            connect(tile, &AppShowWidget::signalAppIsChecked, this, &ZuFragmentAppView::slotCheckedSingleAppState);
            m_table->setCellWidget(row, column, tile);
        }
    }
    checkEreaseButtonState();
}

// Sets the first item whose id matches. If the id is absent from a list, that list is left
// unchanged.
void ZuFragmentAppView::slotCheckedSingleAppState(int aId, bool check)
{
    const auto pick = [aId, check](QList<PhotoRecord> &list) {
        for (PhotoRecord &item : list) {
            if (static_cast<qint32>(item.m_id) == aId) {
                item.m_checked = check;
                break;
            }
        }
    };
    pick(m_apps);
    {
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(store->mutex());
        pick(store->m_fragmentApps);
    }
    checkEreaseButtonState();
}

void ZuFragmentAppView::checkEreaseButtonState()
{
    int picked = 0;
    // Counts only the page's copy, so a pick made elsewhere in the store does not enable the
    // button until the list is set again.
    for (const PhotoRecord &item : qAsConst(m_apps))
        picked += item.m_checked ? 1 : 0;
    m_eraseNow->setButtonEnabled(picked > 0);
}

void ZuFragmentAppView::slotClickedBackBtn()
{
    // The box is modal and exec blocks until it is answered.
    ZuMessageBox box(tr("If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
                     tr("Warning"), ZuMessageBox::Yes | ZuMessageBox::No, Shell::services()->window());
    box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.setIconImage(QStringLiteral("/tip_warning.png"));
    box.exec();
    // Only Yes leaves the page; No or closing the box keeps the scan result.
    if (box.getResult() == ZuMessageBox::Yes)
        emit signalClickedBack(EraseFragmentPages::StartPage);
}

void ZuFragmentAppView::slotClickedEraseNowBtn()
{
    // Needs no pick check of its own, because the button is disabled while nothing is picked.
    emit signalClickedErase(EraseFragmentPages::ConfirmPage);
}

void ZuFragmentAppView::showEvent(QShowEvent *event)
{
    // Read through IsShown; it follows widget show and hide events, not the page index.
    m_bShown = true;
    QWidget::showEvent(event);
}

void ZuFragmentAppView::hideEvent(QHideEvent *event)
{
    m_bShown = false;
    QWidget::hideEvent(event);
}
