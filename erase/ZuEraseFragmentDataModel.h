// SCAFFOLD: replaced when this feature is built
#pragma once

#include "AppSizeRecord.h"
#include "ZuModel.h"

#include <vector>

class DeviceRestartView;
class EraseSafeConfirm;
class EraseScaffoldPage;
class ZuFragmentAppView;

// Page model of the private-fragments erase (index 4 of the main window): 0 start,
// 1 analysis, 2 app grid, 3 confirmation, 4 erase progress, 5 restart, 6 return, 7 fill,
// 8 result, 9 finished. Keeps the per-device app sizes of "clean.ini" that the main
// window writes back once the device is connected again after the restart.
class ZuEraseFragmentDataModel : public ZuModel
{
    Q_OBJECT

public:
    enum Page {
        StartPage = 0,
        AnalysisPage = 1,
        AppPage = 2,
        ConfirmPage = 3,
        ErasePage = 4,
        RestartPage = 5,
        ReturnPage = 6,
        FillPage = 7,
        ResultPage = 8,
        FinishedPage = 9,
    };

    explicit ZuEraseFragmentDataModel(QWidget *parent = nullptr);
    ~ZuEraseFragmentDataModel() override;

    bool IsResultPageShown() const override;
    // Leaving the app grid confirms the security level chosen so far.
    void OnLeaveConfirmed() override;
    void OnDeviceConnected() override { RefreshDeviceInfo(); }
    void OnRestartDeviceArrived() override;
    void OnRestartDeviceStateChanged() override;
    // Writes the app sizes back to "clean.ini" and shows the finished page.
    void ResumeAfterRestart() override;

    // The one instance; null before it is built and after it is gone.
    static ZuEraseFragmentDataModel *GetInstance();

    void RefreshDeviceInfo();

    // The app scan starts: the cache is read afresh from "clean.ini" and the current
    // device's record is found or made.
    void startAppScan();

    std::vector<AppSizeRecord> &appSizeRecords() { return m_appSizeRecords; }

    EraseSafeConfirm *confirmPage() const { return m_confirmPage; }
    ZuFragmentAppView *appView() const { return m_appView; }
    DeviceRestartView *restartPage() const { return m_restartPage; }
    int refreshStamp() const { return m_refreshStamp; }

private:
    static ZuEraseFragmentDataModel *s_instance;
    EraseScaffoldPage *m_startPage;
    ZuFragmentAppView *m_appView;
    EraseSafeConfirm *m_confirmPage;
    DeviceRestartView *m_restartPage;
    std::vector<AppSizeRecord> m_appSizeRecords;
    int m_refreshStamp = 0;
};
