/*
 * Qt Test suite for ZuTabControlWidget. It drives the bar through its public calls and through
 * simulated pointer actions, then checks tab states, ids, geometry, layouts and the signals
 * emitted. initTestCase creates one TestSkin and registers the "t" state images that every added
 * tab uses, and cleanupTestCase deletes it. switching is data driven: each row's "before" script
 * is replayed, one tab may then be clicked, and the states, current index, emitted indices and
 * painted pixels are compared.
 */
#include "AppStyle.h"
#include "TestSkin.h"
#include "ZuCustomNOButton.h"
#include "ZuTabControlWidget.h"

#include <QBoxLayout>
#include <QSignalSpy>
#include <QtTest>

class TestZuTabControlWidget : public QObject
{
    Q_OBJECT

private:
    // Owned by the test object; created in initTestCase and deleted in cleanupTestCase, so each
    // test runs while it exists.
    TestSkin *m_skin = nullptr;

    // Adds count tabs titled "Tab 0" to "Tab count-1", each with images 0 to 4 of the "t" set, so
    // it depends on initTestCase having registered that set.
    static void addTabs(ZuTabControlWidget &bar, int count)
    {
        const QString t = QStringLiteral("t");
        for (int i = 0; i < count; ++i)
            bar.addTabButton(QStringLiteral("Tab %1").arg(i), TestSkin::stateImage(t, 0), TestSkin::stateImage(t, 1),
                             TestSkin::stateImage(t, 2), TestSkin::stateImage(t, 3), TestSkin::stateImage(t, 4));
    }

    // Returns state() of every tab in index order, in the same shape as the "states" column of
    // switching_data.
    static QList<int> states(const ZuTabControlWidget &bar)
    {
        QList<int> result;
        for (int i = 0; i < bar.tabCount(); ++i)
            result << bar.tabButton(i)->state();
        return result;
    }

    static void click(ZuCustomNOButton *button)
    {
        playPointerAction(button, QStringLiteral("enter"));
        playPointerAction(button, QStringLiteral("press"));
        playPointerAction(button, QStringLiteral("release"));
        playPointerAction(button, QStringLiteral("leave"));
    }

private slots:
    // The skin must be valid and hold the "t" images before any test adds tabs.
    void initTestCase()
    {
        m_skin = new TestSkin;
        QVERIFY(m_skin->isValid());
        m_skin->addStateImages(QStringLiteral("t"));
    }

    void cleanupTestCase() { delete m_skin; }

    // Ids follow insertion order across both add calls: 0 and 1 from addTabs, 2 from
    // addTabButtonLow. The Low tab's text rect starts at top 50 instead of 30, and its right and
    // bottom equal the 120 x 80 button size.
    void addedTabs()
    {
        ZuTabControlWidget bar;
        bar.setTabButtonSize(120, 80);
        addTabs(bar, 2);
        bar.addTabButtonLow(QStringLiteral("Low"), QStringLiteral("t_normal.png"), QString(), QString(), QString(),
                            QString());
        QCOMPARE(bar.tabCount(), 3);
        for (int i = 0; i < 3; ++i) {
            ZuCustomNOButton *tab = bar.tabButton(i);
            QCOMPARE(tab->id(), i);
            QCOMPARE(tab->minimumSize(), QSize(120, 80));
            QCOMPARE(tab->maximumSize(), QSize(120, 80));
            QCOMPARE(tab->stateTextColor(0), QColor(QStringLiteral("#787878")));
            QCOMPARE(tab->stateTextColor(3), QColor(QStringLiteral("#2990ff")));
            QCOMPARE(tab->font().pixelSize(), AppStyle::instance().fontForStyle(8).pixelSize());
        }
        QCOMPARE(bar.tabButton(0)->text(), QStringLiteral("Tab 0"));
        QCOMPARE(bar.tabButton(0)->textRect().top(), 30);
        QCOMPARE(bar.tabButton(2)->textRect().top(), 50);
        QCOMPARE(bar.tabButton(2)->textRect().right(), 120);
        QCOMPARE(bar.tabButton(2)->textRect().bottom(), 80);
        // An index one past the end yields nullptr.
        QCOMPARE(bar.tabButton(3), nullptr);
        QCOMPARE(bar.currentTabIndex(), 0);
    }

    // The tabs are looked up by object name, so the test relies on the name being the tab's text.
    // The list tab's text is left aligned, starting at x 40 and 100 wide within its 160 width.
    void listAndIdTabs()
    {
        ZuTabControlWidget bar;
        bar.setTabButtonSize(160, 30);
        bar.addListTabButton(QStringLiteral("List"), QStringLiteral("t_normal.png"), QString(), QString(), QString(),
                             QString());
        bar.addTabButtonWithId(9, QStringLiteral("WithId"), nullptr, QStringLiteral("t_normal.png"), QString(),
                               QString(), QString(), QString());
        ZuCustomNOButton *list = bar.findChild<ZuCustomNOButton *>(QStringLiteral("List"));
        ZuCustomNOButton *withId = bar.findChild<ZuCustomNOButton *>(QStringLiteral("WithId"));
        QVERIFY(list && withId);
        QCOMPARE(list->textRect(), QRect(40, 0, 100, 30));
        QCOMPARE(int(list->textAlignment()), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(list->id(), 0);
        QCOMPARE(withId->id(), 9);

        // Any mouse button releases click these tabs.
        QSignalSpy clicked(list, &QAbstractButton::clicked);
        playPointerAction(list, QStringLiteral("press-right"));
        playPointerAction(list, QStringLiteral("release-right"));
        QCOMPARE(clicked.count(), 1);

        // An inline rename is reported with the button that was edited.
        QSignalSpy renamed(&bar, &ZuTabControlWidget::signalTextChange);
        emit list->signalTextChange(QStringLiteral("Renamed"));
        QCOMPARE(renamed.count(), 1);
        // The bar re-emits the rename with the edited button, carried as void *, first and the new
        // text second.
        QCOMPARE(renamed.at(0).at(0).value<void *>(), static_cast<void *>(list));
        QCOMPARE(renamed.at(0).at(1).toString(), QStringLiteral("Renamed"));
    }

    // The default constructor gives a vertical layout with no spacing or margins. Passing 0 gives
    // a horizontal one with 20 spacing and a 20 left margin.
    void layouts()
    {
        ZuTabControlWidget vertical;
        auto *v = qobject_cast<QVBoxLayout *>(vertical.layout());
        QVERIFY(v);
        QCOMPARE(v->objectName(), QStringLiteral("verticalLayout"));
        QCOMPARE(v->spacing(), 0);
        QCOMPARE(v->contentsMargins(), QMargins(0, 0, 0, 0));

        ZuTabControlWidget horizontal(nullptr, 0);
        auto *h = qobject_cast<QHBoxLayout *>(horizontal.layout());
        QVERIFY(h);
        QCOMPARE(h->objectName(), QStringLiteral("horizontalLayout"));
        QCOMPARE(h->spacing(), 20);
        QCOMPARE(h->contentsMargins(), QMargins(20, 0, 0, 0));

        // A second initLayout keeps the first layout.
        horizontal.initLayout(1);
        QCOMPARE(horizontal.layout(), h);

        addTabs(horizontal, 2);
        // 20 + 135 + 20 + 135 = 310 wide fits two 135-wide tabs after the left margin and one gap,
        // so tab 1 lands at x 175.
        horizontal.resize(20 + 135 + 20 + 135, 100);
        horizontal.show();
        QCOMPARE(horizontal.tabButton(0)->x(), 20);
        QCOMPARE(horizontal.tabButton(1)->x(), 20 + 135 + 20);

        addTabs(vertical, 2);
        // The spacer takes the spare height, so each tab keeps 100 px, at y 0 and y 100.
        vertical.addStretchSpacer();
        vertical.resize(135, 400);
        vertical.show();
        QCOMPARE(vertical.tabButton(0)->geometry(), QRect(0, 0, 135, 100));
        QCOMPARE(vertical.tabButton(1)->geometry(), QRect(0, 100, 135, 100));
    }

    // Clicking tab `target` after `before` was arranged.
    void switching_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("target");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("emits");

        // In these rows the selected tab reads state 3 and a disabled one reads 4. A target of -1
        // means no click.
        QTest::newRow("click tab 2") << "mark0" << 2 << QList<int>{0, 0, 3} << 2 << QList<int>{2};
        QTest::newRow("click the current tab") << "mark0 switch2" << 2 << QList<int>{0, 0, 3} << 2 << QList<int>{};
        QTest::newRow("mark keeps the previous look")
            << "mark0 mark1" << -1 << QList<int>{3, 3, 0} << 1 << QList<int>{};
        QTest::newRow("switching away resets only the current")
            << "mark0 mark1" << 2 << QList<int>{3, 0, 3} << 2 << QList<int>{2};
        QTest::newRow("switchToTab emits nothing") << "mark0 switch1" << -1 << QList<int>{0, 3, 0} << 1 << QList<int>{};
        QTest::newRow("switchToTab out of range") << "mark0 switch3" << -1 << QList<int>{3, 0, 0} << 0 << QList<int>{};
        QTest::newRow("mark out of range") << "mark0 mark3 mark-1" << -1 << QList<int>{3, 0, 0} << 0 << QList<int>{};
        QTest::newRow("disabled tab does not switch")
            << "mark0 disable2" << 2 << QList<int>{3, 0, 4} << 0 << QList<int>{};
        QTest::newRow("enable out of range does nothing")
            << "mark0 disable3" << 1 << QList<int>{0, 3, 0} << 1 << QList<int>{1};
        QTest::newRow("re-enabled tab switches")
            << "mark0 disable2 enable2" << 2 << QList<int>{0, 0, 3} << 2 << QList<int>{2};
    }

    void switching()
    {
        QFETCH(QString, before);
        QFETCH(int, target);
        QFETCH(QList<int>, states);
        QFETCH(int, current);
        QFETCH(QList<int>, emits);

        QWidget window;
        auto *bar = new ZuTabControlWidget(&window);
        addTabs(*bar, 3);
        window.show();
        const QStringList steps = before.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &step : steps) {
            // Reads the number from the first digit, or from a minus sign followed by a digit. For
            // example, "mark-1" gives -1 and "disable2" gives 2. Steps with any other prefix do
            // nothing.
            const int n = step.mid(step.indexOf(QRegularExpression(QStringLiteral("-?\\d")))).toInt();
            if (step.startsWith(QLatin1String("mark")))
                bar->markTabSelected(n);
            else if (step.startsWith(QLatin1String("switch")))
                bar->switchToTab(n);
            else if (step.startsWith(QLatin1String("disable")))
                bar->setTabEnabled(n, false);
            else if (step.startsWith(QLatin1String("enable")))
                bar->setTabEnabled(n, true);
        }
        // The spy is created after the script, so only the click's emissions are counted.
        QSignalSpy spy(bar, &ZuTabControlWidget::signalTabButtonSwitch);
        if (target >= 0)
            QTest::mouseClick(bar->tabButton(target), Qt::LeftButton);
        // The pointer leaves, so the shown state is the held one.
        for (int i = 0; i < bar->tabCount(); ++i)
            sendLeave(bar->tabButton(i));

        // Qualified so it calls the helper, not the fetched local that shares its name.
        QCOMPARE(::TestZuTabControlWidget::states(*bar), states);
        QCOMPARE(bar->currentTabIndex(), current);
        QList<int> emitted;
        for (const QList<QVariant> &args : qAsConst(spy))
            emitted << args.at(0).toInt();
        QCOMPARE(emitted, emits);
        // The pixel at (3, 3) must match the skin colour of each expected state, so the painted
        // image follows the state.
        for (int i = 0; i < bar->tabCount(); ++i)
            QCOMPARE(pixelAt(bar->tabButton(i), QPoint(3, 3)), TestSkin::stateColor(states.at(i)));
    }

    // A selected tab ignores hover, shows state 2 while pressed and released with the pointer
    // inside, and returns to 3 on leave.
    void clickingCurrentTabShowsPressedUntilLeave()
    {
        ZuTabControlWidget bar;
        addTabs(bar, 2);
        bar.markTabSelected(0);
        ZuCustomNOButton *tab = bar.tabButton(0);
        playPointerAction(tab, QStringLiteral("enter"));
        QCOMPARE(tab->state(), 3); // no hover while selected
        playPointerAction(tab, QStringLiteral("press"));
        playPointerAction(tab, QStringLiteral("release"));
        QCOMPARE(tab->state(), 2);
        playPointerAction(tab, QStringLiteral("leave"));
        QCOMPARE(tab->state(), 3);
    }

    // Indexes 5 and -1 are past either end. Neither emits a switch or moves the current index away
    // from 0.
    void slotIgnoresInvalidIndex()
    {
        ZuTabControlWidget bar;
        addTabs(bar, 2);
        QSignalSpy spy(&bar, &ZuTabControlWidget::signalTabButtonSwitch);
        bar.slotChangeTabBtn(5);
        bar.slotChangeTabBtn(-1);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(bar.currentTabIndex(), 0);
    }

    // Removing tab 0 renumbers the rest to ids 0 and 1. clearTabs empties the layout, spacer
    // included, and a tab added afterwards starts again at id 0.
    void removeAndClearTabs()
    {
        ZuTabControlWidget bar;
        addTabs(bar, 3);
        bar.addStretchSpacer();
        bar.removeTab(0);
        QCOMPARE(bar.tabCount(), 2);
        QCOMPARE(bar.tabButton(0)->text(), QStringLiteral("Tab 1"));
        QCOMPARE(bar.tabButton(0)->id(), 0);
        QCOMPARE(bar.tabButton(1)->id(), 1);
        bar.clearTabs();
        QCOMPARE(bar.tabCount(), 0);
        QCOMPARE(bar.layout()->count(), 0);
        // The spacer went with the layout; removing it again must not touch it.
        bar.removeStretchSpacer();
        addTabs(bar, 1);
        QCOMPARE(bar.tabButton(0)->id(), 0);
    }

    // The row names give the height the tabs need. At 510 the geometry stays 176 x 524. At 540,
    // which exceeds 524, the height becomes 540 and the width 166.
    void fitHeightToTabs_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("few tabs") << 3 << QRect(0, 0, 176, 524);
        QTest::newRow("16 tabs (510)") << 16 << QRect(0, 0, 176, 524);
        QTest::newRow("17 tabs (540)") << 17 << QRect(0, 0, 166, 540);
    }

    void fitHeightToTabs()
    {
        QFETCH(int, tabs);
        QFETCH(QRect, geometry);
        QWidget window;
        auto *bar = new ZuTabControlWidget(&window);
        bar->setTabButtonSize(100, 10);
        addTabs(*bar, tabs);
        bar->fitHeightToTabs();
        QCOMPARE(bar->geometry(), geometry);
    }
};

// QTEST_MAIN creates the application and runs every private slot in order. The .moc include
// supplies the meta-object for the class declared in this .cpp.
QTEST_MAIN(TestZuTabControlWidget)
#include "TestZuTabControlWidget.moc"
