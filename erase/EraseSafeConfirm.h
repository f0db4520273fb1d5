// SCAFFOLD: replaced when this feature is built
#pragma once

#include "EraseScaffoldPage.h"

// Confirmation page of an erase flow: shows the security level and keeps the fill
// passes still to run of the confirmed erase.
class EraseSafeConfirm : public EraseScaffoldPage
{
    Q_OBJECT

public:
    EraseSafeConfirm(const QString &feature, int index, QWidget *parent = nullptr);

    int level() const { return m_level; }
    // Fill passes still to run: 1 before the first confirmation.
    int fillPassesLeft() const { return m_fillPassesLeft; }
    void setFillPassesLeft(int passes) { m_fillPassesLeft = passes; }

public slots:
    void onConfirmSettingLevel(int level);

private:
    int m_level;
    int m_fillPassesLeft = 1;
};
