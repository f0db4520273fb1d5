// fixturegen: writes a device fixture for the simulated device library.
//
//   fixturegen [--out file] [--seed n] [--scale f] [--<count> n ...]
//
// Counts: junk (per junk kind), temp, large, photos, contacts, conversations,
// messages, calls, notes, history, cookies, cache, calendar, bookmarks, memos,
// whatsapp, viber, kik, wechat, deleted-percent. --scale multiplies every
// default count first; e.g. --messages 100000 --photos 50000 --calls 20000.

#include "FixtureGenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

#include <map>

// Fills a FixtureCounts from the options, builds the fixture with the seed and writes it as
// indented JSON, returning 2 for a bad option value and 1 when the output file cannot be written.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a device fixture for libzudriver.so."));
    parser.addHelpOption();
    parser.addOption(
        {QStringLiteral("out"), QStringLiteral("Output file (default: standard output)."), QStringLiteral("file")});
    parser.addOption(
        {QStringLiteral("seed"), QStringLiteral("Random seed."), QStringLiteral("n"), QStringLiteral("2026")});
    parser.addOption({QStringLiteral("scale"), QStringLiteral("Multiplies every default count."), QStringLiteral("f"),
                      QStringLiteral("1")});

    FixtureCounts counts;
    // Ties each count option name to the field it sets, so adding options, scaling and overriding
    // below all walk one table; std::map visits names in sorted order, so the help lists them
    // alphabetically.
    const std::map<QString, int *> fields = {
        {QStringLiteral("junk"), &counts.junkPerKind},  {QStringLiteral("temp"), &counts.tempFiles},
        {QStringLiteral("large"), &counts.largeFiles},  {QStringLiteral("photos"), &counts.photos},
        {QStringLiteral("contacts"), &counts.contacts}, {QStringLiteral("conversations"), &counts.conversations},
        {QStringLiteral("messages"), &counts.messages}, {QStringLiteral("calls"), &counts.calls},
        {QStringLiteral("notes"), &counts.notes},       {QStringLiteral("history"), &counts.history},
        {QStringLiteral("cookies"), &counts.cookies},   {QStringLiteral("cache"), &counts.cache},
        {QStringLiteral("calendar"), &counts.calendar}, {QStringLiteral("bookmarks"), &counts.bookmarks},
        {QStringLiteral("memos"), &counts.voiceMemos},  {QStringLiteral("whatsapp"), &counts.whatsapp},
        {QStringLiteral("viber"), &counts.viber},       {QStringLiteral("kik"), &counts.kik},
        {QStringLiteral("wechat"), &counts.wechat},     {QStringLiteral("deleted-percent"), &counts.deletedPercent},
    };
    for (const auto &field : fields)
        parser.addOption({field.first, QStringLiteral("Count of %1.").arg(field.first), QStringLiteral("n")});
    parser.process(app);

    bool ok = false;
    // The option defaults to "1", so leaving --scale out keeps every default count unchanged.
    const double scale = parser.value(QStringLiteral("scale")).toDouble(&ok);
    if (!ok || scale < 0) {
        QTextStream(stderr) << "fixturegen: --scale needs a number >= 0\n";
        return 2;
    }
    // Scaling runs before the explicit overrides, so a given --name n replaces the scaled value
    // rather than being scaled. deleted-percent is a share, not a count, and stays as it is. The
    // cast truncates, e.g. --scale 0.5 turns 45 notes into 22.
    for (const auto &field : fields)
        if (field.first != QLatin1String("deleted-percent"))
            *field.second = static_cast<int>(*field.second * scale);
    for (const auto &field : fields) {
        if (!parser.isSet(field.first))
            continue;
        // toInt sets ok to false for text that is not an integer, so such a value stops the run
        // like a negative one.
        const int value = parser.value(field.first).toInt(&ok);
        if (!ok || value < 0) {
            QTextStream(stderr) << "fixturegen: --" << field.first << " needs a count >= 0\n";
            return 2;
        }
        *field.second = value;
    }
    // The seed has a default, so it is always present, but any text that is not an unsigned number
    // is rejected.
    const quint64 seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
    if (!ok) {
        QTextStream(stderr) << "fixturegen: --seed needs a number\n";
        return 2;
    }

    FixtureGenerator generator(counts, seed);
    const QByteArray json = QJsonDocument(generator.generate()).toJson(QJsonDocument::Indented);
    // Without --out the JSON goes to standard output through a QFile opened on the stdout handle.
    if (!parser.isSet(QStringLiteral("out"))) {
        QFile out;
        out.open(stdout, QIODevice::WriteOnly);
        out.write(json);
        return 0;
    }
    QFile out(parser.value(QStringLiteral("out")));
    // A short write counts as a failure just like a failed open; Truncate makes sure a smaller
    // fixture leaves no trailing bytes of an older, longer file.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(json) != json.size()) {
        QTextStream(stderr) << "fixturegen: cannot write " << out.fileName() << ": " << out.errorString() << "\n";
        return 1;
    }
    return 0;
}
