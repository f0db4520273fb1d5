// The window builds a feature model when it is first shown: only the connection pages
// exist at start, and a model built later looks as it would have had it been built at
// start (device figures, tab locks of a running job, language).
#include "Controller.h"
#include "DeviceConnectModel.h"
#include "EraseTabPage.h"
#include "FlowDriver.h"
#include "LanguageScope.h"
#include "MainView.h"
#include "ShellTestEnv.h"
#include "ZuCustomNOButton.h"
#include "ZuEraseAllDataModel.h"
#include "ZuEraseDeletedFilesModel.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"
#include "ShellServices.h"
#include "ZuTabControlWidget.h"

#include <zudriver_sim.h>

#include <QLabel>
#include <QMovie>
#include <QtTest>

namespace {

const int kWait = 10000;
const QString kTranslations = QStringLiteral(VESTO_BIN_DIR "/language/main");

int builtCount(MainView *window)
{
    int count = 0;
    for (int i = 0; i < kFeatureModelCount; ++i)
        count += window->builtModel(i) ? 1 : 0;
    return count;
}

// The device panel of an erase feature's start page.
EraseTabPage *startPage(ZuModel *model)
{
    return model ? model->findChild<EraseTabPage *>() : nullptr;
}

} // namespace

class TestModelsOnDemand : public QObject
{
    Q_OBJECT
private slots:
    void onlyConnectionPagesAtStart();
    void builtAfterConnectShowsDevice_data();
    void builtAfterConnectShowsDevice();
    void tabLocksOfRunningJobHoldForUnbuiltModel();
    void builtAfterLanguageChangeIsTranslated();
    void hiddenPagesRunNoMovie();
};

void TestModelsOnDemand::onlyConnectionPagesAtStart()
{
    FlowDriver flow;
    QVERIFY(flow.start());
    MainView *window = flow.window();
    QVERIFY(window->builtModel(int(FeatureModel::DeviceConnection)));
    QCOMPARE(builtCount(window), 1);
    QCOMPARE(window->findChildren<ZuModel *>().size(), 1);
    QCOMPARE(window->GetCurrentModelIndex(), int(FeatureModel::DeviceConnection));

    // The device shows one-key clean: that model is built, the erase features still not.
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    QVERIFY(flow.waitForPage(FeatureModel::OneKeyClean, ZuModel::kFirstPage));
    QVERIFY(window->builtModel(int(FeatureModel::OneKeyClean)));
    QCOMPARE(builtCount(window), 2);

    // The device leaves: nothing is built to be reset.
    flow.detachDevice();
    QVERIFY(flow.waitForDisconnected());
    QCOMPARE(builtCount(window), 2);
}

void TestModelsOnDemand::builtAfterConnectShowsDevice_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("erase all data") << int(FeatureModel::EraseAllData);
    QTest::newRow("erase deleted files") << int(FeatureModel::EraseDeletedFiles);
    QTest::newRow("erase private data") << int(FeatureModel::ErasePrivateData);
    QTest::newRow("erase fragments") << int(FeatureModel::EraseFragments);
}

void TestModelsOnDemand::builtAfterConnectShowsDevice()
{
    QFETCH(int, model);
    FlowDriver flow;
    QVERIFY(flow.start());
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    QVERIFY(!flow.window()->builtModel(model));

    QVERIFY(flow.clickTab(FeatureModel(model)));
    QVERIFY(flow.waitForPage(FeatureModel(model), 0));
    EraseTabPage *page = startPage(flow.window()->builtModel(model));
    QVERIFY(page);
    QVERIFY(page->isVisible());
    const DeviceInfoRecord info = *CController::GetInstance()->ReadDeviceInfo();
    QVERIFY(!info.m_deviceName.isEmpty());
    QCOMPARE(page->deviceLabel(), info.m_deviceName + QStringLiteral(" (") + info.m_deviceType + QLatin1Char(')'));
    QVERIFY(flow.allTabs(true));

    // Built once: leaving and coming back shows the same model, on its start page.
    ZuModel *built = flow.window()->builtModel(model);
    QVERIFY(flow.clickTab(FeatureModel::OneKeyClean));
    QVERIFY(flow.clickTab(FeatureModel(model)));
    QVERIFY(flow.waitForPage(FeatureModel(model), 0));
    QCOMPARE(flow.window()->builtModel(model), built);
}

void TestModelsOnDemand::tabLocksOfRunningJobHoldForUnbuiltModel()
{
    FlowDriver flow;
    QVERIFY(flow.start());
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    QVERIFY(flow.clickTab(FeatureModel::EraseDeletedFiles));
    QVERIFY(flow.waitForPage(FeatureModel::EraseDeletedFiles, ZuEraseDeletedFilesModel::StartPage));

    // A scan that cannot finish while photos are held: its tab locks stand.
    ZuSimHoldLoads("photos", true);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_scan")));
    QTRY_VERIFY_WITH_TIMEOUT(!flow.tabEnabled(FeatureModel::EraseAllData), kWait);
    MainView *window = flow.window();
    QVERIFY(!window->builtModel(int(FeatureModel::EraseAllData)));
    QVERIFY(!flow.tabEnabled(FeatureModel::ErasePrivateData));

    // A click on the locked tab neither shows nor builds its model.
    QTest::mouseClick(window->tabBar()->tabButton(int(FeatureModel::EraseAllData)), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(flow.currentModel(), int(FeatureModel::EraseDeletedFiles));
    QVERIFY(!window->builtModel(int(FeatureModel::EraseAllData)));

    // The scan ends: the tabs open, and the model built now starts on its start page.
    ZuSimHoldLoads("photos", false);
    QTRY_VERIFY_WITH_TIMEOUT(flow.allTabs(true), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(ZuSimRunningJobs(), 0, kWait);
    flow.answerNextBox(ZuMessageBox::Yes); // the scan result would be lost
    QVERIFY(flow.clickTab(FeatureModel::EraseAllData));
    QVERIFY(flow.waitForPage(FeatureModel::EraseAllData, ZuEraseAllDataModel::StartPage));
    ZuMessageBox::clearNextAnswers();
    QVERIFY(startPage(window->builtModel(int(FeatureModel::EraseAllData)))
                ->deviceLabel()
                .contains(CController::GetInstance()->ReadDeviceInfo()->m_deviceName));
}

void TestModelsOnDemand::builtAfterLanguageChangeIsTranslated()
{
    FlowDriver flow;
    QVERIFY(flow.start());

    // The language changes while the erase pages do not exist yet.
    const LanguageScope inGerman(QStringLiteral("German"), kTranslations);
    QVERIFY(inGerman.isLoaded());

    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    QVERIFY(flow.clickTab(FeatureModel::EraseAllData));
    QVERIFY(flow.waitForPage(FeatureModel::EraseAllData, ZuEraseAllDataModel::StartPage));
    const QString title = startPage(flow.window()->builtModel(int(FeatureModel::EraseAllData)))
                              ->findChild<QLabel *>(QStringLiteral("label_title"))
                              ->text();
    const QString german = QCoreApplication::translate("ZuEraseAllDataModel", "Erase All Data ");
    QVERIFY(german != QLatin1String("Erase All Data "));
    QCOMPARE(title, german);
}

void TestModelsOnDemand::hiddenPagesRunNoMovie()
{
    FlowDriver flow;
    QVERIFY(flow.start());
    flow.attachDevice();
    QVERIFY(flow.waitForConnected());
    MainView *window = flow.window();
    for (int i = 0; i < kFeatureModelCount; ++i)
        QVERIFY(window->model(i));
    QCoreApplication::processEvents();

    // Every page of every model exists now; only the shown ones may animate.
    const QList<QMovie *> movies = window->findChildren<QMovie *>();
    QVERIFY(!movies.isEmpty());
    for (QMovie *movie : movies) {
        auto *owner = qobject_cast<QWidget *>(movie->parent());
        QVERIFY(owner);
        if (!owner->isVisible())
            QVERIFY2(movie->state() != QMovie::Running, qPrintable(movie->fileName()));
    }
}

QTEST_MAIN(TestModelsOnDemand)
#include "TestModelsOnDemand.moc"
