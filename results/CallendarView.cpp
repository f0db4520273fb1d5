/*
 * Builds the calendar table over the whole kind and, beside it, a pane with the title and note of
 * one event. A click on the table reaches UpdateDetailForClicked, which reads the table's current
 * row; showDetail then writes that record's title, elided to TitleWidth, and its note from
 * m_secondText. ReloadData refills the table and shows the first event. The page keeps the records
 * pointer, so the list must outlive the page.
 */
#include "CallendarView.h"

#include "RecordTableModel.h"

#include <AppStyle.h>
#include <DeviceTime.h>

#include <QGridLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace {

// Only a bottom border is drawn, so each pane row gets an underline.
const char *const kCalendarPaneLine = "color: rgb(76, 76, 76);\nborder-top:none;\nborder-left: none;\nborder-right: "
                                      "none;\nborder-bottom: 1px solid  #e0dfe4; \n";

// Plain text, so device text is never read as markup.
QLabel *calendarPaneLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QLatin1String(kCalendarPaneLine));
    label->setMinimumHeight(50);
    return label;
}

} // namespace

CallendarView::CallendarView(int viewMode, QList<CalendarRecord> *records, QWidget *parent)
    : RecordTablePage(viewMode, QStringLiteral("CallendarView"), parent)
    , m_records(records)
{
    QList<CalendarRecord> &list = *records;
    // The check column is bound to m_kindState, not to any record.
    auto *model = RecordTableModel::overWholeKind(list, &m_kindState, this);
    // The Title column shows its text as a tool tip as well.
    RecordTableModel::Look tip;
    tip.toolTip = true;
    RecordTableModel::Look left;
    left.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    model->addRecordColumn(QString(), {});
    model->addRecordColumn(
        QString(), RecordTableModel::cell(list, [](const CalendarRecord &r) { return QString::number(r.m_id); }));
    model->addRecordColumn(tr("Title"), RecordTableModel::cell(list, [](const CalendarRecord &r) { return r.m_title; }),
                           tip);
    model->addRecordColumn(tr("Location"),
                           RecordTableModel::cell(list, [](const CalendarRecord &r) { return r.m_location; }), left);
    // Written when shown (one formatter per page, GUI thread), as the call history does.
    auto dates = std::make_shared<DeviceTime::Formatter>();
    // Start and Ends capture the same formatter, which lives as long as either cell function holds
    // it.
    model->addRecordColumn(tr("Start"), RecordTableModel::cell(list, [dates](const CalendarRecord &r) {
                               return dates->eventTime(r.m_startTime);
                           }));
    model->addRecordColumn(tr("Ends"), RecordTableModel::cell(list, [dates](const CalendarRecord &r) {
                               return dates->eventTime(r.m_endTime);
                           }));
    setTableStyle(QStringLiteral(
        "background-color:rgb(255,255,255); alternate-background-color:rgb(245,245,245);color: rgb(97, 108, "
        "114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(207, 232, 250);gridline-color: "
        "rgb(255,255,255);border-color: rgb(238, 238, 238);border-bottom: none;border-top: none;border-left: "
        "none;border-right: 1px solid #eeeeee;"));
    // Widths follow column order: check 40, key, title and location 100, start and end 130.
    setUpTable(model, {40, 100, 100, 100, 130, 130}, {KeyColumn});

    // The detail pane: title and note of one event.
    auto *pane = new QVBoxLayout;
    pane->setSpacing(6);
    pane->setContentsMargins(0, 0, 8, 0);
    // Given to the captions, the title and the note; the spare note label keeps its own font.
    const QFont font = AppStyle::instance().fontForStyle(8);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    QLabel *titleCaption = calendarPaneLabel(this, "label", tr("Title: "));
    m_title = calendarPaneLabel(this, "label_2", QString());
    m_title->setMaximumSize(97, 50);
    titleRow->addWidget(titleCaption, 1);
    titleRow->addWidget(m_title, 3);
    auto *noteRow = new QHBoxLayout;
    noteRow->setSpacing(0);
    QLabel *noteCaption = calendarPaneLabel(this, "label_3", tr("Note: "));
    // An empty label filling the right side of the note row.
    QLabel *noteSpare = calendarPaneLabel(this, "label_6", QString());
    noteSpare->setMaximumSize(94, 50);
    noteRow->addWidget(noteCaption, 1);
    noteRow->addWidget(noteSpare, 3);
    // Built by hand, not with calendarPaneLabel: a wrapping tinted box, aligned top-left, with no
    // underline.
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("label_4"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_note->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_note->setMinimumHeight(160);
    // The maximum width of 138 makes long notes wrap and grow downward instead of widening the
    // pane.
    m_note->setMaximumSize(138, 1000);
    m_note->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);\nbackground-color: #e9f3fd;\nborder-radius:5px;\n"));
    for (QLabel *label : {titleCaption, m_title, noteCaption, m_note})
        label->setFont(font);
    pane->addLayout(titleRow, 1);
    pane->addLayout(noteRow, 1);
    pane->addWidget(m_note);
    // Pushes the rows to the top of the pane.
    pane->addStretch(7);
    // tableLayout() must be a QBoxLayout for this cast; the pane gets stretch 2 beside the table.
    static_cast<QBoxLayout *>(tableLayout())->addLayout(pane, 2);

    connect(table(), &QTableView::clicked, this,
            [this](const QModelIndex &index) { UpdateDetailForClicked(index.row(), index.column()); });
}

void CallendarView::ReloadData()
{
    RecordTablePage::ReloadData();
    // The first event, with no row selected.
    if (!m_records->isEmpty())
        showDetail(0);
}

// Both arguments are ignored; the row comes from the table's current index.
void CallendarView::UpdateDetailForClicked(int, int)
{
    const QModelIndex current = table()->currentIndex();
    if (current.isValid())
        showDetail(current.row());
}

void CallendarView::showDetail(int row)
{
    // An out-of-range row, or an empty list, leaves the pane as it is.
    if (row < 0 || row >= m_records->size())
        return;
    const CalendarRecord &record = m_records->at(row);
    // Only the title is elided; the note is shown whole and wraps.
    m_title->setText(ElideText(m_title->font(), record.m_title, TitleWidth));
    m_note->setText(record.m_secondText);
}
