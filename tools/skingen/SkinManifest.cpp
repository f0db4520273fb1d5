/*
 * Finds the skins.txt manifests in a source tree and parses them into SkinEntry records. find()
 * collects at most one manifest per immediate subfolder, and read() turns each meaningful line
 * into an entry that remembers its manifest path and line number for later messages. Problems
 * never abort parsing: each bad line adds one "file:line: reason" message to the caller's list and
 * is skipped, so a single run reports every faulty line.
 */
#include "SkinManifest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

bool SkinManifest::isImageName(const QString &name)
{
    // A name starts with a letter, digit or underscore and holds no slash, so "../x.png",
    // "a/b.png" and ".hidden.png" are refused; the extension check ignores case, so "Logo.PNG"
    // passes.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.+-]*\\.(png|gif|jpg)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

void SkinManifest::read(const QString &path, QVector<SkinEntry> *entries, QStringList *errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errors->append(QStringLiteral("%1: cannot be read").arg(path));
        return;
    }
    // Up to five digits per side, so "99999x1" parses but the kMaxEdge check refuses it; "0x10"
    // parses to width 0 and is refused as well.
    static const QRegularExpression sizeRe(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    QTextStream in(&file);
    in.setCodec("UTF-8");
    int lineNo = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        ++lineNo;
        // Everything from the first '#' is dropped, so no field can contain '#'.
        const int hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        const QStringList words = line.split(space, Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        // Line numbers count every line read, blank and comment-only ones included, so they match
        // the file as shown in an editor.
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(lineNo);
        if (words.size() < 3) {
            errors->append(where + QStringLiteral("expected 'name WIDTHxHEIGHT kind [label]'"));
            continue;
        }
        // The name becomes a path in the output folder: no folders, no "..".
        if (!isImageName(words.at(0))) {
            errors->append(where + QStringLiteral("'%1' is not a bare .png/.gif/.jpg name").arg(words.at(0)));
            continue;
        }
        const auto m = sizeRe.match(words.at(1));
        // A size that does not match the pattern becomes 0 and falls into the same bad-size error.
        const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
        const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
        if (w < 1 || h < 1 || w > kMaxEdge || h > kMaxEdge) {
            errors->append(where + QStringLiteral("bad size '%1'").arg(words.at(1)));
            continue;
        }
        SkinEntry e;
        e.name = words.at(0);
        e.size = QSize(w, h);
        // The kind is lower-cased here so the painter only compares lower-case names; the label
        // keeps its case.
        e.kind = words.at(2).toLower();
        e.label = words.mid(3);
        e.manifest = path;
        e.line = lineNo;
        entries->append(e);
    }
}

QStringList SkinManifest::find(const QString &sourceFolder)
{
    QStringList manifests;
    const QDir root(sourceFolder);
    // Sorted by name, so manifests and their entries come out in a stable order.
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &folder : folders) {
        const QString path = root.filePath(folder + QStringLiteral("/skins.txt"));
        // Folders without a skins.txt file, or with a folder of that name, are skipped.
        if (QFileInfo(path).isFile())
            manifests << path;
    }
    return manifests;
}
