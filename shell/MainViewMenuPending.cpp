// SCAFFOLD: replaced when this feature is built
// Stand-ins for the menu, link, update and exit slots until MainViewMenu.cpp exists:
// the entries do nothing and the window closes without a question.
#include "MainView.h"

#include <QCloseEvent>

void MainView::InitMenu() {}
void MainView::SlotFeedback() {}
void MainView::SlotLanguage() {}
void MainView::SlotLevelSetting() {}
void MainView::SlotShowUpdateDlg() {}
void MainView::SlotAbout() {}
void MainView::SlotPopMenu() {}
void MainView::SlotLinkWebTutorial() {}
void MainView::SlotLinkWebFAQ() {}
void MainView::SlotLinkWebReview() {}
void MainView::SlotLinkWebContactUs() {}
void MainView::SlotLinkWebFacebook() {}
void MainView::SlotLinkWebTwitter() {}
void MainView::SlotCheckVersion() {}
void MainView::SlotCheckUpdate(int, QString) {}
void MainView::SlotLanguageChange() {}
void MainView::slotMenuLevel(int) {}

void MainView::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}
