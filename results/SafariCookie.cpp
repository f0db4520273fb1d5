/*
 * Shows Safari cookies with their name, creation time, expiry time and size. overRecords keeps the
 * check states in the records' m_checked flags, and each column reads its record only when a cell
 * is painted.
 */
#include "SafariCookie.h"

#include "RecordTableModel.h"

#include <DeviceTime.h>

#include <memory>

SafariCookie::SafariCookie(int viewMode, QList<SafariCookieRecord> *records, QWidget *parent)
    : RecordTablePage(viewMode, QStringLiteral("SafariCookie"), parent)
{
    QList<SafariCookieRecord> &list = *records;
    auto *model = RecordTableModel::overRecords(list, this);
    RecordTableModel::Look name;
    name.toolTip = true;
    model->addRecordColumn(QString(), {});
    model->addRecordColumn(tr("Name"), RecordTableModel::cell(list, &SafariCookie::nameText), name);
    // Written when shown (one formatter per page, GUI thread), as the call history does.
    auto dates = std::make_shared<DeviceTime::Formatter>();
    // Both date columns capture the same shared formatter, which lives as long as either column's
    // closure does.
    model->addRecordColumn(tr("Created"), RecordTableModel::cell(list, [dates](const SafariCookieRecord &r) {
                               return dates->isoDateTime(r.m_createdTime);
                           }));
    model->addRecordColumn(tr("Expired"), RecordTableModel::cell(list, [dates](const SafariCookieRecord &r) {
                               return dates->isoDateTime(r.m_expiresTime);
                           }));
    model->addRecordColumn(tr("Size"), RecordTableModel::cell(list, &SafariCookie::sizeText));
    // false keeps the check column and the header box hidden in every view mode; no other column
    // is hidden.
    setUpTable(model, {40, 200, 150, 150, 100}, {}, false);
}

QString SafariCookie::nameText(const SafariCookieRecord &cookie)
{
    // Joined, not arg()-formatted: a name may hold "%1".
    return cookie.m_name1 + cookie.m_name2 + cookie.m_name3;
}

QString SafariCookie::sizeText(const SafariCookieRecord &cookie)
{
    // Plain decimal bytes: a size of 512 gives "512 B".
    return QString::number(cookie.m_size) + QStringLiteral(" B");
}
