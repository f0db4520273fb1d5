#include "CallLogView.h"

#include "RecordTableModel.h"

#include <AppStyle.h>
#include <DeviceTime.h>

#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QHeaderView>
#include <QSet>
#include <QStyle>
#include <QTableView>

#include <memory>

namespace {
constexpr int kNameWidth = 146;
constexpr int kNameMinWidth = 90;
constexpr int kNumberWidth = 130;
constexpr int kNumberMinWidth = 100;
constexpr int kTypeWidth = 100;
constexpr int kDurationWidth = 60;
} // namespace

CallLogView::CallLogView(int viewMode, QList<CallLogRecord> *records, QWidget *parent)
    : RecordTablePage(viewMode, QStringLiteral("CallLogView"), parent)
{
    QList<CallLogRecord> &list = *records;
    auto *model = RecordTableModel::overRecords(list, this);
    RecordTableModel::Look name;
    name.icon = QIcon(AppStyle::instance().skinPath() + QStringLiteral("avatar_mini_def.png"));
    model->addRecordColumn(QString(), {});
    model->addRecordColumn(
        QString(), RecordTableModel::cell(list, [](const CallLogRecord &r) { return QString::number(r.m_id); }));
    model->addRecordColumn(
        tr("Name"),
        RecordTableModel::cell(list,
                               [](const CallLogRecord &r) { return r.m_name.isEmpty() ? tr("unknown") : r.m_name; }),
        name);
    model->addRecordColumn(tr("Phone Number"),
                           RecordTableModel::cell(list, [](const CallLogRecord &r) { return r.m_number; }));
    // Written when shown: the records keep the device time. One formatter per page, on the
    // GUI thread; a page is built after its load, so it reads the time zone as a load did.
    auto dates = std::make_shared<DeviceTime::Formatter>();
    model->addRecordColumn(tr("Date"), RecordTableModel::cell(list, [dates](const CallLogRecord &r) {
                               return dates->listDateTime(r.m_time);
                           }));
    model->addRecordColumn(
        tr("Type"), RecordTableModel::cell(list, [](const CallLogRecord &r) { return callTypeText(r.m_callType); }));
    model->addRecordColumn(tr("Time"), RecordTableModel::cell(list, [](const CallLogRecord &r) {
                               return CallLogRecord::durationText(r.m_duration);
                           }));
    setUpTable(model, {24, 10, kNameWidth, kNumberWidth, 130, kTypeWidth, kDurationWidth}, {KeyColumn});
    // The full date and time, whatever the font gives the digits.
    const int dateWidth = QFontMetrics(table()->font()).horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 12;
    table()->setColumnWidth(DateColumn, qMax(130, dateWidth));
    // Every call type of the list whole, in the language shown.
    QSet<QString> types;
    for (const CallLogRecord &call : list)
        types.insert(callTypeText(call.m_callType));
    const QFontMetrics metrics(table()->font());
    m_typeWidth = kTypeWidth;
    for (const QString &type : qAsConst(types))
        m_typeWidth = qMax(m_typeWidth, metrics.horizontalAdvance(type) + 16);
    // "Numéro de téléphone" is wider than the English title.
    QHeaderView *header = table()->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    m_numberWidth =
        qMax(kNumberWidth, QFontMetrics(header->font()).horizontalAdvance(tr("Phone Number")) + 2 * margin + 4);
    fitColumns();
    table()->viewport()->installEventFilter(this);
}

bool CallLogView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == table()->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return RecordTablePage::eventFilter(watched, event);
}

void CallLogView::fitColumns()
{
    QTableView *view = table();
    view->setColumnWidth(TypeColumn, m_typeWidth);
    int fixed = 0;
    for (int column : {CheckColumn, DateColumn, TypeColumn})
        fixed += view->isColumnHidden(column) ? 0 : view->columnWidth(column);
    fixed += kDurationWidth;
    // Before the table is laid out its viewport says nothing: keep the designed widths.
    const int room =
        view->testAttribute(Qt::WA_Resized) ? view->viewport()->width() - fixed : kNameWidth + m_numberWidth;
    // Names are elided device texts; the number column keeps its title longer.
    const int name = qBound(kNameMinWidth, room - m_numberWidth, kNameWidth);
    const int number = qBound(kNumberMinWidth, room - name, m_numberWidth);
    view->setColumnWidth(NumberColumn, number);
    view->setColumnWidth(NameColumn, name);
}

QString CallLogView::callTypeText(int callType)
{
    switch (callType) {
    case 0: return tr("incoming");
    case 1:
    case 9: return tr("outgoing");
    case 17: return tr("outgoing facetime");
    case 64: return tr("imcoming facetime missed");
    case 65: return tr("imcoming missed");
    default: return tr("unknown");
    }
}
