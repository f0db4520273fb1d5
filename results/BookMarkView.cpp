/*
 * Builds the bookmark table over the whole kind, with its check state in m_kindState, four columns
 * and a flat grey grid.
 */
#include "BookMarkView.h"

#include "RecordTableModel.h"

#include <QTableView>

BookMarkView::BookMarkView(int viewMode, QList<BookmarkRecord> *records, QWidget *parent)
    : RecordTablePage(viewMode, QStringLiteral("BookMarkView"), parent)
{
    QList<BookmarkRecord> &list = *records;
    auto *model = RecordTableModel::overWholeKind(list, &m_kindState, this);
    RecordTableModel::Look left;
    left.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The key and Title columns share this cell, so both show m_secondText; URL shows m_firstText.
    const auto title = RecordTableModel::cell(list, [](const BookmarkRecord &r) { return r.m_secondText; });
    // No cell function: this is the check column.
    model->addRecordColumn(QString(), {});
    model->addRecordColumn(QString(), title);
    model->addRecordColumn(tr("Title"), title, left);
    model->addRecordColumn(tr("URL"),
                           RecordTableModel::cell(list, [](const BookmarkRecord &r) { return r.m_firstText; }), left);
    // A plain grid in light grey, without alternating rows.
    setTableStyle(QStringLiteral("color: rgb(97, 108, 114);selection-color: rgb(97, 108, "
                                 "114);selection-background-color: rgb(207, 232, 250);gridline-color: rgb(238, 238, "
                                 "238);border-color: rgb(238, 238, 238);border: 0px solid #eeeeee;"));
    table()->setShowGrid(true);
    table()->setAlternatingRowColors(false);
    // Widths follow column order: check 40, key 20, title 200, URL 200.
    setUpTable(model, {40, 20, 200, 200}, {KeyColumn});
}
