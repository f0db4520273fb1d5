#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// A copy of the bin folder elsewhere is a program of its own: its programs load the device
// library beside them, and the library writes its exports into the copy, the folder the
// copy's "Open Export Folder" opens (the application folder's backup/<device id>/).
class TestBinFolderCopy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void programsLoadTheLibraryBesideThem_data();
    void programsLoadTheLibraryBesideThem();
    void exportLandsInTheCopy();

private:
    QTemporaryDir m_dir;
    QString m_copy;
};

namespace {
// Copies the folder, leaving out what the build's own runs wrote there.
bool copyFolder(const QString &from, const QString &to)
{
    static const QStringList skipped = {QStringLiteral("backup"), QStringLiteral("temp"), QStringLiteral("kelo.log")};
    QDir source(from);
    if (!QDir().mkpath(to))
        return false;
    const QFileInfoList entries = source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        if (skipped.contains(entry.fileName()))
            continue;
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!copyFolder(entry.filePath(), target))
                return false;
        } else if (!QFile::copy(entry.filePath(), target)) {
            return false;
        }
    }
    return true;
}

QProcessEnvironment quietEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VESTO_ITUNES_WATCHER"), QStringLiteral("off"));
    env.remove(QStringLiteral("LD_LIBRARY_PATH"));
    env.remove(QStringLiteral("ZUDRIVER_FIXTURE"));
    return env;
}
} // namespace

void TestBinFolderCopy::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_copy = m_dir.filePath(QStringLiteral("moved/bin"));
    QVERIFY(copyFolder(QStringLiteral(VESTO_BIN_DIR), m_copy));
}

void TestBinFolderCopy::programsLoadTheLibraryBesideThem_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("vestofree") << QStringLiteral("vestofree");
    QTest::newRow("enginecli") << QStringLiteral("enginecli");
}

void TestBinFolderCopy::programsLoadTheLibraryBesideThem()
{
    QFETCH(QString, program);
    const QString path = m_copy + QLatin1Char('/') + program;
    if (!QFileInfo::exists(path))
        QSKIP("not built in this configuration");
    // The dynamic loader's own answer: which libzudriver.so the program would load.
    QProcess ldd;
    ldd.setProcessEnvironment(quietEnvironment());
    ldd.start(QStringLiteral("ldd"), {path});
    QVERIFY(ldd.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    const QString expected = QStringLiteral("libzudriver.so => %1/libzudriver.so ").arg(m_copy);
    QVERIFY2(out.contains(expected), qPrintable(out));
}

void TestBinFolderCopy::exportLandsInTheCopy()
{
    const QString cli = m_copy + QStringLiteral("/enginecli");
    if (!QFileInfo::exists(cli))
        QSKIP("the engine harness is not built in this configuration");
    // The simulated device arrives on its own; its photos are scanned and exported.
    QProcess run;
    QProcessEnvironment env = quietEnvironment();
    env.insert(QStringLiteral("ZUDRIVER_TIME_SCALE"), QStringLiteral("0.001"));
    env.insert(QStringLiteral("VESTO_TIME_SCALE"), QStringLiteral("0.001"));
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(m_dir.path()); // neither folder: no help from the working directory
    // Both photo scans answer, then one exported photo is reported (written before that).
    run.start(cli, {QStringLiteral("--no-stdin"), QStringLiteral("waitfor singalDevConnToPC"),
                    QStringLiteral("connect"), QStringLiteral("waitfor signalConnToDev"), QStringLiteral("info"),
                    QStringLiteral("scan 4"), QStringLiteral("waitfor signalOneKeyScanRespond 2"),
                    QStringLiteral("check 1024 0 1"), QStringLiteral("clear 0x1400"),
                    QStringLiteral("waitfor signalOneKeyClearRespond"), QStringLiteral("quit")});
    QVERIFY(run.waitForStarted(10000));
    const bool finished = run.waitForFinished(120000); // generous: sanitizer builds on a loaded machine
    if (!finished) {
        run.kill();
        run.waitForFinished(5000);
    }
    const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
    QVERIFY2(finished, qPrintable(out));
    QCOMPARE(run.exitCode(), 0);

    const QRegularExpression idLine(QStringLiteral("id=\"([^\"]+)\""));
    const QString deviceId = idLine.match(out).captured(1);
    QVERIFY2(!deviceId.isEmpty(), qPrintable(out));
    const QDir exported(m_copy + QStringLiteral("/backup/") + deviceId + QStringLiteral("/Export"));
    QVERIFY2(exported.exists() && !exported.isEmpty(QDir::Files), qPrintable(out));
}

QTEST_GUILESS_MAIN(TestBinFolderCopy)
#include "TestBinFolderCopy.moc"
