// SCAFFOLD: replaced when this feature is built
#pragma once

#include "ZuModel.h"

class DeviceRestartView;
class EraseSafeConfirm;
class EraseTabPage;
class ZuScanResultView;

// Common stand-in of the deleted-files and private-data erase models: 0 start,
// 1 analysis, 2 scan results, 3 confirmation, 4 erase progress, 5 restart, 6 fill,
// 7 return, 8 result, 9 finished.
class EraseScanFlowModel : public ZuModel
{
    Q_OBJECT

public:
    enum Page {
        StartPage = 0,
        AnalysisPage = 1,
        ScanResultPage = 2,
        ConfirmPage = 3,
        ErasePage = 4,
        RestartPage = 5,
        FillPage = 6,
        ReturnPage = 7,
        ResultPage = 8,
        FinishedPage = 9,
    };

    // featureIndex: 2 erase deleted files (deleted-data results), 3 erase private data.
    EraseScanFlowModel(const QString &feature, int featureIndex, QWidget *parent);

    bool IsResultPageShown() const override;
    void OnDeviceConnected() override;
    void OnRestartDeviceArrived() override;
    void OnRestartDeviceStateChanged() override;
    // Fills the free space when passes are left, else shows the finished page.
    void ResumeAfterRestart() override;

    EraseTabPage *startPage() const { return m_startPage; }
    ZuScanResultView *scanResultView() const { return m_scanResultView; }
    EraseSafeConfirm *confirmPage() const { return m_confirmPage; }
    DeviceRestartView *restartPage() const { return m_restartPage; }

private:
    EraseTabPage *m_startPage;
    ZuScanResultView *m_scanResultView;
    EraseSafeConfirm *m_confirmPage;
    DeviceRestartView *m_restartPage;
};
