/*
 * Drives DownloadControl and the libAutoUpdate wrapper against a local HTTPS server that serves
 * one in-memory file in a chosen FileMode. The tests check return codes, signals, the requests the
 * server logged and what is left in the output folder. initTestCase makes the certificates, starts
 * the server with the CA-signed pair and adds the test CA to HttpGet. The server and its logs live
 * for the whole run, so tests first note how many requests were already logged. init gives each
 * row a fresh output folder and full time limits; rows expecting a silent server switch to
 * kShortLimits themselves.
 */
#include "AppStyle.h"
#include "DownloadControl.h"
#include "HttpGet.h"
#include "HttpsTestServer.h"
#include "TimeScale.h"
#include "libAutoUpdate.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Time limits short enough for a silent server to fail a test row in a second or
// two, long enough for a busy machine to finish a TLS handshake in time.
const double kShortLimits = 0.02;

// The segmented download against a local HTTPS server serving one file.
class TestDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void ranges_data();
    void ranges();
    void refusals_data();
    void refusals();
    void brokenParts_data();
    void brokenParts();
    void earlierFileOfTheName_data();
    void earlierFileOfTheName();
    void outputName_data();
    void outputName();
    void busyControllerRefusesASecondFile();
    void getProbeShowsTheStartOfTheBody_data();
    void getProbeShowsTheStartOfTheBody();
    void clientRelaysAndResets();

private:
    QString url(const QString &path) const { return QStringLiteral("https://") + m_server.hostAndPort() + path; }
    static QByteArray content(int size);
    static QByteArray readAll(const QString &path);

    TestCertificates m_certs;
    HttpsTestServer m_server;
    QScopedPointer<QTemporaryDir> m_out;
};

// Byte i is the letter (7i + i/26) mod 26: i=0 gives 'a', i=1 gives 'h' and i=26 gives 'b'.
// Neighbouring bytes differ by 7 or 8 modulo 26, never by 0, so a part shifted by one byte never
// matches the file.
QByteArray TestDownload::content(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char('a' + (i * 7 + i / 26) % 26));
    return bytes;
}

QByteArray TestDownload::readAll(const QString &path)
{
    QFile f(path);
    // A missing file reads as "<missing>" rather than as empty, so it can never pass for expected
    // content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void TestDownload::initTestCase()
{
    QString error;
    QVERIFY2(m_certs.generate(&error), qPrintable(error));
    // The certificates must exist before the server loads them. The CA is added to HttpGet so the
    // client accepts the server's certificate.
    QVERIFY(m_server.start(m_certs.trustedCertPath(), m_certs.trustedKeyPath()));
    HttpGet::setExtraCaCertificates({m_certs.caCertificate()});
}

void TestDownload::init()
{
    m_out.reset(new QTemporaryDir);
    QVERIFY(m_out->isValid());
    // Real time limits unless a row asks for short ones: a loaded machine must not
    // turn a slow handshake into a failed download.
    TimeScale::setFactor(1.0);
}

void TestDownload::cleanupTestCase()
{
    // Clears the extra CA and resets the TimeScale factor, both global settings that outlive this
    // object.
    HttpGet::setExtraCaCertificates({});
    TimeScale::setFactor(0);
}

void TestDownload::ranges_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QStringList>("headers");

    // Each row lists the exact Range header values expected, one per part. The test sorts both
    // lists before comparing, so their order is free.
    QTest::newRow("one part") << 1000 << 1 << QStringList{"Bytes=0-1000"};
    QTest::newRow("two parts") << 1000 << 2 << QStringList{"Bytes=0-500", "Bytes=499-1000"};
    QTest::newRow("three parts, uneven") << 1001 << 3 << QStringList{"Bytes=0-333", "Bytes=332-667", "Bytes=666-1001"};
    // Fewer bytes than parts: no part may be empty (nor start at -1); one part takes it all.
    QTest::newRow("one byte, two parts") << 1 << 2 << QStringList{"Bytes=0-1"};
    QTest::newRow("three bytes, five parts") << 3 << 5 << QStringList{"Bytes=0-3"};
    // With 2 bytes and 2 parts, each part still gets its own request.
    QTest::newRow("as many bytes as parts") << 2 << 2 << QStringList{"Bytes=0-1", "Bytes=0-2"};
}

void TestDownload::ranges()
{
    QFETCH(int, size);
    QFETCH(int, parts);
    QFETCH(QStringList, headers);
    const QByteArray file = content(size);
    m_server.setFile(file, HttpsTestServer::Ranges);
    // The server keeps its logs across rows, so only entries after this count belong to this row.
    const int before = m_server.ranges().size();

    DownloadControl control;
    QSignalSpy finished(&control, &DownloadControl::FileDownloadFinished);
    QSignalSpy failed(&control, &DownloadControl::signalDownloadFailed);
    QSignalSpy progress(&control, &DownloadControl::signalDownloadProgress);
    QCOMPARE(control.StartFileDownload(url(QStringLiteral("/files/update.bin")), parts, m_out->path()), 0);
    // StartFileDownload returns once the download has started; completion arrives later as
    // FileDownloadFinished, awaited for up to 20 s.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QVERIFY(failed.isEmpty());
    QCOMPARE(control.GetFilePath(), m_out->path() + QStringLiteral("/update.bin"));
    QCOMPARE(readAll(control.GetFilePath()), file);

    // The row's first logged entry belongs to the HEAD probe and is skipped; only the GET ranges
    // are compared.
    QStringList sent = m_server.ranges().mid(before + 1); // after the HEAD
    sent.sort();
    headers.sort();
    QCOMPARE(sent, headers);
    // The same offset into methods() must hold the HEAD, so the size is probed before any part is
    // fetched.
    QCOMPARE(m_server.methods().at(before), QStringLiteral("HEAD"));
    // Every progress report's first argument must be non-negative.
    for (const QList<QVariant> &args : progress)
        QVERIFY(args.at(0).toInt() >= 0);
}

void TestDownload::refusals_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("result");
    // The result is -1 for a part count below one, and -2 when the size probe gives no usable
    // length.
    QTest::newRow("no parts") << 0 << int(HttpsTestServer::Ranges) << -1;
    QTest::newRow("negative parts") << -2 << int(HttpsTestServer::Ranges) << -1;
    QTest::newRow("no length") << 1 << int(HttpsTestServer::NoLength) << -2;
    QTest::newRow("a redirect is no size") << 1 << int(HttpsTestServer::RedirectHead) << -2;
    QTest::newRow("a length too large to hold") << 1 << int(HttpsTestServer::HugeLength) << -2;
    // 1000 bytes in 3000000 parts: the ranges could not be counted.
    QTest::newRow("size times parts past 32 bits") << 3000000 << int(HttpsTestServer::Ranges) << -2;
    QTest::newRow("no answer in time") << 1 << int(HttpsTestServer::SilentHead) << -2;
}

void TestDownload::refusals()
{
    QFETCH(int, parts);
    QFETCH(int, mode);
    QFETCH(int, result);
    m_server.setFile(content(1000), HttpsTestServer::FileMode(mode));
    // Only the silent HEAD needs short limits; in the other rows the server answers at once.
    if (mode == HttpsTestServer::SilentHead)
        TimeScale::setFactor(kShortLimits);
    const int before = m_server.methods().size();
    DownloadControl control;
    // A silent server gets an answer only from the probe's time limit: without it the call
    // would not return at all.
    QCOMPARE(control.StartFileDownload(url(QStringLiteral("/x.bin")), parts, m_out->path()), result);
    // No part starts, and the folder stays untouched.
    QCoreApplication::processEvents();
    QVERIFY(!m_server.methods().mid(before).contains(QStringLiteral("GET")));
    QVERIFY(QDir(m_out->path()).entryList(QDir::Files).isEmpty());
}

void TestDownload::brokenParts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("parts");
    // Every failing mode runs once with one part and once with two, 14 rows in all.
    for (int parts : {1, 2}) {
        QTest::addRow("server refuses the file, %d part(s)", parts) << int(HttpsTestServer::FailGet) << parts;
        // A whole-file 200 is not the range asked for, not even for the first part.
        QTest::addRow("server ignores ranges, %d part(s)", parts) << int(HttpsTestServer::IgnoreRanges) << parts;
        QTest::addRow("short parts, %d part(s)", parts) << int(HttpsTestServer::ShortParts) << parts;
        QTest::addRow("long parts, %d part(s)", parts) << int(HttpsTestServer::LongParts) << parts;
        QTest::addRow("misplaced parts, %d part(s)", parts) << int(HttpsTestServer::MisplacedParts) << parts;
        QTest::addRow("another total, %d part(s)", parts) << int(HttpsTestServer::OtherTotal) << parts;
        QTest::addRow("no answer in time, %d part(s)", parts) << int(HttpsTestServer::SilentGet) << parts;
    }
}

void TestDownload::brokenParts()
{
    QFETCH(int, mode);
    QFETCH(int, parts);
    const QByteArray file = content(1000);
    m_server.setFile(file, HttpsTestServer::FileMode(mode));
    if (mode == HttpsTestServer::SilentGet)
        TimeScale::setFactor(kShortLimits);
    DownloadControl control;
    QSignalSpy finished(&control, &DownloadControl::FileDownloadFinished);
    QSignalSpy failed(&control, &DownloadControl::signalDownloadFailed);
    // The HEAD succeeds in every mode, so the start is accepted; the failure comes later through
    // signalDownloadFailed.
    QCOMPARE(control.StartFileDownload(url(QStringLiteral("/f.bin")), parts, m_out->path()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
    // One outcome only, and nothing half-written is left to be taken for the file.
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 0);
    QCOMPARE(failed.size(), 1);
    // The failure signal's first argument is a message, and it must not be empty.
    QVERIFY(!failed.first().first().toString().isEmpty());
    // Neither the named output file nor any piece of it may remain.
    QVERIFY(!QFile::exists(control.GetFilePath()));
    QVERIFY(QDir(m_out->path()).entryList(QDir::Files).isEmpty());
}

void TestDownload::earlierFileOfTheName_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("cancel"); // the controller is deleted while its part waits
    QTest::addColumn<bool>("replaced");
    // replaced says whether update.bin must end up holding the new content; only the complete
    // download may replace it.
    QTest::newRow("complete download") << int(HttpsTestServer::Ranges) << false << true;
    QTest::newRow("size mismatch") << int(HttpsTestServer::ShortParts) << false << false;
    QTest::newRow("stalled") << int(HttpsTestServer::SilentGet) << false << false;
    // The cancelled row keeps real time limits, because deleting the controller ends the part, not
    // a timeout.
    QTest::newRow("cancelled") << int(HttpsTestServer::SilentGet) << true << false;
}

// A complete earlier download of the same name is replaced only by a complete one, and
// the folder holds nothing else afterwards: no temporary, and a neighbour whose name
// a temporary might take is left alone.
void TestDownload::earlierFileOfTheName()
{
    QFETCH(int, mode);
    QFETCH(bool, cancel);
    QFETCH(bool, replaced);
    const QByteArray earlier = "the complete earlier download";
    const QByteArray neighbour = "a file of its own";
    const auto write = [this](const QString &name, const QByteArray &bytes) {
        QFile f(m_out->filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QVERIFY(write(QStringLiteral("update.bin"), earlier));
    QVERIFY(write(QStringLiteral("update.bin.part"), neighbour));
    const QByteArray file = content(1000);
    m_server.setFile(file, HttpsTestServer::FileMode(mode));
    if (mode == HttpsTestServer::SilentGet && !cancel)
        TimeScale::setFactor(kShortLimits);
    const int before = m_server.methods().size();

    auto control = std::make_unique<DownloadControl>();
    QSignalSpy finished(control.get(), &DownloadControl::FileDownloadFinished);
    QSignalSpy failed(control.get(), &DownloadControl::signalDownloadFailed);
    QCOMPARE(control->StartFileDownload(url(QStringLiteral("/files/update.bin")), 1, m_out->path()), 0);
    if (cancel) {
        // Deletion waits until the GET has reached the server, so the part is under way when the
        // controller goes.
        QTRY_VERIFY_WITH_TIMEOUT(m_server.methods().mid(before).contains(QStringLiteral("GET")), 20000);
        control.reset();
    } else {
        // Exactly one of the two signals must fire, and finished only when the row expects a
        // replacement.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size() + failed.size(), 1, 20000);
        QCOMPARE(finished.size(), replaced ? 1 : 0);
    }
    // Hidden and system entries are listed too, so a dot-named temporary left behind would also be
    // caught.
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QCOMPARE(QDir(m_out->path()).entryList(everything, QDir::Name),
             (QStringList{QStringLiteral("update.bin"), QStringLiteral("update.bin.part")}));
    QCOMPARE(readAll(m_out->filePath(QStringLiteral("update.bin"))), replaced ? file : earlier);
    QCOMPARE(readAll(m_out->filePath(QStringLiteral("update.bin.part"))), neighbour);
}

void TestDownload::outputName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // path is the URL path and name is the file expected in the output folder. Encoded separators
    // and dot segments never make a name outside it, and a path without a file name falls back to
    // index.html.
    QTest::newRow("file") << "/a/b/setup.exe"
                          << "setup.exe";
    QTest::newRow("encoded blank") << "/a/my%20setup.exe"
                                   << "my setup.exe";
    QTest::newRow("folder") << "/a/b/"
                            << "index.html";
    QTest::newRow("no path") << ""
                             << "index.html";
    QTest::newRow("encoded slash stays inside") << "/a/..%2F..%2Fevil"
                                                << "evil";
    QTest::newRow("dot dot") << "/a/%2E%2E"
                             << "index.html";
    // Another system's folder separator never ends up in the name.
    QTest::newRow("encoded backslash") << "/a/..%5C..%5Cevil"
                                       << "index.html";
}

void TestDownload::outputName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    m_server.setFile(content(10), HttpsTestServer::Ranges);
    DownloadControl control;
    QSignalSpy finished(&control, &DownloadControl::FileDownloadFinished);
    QCOMPARE(control.StartFileDownload(url(path), 1, m_out->path()), 0);
    // The output path is known as soon as the start returns, before any byte has arrived.
    QCOMPARE(control.GetFilePath(), m_out->path() + QLatin1Char('/') + name);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    // The folder must hold exactly one file, with the expected name.
    QCOMPARE(QDir(m_out->path()).entryList(QDir::Files), QStringList{name});
}

void TestDownload::busyControllerRefusesASecondFile()
{
    // SilentGet leaves the first part waiting, so the controller stays busy.
    m_server.setFile(content(100), HttpsTestServer::SilentGet);
    TimeScale::setFactor(kShortLimits);
    DownloadControl control;
    QSignalSpy failed(&control, &DownloadControl::signalDownloadFailed);
    QCOMPARE(control.StartFileDownload(url(QStringLiteral("/first.bin")), 1, m_out->path()), 0);
    // Its part still writes into the output file: a second file must wait.
    QCOMPARE(control.StartFileDownload(url(QStringLiteral("/second.bin")), 1, m_out->path()), -4);
    QCOMPARE(control.GetFilePath(), m_out->path() + QStringLiteral("/first.bin"));
    // With short limits, the silent first part fails on its own well within the timeout.
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
    // Once the first download has failed, the same controller accepts a new file, now served
    // normally and with full time limits.
    m_server.setFile(content(100), HttpsTestServer::Ranges);
    QSignalSpy finished(&control, &DownloadControl::FileDownloadFinished);
    TimeScale::setFactor(1.0);
    QCOMPARE(control.StartFileDownload(url(QStringLiteral("/second.bin")), 1, m_out->path()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
}

void TestDownload::getProbeShowsTheStartOfTheBody_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("shown");
    QTest::newRow("answer") << int(HttpsTestServer::IgnoreRanges) << true;
    QTest::newRow("no answer in time") << int(HttpsTestServer::SilentGet) << false;
}

void TestDownload::getProbeShowsTheStartOfTheBody()
{
    QFETCH(int, mode);
    QFETCH(bool, shown);
    // 100000 bytes, far more than the 4096 that are shown.
    const QByteArray file = content(100000);
    m_server.setFile(file, HttpsTestServer::FileMode(mode));
    if (!shown)
        TimeScale::setFactor(kShortLimits);
    const int before = m_server.methods().size();
    // Only the start of a large body is kept and shown.
    if (shown)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Get file size reply------------: \"")
                                                            + QString::fromLatin1(file.left(4096)) + "\"$"));
    // QTest fails the row if a message it was told to ignore never appears, so the answer row
    // proves the debug line held exactly the first 4096 bytes. The content is only letters, so the
    // pattern needs no escaping.
    DownloadControl control;
    control.getFileSizeByGet(QUrl(url(QStringLiteral("/probe.bin"))));
    // The test reads the log without waiting, and it must show a single GET and no HEAD; the probe
    // writes no file.
    QCOMPARE(m_server.methods().mid(before), QStringList{QStringLiteral("GET")});
    QVERIFY(QDir(m_out->path()).entryList(QDir::Files).isEmpty());
}

void TestDownload::clientRelaysAndResets()
{
    const QByteArray file = content(5000);
    m_server.setFile(file, HttpsTestServer::Ranges);
    libAutoUpdate client;
    QSignalSpy finished(&client, &libAutoUpdate::signalDownloadFinished);
    QSignalSpy errors(&client, &libAutoUpdate::singalHttpReturnError);
    // Download takes no part count and returns 0 once started.
    QCOMPARE(client.Download(url(QStringLiteral("/u/new.bin")), m_out->path()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    QCOMPARE(client.GetFilePath(), m_out->path() + QStringLiteral("/new.bin"));
    QCOMPARE(readAll(client.GetFilePath()), file);

    // After ResetDownload no file path is held until the next Download.
    QCOMPARE(client.ResetDownload(), 0);
    QCOMPARE(client.GetFilePath(), QString()); // a fresh controller
    QCOMPARE(client.Download(url(QStringLiteral("/u/again.bin")), m_out->path()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 20000);

    // A failed download is an error, never a finished one.
    m_server.setFile(file, HttpsTestServer::FailGet);
    // The start still returns 0; the failure arrives through singalHttpReturnError.
    QCOMPARE(client.Download(url(QStringLiteral("/u/broken.bin")), m_out->path()), 0);
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 20000);
    // Pending events run first, so a stray finished signal or a leftover broken.bin would be seen
    // by the checks below.
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 2);
    QVERIFY(!QFile::exists(m_out->path() + QStringLiteral("/broken.bin")));
}

QTEST_MAIN(TestDownload)
#include "TestDownload.moc"
