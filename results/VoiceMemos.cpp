/*
 * Shows the store's voice memos as a five-column table of fixed-size tiles, and turns the page's
 * check actions into one kind-level state signal. ReloadData takes pointers to the current
 * records, sizes the table from their count and the page's width, then creates one tile per
 * record. View mode 1 uses check-box tiles, view mode 0 uses label tiles, and any other mode
 * leaves the cells empty. The menu actions, the left-side box and single tile toggles all end in
 * checkCheckSignal carrying a Qt::CheckState value. The menu does nothing until the window's
 * result state reports loaded.
 */
#include "VoiceMemos.h"

#include "CommomImgCtrlLabel.h"
#include "CommonImgCtrl.h"
#include "ScanResultState.h"

#include <AppStyle.h>
#include <JStyleTableWidget.h>

#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Fixed tile sizes: the label tile of view mode 0 and the check-box tile of view mode 1. InitTable
// sizes the table cells from the same pair.
const QSize kLabelTile(116, 131);
const QSize kCheckTile(125, 132);

} // namespace

VoiceMemos::VoiceMemos(int viewMode, QList<VoiceMemoRecord> *memos, QWidget *parent)
    : QWidget(parent)
    , m_viewMode(viewMode)
    , m_memos(memos)
{
    setObjectName(QStringLiteral("VoiceMemos"));
    setWindowTitle(tr("VoiceMemos"));
    resize(760, 548);
    setStyleSheet(QStringLiteral("border:none;"));
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    tableWidget = new JStyleTableWidget(this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setFont(QFont(QStringLiteral("Tahoma"), 10));
    gridLayout->addWidget(tableWidget, 0, 0, 1, 1);
    // The table exists before InitView runs, because InitView styles it, hooks its right-click
    // signal and installs this page as its event filter.
    InitView();
}

VoiceMemos::~VoiceMemos() = default;

void VoiceMemos::InitView()
{
    // One picture path is shared by every tile the page makes.
    m_picture = AppStyle::instance().skinPath() + QStringLiteral("default_audio.png");
    tableWidget->verticalHeader()->hide();
    tableWidget->horizontalHeader()->hide();
    tableWidget->setFocusPolicy(Qt::NoFocus);
    tableWidget->setFrameShape(QFrame::NoFrame);
    tableWidget->setShowGrid(false);
    tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->horizontalHeader()->setStretchLastSection(true);

    // The page owns the menu; it still opens as a popup of its own.
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("voiceMemoMenu"));
    m_checkAll = m_menu->addAction(tr("Check All"));
    m_uncheckAll = m_menu->addAction(tr("Uncheck All"));
    connect(m_checkAll, &QAction::triggered, this, &VoiceMemos::SltSelectAllVoiceMemo);
    connect(m_uncheckAll, &QAction::triggered, this, &VoiceMemos::SltUnSelectVoiceMemo);
    // Right clicks reach ShowMenu both through this signal and through the event filter installed
    // below.
    connect(tableWidget, &JStyleTableWidget::SglRightBtnClicked, this, &VoiceMemos::ShowMenu);

    tableWidget->setStyleSheet(QStringLiteral(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(207, 232, "
        "250);gridline-color: rgb(238, 238, 238);border-color: rgb(203, 197, 197);border: 0px solid #cbc5c5;"));
    tableWidget->installEventFilter(this);
}

void VoiceMemos::ReloadData()
{
    // The snapshot comes first so the row count matches the records. When InitTable finds nothing
    // to show or no width, the table stays cleared and no tiles are made.
    CopyRecords();
    if (InitTable())
        FillTiles();
}

bool VoiceMemos::IsDataChanged() const
{
    // Compares counts only, so a list with the same number of records but different contents reads
    // as unchanged. A null list counts as zero.
    return (m_memos ? m_memos->size() : 0) != m_shown.size();
}

void VoiceMemos::CopyRecords()
{
    m_shown.clear();
    if (!m_memos)
        return;
    // Stores the addresses of the store's records, not copies. Reading them later relies on the
    // list staying unchanged while the page exists.
    for (const VoiceMemoRecord &memo : qAsConst(*m_memos))
        m_shown.append(&memo);
}

bool VoiceMemos::InitTable()
{
    tableWidget->clearContents();
    const int n = m_shown.size();
    // Zero records or a page with no width returns false, and ReloadData then makes no tiles.
    if (n == 0 || width() <= 0)
        return false;
    // Cells as large as the tile they hold, so neighbouring tiles never overlap.
    const QSize tile = m_viewMode == 1 ? kCheckTile : kLabelTile;
    tableWidget->setColumnCount(kColumns);
    // Ceiling division: 12 memos give (12 + 4) / 5 = 3 rows, and the last row holds two tiles.
    tableWidget->setRowCount((n + kColumns - 1) / kColumns);
    for (int c = 0; c < kColumns; ++c)
        tableWidget->setColumnWidth(c, qMax(120, tile.width()));
    for (int r = 0; r < tableWidget->rowCount(); ++r)
        tableWidget->setRowHeight(r, qMax(131, tile.height()));
    return true;
}

void VoiceMemos::FillTiles()
{
    const int n = m_shown.size();
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Row-major index, so row 2, column 1 is record 11. The break stops at the first cell
            // past the last record, and every later row is past it too.
            const int index = row * kColumns + column;
            if (index >= n)
                break;
            const VoiceMemoRecord *memo = m_shown.at(index);
            if (m_viewMode == 1) {
                // The second argument is "1" for a deleted memo and "0" otherwise. The tile's
                // index is its position in m_shown.
                auto *tile = new CommonImgCtrl(m_picture, memo->m_deleted ? QStringLiteral("1") : QStringLiteral("0"),
                                               memo->m_firstText, true, true, index, memo->m_firstText);
                tile->setFixedSize(kCheckTile);
                // Each toggle on a tile makes the page recount every tile and emit the kind state.
                connect(tile, &CommonImgCtrl::signalVideoIsChecked, this, &VoiceMemos::slotCheckedSingleAppVideoState);
                tableWidget->setCellWidget(row, column, tile);
            } else if (m_viewMode == 0) {
                // Mode 0 tiles have no check box and connect nothing.
                auto *tile = new CommomImgCtrlLabel(m_picture, memo->m_firstText);
                tile->setFixedSize(kLabelTile);
                tableWidget->setCellWidget(row, column, tile);
            }
        }
    }
}

// Finds tiles by casting each cell widget. The first cell that is not a CommonImgCtrl (an empty
// cell or a label tile) ends that row, so in mode 0 nothing is set.
void VoiceMemos::setAllBoxes(bool check)
{
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto *tile = qobject_cast<CommonImgCtrl *>(tableWidget->cellWidget(row, column));
            if (!tile)
                break;
            tile->setChecked(check);
        }
    }
}

// Walks the cells the same way as setAllBoxes and counts the tiles whose checkState() is 2, the
// Qt::Checked value.
int VoiceMemos::countChecked() const
{
    int checked = 0;
    for (int row = 0; row < tableWidget->rowCount(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto *tile = qobject_cast<CommonImgCtrl *>(tableWidget->cellWidget(row, column));
            if (!tile)
                break;
            checked += tile->checkState() == 2 ? 1 : 0;
        }
    }
    return checked;
}

void VoiceMemos::SltSelectAllVoiceMemo()
{
    // With a null or unloaded result state nothing happens. Boxes are set only in mode 1, but the
    // kind signal goes out in either mode once the list has records.
    if (!ScanResultState::loaded(m_resultState))
        return;
    if (m_viewMode == 1)
        setAllBoxes(true);
    if (m_memos && !m_memos->isEmpty())
        emit checkCheckSignal(Qt::Checked);
}

void VoiceMemos::SltUnSelectVoiceMemo()
{
    // Same as SltSelectAllVoiceMemo, but it clears the boxes and sends Qt::Unchecked.
    if (!ScanResultState::loaded(m_resultState))
        return;
    if (m_viewMode == 1)
        setAllBoxes(false);
    if (m_memos && !m_memos->isEmpty())
        emit checkCheckSignal(Qt::Unchecked);
}

// Lets the tree's kind box drive the page. The resulting checkCheckSignal sends the same state
// back.
void VoiceMemos::receiveLeftCheckBoxState(bool check)
{
    if (check)
        SltSelectAllVoiceMemo();
    else
        SltUnSelectVoiceMemo();
}

// The arguments are ignored and the state is rebuilt from every tile. With 5 memos, 0 checked
// emits 0, 3 checked emit 1 and 5 checked emit 2, matching Qt::Unchecked, PartiallyChecked and
// Checked.
void VoiceMemos::slotCheckedSingleAppVideoState(const QString &, bool)
{
    if (!m_memos || m_memos->isEmpty())
        return;
    const int checked = countChecked();
    emit checkCheckSignal(checked == 0 ? 0 : checked == m_memos->size() ? 2 : 1);
}

void VoiceMemos::ShowMenu()
{
    // Same loaded check as the actions, so no menu appears before results are shown.
    if (!ScanResultState::loaded(m_resultState))
        return;
    m_menu->popup(QCursor::pos());
}

bool VoiceMemos::eventFilter(QObject *watched, QEvent *event)
{
    // Only right presses on the table object itself are taken. They are consumed, so the table
    // never sees them. Every other event goes to the base filter.
    if (watched == tableWidget && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        ShowMenu();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
