#include "VersionHelper.h"

#include <QFile>
#include <QFileInfo>

// Every executable that links core carries this: core's link options keep it
// (--undefined), whether or not the program calls the reader.
extern "C" __attribute__((used)) const char vestoFileVersionMarker[] = VESTO_FILE_VERSION_MARKER VESTO_VERSION_STRING;

namespace {

constexpr int kMaxVersionLength = 64;
constexpr qint64 kChunk = 1 << 20;

bool isVersionChar(char c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

// The marker counts only when a version of digits and dots and a zero byte follow,
// so the bare search key compiled into this reader never matches.
QString versionAt(const QByteArray &data, int valueStart, bool atEnd, bool *needMore)
{
    *needMore = false;
    int i = valueStart;
    while (i < data.size() && i - valueStart <= kMaxVersionLength && isVersionChar(data.at(i)))
        ++i;
    if (i == data.size() && !atEnd) {
        *needMore = true;
        return {};
    }
    if (i == valueStart || i - valueStart > kMaxVersionLength || i == data.size() || data.at(i) != '\0')
        return {};
    return QString::fromLatin1(data.constData() + valueStart, i - valueStart);
}

} // namespace

QString VersionHelper::readFileVersion(const QString &path) const
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    // The reader's own copy of the key is followed by a zero byte, not a version.
    const QByteArray key = QByteArray(VESTO_FILE_VERSION_MARKER);
    QByteArray window;
    int searchFrom = 0;
    bool atEnd = false;
    while (!atEnd) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty())
            atEnd = true;
        window += chunk;
        for (;;) {
            const int hit = window.indexOf(key, searchFrom);
            if (hit < 0)
                break;
            bool needMore = false;
            const QString version = versionAt(window, hit + key.size(), atEnd, &needMore);
            if (needMore) {
                searchFrom = hit;
                break;
            }
            if (!version.isEmpty())
                return version;
            searchFrom = hit + 1;
        }
        if (window.indexOf(key, searchFrom) < 0)
            searchFrom = qMax(searchFrom, window.size() - key.size() + 1);
        if (atEnd)
            break;
        // Keep a tail long enough to hold a marker cut by the chunk border.
        const int keep = key.size() + kMaxVersionLength + 1;
        const int cut = qMax(0, qMin(window.size() - keep, searchFrom));
        window.remove(0, cut);
        searchFrom = qMax(0, searchFrom - cut);
    }
    return {};
}
