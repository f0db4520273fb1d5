#include "EraseRestoreStep.h"

#include "EraseNotify.h"
#include "EraseRestartWait.h"
#include "Log.h"
#include "TaskCallback.h"

using namespace EraseNotify;
using Step = EraseRun::Step;

EraseRestoreStep::EraseRestoreStep(EraseRun *run, const char *logTag, QWidget *boxParent)
    : QObject(boxParent)
    , m_run(run)
    , m_logTag(logTag)
    , m_boxParent(boxParent)
{
    CTaskCallback *hub = CTaskCallback::GetInstance();
    connect(hub, &CTaskCallback::signalRestoreDevData, this, &EraseRestoreStep::restoreReport);
    connect(hub, &CTaskCallback::signalFillDataSignal, this, &EraseRestoreStep::fillReport);
}

bool EraseRestoreStep::counts(Step step) const
{
    return m_run->isActive() && m_run->guard().tabShown() && m_run->step() == step;
}

void EraseRestoreStep::startRestore()
{
    m_run->setStep(Step::Restore);
    m_run->postRestore(CController::RestoreLastBackup);
    writeLog("%s", m_logTag);
}

void EraseRestoreStep::startFill()
{
    m_afterRestore = false;
    postPass();
}

void EraseRestoreStep::postPass()
{
    m_run->setStep(Step::Fill);
    m_run->postFill();
    emit filling();
}

bool EraseRestoreStep::stop()
{
    const Step step = m_run->step();
    if (step == Step::Restore) {
        // Nothing is queued behind the restore: its stop bit alone ends it, at its next report.
        writeLog("erase waits for the stopped restore after the stop.");
        m_run->stopTask(CController::StopRestoreTask);
        emit stopAwaited(step);
        return true;
    }
    if (step == Step::Fill) {
        writeLog("erase waits for the stopped fill pass after the stop.");
        m_run->stopTask(CController::StopFillTask);
        emit stopAwaited(step);
        return true;
    }
    return false;
}

void EraseRestoreStep::restoreReport(int type, int value)
{
    // A stopped restore's reports tell nothing: the stop's end does.
    if (!counts(Step::Restore) || m_run->isStopping())
        return;
    if (type == RestoreProgress) {
        emit restoreProgress(value);
        return;
    }
    if (type == RestoreRestarts) {
        onDeviceRestarting();
        return;
    }
    writeLog("restore failed. error code:%d", value);
    emit jobFailed(Step::Restore, value);
}

void EraseRestoreStep::fillReport(int type, int value)
{
    if (!counts(Step::Fill))
        return;
    if (type == FillProgress) {
        if (!m_run->isStopping())
            emit fillProgress(m_run->fillPercent(value));
        // The pass has overwritten all the free space; only its end report is to come.
        if (value >= 100)
            m_run->fillPassDone();
        return;
    }
    if (type == FillDone) {
        m_run->fillPassDone();
        // A stopped pass that ended all the same: the stop's end tells it.
        if (m_run->isStopping())
            return;
        if (m_run->fillPassesLeft() > 0)
            postPass();
        else if (m_afterRestore)
            m_run->finish();
        else
            emit fillsDone();
        return;
    }
    if (m_run->isStopping())
        return;
    writeLog("fill data failed. error code:%d", value);
    emit jobFailed(Step::Fill, value);
}

void EraseRestoreStep::onDeviceRestarting()
{
    m_run->setStep(Step::Restart);
    // The page first: the erase page it replaces clears the program state as it hides.
    emit restarting();
    m_run->restartWait().begin(m_boxParent);
}

void EraseRestoreStep::deviceArrived()
{
    m_run->restartWait().deviceArrived();
}

void EraseRestoreStep::deviceStateChanged()
{
    m_run->restartWait().deviceStateChanged();
}

void EraseRestoreStep::resume()
{
    if (!counts(Step::Restart))
        return;
    if (!m_run->restartWait().awaitedDeviceBack()) {
        // Another device: the restarted one is still awaited, and the user learns why.
        writeLog("another device connected during the restart of an erase.");
        m_run->restartWait().deviceStateChanged();
        return;
    }
    const int passes = m_run->fillPassesLeft();
    // A pass count no level gives (a level gives 0, 1 or 2) moves nothing.
    if (passes < 0 || passes > 2)
        return;
    if (passes == 0) {
        m_run->finish();
        return;
    }
    m_afterRestore = true;
    postPass();
}
