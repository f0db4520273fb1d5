/*
 * Builds the contacts page's table. A RecordTableModel is laid over the whole list together with
 * the page's single kind state, and the page sets up seven columns that match the Column enum.
 * Only name, company and first phone number read record fields; the other columns stay empty.
 */
#include "ContactView.h"

#include "RecordTableModel.h"

#include <AppStyle.h>

#include <QIcon>

ContactView::ContactView(int viewMode, QList<ContactRecord> *records, QWidget *parent)
    : RecordTablePage(viewMode, QStringLiteral("ContactView"), parent)
{
    // The store's texts are shown as they are: no round trip through an 8-bit code page.
    QList<ContactRecord> &list = *records;
    // The boxes read and write m_kindState, not any record.
    auto *model = RecordTableModel::overWholeKind(list, &m_kindState, this);
    RecordTableModel::Look name;
    name.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    name.icon = QIcon(AppStyle::instance().skinPath() + QStringLiteral("avatar_mini_def.png"));
    // These three untitled, data-less columns fill CheckColumn, KeyColumn and SpacerColumn, so the
    // enum's indexes match the model's columns.
    model->addRecordColumn(QString(), {});
    model->addRecordColumn(QString(), {});
    model->addRecordColumn(QString(), {});
    model->addRecordColumn(tr("Name"), RecordTableModel::cell(list, [](const ContactRecord &r) { return r.m_name; }),
                           name);
    model->addRecordColumn(tr("Company"), RecordTableModel::cell(list, [](const ContactRecord &r) {
                               // A contact with an empty extra text shows "Unknown".
                               return r.m_extraText.isEmpty() ? QStringLiteral("Unknown") : r.m_extraText;
                           }));
    model->addRecordColumn(tr("Phone"),
                           RecordTableModel::cell(list, [](const ContactRecord &r) { return r.m_numbers.value(0); }));
    model->addRecordColumn(tr("Email"), {});
    setTableStyle(QStringLiteral(
        "background-color:rgb(255,255,255); alternate-background-color:rgb(245,245,245);color: rgb(97, 108, "
        "114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(207, 232, 250);gridline-color: "
        "rgb(255,255,255);border-color: rgb(238, 238, 238);border: 0px solid #eeeeee;"));
    // The widths list has one entry per column, seven in all.
    setUpTable(model, {20, 20, 24, 136, 160, 150, 160}, {KeyColumn});
}
