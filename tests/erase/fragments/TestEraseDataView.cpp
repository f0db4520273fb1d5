// The fragment erase progress page and its erase list box: items in key order, three to a
// row, the title it is given, emptied on hide; Stop asks first; every text fits in English
// and French.
#include "CEraseDataWid.h"
#include "EraseDataView.h"
#include "ErasePageSetup.h"
#include "LabelsFit.h"
#include "TimeScale.h"
#include "ZuMessageBox.h"
#include "ZuProgressBarGif.h"

#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <memory>

using Selection = QMap<QString, bool>;

// Qt Test runs every private slot as a test function, calling init before and cleanup after each
// one, and feeds each _data slot's rows to the test function of the same name.
class TestEraseDataView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listShowsTheSelection_data();
    void listShowsTheSelection();
    void listRowsHoldThree();
    void hidingEmptiesTheList();
    void stopAsksFirst_data();
    void stopAsksFirst();
    void animationRestarts();
    void looks_data();
    void looks();

private:
    // Owns the page set-up for one test function: built in init for the fragment feature and
    // released in cleanup. m_dir and m_shell point into it, so they are only valid between those
    // two calls.
    std::unique_ptr<ErasePageSetup> m_setup;
    PageTestFolder *m_dir = nullptr;           // the set-up's
    RecordingShellServices *m_shell = nullptr; // the set-up's
};

// A failed QVERIFY here returns at once, leaving both pointers null, and Qt Test then skips the
// test function.
void TestEraseDataView::init()
{
    m_setup = std::make_unique<ErasePageSetup>(FeatureModel::EraseFragments);
    QVERIFY(m_setup->isValid());
    m_dir = &m_setup->folder();
    m_shell = &m_setup->shell();
}

// The borrowed pointers are cleared before the set-up that owns their targets is destroyed, so
// none of them outlives it.
void TestEraseDataView::cleanup()
{
    m_shell = nullptr;
    m_dir = nullptr;
    m_setup.reset();
}

// Selection is a QMap, so its keys come out sorted. Only entries set to true appear, in that key
// order, under their display names. In the first row Kik, Skype, Viber and WhatsApp come in that
// order; Skype is false and dropped, which leaves Kik, Viber, WhatsApp. Keys with no display name
// are dropped, and an empty map shows nothing.
void TestEraseDataView::listShowsTheSelection_data()
{
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("fragments in key order")
        << Selection{{"WhatsApp", true}, {"Viber", true}, {"Kik", true}, {"Skype", false}}
        << "The App fragment erased:" << QStringList{"Kik", "Viber", "WhatsApp"};
    QTest::newRow("deleted kinds, names shown")
        << Selection{{"Voice", true}, {"Calendar&Reminder", true}, {"Bookmark", true}, {"Contact", true}}
        << "The erase deleted data:" << QStringList{"Bookmark", "Calendar , Reminder", "Contact", "Voice Memo"};
    QTest::newRow("private: no space in SafariCookie")
        << Selection{{"SafariCookie", true}, {"SafariHistory", true}, {"Photo&Videos", true}}
        << "The erase private data:" << QStringList{"Photo & Videos", "SafariCookie", "Safari History"};
    QTest::newRow("unknown keys and nothing picked")
        << Selection{{"Netflix", true}, {"WeChat", false}} << "The erase private data:" << QStringList();
    QTest::newRow("empty") << Selection() << "The App fragment erased:" << QStringList();
}

void TestEraseDataView::listShowsTheSelection()
{
    // The title is checked to come back unchanged, even for rows that show no items.
    QFETCH(Selection, selection);
    QFETCH(QString, title);
    QFETCH(QStringList, shown);
    CEraseDataWid box;
    box.SetEraseList(title, selection);
    QCOMPARE(box.title(), title);
    QCOMPARE(box.shownItems(), shown);
}

// Each item takes three grid cells, so the item at index i sits at row i / 3 and column 1 + 3 * (i
// % 3) for its name label. The fourth item, Contact (i = 3), therefore lands at row 1, column 1.
void TestEraseDataView::listRowsHoldThree()
{
    CEraseDataWid box;
    box.SetEraseList(QStringLiteral("The erase deleted data:"),
                     {{"Bookmark", true}, {"Calendar&Reminder", true}, {"Call History", true}, {"Contact", true}});
    auto *grid = box.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    QStringList cells;
    for (int i = 0; i < grid->count(); ++i) {
        // Spacer cells have no widget, so the cast yields null and the filter below skips them.
        auto *label = qobject_cast<QLabel *>(grid->itemAt(i)->widget());
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        // Each item takes three cells: icon, name, spacer.
        if (!label || column % 3 != 1)
            continue;
        cells << QStringLiteral("%1:%2:%3").arg(label->text()).arg(row).arg(column);
    }
    QCOMPARE(cells, QStringList({"Bookmark:0:1", "Calendar , Reminder:0:4", "Call History:0:7", "Contact:1:1"}));
}

// Hiding clears the shown items but keeps the title, and showing again does not refill the list
// from the earlier selection.
void TestEraseDataView::hidingEmptiesTheList()
{
    EraseDataView page;
    page.SetEraseList(QStringLiteral("The App fragment erased:"), {{"Snapchat", true}});
    page.show();
    QCOMPARE(page.eraseList()->shownItems(), QStringList({"Snapchat"}));
    page.hide();
    QVERIFY(page.eraseList()->shownItems().isEmpty());
    page.show();
    QVERIFY(page.eraseList()->shownItems().isEmpty());
    QCOMPARE(page.eraseList()->title(), QStringLiteral("The App fragment erased:"));
}

// The "closed" row answers 0 instead of a button, and the page must treat it the same as No: no
// stop signal.
void TestEraseDataView::stopAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("emitted");
    QTest::newRow("yes") << int(ZuMessageBox::Yes) << 1;
    QTest::newRow("no") << int(ZuMessageBox::No) << 0;
    QTest::newRow("closed") << 0 << 0;
}

// The queued answer is taken by the next message box. A pending count of zero afterwards proves
// that Stop opened exactly that box before acting. The text is matched by prefix only.
void TestEraseDataView::stopAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, emitted);
    EraseDataView page;
    page.show();
    QSignalSpy stop(&page, &EraseDataView::signalEraseDataClickedStopBtn);
    ZuMessageBox::setNextAnswer(answer);
    page.findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(QLatin1String("It may damage your data or device")));
    QCOMPARE(stop.count(), emitted);
    // On Yes the stop signal carries 0 as its single argument.
    if (emitted)
        QCOMPARE(stop.first().at(0).toInt(), 0);
    // The page stays visible whatever the answer, because leaving the page is not this view's job.
    QVERIFY(page.isVisible());
}

void TestEraseDataView::animationRestarts()
{
    EraseDataView page;
    // Held, not started, until the page is on screen.
    QCOMPARE(page.movie()->state(), QMovie::NotRunning);
    page.show();
    QCOMPARE(page.movie()->state(), QMovie::Running);
    page.movie()->stop();
    // StartEraseAnimation must restart a movie that was stopped from outside, and it sets the time
    // label as well.
    page.StartEraseAnimation();
    QCOMPARE(page.movie()->state(), QMovie::Running);
    QCOMPARE(page.progress()->findChild<QLabel *>(QStringLiteral("label_time"))->text(),
             QStringLiteral("About 1 Minute(s)"));
}

void TestEraseDataView::looks_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("French") << QStringLiteral("French");
}

// The translator is installed before the page is built so that every text is created in that
// language.
void TestEraseDataView::looks()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/") + language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&translator);
    {
        EraseDataView page;
        // 860 by 612 is the size at which every label must fit; checkLabelsFit below checks them
        // at that size.
        page.resize(860, 612);
        page.StartEraseAnimation();
        Selection all;
        // All fifteen apps are picked, which is the longest list the page can show.
        for (const char *app : {"WhatsApp", "WeChat", "Snapchat", "Kik", "Spotify", "Instagram", "Facebook", "Twitter",
                                "YouTube", "Telegram", "Viber", "Skype", "Chrome", "LINE", "Firefox"})
            all.insert(QString::fromLatin1(app), true);
        page.SetEraseList(QStringLiteral("The App fragment erased:"), all);
        page.show();
        QCOMPARE(page.eraseList()->shownItems().size(), 15);
        checkLabelsFit(&page);
        // Every picture is there.
        for (QLabel *icon : page.findChildren<QLabel *>(QStringLiteral("itemIcon")))
            QVERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
    }
    QCoreApplication::removeTranslator(&translator);
}

// QTEST_MAIN supplies main(). The .moc include is needed because this Q_OBJECT class is defined in
// a .cpp file.
QTEST_MAIN(TestEraseDataView)
#include "TestEraseDataView.moc"
