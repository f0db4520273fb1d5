// The fragment app grid and its tiles: "Name(figure)" tiles in table order, picks only
// where there is a figure, "Erase Now" follows the picks, Back asks first.
#include "AppShowWidget.h"
#include "AppStyle.h"
#include "JStyleTableWidget.h"
#include "LabelsFit.h"
#include "PageTestFolder.h"
#include "RecordingShellServices.h"
#include "SizeText.h"
#include "ZuCustomNOButton.h"
#include "ZuFragmentAppView.h"
#include "ZuMessageBox.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {
// Kept in the same order as the app table, so index i here is item id i.
const char *const kNames[] = {"WhatsApp",  "WeChat",   "Snapchat", "Kik",     "Spotify",
                              "Instagram", "Facebook", "Twitter",  "YouTube", "Telegram",
                              "Viber",     "Skype",    "Chrome",   "LINE",    "Firefox"};

// Fifteen items; the figures give which apps have data (and start picked).
QList<PhotoRecord> items(const QMap<int, quint64> &figures)
{
    QList<PhotoRecord> list;
    for (int i = 0; i < 15; ++i) {
        PhotoRecord item;
        item.m_id = i;
        item.m_deviceName = QString::fromLatin1(kNames[i]);
        item.m_size = figures.value(i);
        item.m_checked = item.m_size != 0;
        // Gives the same picture names as the built items: the lower-case app name, with
        // "_no_data" added when the figure is 0.
        item.m_thumbnail =
            AppStyle::instance().skinPath()
            + QStringLiteral("fragments_%1%2.png").arg(item.m_deviceName.toLower(), item.m_size ? "" : "_no_data");
        list.append(item);
    }
    return list;
}

AppShowWidget *tile(ZuFragmentAppView &view, int index)
{
    // The grid has five columns, so index 13 is row 2, column 3. The cast returns null for an
    // empty cell.
    return qobject_cast<AppShowWidget *>(view.table()->cellWidget(index / 5, index % 5));
}
} // namespace

class TestFragmentAppView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void gridShowsTheTable();
    void picksDriveEraseNow();
    void nothingToErase();
    void backAsksFirst_data();
    void backAsksFirst();
    void eraseNowGoesToConfirm();
    void tileEmitsOnlyOnClicks();
    void tileWithoutPicture();
    void fitsInFrench();

private:
    // Both are created in init() and deleted in cleanup(), so every test function starts with
    // fresh ones.
    PageTestFolder *m_dir = nullptr;
    RecordingShellServices *m_shell = nullptr;
};

void TestFragmentAppView::init()
{
    m_dir = new PageTestFolder;
    QVERIFY(m_dir->isValid());
    m_shell = new RecordingShellServices;
    Shell::installServices(m_shell);
    // Clears answers that an earlier test left queued, so they cannot answer this test's boxes.
    ZuMessageBox::clearNextAnswers();
}

void TestFragmentAppView::cleanup()
{
    // The recorder is uninstalled before it is deleted, so the shell never holds a deleted object.
    Shell::installServices(nullptr);
    delete m_shell;
    m_shell = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

void TestFragmentAppView::gridShowsTheTable()
{
    QList<PhotoRecord> apps = items({{0, 12}, {3, 4000}, {10, 7}});
    ZuFragmentAppView view;
    view.SetAppList(apps);
    // Sets the size at which checkLabelsFit checks the text below.
    view.resize(861, 557);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.IsShown());

    // Fifteen tiles fill three rows of five.
    QCOMPARE(view.table()->rowCount(), 3);
    QCOMPARE(view.table()->columnCount(), 5);
    for (int i = 0; i < 15; ++i) {
        AppShowWidget *t = tile(view, i);
        QVERIFY(t);
        QCOMPARE(t->appId(), i);
        QCOMPARE(t->size(), QSize(130, 78));
        const quint64 figure = apps.at(i).m_size;
        // The figure counts units of 10240 bytes and is shown with its unit.
        QCOMPARE(t->nameLabel()->text(),
                 QStringLiteral("%1(%2)").arg(QLatin1String(kNames[i]), formatSize(figure * 10240, 0)));
        // A tile without a figure has nothing to erase, so its box is disabled and unticked.
        QCOMPARE(t->checkBox()->isEnabled(), figure > 0);
        QCOMPARE(t->checkBox()->isChecked(), figure > 0);
        QVERIFY2(!t->iconLabel()->pixmap(Qt::ReturnByValue).isNull(), kNames[i]);
    }
    // 4000 units × 10240 = 40960000 bytes, which is about 39.06 MiB and is shown without decimals
    // as 39MB.
    QCOMPARE(tile(view, 3)->nameLabel()->text(), QStringLiteral("Kik(39MB)"));
    QVERIFY(view.eraseNowButton()->isEnabled());
    checkLabelsFit(&view);
    view.hide();
    QVERIFY(!view.IsShown());
}

void TestFragmentAppView::picksDriveEraseNow()
{
    QList<PhotoRecord> apps = items({{0, 12}, {10, 7}});
    ZuFragmentAppView view;
    view.SetAppList(apps);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QTest::mouseClick(tile(view, 0)->checkBox(), Qt::LeftButton);
    // A click on a tile's box is written back into the view's own list.
    QVERIFY(!view.apps().at(0).m_checked);
    QVERIFY(view.eraseNowButton()->isEnabled());
    QTest::mouseClick(tile(view, 10)->checkBox(), Qt::LeftButton);
    QVERIFY(!view.apps().at(10).m_checked);
    // With no app picked, there is nothing to erase, so the button is disabled.
    QVERIFY(!view.eraseNowButton()->isEnabled());
    QTest::mouseClick(tile(view, 10)->checkBox(), Qt::LeftButton);
    QVERIFY(view.apps().at(10).m_checked);
    QVERIFY(view.eraseNowButton()->isEnabled());

    // A disabled box cannot be ticked; an unknown id changes no pick.
    QTest::mouseClick(tile(view, 5)->checkBox(), Qt::LeftButton);
    QVERIFY(!view.apps().at(5).m_checked);
    // An id that matches no app leaves the picks as they are.
    view.slotCheckedSingleAppState(99, true);
    int picked = 0;
    for (const PhotoRecord &item : view.apps())
        picked += item.m_checked;
    // WhatsApp was unticked and Viber ticked again, so only Viber is picked.
    QCOMPARE(picked, 1);

    // A new scan result rebuilds every tile.
    QList<PhotoRecord> next = items({{2, 5}});
    // Setting a new list drops the old picks: Viber was picked before but is not after.
    view.SetAppList(next);
    QVERIFY(tile(view, 2)->checkBox()->isChecked());
    QVERIFY(!tile(view, 10)->checkBox()->isChecked());
}

void TestFragmentAppView::nothingToErase()
{
    QList<PhotoRecord> apps = items({});
    ZuFragmentAppView view;
    view.SetAppList(apps);
    for (int i = 0; i < 15; ++i) {
        QVERIFY(!tile(view, i)->checkBox()->isEnabled());
        QVERIFY(!tile(view, i)->checkBox()->isChecked());
    }
    // With no figures, no tile starts picked, so Erase Now starts disabled.
    QVERIFY(!view.eraseNowButton()->isEnabled());

    // An empty list adds no tiles and keeps the button as it was.
    QList<PhotoRecord> empty;
    QList<PhotoRecord> some = items({{1, 3}});
    view.SetAppList(some);
    view.SetAppList(empty);
    QVERIFY(!tile(view, 0));
    // The empty list removes the tiles, but the button keeps the state of the earlier list, where
    // WeChat was picked.
    QVERIFY(view.eraseNowButton()->isEnabled());
}

void TestFragmentAppView::backAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("emitted");
    QTest::newRow("yes") << int(ZuMessageBox::Yes) << 1;
    QTest::newRow("no") << int(ZuMessageBox::No) << 0;
    // 0 is neither Yes nor No, so it stands for the box being closed without a button.
    QTest::newRow("closed") << 0 << 0;
}

void TestFragmentAppView::backAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, emitted);
    QList<PhotoRecord> apps = items({{0, 12}});
    ZuFragmentAppView view;
    view.SetAppList(apps);
    QSignalSpy back(&view, &ZuFragmentAppView::signalClickedBack);
    ZuMessageBox::setNextAnswer(answer);
    view.backButton()->click();
    // The box consumed the one queued answer.
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(ZuMessageBox::lastAnsweredText(),
             QStringLiteral("If you go back, the scanning result won't be saved. Are you sure you want to go back?"));
    QCOMPARE(back.count(), emitted);
    if (emitted)
        QCOMPARE(back.first().first().toInt(), 0);
}

void TestFragmentAppView::eraseNowGoesToConfirm()
{
    QList<PhotoRecord> apps = items({{0, 12}});
    ZuFragmentAppView view;
    view.SetAppList(apps);
    QSignalSpy erase(&view, &ZuFragmentAppView::signalClickedErase);
    view.eraseNowButton()->click();
    QCOMPARE(erase.count(), 1);
    // The erase signal's first argument is 3.
    QCOMPARE(erase.first().first().toInt(), 3);
}

void TestFragmentAppView::tileEmitsOnlyOnClicks()
{
    AppShowWidget tile(QString(), QStringLiteral("Kik"), true, 3, 12);
    QSignalSpy spy(&tile, &AppShowWidget::signalAppIsChecked);
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    // Building the tile emits nothing; only user clicks do.
    QCOMPARE(spy.count(), 0);
    QTest::mouseClick(tile.checkBox(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 3);
    // The tile starts ticked, so the first click reports false.
    QCOMPARE(spy.last().at(1).toBool(), false);
    QTest::mouseClick(tile.checkBox(), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(1).toBool(), true);

    // A negative figure is shown as 0Byte, and the box stays disabled.
    AppShowWidget none(QString(), QStringLiteral("Kik"), false, 3, -5);
    QVERIFY(!none.checkBox()->isEnabled());
    QCOMPARE(none.nameLabel()->text(), QStringLiteral("Kik(0Byte)"));
}

void TestFragmentAppView::tileWithoutPicture()
{
    AppShowWidget tile(m_dir->filePath(QStringLiteral("missing.png")), QStringLiteral("Skype"), false, 11, 0);
    // A picture file that does not exist leaves the icon empty, without failing.
    QVERIFY(tile.iconLabel()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(tile.nameLabel()->text(), QStringLiteral("Skype(0Byte)"));
    QVERIFY(QFile::exists(AppStyle::instance().skinPath() + QStringLiteral("checkbox1_disable.png")));
}

void TestFragmentAppView::fitsInFrench()
{
    QTranslator translator;
    // VESTO_BIN_DIR comes from the build, so the catalogue is the one installed next to the
    // binaries.
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/French.qm")));
    QCoreApplication::installTranslator(&translator);
    {
        QList<PhotoRecord> apps = items({{0, 2048}, {3, 12}, {10, 96}});
        ZuFragmentAppView view;
        view.resize(861, 557);
        view.SetAppList(apps);
        view.show();
        // The French text has to be in place before checkLabelsFit measures the labels.
        QCOMPARE(view.eraseNowButton()->text(), QStringLiteral("Effacer"));
        checkLabelsFit(&view);
    }
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestFragmentAppView)
#include "TestFragmentAppView.moc"
