// SCAFFOLD: replaced when this feature is built
#pragma once

#include "ZuModel.h"

class EraseAllDataView;
class EraseScaffoldPage;

// Page model of the erase-all feature (index 1 of the main window): 0 start, 1 level,
// 8 fill progress, 11 finished; the rest are result and progress pages.
class ZuEraseAllDataModel : public ZuModel
{
    Q_OBJECT

public:
    enum Page { StartPage = 0, LevelPage = 1, FillPage = 8, FinishedPage = 11 };

    explicit ZuEraseAllDataModel(QWidget *parent = nullptr);
    ~ZuEraseAllDataModel() override;

    void OnDeviceConnected() override { RefreshDeviceInfo(); }
    // Fills the free space when passes are left, else shows the finished page.
    void ResumeAfterRestart() override;

    // The one instance; null before it is built and after it is gone.
    static ZuEraseAllDataModel *GetInstance();

    void RefreshDeviceInfo();
    void SwitchToPage(int page);

    // Fill passes still to run (1 at start); read when the device is back after the restart.
    int fillPassesLeft() const { return m_fillPassesLeft; }
    void setFillPassesLeft(int passes) { m_fillPassesLeft = passes; }

    EraseAllDataView *levelPage() const { return m_levelPage; }
    int refreshStamp() const { return m_refreshStamp; }

private:
    static ZuEraseAllDataModel *s_instance;
    EraseScaffoldPage *m_startPage;
    EraseAllDataView *m_levelPage;
    int m_fillPassesLeft = 1;
    int m_refreshStamp = 0;
};
