// SCAFFOLD: replaced when this feature is built
#include "EraseAllDataView.h"

#include "SecurityLevel.h"

// The level starts from the global securityLevel; the detail line appears only once the slot
// delivers a level.
EraseAllDataView::EraseAllDataView(const QString &feature, int index, QWidget *parent)
    : EraseScaffoldPage(feature, index, parent)
    , m_level(securityLevel)
{ }

void EraseAllDataView::slotSettingLevel(int level)
{
    m_level = level;
    setDetail(tr("Security level %1, %2 fill passes").arg(level).arg(fillPasses()));
    update();
}
