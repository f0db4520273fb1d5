/*
 * Exercises the update client end to end against a local HTTPS server. It covers request
 * addresses, reply typing by path, repeated tries followed by one error signal, the reply size
 * cap, certificate trust, the configured host, and the decision that launches a stub updater. All
 * tests share one server and one application folder. init resets the host in config.ini, the
 * scripted replies, the updater's marker file and the time factor before each test. Request counts
 * are taken as differences from targets(), since the server keeps every target across tests.
 */
#include "AppStyle.h"
#include "HttpGet.h"
#include "HttpsTestServer.h"
#include "SiblingProgram.h"
#include "TimeScale.h"
#include "UpdateDecision.h"
#include "libAutoUpdate.h"

#include <QNetworkReply>
#include <QSettings>
#include <QTimer>
#include <QSignalSpy>
#include <QtTest>

// The update client against a real HTTPS server on 127.0.0.1 with a CA made
// for this run, and the decision that starts the updater.
class TestUpdateClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void requestAddress_data();
    void requestAddress();
    void requestOverTheWire();
    void replyNumbering_data();
    void replyNumbering();
    void updaterDecision_data();
    void updaterDecision();
    void versionComparison_data();
    void versionComparison();
    void failuresAreRepeatedThenReported_data();
    void failuresAreRepeatedThenReported();
    void bodyKeepsEveryByte();
    void oversizedReplyFailsTheCheck_data();
    void oversizedReplyFailsTheCheck();
    void successResetsRepeatCount();
    void untrustedCertificateFails();
    void serverHostIsASetting();
    void missingUpdaterIsNoOp();

private:
    void writeHost(const QString &host);
    // One version check the way the main window runs it; true when the updater was started.
    bool runCheck(const QString &ownVersion, QList<QList<QVariant>> *infoOut = nullptr);

    TestCertificates m_certs;
    // One server for the whole case; each test scripts its replies with setResponses.
    HttpsTestServer m_server;
    // Application folder: it holds config.ini, the stub updater and the marker file the stub
    // writes.
    QTemporaryDir m_appDir;
};

void TestUpdateClient::initTestCase()
{
    QString error;
    QVERIFY2(m_certs.generate(&error), qPrintable(error));
    QVERIFY(m_server.start(m_certs.trustedCertPath(), m_certs.trustedKeyPath()));
    QVERIFY(m_appDir.isValid());
    AppStyle::setApplicationFolder(m_appDir.path());
    // A process-wide setting that makes the client trust the run's CA; cleanupTestCase clears it.
    HttpGet::setExtraCaCertificates({m_certs.caCertificate()});
    // kelo.log lands in the working folder.
    QVERIFY(QDir::setCurrent(m_appDir.path()));

    // The stub updater records that it ran beside itself.
    QFile stub(m_appDir.filePath(QStringLiteral("appAutoUpdate.exe")));
    QVERIFY(stub.open(QIODevice::WriteOnly));
    // A shell script under the .exe name; each run appends a line to updater.ran beside itself,
    // the marker that updaterDecision looks for.
    stub.write("#!/bin/sh\necho ran >> \"$(dirname \"$0\")/updater.ran\"\n");
    stub.close();
    // Without the owner exec bit the stub would not be started, as missingUpdaterIsNoOp shows.
    QVERIFY(stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner));
}

void TestUpdateClient::init()
{
    // Points the client back at the local server, since untrustedCertificateFails and
    // serverHostIsASetting rewrite the host.
    writeHost(m_server.hostAndPort());
    // A marker left by an earlier row would make a row that starts nothing look as if it had
    // started the updater.
    QFile::remove(m_appDir.filePath(QStringLiteral("updater.ran")));
    m_server.setResponses({});
    // The real time limit unless a row asks for a short one.
    TimeScale::setFactor(1.0);
}

void TestUpdateClient::cleanupTestCase()
{
    // Undoes the process-wide settings made by initTestCase and init.
    TimeScale::setFactor(0);
    HttpGet::setExtraCaCertificates({});
    AppStyle::setApplicationFolder(QString());
}

void TestUpdateClient::writeHost(const QString &host)
{
    QSettings settings(m_appDir.filePath(QStringLiteral("config.ini")), QSettings::IniFormat);
    // A null QString removes the key so the built-in base address applies; an empty but non-null
    // string would be written as a value.
    if (host.isNull())
        settings.remove(QStringLiteral("Update/Host"));
    else
        settings.setValue(QStringLiteral("Update/Host"), host);
}

bool TestUpdateClient::runCheck(const QString &ownVersion, QList<QList<QVariant>> *infoOut)
{
    libAutoUpdate client;
    bool started = false;
    // Connected before the spies, so this handler runs first on each emission and started is
    // already set when the wait below sees a spy fill. Only a non-empty type 0 body naming a newer
    // version starts the updater.
    connect(&client, &libAutoUpdate::signalGetInfo, this, [&](int type, const QString &body) {
        if (!body.isEmpty() && type == 0 && UpdateDecision::offersNewerVersion(ownVersion, body))
            started = SiblingProgram::startDetached(QStringLiteral("appAutoUpdate.exe"));
    });
    QSignalSpy info(&client, &libAutoUpdate::signalGetInfo);
    QSignalSpy failed(&client, &libAutoUpdate::singalHttpReturnError);
    // A non-zero return means no request went out, so no signal will come.
    if (client.GetInfo(QStringLiteral("w48"), 0) != 0)
        return false;
    // Waits up to 20 s for either outcome; on time-out the check counts as not started.
    if (!QTest::qWaitFor([&] { return !info.isEmpty() || !failed.isEmpty(); }, 20000))
        return false;
    // QSignalSpy is a list of argument lists, so it copies straight into infoOut.
    if (infoOut)
        *infoOut = info;
    return started;
}

void TestUpdateClient::requestAddress_data()
{
    QTest::addColumn<QString>("pid");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("tail");

    // Type maps to the type parameter: 0 is ver, 1 info, 2 link and 3 exinfo. The language is
    // appended only for type 1, and types outside 0..3 give no address.
    QTest::newRow("version") << "w48" << 0 << QString() << "/verinfo.php?pid=w48&type=ver";
    QTest::newRow("version ignores language") << "w48" << 0 << "English"
                                              << "/verinfo.php?pid=w48&type=ver";
    QTest::newRow("info carries language") << "w48" << 1 << "English"
                                           << "/verinfo.php?pid=w48&type=info&lang=English";
    QTest::newRow("link") << "w48" << 2 << "English"
                          << "/verinfo.php?pid=w48&type=link";
    QTest::newRow("exinfo") << "x1" << 3 << QString() << "/verinfo.php?pid=x1&type=exinfo";
    QTest::newRow("type out of range") << "w48" << 4 << QString() << QString();
    QTest::newRow("negative type") << "w48" << -1 << QString() << QString();
}

void TestUpdateClient::requestAddress()
{
    QFETCH(QString, pid);
    QFETCH(int, type);
    QFETCH(QString, lang);
    QFETCH(QString, tail);
    // The address uses the host from config.ini, which init set to the local server.
    const QString url = libAutoUpdate::requestAddress(pid, type, lang);
    if (tail.isEmpty()) {
        QVERIFY(url.isEmpty());
        libAutoUpdate client;
        // With no address, GetInfo refuses at once with -1.
        QCOMPARE(client.GetInfo(pid, type, lang), -1);
    } else {
        QCOMPARE(url, QStringLiteral("https://") + m_server.hostAndPort() + tail);
    }
}

void TestUpdateClient::requestOverTheWire()
{
    m_server.setResponses({{200, "1.0.0.0", {}}});
    // The server still holds targets from earlier tests, so only the ones after this count are
    // compared.
    const int before = m_server.targets().size();
    QList<QList<QVariant>> info;
    runCheck(QStringLiteral("1.0.0.0"), &info);
    QCOMPARE(info.size(), 1);
    // Signal arguments are the reply type first and the body second.
    QCOMPARE(info.at(0).at(0).toInt(), 0);
    QCOMPARE(info.at(0).at(1).toString(), QStringLiteral("1.0.0.0"));
    QCOMPARE(m_server.targets().mid(before), QStringList{QStringLiteral("/verinfo.php?pid=w48&type=ver")});

    libAutoUpdate client;
    QSignalSpy infoTyped(&client, &libAutoUpdate::signalGetInfo);
    QCOMPARE(client.GetInfo(QStringLiteral("w48"), 1, QStringLiteral("English")), 0);
    QTRY_COMPARE_WITH_TIMEOUT(infoTyped.size(), 1, 20000);
    QCOMPARE(infoTyped.at(0).at(0).toInt(), 1);
    QCOMPARE(m_server.targets().last(), QStringLiteral("/verinfo.php?pid=w48&type=info&lang=English"));
}

void TestUpdateClient::replyNumbering_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<int>>("types");

    // The type is read from the type parameter wherever it stands in the query, and its case must
    // match. Any other reply yields two emissions, 100 then -1, each carrying the body.
    QTest::newRow("ver at the end") << "/verinfo.php?pid=w48&type=ver" << QList<int>{0};
    QTest::newRow("ver followed by more") << "/verinfo.php?type=ver&pid=w48" << QList<int>{0};
    QTest::newRow("exinfo") << "/verinfo.php?pid=w48&type=exinfo" << QList<int>{3};
    QTest::newRow("unknown type") << "/verinfo.php?pid=w48&type=zip" << QList<int>{100, -1};
    QTest::newRow("case matters") << "/verinfo.php?pid=w48&type=VER" << QList<int>{100, -1};
    QTest::newRow("no type") << "/verinfo.php?pid=w48" << QList<int>{100, -1};
}

void TestUpdateClient::replyNumbering()
{
    QFETCH(QString, path);
    QFETCH(QList<int>, types);
    m_server.setResponses({{200, "body", {}}});
    libAutoUpdate client;
    QSignalSpy info(&client, &libAutoUpdate::signalGetInfo);
    // Get takes a whole address, so here the path alone decides the reply's type.
    QCOMPARE(client.Get(QStringLiteral("https://") + m_server.hostAndPort() + path), 0);
    QTRY_COMPARE_WITH_TIMEOUT(info.size(), types.size(), 20000);
    for (int i = 0; i < types.size(); ++i) {
        QCOMPARE(info.at(i).at(0).toInt(), types.at(i));
        QCOMPARE(info.at(i).at(1).toString(), QStringLiteral("body"));
    }
}

void TestUpdateClient::updaterDecision_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<bool>("starts");

    // Only a 200 reply whose whole body, apart from a trailing line end, is a newer version starts
    // the updater. Markup, trailing words, an embedded NUL, a redirect, a 404 or an unreadable own
    // version never do.
    QTest::newRow("newer") << "1.9.5.3" << 200 << QByteArray("2.0") << QByteArray() << true;
    QTest::newRow("newer with line end") << "1.0.0.0" << 200 << QByteArray("1.0.0.1\r\n") << QByteArray() << true;
    QTest::newRow("1.10 after 1.9") << "1.9" << 200 << QByteArray("1.10") << QByteArray() << true;
    QTest::newRow("equal") << "1.9.5.3" << 200 << QByteArray("1.9.5.3") << QByteArray() << false;
    QTest::newRow("equal, shorter") << "2.0.0.0" << 200 << QByteArray("2.0") << QByteArray() << false;
    QTest::newRow("older") << "1.9.5.3" << 200 << QByteArray("1.9.5") << QByteArray() << false;
    QTest::newRow("1.9 is older than 1.10") << "1.10" << 200 << QByteArray("1.9") << QByteArray() << false;
    QTest::newRow("html") << "1.0" << 200 << QByteArray("<html><body>9.0</body></html>") << QByteArray() << false;
    QTest::newRow("text after version") << "1.0" << 200 << QByteArray("9.0 beta") << QByteArray() << false;
    QTest::newRow("empty") << "1.0" << 200 << QByteArray() << QByteArray() << false;
    // The length 8 is given so the NUL and the bytes after it stay in the body.
    QTest::newRow("NUL inside") << "1.0" << 200 << QByteArray("2.0\0evil", 8) << QByteArray() << false;
    QTest::newRow("redirect") << "1.0" << 302 << QByteArray("9.0") << QByteArray("Location: https://localhost/evil\r\n")
                              << false;
    QTest::newRow("not found page") << "1.0" << 404 << QByteArray("9.0") << QByteArray() << false;
    QTest::newRow("own version unreadable") << "" << 200 << QByteArray("9.0") << QByteArray() << false;
}

void TestUpdateClient::updaterDecision()
{
    QFETCH(QString, own);
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, headers);
    QFETCH(bool, starts);
    m_server.setResponses({{status, reply, headers}});
    QCOMPARE(runCheck(own), starts);
    if (starts)
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_appDir.filePath(QStringLiteral("updater.ran"))), 20000);
    else
        QVERIFY(!QFile::exists(m_appDir.filePath(QStringLiteral("updater.ran"))));
}

void TestUpdateClient::versionComparison_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("newer");

    // Parts compare as numbers, so 1.10 is newer than 1.9, and missing parts count as zero.
    // Leading blanks are accepted. A suffix, a sign, a second line, a lone dot, or a part of
    // 99999999999 (more than 2147483647) makes the reply no newer.
    QTest::newRow("2.0 vs 1.9.5.3") << "1.9.5.3"
                                    << "2.0" << true;
    QTest::newRow("1.10 vs 1.9") << "1.9"
                                 << "1.10" << true;
    QTest::newRow("1.9 vs 1.10") << "1.10"
                                 << "1.9" << false;
    QTest::newRow("trailing zeros equal") << "1.0"
                                          << "1.0.0" << false;
    QTest::newRow("leading blanks") << "1.0"
                                    << "  1.1" << true;
    QTest::newRow("suffix") << "1.0"
                            << "1.1a" << false;
    QTest::newRow("negative") << "1.0"
                              << "-2" << false;
    QTest::newRow("huge part") << "1.0"
                               << "99999999999" << false;
    QTest::newRow("two lines") << "1.0"
                               << "1.1\n2.0" << false;
    QTest::newRow("dot only") << "1.0"
                              << "." << false;
}

void TestUpdateClient::versionComparison()
{
    QFETCH(QString, own);
    QFETCH(QString, reply);
    QFETCH(bool, newer);
    QCOMPARE(UpdateDecision::offersNewerVersion(own, reply), newer);
}

void TestUpdateClient::failuresAreRepeatedThenReported_data()
{
    QTest::addColumn<int>("status");
    // Status 0 is the row in which the server gives no answer within the time limit.
    QTest::newRow("server error") << 500;
    QTest::newRow("redirect") << 301;
    QTest::newRow("no answer in time") << 0;
}

void TestUpdateClient::failuresAreRepeatedThenReported()
{
    QFETCH(int, status);
    // A redirect leads to a server that would answer: it must never be asked.
    HttpsTestServer elsewhere;
    QVERIFY(elsewhere.start(m_certs.trustedCertPath(), m_certs.trustedKeyPath()));
    elsewhere.setResponses({{200, "9.0", {}}});
    // Every scripted reply carries this Location, so a client that followed redirects would reach
    // the second server.
    const QByteArray location =
        "Location: https://" + elsewhere.hostAndPort().toLatin1() + "/verinfo.php?pid=w48&type=ver\r\n";
    m_server.setResponses({{status, "9.0", location}});
    if (status == 0)
        TimeScale::setFactor(0.01);
    libAutoUpdate client;
    QSignalSpy info(&client, &libAutoUpdate::signalGetInfo);
    QSignalSpy failed(&client, &libAutoUpdate::singalHttpReturnError);
    const int before = m_server.targets().size();
    QCOMPARE(client.GetInfo(QStringLiteral("w48"), 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
    // One GetInfo makes four requests: the failure is tried again up to the fourth request, then
    // reported once.
    QCOMPARE(m_server.targets().size() - before, 4);
    QVERIFY(failed.at(0).at(0).toString().startsWith(QStringLiteral("network error: ")));
    QVERIFY(failed.at(0).at(0).toString().endsWith(QStringLiteral(",please check it!")));
    if (status == 0)
        QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("no answer in time")));
    QVERIFY(info.isEmpty());
    // Nothing more goes out after the report: once the last reply is released no request
    // is under way (a request sent is a reply of the client's until it ends), and no timer
    // of the client's is left to send one later.
    QTRY_VERIFY_WITH_TIMEOUT(client.findChildren<QNetworkReply *>().isEmpty(), 20000);
    QCoreApplication::sendPostedEvents(); // a send queued behind the report goes out now
    QVERIFY(client.findChildren<QNetworkReply *>().isEmpty());
    // A timer still running could send a further request later.
    for (const QTimer *timer : client.findChildren<QTimer *>())
        QVERIFY(!timer->isActive());
    QCOMPARE(m_server.targets().size() - before, 4);
    QCOMPARE(failed.size(), 1);
    QVERIFY(elsewhere.targets().isEmpty());
}

void TestUpdateClient::bodyKeepsEveryByte()
{
    const QByteArray reply("2.0\0evil", 8);
    m_server.setResponses({{200, reply, {}}});
    QList<QList<QVariant>> info;
    // The body is not a bare version, so the updater must not start, yet the signal still carries
    // the whole body.
    QVERIFY(!runCheck(QStringLiteral("1.0"), &info));
    QCOMPARE(info.size(), 1);
    // The owner sees what the server sent, not a version cut out of it.
    QCOMPARE(info.at(0).at(1).toString(), QStringLiteral("2.0") + QChar(0) + QStringLiteral("evil"));
}

void TestUpdateClient::oversizedReplyFailsTheCheck_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<qint64>("contentLength");
    QTest::addColumn<bool>("fits");

    // cap is the client's reply limit. Worked sizes: 16 KiB repeated 4096 times is 67108864 bytes
    // (64 MiB), sent chunked or with its whole length. 1 << 40 announces 1099511627776 bytes for a
    // three-byte body.
    const int cap = HttpGet::kMaxReplyBytes;
    QTest::newRow("exactly the cap") << QByteArray(cap, '1') << 1 << HttpsTestServer::kWholeBody << true;
    QTest::newRow("past the cap, length given")
        << QByteArray(cap * 5, '1') << 1 << HttpsTestServer::kWholeBody << false;
    // 64 MiB as fast as the client takes it, no length to go by.
    QTest::newRow("chunked, no length") << QByteArray(16 * 1024, '1') << 4096 << HttpsTestServer::kChunked << false;
    QTest::newRow("length past the cap, body past the cap")
        << QByteArray(16 * 1024, '1') << 4096 << HttpsTestServer::kWholeBody << false;
    // A few bytes behind a length no machine holds: the length alone ends it.
    QTest::newRow("announces a terabyte") << QByteArray("2.0") << 1 << (qint64(1) << 40) << false;
}

// The check runs after every start: no reply can make the program hold more than
// the cap. An oversized one is cut off while it arrives and fails the check, and
// the log says why.
void TestUpdateClient::oversizedReplyFailsTheCheck()
{
    QFETCH(QByteArray, body);
    QFETCH(int, repeat);
    QFETCH(qint64, contentLength);
    QFETCH(bool, fits);
    // repeat sends the body that many times in one reply; contentLength selects the whole body's
    // length, chunked transfer, or the given number.
    HttpsTestServer::Response response{200, body, {}};
    response.repeat = repeat;
    response.contentLength = contentLength;
    m_server.setResponses({response});
    QFile::remove(QStringLiteral("kelo.log"));
    // cutShort counts replies the server could not finish; only this test's increase is checked.
    const int cutBefore = m_server.cutShort();

    libAutoUpdate client;
    QSignalSpy info(&client, &libAutoUpdate::signalGetInfo);
    QSignalSpy failed(&client, &libAutoUpdate::singalHttpReturnError);
    QCOMPARE(client.GetInfo(QStringLiteral("w48"), 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!info.isEmpty() || !failed.isEmpty(), 20000);
    if (fits) {
        QCOMPARE(info.size(), 1);
        // The body is all '1' bytes, so its length in characters equals its length in bytes.
        QCOMPARE(info.at(0).at(1).toString().size(), body.size());
        return;
    }
    // A failing row gives no info and exactly one error signal. For the streamed rows, the server
    // must count four replies cut short, one for each try.
    QVERIFY(info.isEmpty());
    QCOMPARE(failed.size(), 1);
    const QString why = QStringLiteral("the reply holds more than %1 bytes").arg(HttpGet::kMaxReplyBytes);
    // The exact error text, which the log must also contain.
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("network error: %1,please check it!").arg(why));
    QFile log(QStringLiteral("kelo.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains(failed.at(0).at(0).toString().toUtf8()));
    // The client hung up on every streamed reply long before its end.
    if (repeat > 1)
        QTRY_COMPARE_WITH_TIMEOUT(m_server.cutShort() - cutBefore, 4, 20000);
}

void TestUpdateClient::successResetsRepeatCount()
{
    // Two failures, a success, then four failures: only the last four count.
    m_server.setResponses({{500, {}, {}}, {500, {}, {}}, {200, "1.0", {}}, {500, {}, {}}});
    // Expected totals: 3 requests for the first check (two 500 replies, then the 200), then 4 more
    // for the second, 7 in all. So the two earlier failures did not count toward the second
    // check's four tries.
    libAutoUpdate client;
    QSignalSpy info(&client, &libAutoUpdate::signalGetInfo);
    QSignalSpy failed(&client, &libAutoUpdate::singalHttpReturnError);
    const int before = m_server.targets().size();
    QCOMPARE(client.GetInfo(QStringLiteral("w48"), 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(info.size(), 1, 20000);
    QCOMPARE(m_server.targets().size() - before, 3);
    QCOMPARE(client.GetInfo(QStringLiteral("w48"), 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
    QCOMPARE(m_server.targets().size() - before, 7);
    QCOMPARE(info.size(), 1);
}

void TestUpdateClient::untrustedCertificateFails()
{
    // A server whose certificate is not signed by any CA the client trusts.
    HttpsTestServer rogue;
    QVERIFY(rogue.start(m_certs.untrustedCertPath(), m_certs.untrustedKeyPath()));
    rogue.setResponses({{200, "9.0", {}}});
    writeHost(rogue.hostAndPort());
    libAutoUpdate client;
    QSignalSpy info(&client, &libAutoUpdate::signalGetInfo);
    QSignalSpy failed(&client, &libAutoUpdate::singalHttpReturnError);
    QCOMPARE(client.GetInfo(QStringLiteral("w48"), 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
    QVERIFY(info.isEmpty());
    QVERIFY(rogue.targets().isEmpty()); // no request got through the handshake
    // Four connections and no request: each try ended at the handshake, and it was tried again
    // like any other failure.
    QCOMPARE(rogue.connections(), 4);
}

void TestUpdateClient::serverHostIsASetting()
{
    writeHost(QString());
    QCOMPARE(libAutoUpdate::serverBaseAddress(), QStringLiteral("https://www.tekmaro.com"));
    writeHost(QStringLiteral("  updates.example.org  "));
    QCOMPARE(libAutoUpdate::serverBaseAddress(), QStringLiteral("https://updates.example.org"));
}

void TestUpdateClient::missingUpdaterIsNoOp()
{
    QTemporaryDir empty;
    AppStyle::setApplicationFolder(empty.path());
    // SiblingProgram looks in the application folder, now empty, so there is nothing to start.
    QVERIFY(!SiblingProgram::startDetached(QStringLiteral("appAutoUpdate.exe")));
    // A file without the exec bit is not run either.
    QFile plain(empty.filePath(QStringLiteral("appAutoUpdate.exe")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(!SiblingProgram::startDetached(QStringLiteral("appAutoUpdate.exe")));
    // Restores the shared folder for the tests that follow.
    AppStyle::setApplicationFolder(m_appDir.path());
}

QTEST_MAIN(TestUpdateClient)
#include "TestUpdateClient.moc"
