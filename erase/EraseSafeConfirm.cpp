// SCAFFOLD: replaced when this feature is built
#include "EraseSafeConfirm.h"

#include "SecurityLevel.h"

namespace {
QString levelName(int level)
{
    // Levels 0 and 2 have names of their own; 1 and any other value, negative or out of range,
    // show as Medium.
    switch (level) {
    case 0: return EraseSafeConfirm::tr("High");
    case 2: return EraseSafeConfirm::tr("Low");
    default: return EraseSafeConfirm::tr("Medium");
    }
}
} // namespace

EraseSafeConfirm::EraseSafeConfirm(const QString &feature, int index, QWidget *parent)
    : EraseScaffoldPage(feature, index, parent)
    , m_level(securityLevel)
{
    // The detail is set here from the global level, so the page names a level before any slot
    // call.
    setDetail(tr("Security level: %1").arg(levelName(m_level)));
}

void EraseSafeConfirm::onConfirmSettingLevel(int level)
{
    m_level = level;
    setDetail(tr("Security level: %1").arg(levelName(m_level)));
    update();
}
