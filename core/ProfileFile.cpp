/*
 * Reads and edits Windows-style profile files by decoding the whole file into lines, searching
 * those lines and encoding them back. decode records the file's encoding and line-end style, so
 * encode can write the file in the same form. findSection, sectionEnd and findKey locate a header
 * and a key line within the span that runs up to the next header. readString and writeString are
 * built on them, and writeString replaces the file through TextFile::writeAtomically. Every call
 * reads the file again, so nothing is kept between calls.
 */
#include "ProfileFile.h"

#include "TextFile.h"

#include <QFile>
#include <QStringList>
#include <QTextCodec>

#include <climits>

namespace {

enum class Encoding { Utf8, Utf8Bom, Utf16Le };

struct Text
{
    QStringList lines;
    Encoding encoding = Encoding::Utf8;
    // Used for writing: CRLF unless decode finds only LF, so new files get CRLF.
    QString lineEnd = QStringLiteral("\r\n");
};

Text decode(const QByteArray &bytes)
{
    Text text;
    QString all;
    // The byte-order mark is dropped from the text and put back by encode.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text.encoding = Encoding::Utf8Bom;
        all = TextFile::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        text.encoding = Encoding::Utf16Le;
        all = QTextCodec::codecForName("UTF-16LE")->toUnicode(bytes.mid(2));
    } else {
        all = TextFile::fromUtf8(bytes);
    }
    // LF is kept only when the text has LF and no CRLF at all; a file mixing both styles is
    // written back with CRLF throughout.
    if (!all.isEmpty() && !all.contains(QLatin1String("\r\n")) && all.contains(QLatin1Char('\n')))
        text.lineEnd = QStringLiteral("\n");
    all.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A lone CR also counts as a line end, so "a\rb" gives two lines.
    all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and ""; the trailing empty entry is removed below, so an empty
    // file ends up with no lines.
    text.lines = all.split(QLatin1Char('\n'));
    if (!text.lines.isEmpty() && text.lines.last().isEmpty())
        text.lines.removeLast(); // the final line end
    return text;
}

QByteArray encode(const Text &text)
{
    QString all;
    for (const QString &line : text.lines)
        all += line + text.lineEnd;
    switch (text.encoding) {
    case Encoding::Utf16Le: return QByteArray("\xFF\xFE") + QTextCodec::codecForName("UTF-16LE")->fromUnicode(all);
    case Encoding::Utf8Bom: return QByteArray("\xEF\xBB\xBF") + all.toUtf8();
    case Encoding::Utf8: break;
    }
    return all.toUtf8();
}

// The section name of a "[name]" line, or a null string for other lines.
QString sectionOf(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return QString();
    const int close = t.indexOf(QLatin1Char(']'));
    // A header with no ']' takes the rest of the line as its name, so "[main" is "main".
    const QString name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    // A "[]" header gives an empty but non-null name, which still counts as a section; only lines
    // that are not headers give a null name.
    return name.isNull() ? QStringLiteral("") : name;
}

bool isComment(const QString &line)
{
    return line.trimmed().startsWith(QLatin1Char(';'));
}

QString keyOf(const QString &line)
{
    const int eq = line.indexOf(QLatin1Char('='));
    // A line with no '=' is all key, so "flag" is the key "flag" with an empty value.
    return (eq < 0 ? line : line.left(eq)).trimmed();
}

QString valueOf(const QString &line)
{
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return QString(); // a key without '=' has an empty value
    QString v = line.mid(eq + 1).trimmed();
    // Quotes are dropped only when the same mark opens and closes the value: "\"a b\"" gives a b,
    // while "\"a'" stays as it is.
    if (v.size() >= 2 && (v.startsWith(QLatin1Char('"')) || v.startsWith(QLatin1Char('\''))) && v.endsWith(v.at(0)))
        v = v.mid(1, v.size() - 2);
    return v;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the first line of the first section named section (its header), or -1.
int findSection(const QStringList &lines, const QString &section)
{
    for (int i = 0; i < lines.size(); ++i) {
        const QString name = sectionOf(lines.at(i));
        // The first matching header wins, so any later section with the same name is never read or
        // written.
        if (!name.isNull() && sameName(name, section))
            return i;
    }
    return -1;
}

// Index of the first line after the section that starts at header.
int sectionEnd(const QStringList &lines, int header)
{
    int i = header + 1;
    // The span stops at the next header; comment and blank lines inside it belong to the section.
    while (i < lines.size() && sectionOf(lines.at(i)).isNull())
        ++i;
    return i;
}

int findKey(const QStringList &lines, int header, const QString &key)
{
    const int end = sectionEnd(lines, header);
    for (int i = header + 1; i < end; ++i) {
        const QString &line = lines.at(i);
        // Blank lines and ';' lines are skipped; a line such as "=x" has an empty key.
        if (line.trimmed().isEmpty() || isComment(line))
            continue;
        if (sameName(keyOf(line), key))
            return i;
    }
    return -1;
}

QString cut(const QString &value, int maxChars)
{
    if (maxChars < 0 || value.size() <= maxChars)
        return value;
    QString v = value.left(maxChars);
    // A cut right after a high surrogate would leave half a pair, so one character fewer is kept:
    // a limit of 1 on an emoji gives an empty string.
    if (!v.isEmpty() && v.at(v.size() - 1).isHighSurrogate())
        v.chop(1); // never half a character
    return v;
}

bool hasLineBreak(const QString &s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

} // namespace

QString ProfileFile::readString(const QString &path, const QString &section, const QString &key,
                                const QString &fallback, int maxChars)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cut(fallback, maxChars);
    const Text text = decode(file.readAll());
    const int header = findSection(text.lines, section.trimmed());
    if (header < 0)
        return cut(fallback, maxChars);
    const int line = findKey(text.lines, header, key.trimmed());
    if (line < 0)
        return cut(fallback, maxChars);
    return cut(valueOf(text.lines.at(line)), maxChars);
}

bool ProfileFile::writeString(const QString &path, const QString &section, const QString &key, const QString &value)
{
    const QString s = section.trimmed();
    const QString k = key.trimmed();
    // Each of these would make the line read back as something else: ']' ends the section name,
    // '=' ends the key, and a leading ';' or '[' turns the line into a comment or a header.
    if (s.isEmpty() || k.isEmpty() || hasLineBreak(s) || hasLineBreak(k) || hasLineBreak(value)
        || s.contains(QLatin1Char(']')) || k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char(';'))
        || k.startsWith(QLatin1Char('[')))
        return false;

    Text text;
    QFile file(path);
    // A missing file starts with no lines and is created by the write.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return false; // never replace a file we could not read
        text = decode(file.readAll());
        file.close();
    }

    int header = findSection(text.lines, s);
    if (header < 0) {
        // Keeps one blank line between the last section and the new header.
        if (!text.lines.isEmpty() && !text.lines.last().trimmed().isEmpty())
            text.lines << QString();
        text.lines << QLatin1Char('[') + s + QLatin1Char(']');
        header = text.lines.size() - 1;
    }
    const int line = findKey(text.lines, header, k);
    if (line >= 0) {
        // The existing key keeps its spelling and case; only the text after '=' is replaced, along
        // with any quotes or spaces around the old value.
        text.lines[line] = keyOf(text.lines.at(line)) + QLatin1Char('=') + value;
    } else {
        int at = sectionEnd(text.lines, header);
        // Example: with lines "[a]", "x=1", "", "[b]" and a new key y in a, sectionEnd is 3;
        // stepping back past the blank gives 2, so y lands right after x=1.
        while (at > header + 1 && text.lines.at(at - 1).trimmed().isEmpty())
            --at; // before the blank lines that part sections
        text.lines.insert(at, k + QLatin1Char('=') + value);
    }

    // The whole file is rewritten in its original encoding and line-end style.
    return TextFile::writeAtomically(path, encode(text));
}

int ProfileFile::leadingInt(const QString &text)
{
    int i = 0;
    // isSpace also skips tabs and line breaks; a space after the sign ends the number, so "- 5"
    // gives 0.
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text.at(i).unicode() - '0');
        // Capping at INT_MAX+1 stops long digit runs from overflowing and still lets "-2147483648"
        // reach INT_MIN exactly; "99999999999" ends up as INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}
