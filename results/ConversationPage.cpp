#include "ConversationPage.h"

#include "RecordTableModel.h"
#include "ZuMessageListShowWidget.h"

#include <AppStyle.h>
#include <ZuStyleScrollArea.h>
#include <ZuStyleTabelWidgetCheckBox.h>
#include <ZuStyleTableWidget.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <QVBoxLayout>

namespace {

QFrame *makeLine(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setMaximumHeight(1);
    line->setStyleSheet(QStringLiteral("color: #e6e6e6;"));
    return line;
}

} // namespace

ConversationPage::ConversationPage(int viewMode, const FormNames &names, QWidget *parent)
    : QWidget(parent)
    , m_table(new ZuStyleTableWidget(this))
    , m_pane(new ZuStyleScrollArea(this))
    , m_viewMode(viewMode)
{
    m_skinPath = AppStyle::instance().skinPath();
    auto *top = new QHBoxLayout(this);
    top->setObjectName(QStringLiteral("horizontalLayout_4"));
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(6);
    m_table->setObjectName(QLatin1String(names.table));
    top->addWidget(m_table);

    m_column = new QVBoxLayout();
    m_column->setObjectName(QStringLiteral("verticalLayout"));
    m_column->setSpacing(6);
    top->addLayout(m_column, 2);

    m_header = new QWidget(this);
    m_header->setObjectName(QLatin1String(names.header));
    m_header->setFixedHeight(40);
    m_header->setStyleSheet(
        QStringLiteral("#%1{border-top:none;\nborder-bottom:1px solid #e6e6e6;\nborder-left:none;\nborder-right:none;}")
            .arg(QLatin1String(names.header)));
    m_header->setAttribute(Qt::WA_StyledBackground);
    auto *headerRow = new QHBoxLayout(m_header);
    headerRow->setObjectName(QStringLiteral("horizontalLayout"));
    headerRow->setSpacing(3);
    headerRow->setContentsMargins(9, 0, 9, 0);
    m_avatar = new QLabel(m_header);
    m_avatar->setObjectName(QStringLiteral("label_rentou"));
    m_avatar->setFixedSize(32, 32);
    m_avatar->setScaledContents(true); // the shared avatar picture is drawn at 32 x 32
    m_avatar->setPixmap(QPixmap(m_skinPath + QStringLiteral("avatar_def.png")));
    m_toLabel = new QLabel(m_header);
    m_toLabel->setObjectName(QLatin1String(names.toLabel));
    m_toLabel->setText(tr("To:"));
    m_title = new QLabel(m_header);
    m_title->setObjectName(QLatin1String(names.title));
    m_title->setTextFormat(Qt::PlainText); // a contact's name is device text
    m_title->setWordWrap(true);
    headerRow->addWidget(m_avatar);
    headerRow->addWidget(m_toLabel);
    headerRow->addWidget(m_title, 1);
    m_column->addWidget(m_header);

    auto *captionRow = new QHBoxLayout();
    captionRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    captionRow->setSpacing(6);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QLatin1String(names.caption));
    m_caption->setStyleSheet(QStringLiteral("color: #c6c6c6;"));
    captionRow->addWidget(makeLine(this, "line"), 1);
    captionRow->addWidget(m_caption);
    captionRow->addWidget(makeLine(this, "line_2"), 1);
    m_column->addLayout(captionRow);

    m_pane->setObjectName(QStringLiteral("table_Detail"));
    m_pane->setWidgetResizable(true);
    m_pane->setFocusPolicy(Qt::NoFocus);
    m_pane->setFrameShape(QFrame::NoFrame);
    m_pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *contents = new QWidget();
    contents->setObjectName(QLatin1String(names.paneContents));
    m_paneLayout = new QVBoxLayout(contents);
    m_paneLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    m_paneLayout->setSpacing(5);
    m_paneLayout->setContentsMargins(m_paneLayout->contentsMargins().left(), 5, 0, 5);
    m_pane->setWidget(contents);
    m_column->addWidget(m_pane, 1);

    const QFont font = AppStyle::instance().fontForStyle(8);
    for (QLabel *label : {m_toLabel, m_title, m_caption})
        label->setFont(font);

    // Common table set-up; the pages set their columns.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setFocusPolicy(Qt::NoFocus);
    // A click makes its row current without scrolling the table sideways.
    m_table->setAutoScroll(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setStyleSheet(QStringLiteral(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(207, 232, "
        "250);gridline-color: rgb(238, 238, 238);border-color: rgb(238, 238, 238);border: 1px solid #eeeeee;"));
}

void ConversationPage::BatchRange(int n, int start, int *first, int *end)
{
    if (n < kMessageBatch) {
        *first = 0;
        *end = n;
    } else {
        *first = start;
        *end = qMin(start + kMessageBatch, n);
    }
}

QString ConversationPage::PlainLine(const QString &text)
{
    QString line = text;
    line.remove(QLatin1Char('\n'));
    return line.simplified();
}

ZuStyleTabelWidgetCheckBox *ConversationPage::AddRowBoxAndKey(int row, bool checked, const QString &key)
{
    auto *box = new ZuStyleTabelWidgetCheckBox(m_table);
    box->setCell(row, 0);
    connect(box, &ZuStyleTabelWidgetCheckBox::clickedTable, this, &ConversationPage::isCheckedRow);
    box->setCheckState(checked ? 2 : 0);
    m_table->setCellWidget(row, 0, box);
    m_table->setItem(row, 1, new QTableWidgetItem(key));
    return box;
}

void ConversationPage::AddListCell(int row, int column, const QString &name, const QString &date,
                                   const QString &content)
{
    auto *cell = new ZuMessageListShowWidget(m_table);
    cell->setTexts(name, date, content);
    m_table->setCellWidget(row, column, cell);
}

ZuStyleTabelWidgetCheckBox *ConversationPage::rowBox(int row) const
{
    return qobject_cast<ZuStyleTabelWidgetCheckBox *>(m_table->cellWidget(row, 0));
}

bool ConversationPage::rowKey(int row, QString *key) const
{
    const QTableWidgetItem *item = m_table->item(row, 1);
    if (!item)
        return false;
    *key = item->text();
    return true;
}

void ConversationPage::MakeFirstRowCurrent()
{
    QString key;
    if (!rowKey(0, &key))
        return;
    m_table->setCurrentCell(0, m_table->columnCount() - 1);
    m_currentKey = key;
}

void ConversationPage::OnTableScrolled(int value)
{
    if (m_builtRows == RecordCount())
        return;
    if (value > m_lastScrollValue)
        LoadMoreRows();
    m_lastScrollValue = value;
}

void ConversationPage::LoadMoreRows()
{
    const int n = RecordCount();
    if (n <= 0)
        return;
    if (m_table->rowCount() != n)
        m_table->setRowCount(n);
    // Rows are built top down, so the built ones are the first m_builtRows: the walk
    // from row 0 would only skip them.
    int built = 0;
    for (int row = qMin(m_builtRows, n); row < n && built < kRowBatch; ++row) {
        if (m_table->cellWidget(row, 0))
            continue;
        AddRow(row);
        ++built;
        ++m_builtRows;
    }
}

void ConversationPage::ClearPane()
{
    for (int i = m_paneWidgets.size() - 1; i >= 0; --i)
        delete m_paneWidgets.at(i);
    m_paneWidgets.clear();
    while (QLayoutItem *item = m_paneLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void ConversationPage::AddPaneWidget(QWidget *widget)
{
    // One container per batch: the pane's layout then moves tens of containers, not
    // thousands of bubbles, whenever a batch is appended.
    if (!m_batch) {
        m_batch = new QWidget(m_pane->widget());
        m_batch->setObjectName(QStringLiteral("paneBatch"));
        auto *layout = new QVBoxLayout(m_batch);
        layout->setSpacing(m_paneLayout->spacing());
        layout->setContentsMargins(0, 0, 0, 0);
        // Fixed to its content: a finished batch never moves or resizes again when
        // later batches are appended.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }
    // Every message widget takes exactly the size its content asks for.
    if (QLayout *own = widget->layout())
        own->setSizeConstraint(QLayout::SetFixedSize);
    m_paneWidgets << widget;
    m_batch->layout()->addWidget(widget);
}

void ConversationPage::FinishPaneBatch(int heightLimit)
{
    // Only whether the sum stays within the limit matters: a long pane stops counting
    // early instead of asking thousands of bubbles for their size on every batch.
    if (m_batch) {
        m_paneLayout->addWidget(m_batch);
        m_batch = nullptr;
    }
    int sum = 0;
    for (int i = 0; i < m_paneLayout->count() && sum <= heightLimit; ++i) {
        if (QWidget *widget = m_paneLayout->itemAt(i)->widget())
            sum += widget->sizeHint().height();
    }
    if (sum <= heightLimit)
        m_paneLayout->addStretch();
}

void ConversationPage::FillPaneBatch(int n, int heightLimit, const std::function<void(int, QWidget *)> &addMessage)
{
    if (m_batchStart == 0)
        ClearPane();
    int first = 0;
    int end = 0;
    BatchRange(n, m_batchStart, &first, &end);
    QWidget *contents = m_pane->widget();
    for (int i = first; i < end; ++i)
        addMessage(i, contents);
    FinishPaneBatch(heightLimit);
}

bool ConversationPage::NextPaneBatch(int n)
{
    m_batchStart += kMessageBatch;
    return m_batchStart <= n;
}

bool ConversationPage::paneHasStretch() const
{
    const int n = m_paneLayout->count();
    return n > 0 && m_paneLayout->itemAt(n - 1)->spacerItem() != nullptr;
}

int ConversationPage::CountRows(const std::function<bool(int)> &recordChecked) const
{
    const int rows = m_table->rowCount();
    int checked = 0;
    int unchecked = 0;
    for (int row = 0; row < rows; ++row) {
        if (const ZuStyleTabelWidgetCheckBox *box = rowBox(row)) {
            if (box->checkState() == 2)
                ++checked;
            else if (box->checkState() == 0)
                ++unchecked;
        } else if (recordChecked(row)) {
            ++checked;
        } else {
            ++unchecked;
        }
    }
    if (checked == rows)
        return 2;
    if (unchecked == rows)
        return 0;
    return 1;
}

void ConversationPage::SetBuiltBoxes(bool checked)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (ZuStyleTabelWidgetCheckBox *box = rowBox(row))
            box->setCheckState(checked ? 2 : 0);
    }
}

void ConversationPage::SetTitle(const QString &text, bool setToolTip)
{
    m_title->setText(text);
    if (setToolTip)
        m_title->setToolTip(RecordTableModel::plainToolTip(text)); // device text: never markup
}
