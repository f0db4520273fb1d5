/*
 * Connects a restore step's signals to the restart and fill pages that its model owns. The step
 * reports progress, the restart, each fill pass and any awaited stop, and the model alone switches
 * and writes those pages.
 */
#include "EraseRestorePages.h"

#include "CompleteEraseView.h"
#include "DeviceRestartView.h"
#include "EraseRestoreStep.h"
#include "ZuModel.h"

void showRestoreStepOn(EraseRestoreStep *step, ZuModel *model, DeviceRestartView *restart, int restartIndex,
                       CompleteEraseView *fill, int fillIndex)
{
    QObject::connect(step, &EraseRestoreStep::restoreProgress, restart, &DeviceRestartView::slotUpdateBackupProcess);
    QObject::connect(step, &EraseRestoreStep::restarting, model, [model, restart, restartIndex] {
        model->SwitchPage(restartIndex);
        restart->onDeviceRestarting();
    });
    QObject::connect(step, &EraseRestoreStep::filling, model, [model, fill, fillIndex] {
        fill->showRun();
        model->SwitchPage(fillIndex);
    });
    QObject::connect(step, &EraseRestoreStep::fillProgress, fill, &CompleteEraseView::SetFillPercent);
    // stop() emits only Restore or Fill, so every step other than Restore refreshes the fill page.
    QObject::connect(step, &EraseRestoreStep::stopAwaited, model, [restart, fill](EraseRun::Step awaited) {
        if (awaited == EraseRun::Step::Restore)
            restart->showCancelling();
        else
            fill->showRun();
    });
}
