// Skin pictures are read by their suffix: reading one loads no image plug-in (Qt would
// load every plug-in, SVG and JPEG with their libraries, to ask each about the file).
// The plug-in check must run before anything in this process reads a picture.
#include "ZuSkinPixmap.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

} // namespace

class TestZuSkinPixmap : public QObject
{
    Q_OBJECT

private slots:
    void readsWithoutPlugins();
    void unreadableIsNull();
    void writtenAgainIsReadAgain();
};

void TestZuSkinPixmap::readsWithoutPlugins()
{
    // A picture of the built skin: writing one here would load the plug-ins already.
    const QString path = QStringLiteral(VESTO_BIN_DIR "/skin/question_mark.png");
    QVERIFY(QFile::exists(path));
    QVERIFY(!imagePluginLoaded());

    const QPixmap pixmap = ZuSkinPixmap::load(path);
    QVERIFY(!imagePluginLoaded());
    QCOMPARE(pixmap.size(), QSize(16, 16));
    // Read again from the cache, the same pixels as Qt's own reading gives.
    QCOMPARE(ZuSkinPixmap::load(path).cacheKey(), pixmap.cacheKey());
    QCOMPARE(pixmap.toImage(), QPixmap(path).toImage());
}

void TestZuSkinPixmap::unreadableIsNull()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(ZuSkinPixmap::load(dir.filePath(QStringLiteral("missing.png"))).isNull());
    QVERIFY(ZuSkinPixmap::load(QString()).isNull());
    // Not what the suffix says: read all the same.
    const QString path = dir.filePath(QStringLiteral("really-a-bmp.png"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    QVERIFY(picture.save(path, "BMP"));
    QCOMPARE(ZuSkinPixmap::load(path).size(), QSize(4, 4));
}

void TestZuSkinPixmap::writtenAgainIsReadAgain()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pic.png"));
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(qRgb(200, 0, 0));
    QVERIFY(picture.save(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(ZuSkinPixmap::load(path).toImage().pixel(1, 1), qRgb(200, 0, 0));
    picture.fill(qRgb(0, 0, 200));
    QVERIFY(picture.save(path));
    QCOMPARE(ZuSkinPixmap::load(path).toImage().pixel(1, 1), qRgb(0, 0, 200));
}

QTEST_MAIN(TestZuSkinPixmap)
#include "TestZuSkinPixmap.moc"
