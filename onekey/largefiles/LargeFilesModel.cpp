/*
 * Table model over a copy of the large-file records: m_list holds every record, and m_rows maps
 * each shown row to a record index in ascending order. setList shows all records; filter keeps
 * those above a size that match a format and unchecks the rest. Each flag change is written back
 * through storeLargeFilePicks with the indices it touched. m_checked counts checked records among
 * the shown rows: count recomputes it after a reset, and setData adjusts it by one. Only setData
 * and setAllChecked emit checksChanged.
 */
#include "LargeFilesModel.h"

#include "AppStyle.h"
#include "LargeFilesCleanView.h"
#include "OneKeySnapshot.h"
#include "SizeText.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPixmapCache>
#include <QTextDocument>

#include <algorithm>

// A single size serves for decoding, for the cache key and for the delegate's pictureRect, so the
// thumbnail is drawn without further scaling.
const QSize LargeFilesModel::PictureSize(47, 41);

namespace {
// Tool tips that look like markup would be rendered as rich text; a file name never is.
QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped());
}
} // namespace

LargeFilesModel::LargeFilesModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

// Every record is shown, row r mapping to record r. Clearing m_unreadable means files that failed
// before are tried again.
void LargeFilesModel::setList(const QList<OneKeyItemRecord> &list)
{
    beginResetModel();
    m_list = list;
    const int records = recordCount();
    m_rows.resize(records);
    for (int record = 0; record < records; ++record)
        m_rows[record] = record;
    m_unreadable.clear();
    count();
    endResetModel();
}

bool LargeFilesModel::above(quint64 bytes, qint64 megabytes)
{
    // MB rounded to two decimals is above m exactly when bytes / 2^20 > m + 0.005; the
    // quotient is a binary fraction, so it never equals m + 0.005 and no tie needs a rule.
    // In whole numbers: bytes * 200 > (200 m + 1) * 2^20.
    if (megabytes < 0)
        return true;
    // Example with m = 1: the limit is 201 * 2^20 / 200 = 1,053,818.88 bytes, so 1,053,819 bytes
    // (1.01 MB rounded) passes and 1,053,818 bytes (1.00) does not. With m = 0, files from 5,243
    // bytes up pass.
    return bytes * 200 > (quint64(megabytes) * 200 + 1) << 20;
}

// Rebuilds m_rows in ascending record order, which rowOfRecord's binary search needs. Checked
// records that are left out are unchecked in m_list and in the store in a single call. The model
// is reset, and no checksChanged is emitted.
void LargeFilesModel::filter(qint64 minMegabytes, const QString &format)
{
    beginResetModel();
    m_rows.clear();
    const int records = recordCount();
    m_rows.reserve(records);
    QVector<int> unpicked;
    for (int index = 0; index < records; ++index) {
        const OneKeyItemRecord &record = m_list.at(index);
        // The format is matched as text inside the name with case ignored, so ".MP4" keeps
        // "clip.mp4".
        if (above(record.m_size, minMegabytes)
            && (format.isEmpty() || record.m_name.contains(format, Qt::CaseInsensitive))) {
            m_rows.append(index);
        } else if (record.m_checked) {
            m_list[index].m_checked = false;
            unpicked.append(index);
        }
    }
    if (!unpicked.isEmpty())
        storeLargeFilePicks(m_list, unpicked);
    count();
    endResetModel();
}

// Binary search of m_rows for a record index; returns -1 when the last search left that record
// out.
int LargeFilesModel::rowOfRecord(int record) const
{
    const auto at = std::lower_bound(m_rows.cbegin(), m_rows.cend(), record);
    return at != m_rows.cend() && *at == record ? int(at - m_rows.cbegin()) : -1;
}

// Counts only the checked records among the shown rows; hidden records never count.
void LargeFilesModel::count()
{
    m_checked = 0;
    const int records = recordCount();
    for (int record : qAsConst(m_rows))
        m_checked += record < records && m_list.at(record).m_checked ? 1 : 0;
}

// With no rows shown, nothing is written and no signal is sent. Otherwise every shown record gets
// the flag, the store receives all shown indices in one call, and a single dataChanged covers the
// whole check column.
void LargeFilesModel::setAllChecked(bool checked)
{
    if (m_rows.isEmpty())
        return;
    const int records = recordCount();
    for (int record : qAsConst(m_rows)) {
        if (record < records)
            m_list[record].m_checked = checked;
    }
    storeLargeFilePicks(m_list, m_rows);
    m_checked = checked ? m_rows.size() : 0;
    emit dataChanged(index(0, CheckColumn), index(m_rows.size() - 1, CheckColumn), {Qt::CheckStateRole});
    emit checksChanged();
}

bool LargeFilesModel::anyRecordChecked() const
{
    const int records = recordCount();
    for (int record : m_rows) {
        if (record < records && m_list.at(record).m_checked)
            return true;
    }
    return false;
}

int LargeFilesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int LargeFilesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Tries the cached thumbnail for this path and size first, then decodes the file. A file that
// cannot be decoded goes into m_unreadable (writable in this const method) and falls through to
// the kind picture from the skin, which is cached by its path. An empty path goes straight to the
// kind picture. A missing skin file yields a null pixmap, which the delegate skips.
QPixmap LargeFilesModel::picture(const OneKeyItemRecord &record) const
{
    const QString &path = record.m_path;
    if (!path.isEmpty() && !m_unreadable.contains(path)) {
        const QString key =
            QStringLiteral("largefile:%1@%2x%3").arg(path).arg(PictureSize.width()).arg(PictureSize.height());
        QPixmap thumbnail;
        if (QPixmapCache::find(key, &thumbnail))
            return thumbnail;
        // Decoded at the cell's size: the picture is stretched over it anyway.
        QImageReader reader(path);
        if (reader.canRead()) {
            reader.setScaledSize(PictureSize);
            thumbnail = QPixmap::fromImage(reader.read());
        }
        if (!thumbnail.isNull()) {
            QPixmapCache::insert(key, thumbnail);
            return thumbnail;
        }
        m_unreadable.insert(path);
    }
    const QString kind = AppStyle::instance().skinPath()
                         + LargeFilesCleanView::defaultThumbnail(LargeFilesCleanView::extension(record.m_name));
    QPixmap fallback;
    if (!QPixmapCache::find(kind, &fallback) && fallback.load(kind))
        QPixmapCache::insert(kind, fallback);
    return fallback;
}

QVariant LargeFilesModel::data(const QModelIndex &index, int role) const
{
    // A row past m_rows or a record index past m_list gives an empty QVariant for every role.
    if (!index.isValid() || index.row() >= m_rows.size() || m_rows.at(index.row()) >= recordCount())
        return QVariant();
    const OneKeyItemRecord &record = m_list.at(m_rows.at(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        // The name column shows m_key, while the format and the thumbnail kind are taken from
        // m_name.
        case NameColumn: return record.m_key;
        case FormatColumn: return LargeFilesCleanView::extension(record.m_name).toUpper();
        case SizeColumn: return formatSize(record.m_size, 2);
        default: return QVariant();
        }
    case Qt::ToolTipRole: return index.column() == NameColumn ? QVariant(plainToolTip(record.m_key)) : QVariant();
    case Qt::TextAlignmentRole:
        // Relies on the column order: the name column and every column after it are centred.
        return index.column() >= NameColumn ? QVariant(int(Qt::AlignHCenter | Qt::AlignVCenter)) : QVariant();
    case Qt::CheckStateRole:
        return index.column() == CheckColumn ? QVariant(int(record.m_checked ? Qt::Checked : Qt::Unchecked))
                                             : QVariant();
    // The file is decoded the first time a cell asks for this role; later requests come from the
    // cache.
    case PictureRole: return index.column() == ThumbnailColumn ? QVariant(picture(record)) : QVariant();
    default: return QVariant();
    }
}

// Accepts only the check state of the check column. An unchanged value returns true without
// writing the store or sending signals. Otherwise the single record is stored and m_checked moves
// by one, so 3 checked becomes 4 on a check.
bool LargeFilesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != CheckColumn || index.row() >= m_rows.size()
        || m_rows.at(index.row()) >= recordCount())
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    const int record = m_rows.at(index.row());
    if (m_list.at(record).m_checked == checked)
        return true;
    m_list[record].m_checked = checked;
    storeLargeFilePicks(m_list, {record});
    m_checked += checked ? 1 : -1;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit checksChanged();
    return true;
}

Qt::ItemFlags LargeFilesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the check column is user-checkable; the delegate tests this flag before handling a
    // click.
    if (index.column() == CheckColumn)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant LargeFilesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The page's own texts: its translations hold them.
    switch (section) {
    case ThumbnailColumn: return QCoreApplication::translate("LargeFilesCleanView", "Thumbnail");
    case NameColumn: return QCoreApplication::translate("LargeFilesCleanView", "Name");
    case FormatColumn: return QCoreApplication::translate("LargeFilesCleanView", "Format");
    case SizeColumn: return QCoreApplication::translate("LargeFilesCleanView", "Size");
    default: return QString();
    }
}
