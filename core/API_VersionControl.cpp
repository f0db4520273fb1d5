/*
 * Keeps a 19-entry table of menu states and addresses and moves it between three forms: an ini
 * profile read and written key by key through ProfileFile, a binary block appended to a copy of an
 * installer, and a snapshot file. The binary form is produced by the little-endian helpers below,
 * so files match on any host; entryFrom and trailerFrom decode exactly what menuTableBytes and
 * trailerBytes encode. ProductInstallFile writes the source bytes, then the table, then the
 * trailer, and ReadInstallFile finds that trailer by scanning back from the file's end. Text
 * crosses every boundary as zero-terminated 256-unit UTF-16 buffers through toBuffer and
 * fromBuffer.
 */
#include "API_VersionControl.h"

#include "AppStyle.h"
#include "Log.h"
#include "ProfileFile.h"
#include "WebAddress.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <cstring>

namespace Nx {

namespace {

const char kVersionFileName[] = "Version.ini";
const char kSnapshotFileName[] = "Version.bin";
const char kTrailerTag[] = "Version";
const char kTrailerIdentifier[] = "5D3A9C71-2B8E-4F06-A1D4-7E6B0C93F285";
// Size of the zero block that precedes the menu table in the snapshot file.
const int kSnapshotHeaderBytes = 256;
// Equals kTrailerBytes, so the first candidate tried is a trailer whose last byte is the file's
// last byte, where ProductInstallFile puts it.
const qint64 kTrailerSearchStart = 1540; // bytes before the end
const qint64 kTrailerSearchEnd = 100000; // bytes before the end
// Index into m_menu; MenuNumberToString gives this number the install-address key.
const int kInstallUrlEntry = 13;

// The maker's products; only this program's own row is filled.
const char kOwnProductName[] = "Tekmaro Vesto Free";

// Stops at capacity, so a buffer without a terminator is never read past its end; 256 non-zero
// units give 256.
int bufferLength(const char16_t *text, int capacity)
{
    int n = 0;
    while (n < capacity && text[n] != 0)
        ++n;
    return n;
}

// A null pointer gives an empty string. Callers pass INT32_MAX for caller-owned buffers of unknown
// size and so rely on the terminator alone.
QString fromBuffer(const char16_t *text, int capacity = API_VersionControl::kTextLength)
{
    if (!text)
        return QString();
    return QString::fromUtf16(text, bufferLength(text, capacity));
}

// Copies at most capacity - 1 units, never half a surrogate pair, and zero-fills the rest.
void toBuffer(const QString &value, char16_t *buffer, int capacity = API_VersionControl::kTextLength)
{
    if (!buffer || capacity <= 0)
        return;
    // Example: capacity 256 and a 300-unit value give n = 255; if unit 254 is a high surrogate n
    // becomes 254, so the pair is not split and at least one zero always ends the buffer.
    int n = std::min(value.size(), capacity - 1);
    if (n > 0 && value.at(n - 1).isHighSurrogate())
        --n;
    // Zero-filling first leaves every unit after the text zero, which is what the binary layouts
    // write out.
    std::fill(buffer, buffer + capacity, char16_t(0));
    std::memcpy(buffer, value.utf16(), size_t(n) * sizeof(char16_t));
}

// Writes low byte first whatever the host's byte order: 1 becomes 01 00 00 00.
void putInt32(QByteArray *out, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out->append(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// Inverse of putInt32; the unsigned char cast keeps bytes of 0x80 and above from sign-extending
// into the higher bits.
std::int32_t getInt32(const char *p)
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= std::uint32_t(static_cast<unsigned char>(p[i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// Always appends 512 bytes, low byte first, including the zeros after the terminator.
void putText(QByteArray *out, const char16_t *text)
{
    for (int i = 0; i < API_VersionControl::kTextLength; ++i) {
        out->append(static_cast<char>(text[i] & 0xFF));
        out->append(static_cast<char>(text[i] >> 8));
    }
}

// Reads a 256-unit text; the last unit is always a terminator.
void getText(const char *p, char16_t *text)
{
    for (int i = 0; i < API_VersionControl::kTextLength; ++i)
        text[i] = char16_t(static_cast<unsigned char>(p[2 * i]) | (static_cast<unsigned char>(p[2 * i + 1]) << 8));
    text[API_VersionControl::kTextLength - 1] = 0;
}

// Entry layout: a 4-byte state, then 512 bytes of address, 516 in all.
API_VersionControl::MenuEntry entryFrom(const char *p)
{
    API_VersionControl::MenuEntry e;
    e.state = getInt32(p);
    getText(p + 4, e.url);
    return e;
}

// Trailer layout: magic, then three texts at offsets 4, 516 and 1028, ending at 1540.
API_VersionControl::InstallerTrailer trailerFrom(const char *p)
{
    API_VersionControl::InstallerTrailer t;
    t.magic = getInt32(p);
    getText(p + 4, t.identifier);
    getText(p + 4 + 2 * API_VersionControl::kTextLength, t.tag);
    getText(p + 4 + 4 * API_VersionControl::kTextLength, t.productName);
    return t;
}

// Valid numbers are 0 to 18.
bool validMenuNumber(int number)
{
    return number >= 0 && number < API_VersionControl::kMenuEntries;
}

} // namespace

// The static_asserts keep the structs the same size as their file layouts, which the whole-array
// memcpy calls rely on. Only product row 0 gets a name; the other rows stay zero.
API_VersionControl::API_VersionControl()
    : m_tableSize(kMenuTableBytes)
{
    static_assert(sizeof(MenuEntry) == kMenuEntryBytes, "menu entry layout");
    static_assert(sizeof(m_menu) == kMenuTableBytes, "menu table layout");
    static_assert(sizeof(InstallerTrailer) == kTrailerBytes, "installer trailer layout");
    std::memset(m_menu, 0, sizeof(m_menu));
    std::memset(&m_trailer, 0, sizeof(m_trailer));
    std::memset(m_productNames, 0, sizeof(m_productNames));
    FormatProductName();
}

API_VersionControl::API_VersionControl(const API_VersionControl &other) = default;
API_VersionControl &API_VersionControl::operator=(const API_VersionControl &other) = default;
API_VersionControl::~API_VersionControl() = default;

bool API_VersionControl::GetVersionFilePath(QString *path)
{
    if (path)
        *path = AppStyle::applicationFolder() + QLatin1Char('/') + QLatin1String(kVersionFileName);
    return true;
}

QString API_VersionControl::productFolder() const
{
    return AppStyle::applicationFolder();
}

// The offset is computed in 64 bits; a negative number is refused before seeking, and a read that
// ends short of 516 bytes returns false.
bool API_VersionControl::GetVersionInfo(int number, int *state, char16_t *url)
{
    QString path;
    GetVersionFilePath(&path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (number < 0 || !file.seek(qint64(number) * kMenuEntryBytes))
        return false;
    const QByteArray record = file.read(kMenuEntryBytes);
    if (record.size() != int(kMenuEntryBytes))
        return false;
    const MenuEntry e = entryFrom(record.constData());
    if (state)
        *state = e.state;
    if (url)
        std::memcpy(url, e.url, sizeof(e.url));
    return true;
}

// Anything but exactly 9804 bytes leaves the table untouched.
bool API_VersionControl::setTableFrom(const QByteArray &table)
{
    if (table.size() != int(kMenuTableBytes))
        return false;
    for (int i = 0; i < kMenuEntries; ++i)
        m_menu[i] = entryFrom(table.constData() + i * kMenuEntryBytes);
    return true;
}

// Example: a 200000-byte file gives a tail of 109804 bytes read from offset 90196; back = 1540
// tests a trailer at tail offset 108264, whose table starts 9804 bytes earlier. Every false return
// leaves the table and the trailer as they were.
bool API_VersionControl::ReadInstallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // The tail that can hold a trailer (and its table) anywhere in the search range.
    const qint64 tailSize = std::min<qint64>(size, kTrailerSearchEnd + kMenuTableBytes);
    if (!file.seek(size - tailSize))
        return false;
    const QByteArray tail = file.read(tailSize);
    if (tail.size() != tailSize)
        return false;

    InstallerTrailer expected;
    std::memset(&expected, 0, sizeof(expected));
    toBuffer(QLatin1String(kTrailerIdentifier), expected.identifier);
    toBuffer(QLatin1String(kTrailerTag), expected.tag);

    // back is the candidate's distance from the end of the file; the match nearest the end wins. A
    // file shorter than 1540 bytes runs no iteration.
    for (qint64 back = kTrailerSearchStart; back <= std::min(kTrailerSearchEnd, size); ++back) {
        const qint64 at = tailSize - back; // offset of the candidate within the tail
        const char *p = tail.constData() + at;
        // The cheap magic test comes before decoding three texts.
        if (getInt32(p) != kTrailerMagic)
            continue;
        const InstallerTrailer found = trailerFrom(p);
        if (fromBuffer(found.tag) != fromBuffer(expected.tag)
            || fromBuffer(found.identifier) != fromBuffer(expected.identifier))
            continue;
        if (at < qint64(kMenuTableBytes))
            return false; // a trailer without room for its table
        // The table sits directly in front of the trailer.
        if (!setTableFrom(tail.mid(int(at - kMenuTableBytes), int(kMenuTableBytes))))
            return false;
        m_trailer = found;
        return true;
    }
    return false;
}

// 19 × 516 = 9804 bytes, entries in index order.
QByteArray API_VersionControl::menuTableBytes() const
{
    QByteArray out;
    out.reserve(int(kMenuTableBytes));
    for (const MenuEntry &e : m_menu) {
        putInt32(&out, e.state);
        putText(&out, e.url);
    }
    return out;
}

// 1540 bytes: magic, identifier, tag, product name.
QByteArray API_VersionControl::trailerBytes() const
{
    QByteArray out;
    out.reserve(int(kTrailerBytes));
    putInt32(&out, m_trailer.magic);
    putText(&out, m_trailer.identifier);
    putText(&out, m_trailer.tag);
    putText(&out, m_trailer.productName);
    return out;
}

// Removing the old file first drops keys it held that are not written again. With ok on the right
// of &&, every entry is written even after a failure. Numbers 1, 2, 14, 17 and 18 share the
// fallback key, so the file keeps entry 18's values for it.
bool API_VersionControl::WriteVersionFile()
{
    const QString path = productFolder() + QLatin1Char('/') + QLatin1String(kVersionFileName);
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return false;
    bool ok = true;
    for (int i = 0; i < kMenuEntries; ++i) {
        char16_t key[kTextLength];
        MenuNumberToString(i, key);
        ok = WriteVersion(key, m_menu[i].url, &m_menu[i].state, path) && ok;
    }
    return ok;
}

// Reads the ini file, not the in-memory table, and checks no range: an out-of-range number reads
// the fallback key.
void API_VersionControl::GetMenuStateAndURL(int number, int *state, char16_t *url)
{
    char16_t key[kTextLength];
    MenuNumberToString(number, key);
    ReadVersion(key, url, state);
}

// Copies all 256 units, so a url buffer must hold kTextLength units.
void API_VersionControl::GetMenuStateAndURLEx(int number, int *state, char16_t *url)
{
    if (!validMenuNumber(number))
        return;
    if (state)
        *state = m_menu[number].state;
    if (url)
        std::memcpy(url, m_menu[number].url, sizeof(m_menu[number].url));
}

// A null pointer leaves that field alone; the round trip through fromBuffer and toBuffer cuts the
// address to 255 units and zero-fills the rest.
void API_VersionControl::SetMenuStateAndURL(int number, const int *state, const char16_t *url)
{
    if (!validMenuNumber(number))
        return;
    if (state)
        m_menu[number].state = *state;
    if (url)
        toBuffer(fromBuffer(url), m_menu[number].url);
}

bool API_VersionControl::ProductInstallFile(const QString &source, const QString &target)
{
    const QFileInfo sourceInfo(source);
    // A missing target's canonical path is empty, so this refuses only when both name the same
    // existing file.
    if (!sourceInfo.isFile() || sourceInfo.canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // The target changes only at commit(); every early return discards what was written.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        // An empty read before atEnd() means a read failure and ends the loop instead of spinning.
        if (chunk.isEmpty() || out.write(chunk) != chunk.size())
            return false;
    }
    if (in.error() != QFileDevice::NoError)
        return false;

    // productName keeps whatever SetCurrProductName last stored.
    m_trailer.magic = kTrailerMagic;
    toBuffer(QLatin1String(kTrailerIdentifier), m_trailer.identifier);
    toBuffer(QLatin1String(kTrailerTag), m_trailer.tag);
    // The trailer goes last so that it ends at the file's end, where ReadInstallFile looks first.
    const QByteArray appended = menuTableBytes() + trailerBytes();
    if (out.write(appended) != appended.size())
        return false;
    return out.commit();
}

// Rows 1 to 10 stay zero, so GetProductName returns empty text for them.
void API_VersionControl::FormatProductName()
{
    toBuffer(QLatin1String(kOwnProductName), m_productNames[0]);
}

int API_VersionControl::UnicodeToAscii(const char16_t *text, char *buffer, int size)
{
    if (!text || !buffer || size <= 0)
        return 0;
    QByteArray bytes = fromBuffer(text, INT32_MAX).toLocal8Bit();
    // Example: size 10 and a 12-byte result give n = 9; the loop backs off while byte 9 is a
    // continuation byte.
    if (bytes.size() > size - 1) {
        int n = size - 1;
        while (n > 0 && (static_cast<unsigned char>(bytes.at(n)) & 0xC0) == 0x80)
            --n; // keep whole UTF-8 characters
        bytes.truncate(n);
    }
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    // bytes.size() is at most size - 1 here, so the zero stays inside the buffer.
    buffer[bytes.size()] = '\0';
    return bytes.size();
}

int API_VersionControl::GetProductMaxNumber()
{
    return kProductCount;
}

void API_VersionControl::GetProductName(int index, char16_t *buffer)
{
    if (buffer && index >= 0 && index < kProductCount)
        std::memcpy(buffer, m_productNames[index], sizeof(m_productNames[index]));
}

int API_VersionControl::SelectProductNumber(const char16_t *name)
{
    const QString wanted = fromBuffer(name, INT32_MAX);
    // An empty name returns at once, so the zero rows can never match.
    if (wanted.isEmpty())
        return -1;
    for (int i = 0; i < kProductCount; ++i) {
        if (fromBuffer(m_productNames[i]) == wanted)
            return i;
    }
    return -1;
}

void API_VersionControl::SetCurrProductName(const char16_t *name)
{
    toBuffer(fromBuffer(name, INT32_MAX), m_trailer.productName);
}

// A line break would end the URL= line and start another entry in the shortcut file. Lines end in
// CRLF.
void API_VersionControl::SetLinkUrl(const QString &shortcutPath, const char16_t *url)
{
    const QString address = fromBuffer(url, INT32_MAX);
    if (address.contains(QLatin1Char('\n')) || address.contains(QLatin1Char('\r'))) {
        writeLog("shortcut address with a line break refused");
        return;
    }
    QSaveFile file(shortcutPath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QByteArray("[InternetShortcut]\r\nURL=") + address.toUtf8() + "\r\n");
    file.commit();
}

void API_VersionControl::PopInstallURL()
{
    const MenuEntry &entry = m_menu[kInstallUrlEntry];
    // Only state 1 opens the page; any other value, including 0, does nothing.
    if (entry.state != 1)
        return;
    // The address comes from a file: only web pages are handed to the desktop.
    const QUrl url = WebAddress::fromText(fromBuffer(entry.url));
    if (url.isEmpty()) {
        writeLog("install address is not a web address, not opened");
        return;
    }
    QDesktopServices::openUrl(url);
}

// A missing key reads as empty, which clears the entry's address.
void API_VersionControl::ReadProductVersionUrlFile(const char16_t *section, const char16_t *key, int number,
                                                   const QString &profilePath)
{
    if (!validMenuNumber(number))
        return;
    const QString value =
        ProfileFile::readString(profilePath, fromBuffer(section, INT32_MAX), fromBuffer(key, INT32_MAX), QString());
    toBuffer(value, m_menu[number].url);
}

// A null state is written as "0".
bool API_VersionControl::WriteVersion(const char16_t *key, const char16_t *url, const int *state,
                                      const QString &profilePath)
{
    const QString k = fromBuffer(key, INT32_MAX);
    ProfileFile::writeString(profilePath, QStringLiteral("VERSION"), k, fromBuffer(url));
    return ProfileFile::writeString(profilePath, QStringLiteral("STATE"), k, QString::number(state ? *state : 0));
}

// Always returns true. A missing state reads as "1", shown; a null url is skipped by toBuffer.
bool API_VersionControl::ReadVersion(const char16_t *key, char16_t *url, int *state)
{
    QString path;
    GetVersionFilePath(&path);
    const QString k = fromBuffer(key, INT32_MAX);
    toBuffer(ProfileFile::readString(path, QStringLiteral("VERSION"), k, QString()), url);
    const QString stateText = ProfileFile::readString(path, QStringLiteral("STATE"), k, QStringLiteral("1"));
    if (state)
        *state = ProfileFile::leadingInt(stateText);
    return true;
}

// Numbers without a case, out-of-range ones included, all get the fallback key.
void API_VersionControl::MenuNumberToString(int number, char16_t *buffer)
{
    const char *key = "TEKMARO_MENU_MAX_LENGTH";
    switch (number) {
    case 0: key = "TEKMARO_MENU_TYPE"; break;
    case 3: key = "TEKMARO_MENU_TUTORIAL"; break;
    case 4: key = "TEKMARO_MENU_FREQUENTLY_ASKED_QUESTIONS"; break;
    case 5: key = "TEKMARO_MENU_WRITE_A_PRODUCT_REVIEW"; break;
    case 6: key = "TEKMARO_MENU_CONTACT_US"; break;
    case 7: key = "TEKMARO_MENU_VIEW_FACEBOOK_FAN_PAGE"; break;
    case 8: key = "TEKMARO_MENU_FOLLOW_US_ON_TWITTER"; break;
    case 9: key = "TEKMARO_MENU_LANGUAGE"; break;
    case 10: key = "TEKMARO_MENU_CHECK_FOR_UPDATES"; break;
    case 11: key = "TEKMARO_MENU_ABOUT"; break;
    case 12: key = "TEKMARO_MENU_EXIT"; break;
    case 13: key = "TEKMARO_MENU_INSTALL_URL"; break;
    case 15: key = "TEKMARO_MENU_START_HOME_PAGE"; break;
    case 16: key = "TEKMARO_MENU_START_TUTORIAL"; break;
    default: break;
    }
    toBuffer(QLatin1String(key), buffer);
}

// Changes the directory of the whole process, so relative paths on every thread resolve against it
// afterwards.
void API_VersionControl::SetExeWorkDirectory()
{
    QDir::setCurrent(AppStyle::applicationFolder());
}

// The table is refreshed from the ini file first so the snapshot matches it; the file holds 256 +
// 9804 = 10060 bytes.
void API_VersionControl::VersionTranslated()
{
    const QString folder = productFolder();
    for (int i = 0; i < kMenuEntries; ++i) {
        char16_t key[kTextLength];
        MenuNumberToString(i, key);
        ReadVersion(key, m_menu[i].url, &m_menu[i].state);
    }
    QSaveFile out(folder + QLatin1Char('/') + QLatin1String(kSnapshotFileName));
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(QByteArray(kSnapshotHeaderBytes, '\0') + menuTableBytes());
    out.commit();
}

} // namespace Nx
