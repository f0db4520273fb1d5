// SCAFFOLD: replaced when this feature is built
#include "ZuFragmentAppView.h"

ZuFragmentAppView::ZuFragmentAppView(const QString &feature, int index, QWidget *parent)
    : EraseScaffoldPage(feature, index, parent)
{ }

void ZuFragmentAppView::showEvent(QShowEvent *event)
{
    // The flag is set before the base handler runs, so IsShown already holds during it. hideEvent
    // clears it the same way.
    m_shown = true;
    EraseScaffoldPage::showEvent(event);
}

void ZuFragmentAppView::hideEvent(QHideEvent *event)
{
    m_shown = false;
    EraseScaffoldPage::hideEvent(event);
}
