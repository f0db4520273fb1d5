// SCAFFOLD: replaced when this feature is built
#pragma once

#include "ZuModel.h"

// Page model of the one-key clean feature (index 0 of the main window). Its result pages
// are 2, 4, 12, 17, 24 and 30. GUI thread only.
class ZuOneKeyClearModel : public ZuModel
{
    Q_OBJECT

public:
    enum Page { StartPage = 0 };

    explicit ZuOneKeyClearModel(QWidget *parent = nullptr);

    // Whether one of the result pages is shown; asked before the feature is left.
    bool IsResultPageShown() const override;
    // A device connected: the released bytes start again at 0 on the start page.
    void OnDeviceConnected() override;
    // A device connected: the bytes released since then start again at 0.
    void ResetTotalReleased();

    qint64 totalReleased() const { return m_totalReleased; }
    int resetCount() const { return m_resetCount; }

private:
    qint64 m_totalReleased = 0;
    int m_resetCount = 0;
};
