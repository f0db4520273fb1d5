/*
 * Builds the styled record table shared by every results page and carries the check protocol
 * between its rows and the window. The constructor only lays out and styles an empty table; a
 * subclass then calls setUpTable, which takes the model and creates the check delegate and the
 * header box. Until then m_model is null, and ReloadData, CheckState and receiveLeftCheckBoxState
 * return without effect. User changes go out through checkCheckSignal, while the window's choice
 * comes in through receiveLeftCheckBoxState and is written straight into the model.
 */
#include "RecordTablePage.h"

#include "RecordTableModel.h"

#include <AppStyle.h>
#include <ZuCheckStateDelegate.h>
#include <ZuHeaderCheckBox.h>
#include <ZuLineDelegate.h>
#include <ZuScrollBarStyle.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

RecordTablePage::RecordTablePage(int viewMode, const QString &objectName, QWidget *parent)
    : QWidget(parent)
    , m_viewMode(viewMode)
    , m_table(new QTableView(this))
{
    setObjectName(objectName);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Stretch 7 sets the table's share of the width when a page adds a side pane through
    // tableLayout.
    layout->addWidget(m_table, 7);
    m_layout = layout;

    m_table->setObjectName(objectName + QStringLiteral("Table"));
    m_table->setFont(AppStyle::instance().fontForStyle(6));
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(40);
    m_table->horizontalHeader()->setFixedHeight(40);
    m_table->horizontalHeader()->setFont(AppStyle::instance().fontForStyle(9));
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color: transparent;border: 0px solid #eeeeee;color: "
                       "#616c72;border-width:0px 0px 0.5px 0px;border-color: #e8e8e8;}"));
    m_table->verticalScrollBar()->setStyleSheet(ZuScrollBarStyle::thinBar());
    m_table->horizontalScrollBar()->setStyleSheet(ZuScrollBarStyle::tableHorizontalBar());
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setShowGrid(false);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setAlternatingRowColors(true);
    m_table->setIconSize(QSize(26, 26));
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    setTableStyle(QStringLiteral(
        "background-color:rgb(255,255,255); alternate-background-color:rgb(245,245,245);color: rgb(97, 108, "
        "114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229,242,255);gridline-color: "
        "rgb(255,255,255);border-color: rgb(238, 238, 238);border: none;"));
    m_table->setItemDelegate(new ZuLineDelegate(m_table));
}

void RecordTablePage::setTableStyle(const QString &styleSheet)
{
    m_table->setStyleSheet(styleSheet);
}

void RecordTablePage::setUpTable(RecordTableModel *model, const QVector<int> &widths, const QVector<int> &hidden,
                                 bool checkColumnShown)
{
    m_model = model;
    // The page becomes the model's Qt parent, so the model is deleted with the page.
    m_model->setParent(this);
    // Column 0 holds the painted box on every page, matching each page's CheckColumn.
    m_model->setCheckColumn(0);
    m_table->setModel(m_model);
    QHeaderView *header = m_table->horizontalHeader();
    for (int column = 0; column < widths.size(); ++column) {
        m_table->setColumnWidth(column, widths.at(column));
        // Every listed column but the last is fixed, and the last stretches as the last section.
        // With widths {40, 20, 200, 100, 100}, columns 0 to 3 are fixed and column 4 starts at 100
        // and fills the rest.
        if (column + 1 < widths.size())
            header->setSectionResizeMode(column, QHeaderView::Fixed);
    }
    for (int column : hidden)
        m_table->setColumnHidden(column, true);

    m_delegate = new ZuCheckStateDelegate(m_table, 0);
    m_headerBox = new ZuHeaderCheckBox(m_delegate);
    // The states still live in the records, so with the column hidden the tree box can still set
    // them all through receiveLeftCheckBoxState.
    if (m_viewMode == 0 || !checkColumnShown) {
        m_table->setColumnHidden(0, true);
        m_headerBox->hide();
    }
    // A user change on the page: the window's tree box follows.
    connect(m_delegate, &ZuCheckStateDelegate::rowCheckChanged, this,
            [this](int, int) { emit checkCheckSignal(m_headerBox->rowsState()); });
    // A change to the whole column already carries the new overall state, so it is passed on as it
    // comes.
    connect(m_delegate, &ZuCheckStateDelegate::checkStatesChanged, this,
            [this](int state) { emit checkCheckSignal(state); });
}

void RecordTablePage::ReloadData()
{
    if (!m_model)
        return;
    // The model reloads first so that the header box refreshes from the new rows.
    m_model->reload();
    m_headerBox->refresh();
}

int RecordTablePage::CheckState() const
{
    if (!m_model)
        return 2;
    // Rows without a box (the sub-rows of an expanded entry) do not count. One pass over
    // the records' flags, so a state written into a record by another part of the window
    // counts too (and the counts the model keeps for clicks start from it).
    m_model->recount();
    // Worked counts: 5 boxes with 5 checked gives 2; 0 checked and 0 partial leaves unchecked at 5
    // and gives 0; 2 checked gives 1, as does any partial row, because it keeps unchecked below
    // rows. With 0 boxes, checked equals rows and the result is 2.
    const int rows = m_model->boxCount();
    const int checked = m_model->checkedCount();
    const int unchecked = rows - checked - m_model->partialCount();
    if (checked == rows)
        return 2;
    return unchecked == rows ? 0 : 1;
}

void RecordTablePage::receiveLeftCheckBoxState(bool checked)
{
    if (m_model)
        m_model->setAllCheckStates(checked ? 2 : 0);
}

QString RecordTablePage::ElideText(const QFont &font, const QString &text, int width)
{
    const QFontMetrics metrics(font);
    // Text narrower than width comes back whole; otherwise elidedText cuts it at the right with an
    // ellipsis.
    if (metrics.horizontalAdvance(text) < width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}
