/*
 * Tests a page model that keeps its pages in a stacked widget: a layout with no margins, pages
 * appended at their own index, adds that must be refused, and page switching through a slot called
 * by name. An add that is refused ends the process, so those cases run this same executable again
 * as a child, with an environment variable describing the bad add. main checks that variable
 * before anything else: when the variable is set, main makes the add, and the parent expects a
 * crash exit and the index in standard error. Otherwise main runs the test object as usual.
 */
#include "ZuModel.h"

#include <QApplication>
#include <QLayout>
#include <QProcess>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {
// Set in a copy of this program that makes one add the model must refuse:
// "<pages already added>,<index>,<null page: 0 or 1>".
const char kRefusedAddVariable[] = "TEST_ZUMODEL_REFUSED_ADD";
} // namespace

class TestZuModel : public QObject
{
    Q_OBJECT

public:
    // A model holding `count` pages named "p0".."p<count-1>".
    static void fill(ZuModel &model, int count)
    {
        // Adds page i at index i, so every page lands where the model expects the next one; main
        // reuses this to reach the "pages already added" state in the child, and a count of 0 adds
        // nothing.
        for (int i = 0; i < count; ++i) {
            auto *page = new QWidget;
            // The names are what pageNames compares, so the order of the pages can be checked as a
            // plain list.
            page->setObjectName(QStringLiteral("p%1").arg(i));
            model.addPage(i, page);
        }
    }

private:
    // Reads the order straight from the stacked widget rather than from the model, so a page
    // stored at the wrong position shows up in the list.
    static QStringList pageNames(const ZuModel &model)
    {
        QStringList names;
        for (int i = 0; i < model.stackedWidget()->count(); ++i)
            names << model.stackedWidget()->widget(i)->objectName();
        return names;
    }

private slots:
    void layoutHasNoMargins()
    {
        ZuModel model;
        QVERIFY(model.layout());
        QCOMPARE(model.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        // The stacked widget must be the only item in the layout, so nothing else takes space
        // beside the pages.
        QCOMPARE(model.layout()->count(), 1);
        QCOMPARE(model.layout()->itemAt(0)->widget(), model.stackedWidget());
        QCOMPARE(model.stackedWidget()->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(model.stackedWidget()->count(), 0);

        // With no margins anywhere, one page in a 300 by 200 model shown on screen must get
        // exactly (0, 0, 300, 200).
        fill(model, 1);
        model.resize(300, 200);
        model.show();
        QCOMPARE(model.stackedWidget()->widget(0)->geometry(), QRect(0, 0, 300, 200));
    }

    void addPage_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("first page") << 0 << QStringList{"new"};
        // The new page goes at index `existing`: with 2 pages it lands after p0 and p1 at index 2,
        // and the first page stays the one shown.
        QTest::newRow("next page") << 2 << QStringList{"p0", "p1", "new"};
    }

    void addPage()
    {
        QFETCH(int, existing);
        QFETCH(QStringList, expected);

        ZuModel model;
        fill(model, existing);
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("new"));
        model.addPage(existing, page);
        QCOMPARE(pageNames(model), expected);
        QCOMPARE(model.stackedWidget()->indexOf(page), existing);
        QCOMPARE(page->parentWidget(), model.stackedWidget());
        // The first page added is the one shown.
        QCOMPARE(model.stackedWidget()->currentWidget()->objectName(), expected.first());
    }

    // A page that does not land at its own index ends the program at the add, with the
    // index in the message, instead of showing up later as a wrong or missing page.
    void refusedAdd_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("nullPage");

        QTest::newRow("gap past the end") << 3 << 5 << false;
        QTest::newRow("index of an earlier page") << 3 << 1 << false;
        QTest::newRow("index of the last page again") << 3 << 2 << false;
        QTest::newRow("first page out of order") << 0 << 1 << false;
        QTest::newRow("negative index") << 2 << -1 << false;
        QTest::newRow("null page") << 3 << 3 << true;
    }

    void refusedAdd()
    {
        QFETCH(int, existing);
        QFETCH(int, index);
        QFETCH(bool, nullPage);

        // The bad add ends the process it runs in, so it is made in a child copy of this program
        // that the test can watch from outside.
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kRefusedAddVariable),
                           QStringLiteral("%1,%2,%3").arg(existing).arg(index).arg(int(nullPage)));
        child.setProcessEnvironment(environment);
        // No arguments are passed, so the child does not start a test run; it takes the
        // refused-add branch in main instead.
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        // -1 waits with no time limit for the child to end.
        QVERIFY(child.waitForFinished(-1));
        const QByteArray output = child.readAllStandardError();
        // If the child returns normally, its main returned 0, which means the model accepted the
        // add.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, output.constData());
        // For the row "gap past the end", the child must print "ZuModel::addPage: added page 5
        // where page 3 is next".
        QVERIFY2(output.contains(QStringLiteral("ZuModel::addPage: %1 page %2 where page %3 is next")
                                     .arg(nullPage ? "null" : "added")
                                     .arg(index)
                                     .arg(existing)
                                     .toUtf8()),
                 output.constData());
    }

    void switchPage_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("changes");

        // An empty stacked widget has current index -1. The start step is skipped, and switching
        // to 0 changes nothing and emits nothing.
        QTest::newRow("no pages") << 0 << -1 << 0 << -1 << 0;
        QTest::newRow("to another page") << 3 << 0 << 2 << 2 << 1;
        QTest::newRow("back to the first") << 3 << 2 << 0 << 0 << 1;
        QTest::newRow("same page emits nothing") << 3 << 1 << 1 << 1 << 0;
        // Targets of -1 or one past the last page must leave the current page as it is and emit no
        // change.
        QTest::newRow("minus one keeps the page") << 3 << 1 << -1 << 1 << 0;
        QTest::newRow("past the last keeps the page") << 3 << 1 << 3 << 1 << 0;
    }

    void switchPage()
    {
        QFETCH(int, pages);
        QFETCH(int, start);
        QFETCH(int, target);
        QFETCH(int, expected);
        QFETCH(int, changes);

        ZuModel model;
        fill(model, pages);
        // A start of -1 is used only for the row with no pages, where -1 is already the current
        // index; the compare below checks the setup either way.
        if (start >= 0)
            model.stackedWidget()->setCurrentIndex(start);
        QCOMPARE(model.stackedWidget()->currentIndex(), start);

        // currentChanged counts only real page changes, so a switch to the page already shown must
        // add nothing.
        QSignalSpy spy(model.stackedWidget(), &QStackedWidget::currentChanged);
        // Connected by name by the page models and the main window.
        QVERIFY(QMetaObject::invokeMethod(&model, "SwitchPage", Q_ARG(int, target)));
        QCOMPARE(model.stackedWidget()->currentIndex(), expected);
        QCOMPARE(spy.count(), changes);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // When the variable is not set, the split cannot give three fields, so the program runs the
    // tests as usual.
    const QList<QByteArray> refusedAdd = qgetenv(kRefusedAddVariable).split(',');
    if (refusedAdd.size() == 3) {
        ZuModel model;
        TestZuModel::fill(model, refusedAdd[0].toInt());
        // A third field of "1" asks for a null page. The return below is reached only if the model
        // accepts the add, and the parent then reports this as a failure.
        model.addPage(refusedAdd[1].toInt(), refusedAdd[2] == "1" ? nullptr : new QWidget);
        return 0;
    }
    TestZuModel test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "TestZuModel.moc"
