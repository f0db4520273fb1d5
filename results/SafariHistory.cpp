/*
 * Shows Safari history visits with their title and address over the records' m_checked flags, and
 * reads cells only for painted rows.
 */
#include "SafariHistory.h"

#include "RecordTableModel.h"

SafariHistory::SafariHistory(int viewMode, QList<SafariHistoryRecord> *records, QWidget *parent)
    : RecordTablePage(viewMode, QStringLiteral("SafariHistory"), parent)
{
    QList<SafariHistoryRecord> &list = *records;
    auto *model = RecordTableModel::overRecords(list, this);
    model->addRecordColumn(QString(), {});
    // The record id fills the key column, which setUpTable hides.
    model->addRecordColumn(
        QString(), RecordTableModel::cell(list, [](const SafariHistoryRecord &r) { return QString::number(r.m_id); }));
    model->addRecordColumn(tr("Title"),
                           RecordTableModel::cell(list, [](const SafariHistoryRecord &r) { return r.m_title; }));
    model->addRecordColumn(tr("URL"),
                           RecordTableModel::cell(list, [](const SafariHistoryRecord &r) { return r.m_url; }));
    // The widths are 40 for the box, 20 for the key and 200 each for title and address, with the
    // last column stretching.
    setUpTable(model, {40, 20, 200, 200}, {KeyColumn});
}
