// The erase categories against the tables they lean on: the engine's kinds (poster, erased
// signal, failure id), the results window's kinds (the check box) and the erase list box
// (icon and name). A kind added to one table and not to the others fails here.
#include "CEraseDataWid.h"
#include "EngineTypes.h"
#include "EraseCategory.h"
#include "FragmentAppTable.h"
#include "ScanKinds.h"

#include <QSet>
#include <QTest>

class TestEraseCategories : public QObject
{
    Q_OBJECT

private slots:
    void everyKindHasOneCategory();
    void categoriesReachTheirEngineRows();
    void listBoxShowsEveryCategory();
};

void TestEraseCategories::everyKindHasOneCategory()
{
    // A WeChat account is erased in its kind's category.
    for (const DataKindInfo &kind : dataKinds()) {
        int rows = 0;
        for (int index = 0; index < kEraseCategoryCount; ++index)
            rows += eraseCategory(index).kind == kind.id ? 1 : 0;
        QVERIFY2(rows == (kind.id == KindWeChatAccount ? 0 : 1), kind.name);
    }
    // The selection is keyed by category, and the progress page tells a failed category
    // by its failure id.
    QSet<QString> keys;
    QSet<int> failures;
    for (int index = 0; index < kEraseCategoryCount; ++index) {
        const EraseCategory &category = eraseCategory(index);
        keys.insert(QLatin1String(category.key));
        if (const DataKindInfo *kind = findDataKind(category.kind))
            failures.insert(kind->eraseFailure);
        QCOMPARE(findEraseCategory(category.kind), &category);
    }
    QCOMPARE(keys.size(), kEraseCategoryCount);
    QCOMPARE(failures.size(), kEraseCategoryCount);
}

void TestEraseCategories::categoriesReachTheirEngineRows()
{
    for (int index = 0; index < kEraseCategoryCount; ++index) {
        const EraseCategory &category = eraseCategory(index);
        const DataKindInfo *kind = findDataKind(category.kind);
        QVERIFY2(kind && kind->erased && kind->eraseFailure != 0, category.key);
        QVERIFY2(scanKindById(category.kind), category.key); // its check box in the results window
        QVERIFY2(category.icon && *category.icon && category.selectedLog, category.key);
        // The way the row names is the poster the engine has for the kind, and only that.
        switch (category.way) {
        case EraseWay::PickedRecords:
            QVERIFY2(kind->eraseRecords && !kind->eraseWhole && category.postedLog, category.key);
            break;
        case EraseWay::WholeKind:
            QVERIFY2(kind->eraseWhole && !kind->eraseRecords && category.postedLog, category.key);
            break;
        case EraseWay::PerAccount: // a request of its own, per account
            QVERIFY2(category.kind == KindWeChat && !kind->eraseRecords && !kind->eraseWhole, category.key);
            break;
        }
    }
}

void TestEraseCategories::listBoxShowsEveryCategory()
{
    QMap<QString, bool> all;
    for (int index = 0; index < kEraseCategoryCount; ++index)
        all.insert(QLatin1String(eraseCategory(index).key), true);
    CEraseDataWid box;
    box.SetEraseList(QStringLiteral("The erase private data:"), all);
    QCOMPARE(box.shownItems().size(), kEraseCategoryCount);
    // The box has one icon per key: a chat app of the fragment erase that is also a
    // category must show the same one.
    for (int index = 0; index < kFragmentAppCount; ++index) {
        const FragmentApp &app = fragmentApp(index);
        for (int row = 0; row < kEraseCategoryCount; ++row) {
            const EraseCategory &category = eraseCategory(row);
            if (qstrcmp(category.key, app.name) == 0)
                QCOMPARE(QLatin1String(category.icon), QLatin1String(app.miniImage));
        }
    }
}

QTEST_MAIN(TestEraseCategories)
#include "TestEraseCategories.moc"
