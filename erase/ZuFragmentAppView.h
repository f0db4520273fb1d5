// SCAFFOLD: replaced when this feature is built
#pragma once

#include "EraseScaffoldPage.h"

// App grid page of the private-fragments erase.
class ZuFragmentAppView : public EraseScaffoldPage
{
    Q_OBJECT

public:
    ZuFragmentAppView(const QString &feature, int index, QWidget *parent = nullptr);

    bool IsShown() const { return m_shown; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_shown = false;
};
