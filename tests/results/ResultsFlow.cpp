/*
 * Drives the real main window through a FlowDriver against the simulated device. start() builds
 * the driver and sizes its window. scan() loads a fixture, attaches the device, opens a feature's
 * tab and waits until the results view reports its scan loaded. stop() clears the simulator's
 * faults and waits for its jobs before releasing the driver. scan() dereferences the driver, so
 * start() must have succeeded first.
 */
#include "ResultsFlow.h"

#include "FlowDriver.h"
#include "ScanFlowHelpers.h"

#include "EraseScanFlowModel.h"
#include "MainView.h"
#include "ZuEraseDeletedFilesModel.h"
#include "ZuErasePrivateDataModel.h"
#include "ZuMessageBox.h"
#include "ZuScanResultView.h"

#include <zudriver_sim.h>

#include <QCoreApplication>
#include <QTest>

ResultsFlow::ResultsFlow() = default;
ResultsFlow::~ResultsFlow() = default;

MainView *ResultsFlow::window() const
{
    return m_flow ? m_flow->window() : nullptr;
}

bool ResultsFlow::start()
{
    // Clears the message box's queued answers before the new window is built.
    ZuMessageBox::clearNextAnswers();
    m_flow = std::make_unique<FlowDriver>();
    if (!m_flow->start())
        return false;
    m_flow->window()->resize(1000, 720);
    return true;
}

bool ResultsFlow::stop()
{
    ZuSimClearFaults();
    // The driver, and the window with it, is released only once the simulator reports no running
    // job; on a timeout it stays alive and false is returned.
    if (!QTest::qWaitFor([] { return ZuSimRunningJobs() == 0; }, kWait))
        return false;
    m_flow.reset();
    ZuMessageBox::clearNextAnswers();
    return true;
}

ZuScanResultView *ResultsFlow::scan(const QString &fixturePath, int feature)
{
    if (!ZuSimLoadFixture(fixturePath.toUtf8().constData()))
        return nullptr;
    m_flow->attachDevice();
    if (!m_flow->waitForConnected() || !m_flow->clickTab(static_cast<FeatureModel>(feature)))
        return nullptr;
    auto *model = qobject_cast<EraseScanFlowModel *>(window()->model(feature));
    model->SwitchPage(EraseScanFlowModel::ScanResultPage);
    // Feature 2 takes the deleted-files view. Any other feature takes the private-data view from
    // model 3, whatever model was switched to page above.
    ZuScanResultView *view = feature == 2
                                 ? qobject_cast<ZuEraseDeletedFilesModel *>(window()->model(2))->resultsWindow()
                                 : qobject_cast<ZuErasePrivateDataModel *>(window()->model(3))->resultsWindow();
    // Delivers the events queued by the page switch before the scan is started.
    QCoreApplication::processEvents();
    startScan(view);
    if (!QTest::qWaitFor([view] { return view->isResultLoaded(); }, kWait))
        return nullptr;
    return view;
}
