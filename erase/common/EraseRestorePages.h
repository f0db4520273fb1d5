#pragma once

class CompleteEraseView;
class DeviceRestartView;
class EraseRestoreStep;
class ZuModel;

// The model's half of the restore step, for every flow that ends with it: the step reports
// where its run got to and holds no page, so the model that owns the restart and fill pages
// (at restartIndex and fillIndex of its stack) shows and writes them from these reports.
// GUI thread only.
void showRestoreStepOn(EraseRestoreStep *step, ZuModel *model, DeviceRestartView *restart, int restartIndex,
                       CompleteEraseView *fill, int fillIndex);
