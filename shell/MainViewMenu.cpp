// The main window's tools menu and the slots behind it: web links, language
// and security level dialogs, the update check, About, Feedback and the exit
// confirmation. GUI thread only.
#include "MainView.h"

#include "AppStyle.h"
#include "CrashReport.h"
#include "GetMenuStateAndUrl.h"
#include "LanguageSelectView.h"
#include "Log.h"
#include "ProgramStart.h"
#include "SafeLevelSettingDialog.h"
#include "SecurityLevel.h"
#include "SiblingProgram.h"
#include "UpdateCheckReport.h"
#include "UpdateDecision.h"
#include "VersionHelper.h"
#include "WebAddress.h"
#include "WebLinks.h"
#include "ZuAbout.h"
#include "ZuFeedback.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"
#include "ZuStyleButton.h"
#include "libAutoUpdate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>

namespace {

// Menu keys of "Version.ini".
enum MenuKey {
    MenuTutorial = 3,
    MenuFaq = 4,
    MenuReview = 5,
    MenuContactUs = 6,
    MenuFacebook = 7,
    MenuTwitter = 8,
    MenuCheckForUpdates = 10,
};

// Built-in addresses; each can be replaced in the "Links" group of "config.ini".
struct DefaultLink
{
    int key;
    const char *settingKey;
    const char *address;
    const char *frenchSettingKey; // null: no French page
    const char *frenchAddress;
};

const DefaultLink kDefaultLinks[] = {
    {MenuTutorial, "Tutorial", "https://www.tekmaro.com/vesto-free/guide/", "TutorialFrench",
     "https://www.tekmaro.fr/vesto-free/guide/"},
    {MenuFaq, "TechnicalFaq", "https://www.tekmaro.com/support/technical-faq/", "TechnicalFaqFrench",
     "https://www.tekmaro.fr/support/technical-faq/"},
    {MenuReview, "Review", "https://www.tekmaro.com/vesto-free/reviews/", "ReviewFrench",
     "https://www.tekmaro.fr/vesto-free/reviews/"},
    {MenuContactUs, "ContactUs", "https://www.tekmaro.com/support/contact/", "ContactUsFrench",
     "https://www.tekmaro.fr/support/"},
    {MenuFacebook, "Facebook", "https://www.facebook.com/tekmaro", nullptr, nullptr},
    {MenuTwitter, "Twitter", "https://twitter.com/tekmaro", nullptr, nullptr},
};

QString defaultLink(int key)
{
    const bool french = currentLanguage.toLower() == QLatin1String("french");
    for (const DefaultLink &link : kDefaultLinks) {
        if (link.key != key)
            continue;
        if (french && link.frenchSettingKey)
            return webLink(QLatin1String(link.frenchSettingKey), QLatin1String(link.frenchAddress));
        return webLink(QLatin1String(link.settingKey), QLatin1String(link.address));
    }
    return QString();
}

void openMenuLink(int key)
{
    int state = 0;
    QString url;
    getMenuStateAndUrl(key, &state, &url);
    // "Version.ini" is edited by hand: what is no web page gives way to the built-in page.
    if (WebAddress::fromText(url).isEmpty())
        url = defaultLink(key);
    openWebLink(url);
}

bool menuEntryShown(int key)
{
    int state = 0;
    QString url;
    getMenuStateAndUrl(key, &state, &url);
    return state == 1;
}

// What ending the program leaves undone: the first row whose flags the work holds gives
// the box's paragraph (translated in MainView's context) and the log's words.
struct UndoneWork
{
    ZuModel::DeviceWork flags;
    const char *text;
    const char *kind;
    const char *log;
};

const UndoneWork kUndoneWork[] = {
    {ZuModel::ErasingOnDevice | ZuModel::OverwriteDue,
     QT_TRANSLATE_NOOP("MainView", "Your device is being erased. If the program ends now, the device may still finish "
                                   "erasing what it has begun, but its free space will not be overwritten."),
     "an erase", "the device may finish its erase; the free space is not overwritten."},
    {ZuModel::ErasingOnDevice,
     QT_TRANSLATE_NOOP("MainView", "Your device is being erased. If the program ends now, the device may still finish "
                                   "erasing what it has begun."),
     "an erase", "the device may finish its erase."},
    {ZuModel::EraseDue | ZuModel::OverwriteDue,
     QT_TRANSLATE_NOOP("MainView", "The selected data has not been erased yet, and the free space of your device has "
                                   "not been overwritten. If the program ends now, neither will be done."),
     "an erase", "the picked data is not erased; the free space is not overwritten."},
    {ZuModel::EraseDue,
     QT_TRANSLATE_NOOP("MainView",
                       "The selected data has not been erased yet. If the program ends now, it will not be erased."),
     "an erase", "the picked data is not erased."},
    {ZuModel::OverwriteDue,
     QT_TRANSLATE_NOOP("MainView", "The free space of your device has not been overwritten yet. If the program ends "
                                   "now, it will not be overwritten."),
     "an erase", "the free space is not overwritten."},
    {ZuModel::CleaningOnDevice,
     QT_TRANSLATE_NOOP("MainView", "A job is running on your device. If the program ends now, the device may still "
                                   "finish the item it has begun; the space freed so far is counted."),
     "a one-key job", "the device may finish the item it has begun."},
};

// The row of work, null for none.
const UndoneWork *undoneWork(ZuModel::DeviceWork work)
{
    for (const UndoneWork &row : kUndoneWork) {
        if ((work & row.flags) == row.flags)
            return &row;
    }
    return nullptr;
}

// The log line of an exit or restart that leaves work undone on the device.
void logUndoneWork(const char *when, ZuModel::DeviceWork work)
{
    if (const UndoneWork *row = undoneWork(work))
        writeLog("%s during %s: %s", when, row->kind, row->log);
}

} // namespace

void MainView::InitMenu()
{
    struct Row
    {
        const char *objectName;
        QString text;
        int key; // 0: always shown
        void (MainView::*slot)();
        bool separatorBefore;
    };
    const Row rows[] = {
        {"actionTutorial", tr("Tutorial"), MenuTutorial, &MainView::SlotLinkWebTutorial, false},
        {"actionFaq", tr("Frequently Asked Questions"), MenuFaq, &MainView::SlotLinkWebFAQ, false},
        {"actionReview", tr("Write a Product Review"), MenuReview, &MainView::SlotLinkWebReview, false},
        {"actionContactUs", tr("Contact Us"), MenuContactUs, &MainView::SlotLinkWebContactUs, false},
        {"actionFacebook", tr("View Facebook Fan Page"), MenuFacebook, &MainView::SlotLinkWebFacebook, true},
        {"actionTwitter", tr("Follow Us on Twitter"), MenuTwitter, &MainView::SlotLinkWebTwitter, false},
        {"actionSecurityLevel", tr("Set Security Level"), 0, &MainView::SlotLevelSetting, true},
        {"actionLanguage", tr("Language"), 0, &MainView::SlotLanguage, false},
        {"actionCheckForUpdates", tr("Check for updates"), MenuCheckForUpdates, &MainView::SlotShowUpdateDlg, true},
        {"actionAbout", tr("About"), 0, &MainView::SlotAbout, false},
        {"actionExit", tr("Exit"), 0, nullptr, false},
    };
    // The menu is a window of its own: give it the window's font and the skin's colours.
    m_menu.setFont(AppStyle::instance().fontForStyle(0));
    m_menu.setStyleSheet(QStringLiteral("QMenu{background:#ffffff;border:1px solid #dcdcdc;padding:4px 0px;}"
                                        "QMenu::item{color:#484848;padding:6px 28px 6px 20px;}"
                                        "QMenu::item:selected{background:#e3f0ff;color:#1f6fcc;}"
                                        "QMenu::separator{height:1px;background:#e6e6e6;margin:4px 10px;}"));
    for (const Row &row : rows) {
        auto *action = new QAction(row.text, &m_menu);
        action->setObjectName(QLatin1String(row.objectName));
        if (row.slot)
            connect(action, &QAction::triggered, this, row.slot);
        else
            connect(action, &QAction::triggered, this, &QWidget::close);
        if (row.separatorBefore)
            m_menu.addSeparator();
        if (row.key == 0 || menuEntryShown(row.key))
            m_menu.addAction(action);
    }
}

void MainView::SlotPopMenu()
{
    m_menu.popup(m_btnMenu->mapToGlobal(m_btnMenu->rect().bottomLeft()));
}

void MainView::SlotLinkWebTutorial()
{
    openMenuLink(MenuTutorial);
}

void MainView::SlotLinkWebFAQ()
{
    openMenuLink(MenuFaq);
}

void MainView::SlotLinkWebReview()
{
    openMenuLink(MenuReview);
}

void MainView::SlotLinkWebContactUs()
{
    openMenuLink(MenuContactUs);
}

void MainView::SlotLinkWebFacebook()
{
    openMenuLink(MenuFacebook);
}

void MainView::SlotLinkWebTwitter()
{
    openMenuLink(MenuTwitter);
}

void MainView::SlotLanguage()
{
    LanguageSelectView dialog(this);
    connect(&dialog, &LanguageSelectView::LanguageChangeCloseService, this, &MainView::SlotLanguageChange);
    dialog.exec();
}

void MainView::SlotLanguageChange()
{
    // The choice is saved: the dialog has done its part.
    if (auto *dialog = qobject_cast<QDialog *>(sender()))
        dialog->accept();
    // Without the restarter the new language waits for the next start; the program goes on.
    if (!SiblingProgram::isAvailable(QStringLiteral("RestartApp.exe"))) {
        writeLog("RestartApp.exe missing: the language applies at the next start");
        return;
    }
    // The restart ends the program: during an erase the user hears first what that leaves
    // undone on the device; put off, the language applies at the next start.
    const ZuModel::DeviceWork work = unfinishedDeviceWork();
    if (work != ZuModel::NoDeviceWork) {
        ZuMessageBox box(languageRestartQuestion(work), tr("Warning"), ZuMessageBox::Ok | ZuMessageBox::Cancel, this);
        box.setIconImage(QStringLiteral("tip_warning.png"));
        box.exec();
        if (box.getResult() != ZuMessageBox::Ok) {
            writeLog("language restart put off: %s runs on the device.", undoneWork(work)->kind);
            return;
        }
        logUndoneWork("language restart", work);
    }
    programEnding();
    if (m_crashReport) {
        releaseCrashReport(m_crashReport);
        m_crashReport = nullptr;
    }
    // The restarter waits until this instance has ended and its single-instance lock is
    // free, so the lock stays ours until then and is never removed under a new instance.
    SiblingProgram::startDetached(QStringLiteral("RestartApp.exe"));
    // Leave through the event loop, so the worker threads are stopped and joined
    // on the way out instead of being cut off mid-job.
    QCoreApplication::exit(0);
}

void MainView::SlotLevelSetting()
{
    SafeLevelSettingDialog dialog(this);
    connect(&dialog, &SafeLevelSettingDialog::onSettingLevel, this, &MainView::slotMenuLevel);
    dialog.exec();
}

void MainView::slotMenuLevel(int level)
{
    securityLevel = level;
    if (ZuModel *model = currentModel())
        model->setSecurityLevel(level);
}

void MainView::SlotCheckVersion()
{
    if (!m_updateClient) {
        m_updateClient = new libAutoUpdate(this);
        connect(m_updateClient, &libAutoUpdate::signalGetInfo, this, &MainView::SlotCheckUpdate);
    }
    m_updateClient->GetInfo(QLatin1String(kProductCode), libAutoUpdate::TypeVersion);
}

void MainView::SlotCheckUpdate(int type, QString reply)
{
    if (reply.isEmpty() || type != libAutoUpdate::TypeVersion)
        return;
    const QString own = VersionHelper().readFileVersion(QCoreApplication::applicationFilePath());
    if (UpdateDecision::offersNewerVersion(own, reply))
        showUpdate(reply);
}

void MainView::SlotShowUpdateDlg()
{
    showUpdate(QString());
}

void MainView::showUpdate(const QString &newerVersion)
{
    // Without the updater the window reports the check's finding itself.
    if (!SiblingProgram::isAvailable(QStringLiteral("appAutoUpdate.exe"))) {
        UpdateCheckReport::start(this, newerVersion);
        return;
    }
    SiblingProgram::startDetached(QStringLiteral("appAutoUpdate.exe"), QDir::currentPath());
}

void MainView::SlotAbout()
{
    ZuAbout about(this);
    about.exec();
}

void MainView::SlotFeedback()
{
    ZuFeedback feedback(this);
    feedback.exec();
}

void MainView::closeEvent(QCloseEvent *event)
{
    const ZuModel::DeviceWork work = unfinishedDeviceWork();
    ZuMessageBox box(exitQuestion(work), QString(), ZuMessageBox::Ok | ZuMessageBox::Cancel, this);
    if (work != ZuModel::NoDeviceWork)
        box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
    if (box.getResult() != ZuMessageBox::Ok) {
        event->ignore();
        return;
    }
    logUndoneWork("exit", work);
    programEnding();
    SiblingProgram::startDetached(QStringLiteral("ZuRemoveBack.exe"));
    event->accept();
    QWidget::closeEvent(event);
}

ZuModel::DeviceWork MainView::unfinishedDeviceWork() const
{
    // Tabs are locked while a run goes, but a stop wait or a restart may outlast the tab
    // shown: every model built is asked.
    ZuModel::DeviceWork work;
    for (ZuModel *model : m_models) {
        if (model)
            work |= model->unfinishedDeviceWork();
    }
    return work;
}

void MainView::programEnding()
{
    for (ZuModel *model : m_models) {
        if (model)
            model->onProgramEnding();
    }
}

QString MainView::askAfterUnfinishedWork(ZuModel::DeviceWork work, const QString &question)
{
    const UndoneWork *row = undoneWork(work);
    // The box shows its message as rich text, where a blank line collapses into a space:
    // the break between the two paragraphs is written as markup.
    return row ? tr(row->text).toHtmlEscaped() + QStringLiteral("<br><br>") + question.toHtmlEscaped() : question;
}

QString MainView::exitQuestion(ZuModel::DeviceWork work)
{
    return askAfterUnfinishedWork(work, tr("Are you sure you want to exit the program?"));
}

QString MainView::languageRestartQuestion(ZuModel::DeviceWork work)
{
    return askAfterUnfinishedWork(work, tr("The program restarts to apply the new language. Restart now? Otherwise "
                                           "the new language applies the next time the program starts."));
}
