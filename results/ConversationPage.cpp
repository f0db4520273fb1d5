/*
 * Builds the part the conversation pages share: a table of conversations on the left, and a
 * header, a caption and a scrolling pane on the right. setUpList wires the model and the two
 * delegates. A cell click then goes through onViewClicked and isCheckedRow to showCurrentRow,
 * which sets m_currentKey, resets m_batchStart and calls the subclass's showConversation. The
 * subclass fills the pane through fillPaneBatch, addPaneWidget and finishPaneBatch. Each time the
 * pane scrolls off its top, onSliderChanged moves m_batchStart with nextPaneBatch and asks for the
 * next batch of the same m_currentKey.
 */
#include "ConversationPage.h"

#include "ConversationRowDelegate.h"
#include "RecordTableModel.h"

#include <AppStyle.h>
#include <DeviceTime.h>
#include <NoFocusDelegate.h>
#include <ZuCheckStateDelegate.h>
#include <ZuCheckableListModel.h>
#include <ZuScrollBarStyle.h>
#include <ZuStyleScrollArea.h>

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A 1 px plain rule in light grey; the caption sits between two of them.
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

ConversationPage::~ConversationPage() = default;

QString ConversationPage::listDateTime(qint64 deviceTime) const
{
    return m_dates->listDateTime(deviceTime);
}

QString ConversationPage::isoDateTime(qint64 deviceTime) const
{
    return m_dates->isoDateTime(deviceTime);
}

ConversationPage::ConversationPage(int viewMode, const FormNames &names, QWidget *parent)
    : QWidget(parent)
    , m_table(new QTableView(this))
    , m_pane(new ZuStyleScrollArea(this))
    , m_viewMode(viewMode)
    , m_dates(std::make_unique<DeviceTime::Formatter>())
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
    // The table is added with stretch 0 and this column with 2, so spare width goes to the
    // right-hand column.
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
    // The header's width is the page's, whatever the name: the text is cut to fit.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The filter lets fitTitle cut the title again whenever the label is resized, shown or given a
    // new font.
    m_title->installEventFilter(this);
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
    // Both rules get stretch 1, so they share the spare width equally and the caption stays
    // centred.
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
    // Keeps the default left margin, sets 5 px above and below, and drops the right margin.
    m_paneLayout->setContentsMargins(m_paneLayout->contentsMargins().left(), 5, 0, 5);
    m_pane->setWidget(contents);
    m_column->addWidget(m_pane, 1);
    // The scroll area reports its position here; onSliderChanged ignores y 0.
    connect(m_pane, &ZuStyleScrollArea::signalScrollPoint, this, &ConversationPage::onSliderChanged);

    const QFont font = AppStyle::instance().fontForStyle(8);
    for (QLabel *label : {m_toLabel, m_title, m_caption})
        label->setFont(font);

    // Common table set-up (the toolkit's table look); the pages set their columns.
    m_table->horizontalScrollBar()->setStyleSheet(ZuScrollBarStyle::tableHorizontalBar());
    m_table->verticalScrollBar()->setStyleSheet(ZuScrollBarStyle::thinBar());
    m_table->setItemDelegate(new NoFocusDelegate(m_table));
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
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

// For example, n 15 with any start gives [0, 15); n 45 with start 40 gives [40, 45); n 45 with
// start 60 gives [60, 45), which adds nothing.
void ConversationPage::batchRange(int n, int start, int *first, int *end)
{
    if (n < kMessageBatch) {
        *first = 0;
        *end = n;
    } else {
        *first = start;
        *end = qMin(start + kMessageBatch, n);
    }
}

// Line breaks are removed before simplified runs, so "a\nb" becomes "ab" rather than "a b".
QString ConversationPage::plainLine(const QString &text)
{
    QString line = text;
    line.remove(QLatin1Char('\n'));
    return line.simplified();
}

void ConversationPage::setUpList(int columns, int cellColumn, std::function<int()> rows, std::function<int(int)> get,
                                 std::function<void(int, int)> set, std::function<void(int)> setAll,
                                 std::function<QString(int)> keyOf, std::function<RowTexts(int)> textsOf)
{
    m_cellColumn = cellColumn;
    m_model = new ZuCheckableListModel(std::move(rows), std::move(get), std::move(set), this);
    m_model->setAllSetter(std::move(setAll));
    // The key column yields the row's key. The cell column yields {name, date, content} as one
    // string list, which ConversationRowDelegate and rowTexts read by position. Every other column
    // has no data.
    for (int column = 0; column < columns; ++column) {
        if (column == kKeyColumn) {
            m_model->addColumn(QString(), [keyOf](int row) { return QVariant(keyOf(row)); });
        } else if (column == cellColumn) {
            m_model->addColumn(QString(), [textsOf](int row) {
                const RowTexts texts = textsOf(row);
                return QVariant(QStringList{texts.name, texts.date, texts.content});
            });
        } else {
            m_model->addColumn(QString(), {});
        }
    }
    m_table->setModel(m_model);
    m_checkDelegate = new ZuCheckStateDelegate(m_table, 0);
    m_table->setItemDelegateForColumn(cellColumn, new ConversationRowDelegate(m_table));
    // A box change is passed on as column 0, which sends it to rowBoxChanged.
    connect(m_checkDelegate, &ZuCheckStateDelegate::rowCheckChanged, this,
            [this](int row, int) { isCheckedRow(row, 0); });
    connect(m_table, &QTableView::clicked, this, &ConversationPage::onViewClicked);
}

// Clicks on column 0 are skipped here; otherwise one box click would be handled twice.
void ConversationPage::onViewClicked(const QModelIndex &index)
{
    // The box column's clicks are the delegate's (rowCheckChanged).
    if (index.isValid() && index.column() != 0)
        isCheckedRow(index.row(), index.column());
}

// rowKey fails for a row the model does not hold, and then nothing happens. Until results are
// shown, any row whose box is not 2 is set back to 2, so a user's untick is undone before
// rowBoxChanged sees it. A cell click reloads the pane only when the row's key differs from
// m_currentKey.
void ConversationPage::isCheckedRow(int row, int column)
{
    QString key;
    if (!rowKey(row, &key))
        return;
    if (!resultsShown() && rowState(row) != 2)
        setRowState(row, 2);
    if (column != 0) {
        if (key != m_currentKey)
            showCurrentRow();
        return;
    }
    rowBoxChanged(row, key);
}

// This reads the view's current row, which the click has just made current, not the clicked row
// argument.
void ConversationPage::showCurrentRow()
{
    QString key;
    if (!rowKey(m_table->currentIndex().row(), &key))
        return;
    m_currentKey = key;
    // The key becomes current even when the page has nothing to show; the pane then keeps its old
    // widgets.
    if (messageCount(key) < 0)
        return;
    // Batch 0 makes fillPaneBatch clear the pane first.
    m_batchStart = 0;
    showConversation(key, true);
}

void ConversationPage::onSliderChanged(int, int y)
{
    // The conversation the pane shows (opened rows are current rows).
    if (y == 0 || m_currentKey.isEmpty())
        return;
    // For n 45: 0→20 shows a batch, 20→40 shows a batch, 40→60 returns false. m_batchStart stays
    // advanced after that, so further scrolls show nothing.
    const int n = messageCount(m_currentKey);
    if (n >= 0 && nextPaneBatch(n))
        showConversation(m_currentKey, false);
}

void ConversationPage::reloadList()
{
    if (m_model)
        m_model->reload();
}

// Returns -1 when the row is out of range or the model gives no check state for it.
int ConversationPage::rowState(int row) const
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return -1;
    const QVariant state = m_model->data(m_model->index(row, 0), Qt::CheckStateRole);
    return state.isValid() ? state.toInt() : -1;
}

bool ConversationPage::rowKey(int row, QString *key) const
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return false;
    *key = m_model->data(m_model->index(row, kKeyColumn)).toString();
    return true;
}

ConversationPage::RowTexts ConversationPage::rowTexts(int row) const
{
    RowTexts texts;
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return texts;
    // value() gives empty strings when the list has fewer than three parts.
    const QStringList parts = m_model->data(m_model->index(row, m_cellColumn)).toStringList();
    texts.name = parts.value(0);
    texts.date = parts.value(1);
    texts.content = parts.value(2);
    return texts;
}

void ConversationPage::makeFirstRowCurrent()
{
    QString key;
    if (!rowKey(0, &key))
        return;
    // This only sets the current index and key; it does not fill the pane.
    m_table->setCurrentIndex(m_model->index(0, m_model->columnCount() - 1));
    m_currentKey = key;
}

// Message widgets are deleted first, newest to oldest. The loop then removes every layout item,
// which deletes the batch containers; a stretch has no widget, so only its item is deleted.
void ConversationPage::clearPane()
{
    for (int i = m_paneWidgets.size() - 1; i >= 0; --i)
        delete m_paneWidgets.at(i);
    m_paneWidgets.clear();
    while (QLayoutItem *item = m_paneLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void ConversationPage::addPaneWidget(QWidget *widget)
{
    // One container per batch: the pane's layout then moves tens of containers, not
    // thousands of bubbles, whenever a batch is appended.
    if (!m_batch) {
        // The container is created lazily, at the first widget of a batch, as a child of the
        // pane's contents widget.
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

// For example, with a limit of 400 and batches 150, 150 and 150 px high, the count stops at 450
// and no stretch is added. Earlier stretches have no widget and add nothing to the sum.
void ConversationPage::finishPaneBatch(int heightLimit)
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

// addMessage receives the pane's contents widget, and the widgets it makes are expected to go
// through addPaneWidget.
void ConversationPage::fillPaneBatch(int n, int heightLimit, const std::function<void(int, QWidget *)> &addMessage)
{
    if (m_batchStart == 0)
        clearPane();
    int first = 0;
    int end = 0;
    batchRange(n, m_batchStart, &first, &end);
    QWidget *contents = m_pane->widget();
    for (int i = first; i < end; ++i)
        addMessage(i, contents);
    finishPaneBatch(heightLimit);
}

// For example, with n 20 the first move gives start 20, and 20 <= 20 returns true even though
// batchRange then yields [20, 20).
bool ConversationPage::nextPaneBatch(int n)
{
    m_batchStart += kMessageBatch;
    return m_batchStart <= n;
}

// True only when the layout's last item is a spacer, that is, the stretch finishPaneBatch adds.
bool ConversationPage::paneHasStretch() const
{
    const int n = m_paneLayout->count();
    return n > 0 && m_paneLayout->itemAt(n - 1)->spacerItem() != nullptr;
}

// Equality is tested first, so an empty list (0 boxes, 0 checked) and a page without a model both
// give 2. For 5 boxes: 5 checked gives 2, 0 checked with 0 partial gives 0, and 3 checked gives 1.
int ConversationPage::CheckState() const
{
    if (!m_model)
        return 2;
    const int boxes = m_model->boxCount();
    const int checked = m_model->checkedCount();
    if (checked == boxes)
        return 2;
    if (checked == 0 && m_model->partialCount() == 0)
        return 0;
    return 1;
}

void ConversationPage::setAllRows(bool checked)
{
    if (m_model)
        m_model->setAllCheckStates(checked ? 2 : 0);
}

// This goes through the model's setData, so the set function both stores the flag and keeps the
// model's counts in step.
void ConversationPage::setRowState(int row, int state)
{
    if (m_model && row >= 0 && row < m_model->rowCount())
        m_model->setData(m_model->index(row, 0), state, Qt::CheckStateRole);
}

// The model counts again before the page is painted, so the counts match the records' current
// flags.
void ConversationPage::showEvent(QShowEvent *event)
{
    // Flags the window wrote while the page was hidden count again.
    if (m_model)
        m_model->recount();
    QWidget::showEvent(event);
}

// The whole text is kept in m_titleText, so a later resize can cut it again from the full title
// rather than from a shortened one.
void ConversationPage::SetTitle(const QString &text, bool setToolTip)
{
    m_titleText = text;
    fitTitle();
    if (setToolTip)
        m_title->setToolTip(RecordTableModel::plainToolTip(text)); // device text: never markup
}

// A hidden label has no laid-out width yet, so it gets the whole text; its Show event runs
// fitTitle again.
void ConversationPage::fitTitle()
{
    if (!m_title->isVisible()) {
        m_title->setText(m_titleText);
        return;
    }
    const QFontMetrics metrics(m_title->font());
    m_title->setText(metrics.elidedText(m_titleText, Qt::ElideRight, m_title->contentsRect().width()));
}

bool ConversationPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_title
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::FontChange))
        fitTitle();
    // The base class result is returned, so the label still receives every event.
    return QWidget::eventFilter(watched, event);
}
