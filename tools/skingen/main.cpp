// skingen: paints every image that the manifests name into the skin folder.
//   skingen --out <folder> <manifest>...
// Manifest lines: name WIDTHxHEIGHT kind [label words]. Kinds: plain, bg, icon
// (glyph from the label or the file name), button-normal/-hover/-pressed/
// -disabled/-selected (label drawn as text), title-normal/-hover/-pressed (a bare
// glyph from the file name, a tile under the pointer), check-off/-partial/-on and
// radio-off/-on with -hover variants, bar-track, bar-fill, spinner, strip. A strip's label may
// start with its frame count and state words ("strip 3 normal hover pressed
// close"); without them it has width/height frames in the order normal, hover,
// pressed, selected, disabled. Every .gif is animated. Unknown kinds paint as
// plain with a warning. A malformed line is reported and skipped; the exit
// code is non-zero only when an image cannot be written.
#include "GifWriter.h"
#include "SkinManifest.h"
#include "SkinPainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QSet>

#include <cstdio>

namespace {

void warn(const QString &text)
{
    std::fprintf(stderr, "skingen: %s\n", qPrintable(text));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    QString outFolder;
    const int outAt = args.indexOf(QStringLiteral("--out"));
    if (outAt >= 0 && outAt + 1 < args.size()) {
        outFolder = args.at(outAt + 1);
        args.removeAt(outAt + 1);
        args.removeAt(outAt);
    }
    if (outFolder.isEmpty()) {
        warn(QStringLiteral("usage: skingen --out <folder> <manifest>..."));
        return 2;
    }

    QVector<SkinEntry> entries;
    QStringList errors;
    for (const QString &manifest : qAsConst(args))
        SkinManifest::read(manifest, &entries, &errors);
    for (const QString &e : qAsConst(errors))
        warn(e);

    QDir out(outFolder);
    if (!out.mkpath(QStringLiteral("."))) {
        warn(QStringLiteral("cannot create %1").arg(outFolder));
        return 1;
    }

    QHash<QString, SkinEntry> byName;
    // A malformed line is reported (and fails the skin test) but does not stop the build.
    bool failed = false;
    for (const SkinEntry &e : qAsConst(entries)) {
        const auto seen = byName.constFind(e.name);
        if (seen != byName.constEnd()) {
            if (seen->size != e.size || seen->kind != e.kind || seen->label != e.label)
                warn(QStringLiteral("%1:%2: %3 differs from %4:%5; the later line wins")
                         .arg(e.manifest)
                         .arg(e.line)
                         .arg(e.name, seen->manifest)
                         .arg(seen->line));
        }
        byName.insert(e.name, e);

        bool known = true;
        const QVector<QImage> frames = SkinPainter::paint(e, &known);
        if (!known)
            warn(QStringLiteral("%1:%2: unknown kind '%3', painted plain").arg(e.manifest).arg(e.line).arg(e.kind));
        const QString path = out.filePath(e.name);
        QString error;
        bool ok;
        if (e.name.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
            ok = GifWriter::write(path, frames, 8, &error);
        } else {
            ok = frames.first().save(path);
            error = QStringLiteral("cannot write %1").arg(path);
        }
        if (!ok) {
            warn(error);
            failed = true;
        }
    }

    // Images no manifest names any more would hide a missing entry: remove them.
    const QStringList existing =
        out.entryList({QStringLiteral("*.png"), QStringLiteral("*.gif"), QStringLiteral("*.jpg")}, QDir::Files);
    for (const QString &name : existing) {
        if (!byName.contains(name))
            out.remove(name);
    }
    return failed ? 1 : 0;
}
