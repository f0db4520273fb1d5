#include "ZuModel.h"

#include <QLayout>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

class TestZuModel : public QObject
{
    Q_OBJECT

private:
    // A model holding `count` pages named "p0".."p<count-1>".
    static void fill(ZuModel &model, int count)
    {
        for (int i = 0; i < count; ++i) {
            auto *page = new QWidget;
            page->setObjectName(QStringLiteral("p%1").arg(i));
            model.addPage(i, page);
        }
    }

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
        QCOMPARE(model.layout()->count(), 1);
        QCOMPARE(model.layout()->itemAt(0)->widget(), model.stackedWidget());
        QCOMPARE(model.stackedWidget()->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(model.stackedWidget()->count(), 0);

        fill(model, 1);
        model.resize(300, 200);
        model.show();
        QCOMPARE(model.stackedWidget()->widget(0)->geometry(), QRect(0, 0, 300, 200));
    }

    void addPage_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("nullPage");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("first page") << 0 << 0 << false << QStringList{"new"};
        QTest::newRow("append at count") << 2 << 2 << false << QStringList{"p0", "p1", "new"};
        QTest::newRow("insert at 0 moves the others up") << 3 << 0 << false << QStringList{"new", "p0", "p1", "p2"};
        QTest::newRow("insert in the middle") << 3 << 1 << false << QStringList{"p0", "new", "p1", "p2"};
        QTest::newRow("past the end appends") << 3 << 7 << false << QStringList{"p0", "p1", "p2", "new"};
        QTest::newRow("negative index adds nothing") << 2 << -1 << false << QStringList{"p0", "p1"};
        QTest::newRow("null page adds nothing") << 3 << 2 << true << QStringList{"p0", "p1", "p2"};
    }

    void addPage()
    {
        QFETCH(int, existing);
        QFETCH(int, index);
        QFETCH(bool, nullPage);
        QFETCH(QStringList, expected);

        ZuModel model;
        fill(model, existing);
        QWidget *page = nullptr;
        if (!nullPage) {
            page = new QWidget;
            page->setObjectName(QStringLiteral("new"));
        }
        model.addPage(index, page);
        QCOMPARE(pageNames(model), expected);
        if (page && expected.contains(QStringLiteral("new"))) {
            QCOMPARE(page->parentWidget(), model.stackedWidget());
        } else {
            delete page;
        }
        // The first page added is the one shown.
        if (!expected.isEmpty())
            QCOMPARE(model.stackedWidget()->currentWidget()->objectName(),
                     existing == 0 ? expected.first() : QStringLiteral("p0"));
    }

    void switchPage_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("changes");

        QTest::newRow("no pages") << 0 << -1 << 0 << -1 << 0;
        QTest::newRow("to another page") << 3 << 0 << 2 << 2 << 1;
        QTest::newRow("back to the first") << 3 << 2 << 0 << 0 << 1;
        QTest::newRow("same page emits nothing") << 3 << 1 << 1 << 1 << 0;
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
        if (start >= 0)
            model.stackedWidget()->setCurrentIndex(start);
        QCOMPARE(model.stackedWidget()->currentIndex(), start);

        QSignalSpy spy(model.stackedWidget(), &QStackedWidget::currentChanged);
        // Connected by name by the page models and the main window.
        QVERIFY(QMetaObject::invokeMethod(&model, "SwitchPage", Q_ARG(int, target)));
        QCOMPARE(model.stackedWidget()->currentIndex(), expected);
        QCOMPARE(spy.count(), changes);
    }
};

QTEST_MAIN(TestZuModel)
#include "TestZuModel.moc"
