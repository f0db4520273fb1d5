// SCAFFOLD: replaced when this feature is built
#pragma once

#include "EraseScaffoldPage.h"
#include "SecurityLevel.h"

// Level page of the erase-all flow: shows the security level it will erase with.
class EraseAllDataView : public EraseScaffoldPage
{
    Q_OBJECT

public:
    EraseAllDataView(const QString &feature, int index, QWidget *parent = nullptr);

    int level() const { return m_level; }
    int fillPasses() const { return ::fillPassesForLevel(m_level); }

public slots:
    void slotSettingLevel(int level);

private:
    int m_level;
};
