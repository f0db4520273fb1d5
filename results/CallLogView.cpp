#include "CallLogView.h"

#include "RecordTableModel.h"

#include <AppStyle.h>

#include <QFontMetrics>
#include <QIcon>
#include <QTableView>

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
        RecordTableModel::cell(
            list, [](const CallLogRecord &r) { return r.m_name.isEmpty() ? QStringLiteral("unknown") : r.m_name; }),
        name);
    model->addRecordColumn(tr("Phone Number"),
                           RecordTableModel::cell(list, [](const CallLogRecord &r) { return r.m_number; }));
    model->addRecordColumn(tr("Date"), RecordTableModel::cell(list, [](const CallLogRecord &r) { return r.m_date; }));
    model->addRecordColumn(
        tr("Type"), RecordTableModel::cell(list, [](const CallLogRecord &r) { return CallTypeText(r.m_callType); }));
    model->addRecordColumn(tr("Time"),
                           RecordTableModel::cell(list, [](const CallLogRecord &r) { return r.m_duration; }));
    setUpTable(model, {24, 10, 146, 130, 130, 100, 60}, {KeyColumn});
    // The full date and time, whatever the font gives the digits.
    const int dateWidth = QFontMetrics(table()->font()).horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 12;
    table()->setColumnWidth(DateColumn, qMax(130, dateWidth));
}

QString CallLogView::CallTypeText(int callType)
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
