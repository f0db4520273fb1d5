/*
 * Qt Test checks for the about dialog: its labels against the test binary's file version, its
 * fonts, logo and draggable title bar, its fixed frameless size, and that the title-bar close
 * button ends a modal exec(). initTestCase must run first: it builds a temporary application
 * folder with a skin icon and points the style at it before any dialog exists.
 * showsProductAndVersion deletes that icon partway through to check the dialog without it.
 */
#include "AppStyle.h"
#include "VersionHelper.h"
#include "ZuAbout.h"
#include "ZuStyleButton.h"
#include "ZuStyleWidgetTitle.h"

#include <QLabel>
#include <QtTest>

class TestZuAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showsProductAndVersion();
    void fixedSize();
    void closeButtonEndsModalRun();

private:
    // Kept as a member so the skin folder outlives every test; the style keeps pointing at it.
    QTemporaryDir m_appDir;
};

void TestZuAbout::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    QVERIFY(QDir(m_appDir.path()).mkpath(QStringLiteral("skin")));
    QImage icon(40, 40, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    QVERIFY(icon.save(m_appDir.filePath(QStringLiteral("skin/vestofree_icon_40.png"))));
    // The folder is set before initAppStyle, and both run before any ZuAbout is built, because the
    // logo check below needs the icon found under this folder.
    AppStyle::setApplicationFolder(m_appDir.path());
    initAppStyle();
}

void TestZuAbout::showsProductAndVersion()
{
    ZuAbout about;
    const QString version = VersionHelper().readFileVersion(QCoreApplication::applicationFilePath());
    QVERIFY(!version.isEmpty());
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("label_ver"))->text(), version);
    // Ties the binary's version resource to the build's version macro, so a stale resource fails
    // here and not only as a label mismatch.
    QCOMPARE(version, QStringLiteral(VESTO_VERSION_STRING));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("label_Zu_NAME"))->text(), QStringLiteral("Tekmaro Vesto Free"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("label_APP_NAME2"))->text(),
             QStringLiteral("Tekmaro Vesto Free"));
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("label_APP_NAME"))->text(),
             QStringLiteral("Permanently Erase Your Private Data from iPhone/iPad/iPod!"));
    auto *title = about.findChild<ZuStyleWidgetTitle *>(QStringLiteral("widget"));
    QCOMPARE(title->titleLabel()->text(), QStringLiteral("About"));
    // The title bar drags the dialog.
    QCOMPARE(title->moveTarget(), static_cast<QWidget *>(&about));
    QVERIFY(title->isDraggable());
    // The fonts are set last, so the style table's wins over the form.
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("label_Zu_NAME"))->font().pixelSize(), 18);
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("label_ver"))->font().pixelSize(), 14);
    QVERIFY(!about.findChild<QLabel *>(QStringLiteral("label_logo_img"))->pixmap(Qt::ReturnByValue).isNull());

    // A missing icon leaves the label empty and nothing else changes.
    QFile::remove(m_appDir.filePath(QStringLiteral("skin/vestofree_icon_40.png")));
    // A second dialog is built after the removal so its constructor finds no icon file.
    ZuAbout bare;
    QVERIFY(bare.findChild<QLabel *>(QStringLiteral("label_logo_img"))->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(bare.findChild<QLabel *>(QStringLiteral("label_ver"))->text(), version);
}

void TestZuAbout::fixedSize()
{
    ZuAbout about;
    about.show();
    QCOMPARE(about.size(), QSize(540, 410));
    // A larger resize request must leave the fixed 540 by 410 size unchanged.
    about.resize(800, 600);
    QCOMPARE(about.size(), QSize(540, 410));
    QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
}

void TestZuAbout::closeButtonEndsModalRun()
{
    ZuAbout about;
    auto *title = about.findChild<ZuStyleWidgetTitle *>(QStringLiteral("widget"));
    // The zero-delay timer fires only once exec() runs its event loop; a click before exec() would
    // close a dialog that exec() then reopens and blocks on. The button as context object drops
    // the call if it is gone.
    QTimer::singleShot(0, title->closeButton(), [title] { QTest::mouseClick(title->closeButton(), Qt::LeftButton); });
    about.exec();
    // Getting past exec() already shows the click ended the modal loop.
    QVERIFY(!about.isVisible());
}

QTEST_MAIN(TestZuAbout)
#include "TestZuAbout.moc"
