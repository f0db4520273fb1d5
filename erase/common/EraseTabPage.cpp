/*
 * Builds the first page of an erase feature and runs the checks its button needs before handing
 * over. The constructor places the title, description and button in a left column, with the device
 * panel at the top right, then fills the panel from deviceInfoSnapshot; every show refreshes it
 * again. slotNext rereads device info, then checks activation, Find My iPhone where the flow asks
 * for it, and the backup password. It then checks again that the flow's tab is shown and the
 * device activated, and only then emits the next target.
 */
#include "EraseTabPage.h"

#include "AppStyle.h"
#include "CDecodingCheckDig.h"
#include "Controller.h"
#include "DeviceInfoWidget.h"
#include "DeviceSpaceInfo.h"
#include "EraseTipDialog.h"
#include "GlobalData.h"
#include "ShellServices.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const char kUnactivated[] = "Unactivated";

// The snapshot's activation state is compared with the exact string; any other value counts as
// activated.
bool isUnactivated()
{
    return deviceInfoSnapshot().m_activationState == QLatin1String(kUnactivated);
}
} // namespace

EraseTabPage::EraseTabPage(QWidget *parent, const EraseFlow &flow)
    : QWidget(parent)
    , m_flow(flow)
{
    setObjectName(QStringLiteral("EraseTabPage"));
    setWindowTitle(QStringLiteral("EraseTabPage"));
    // Placeholder texts, replaced when the owning model calls SetPageTexts.
    m_title = new QLabel(QStringLiteral("TextLabel"), this);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_title->setFixedWidth(450);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_title->setWordWrap(true);
    m_title->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
    m_content = new QLabel(QStringLiteral("TextLabel"), this);
    m_content->setObjectName(QStringLiteral("label_content"));
    m_content->setFixedWidth(400);
    m_content->setMinimumHeight(80);
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_content->setWordWrap(true);
    m_content->setMargin(1);
    m_content->setIndent(0);
    m_content->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    m_button = new ZuCustomNOButton(this);
    m_button->setObjectName(QStringLiteral("pushButton_scan"));
    m_button->setText(QStringLiteral("PushButton"));
    m_button->setFixedSize(160, 48);
    m_button->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    m_panel = new DeviceInfoWidget(this);
    m_panel->setObjectName(QStringLiteral("widget")); // keeps the card's own fixed size

    auto *texts = new QVBoxLayout;
    texts->setSpacing(5);
    texts->setContentsMargins(0, 5, 0, 0);
    texts->addWidget(m_title);
    texts->addWidget(m_content);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_button);
    buttonRow->addStretch();
    auto *column = new QVBoxLayout;
    column->setSpacing(60);
    column->setContentsMargins(0, 95, 0, 0);
    column->addLayout(texts);
    column->addLayout(buttonRow);
    column->addStretch();
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addLayout(column);
    row->addStretch();
    row->addWidget(m_panel, 0, Qt::AlignTop);
    // With these margins and the trailing stretch the content stays at the top left, and the panel
    // is pinned to the top of its row.
    auto *page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(50, 90, 120, 0);
    page->addLayout(row);
    page->addStretch();

    connect(m_button, &QPushButton::clicked, this, &EraseTabPage::slotNext);
    const AppStyle &style = AppStyle::instance();
    m_title->setFont(style.fontForStyle(26));
    m_content->setFont(style.fontForStyle(14));
    m_button->setTextFont(style.fontForStyle(20));
    // The panel is filled at construction, so deviceInfoRefreshed is emitted here before any
    // listener can have been connected.
    RefreshDeviceInfo();
}

void EraseTabPage::SetPageTexts(const QString &buttonText, const QString &title, const QString &description)
{
    m_button->setText(buttonText);
    m_title->setText(title);
    m_content->setText(description);
    const QColor white(255, 255, 255);
    m_button->setStateImages(QStringLiteral("big_button160_normal.png"), QStringLiteral("big_button160_hover.png"),
                             QStringLiteral("big_button160_pressing.png"), QString(), QString());
    m_button->setStateTextColors(white, white, white, white, white);
    m_button->setTextRect(QRect(0, 0, 160, 50));
}

void EraseTabPage::SetDeviceInfo(const QString &label, qulonglong freeBytes, qulonglong totalBytes)
{
    // The label is kept so that deviceLabel returns the line the panel shows.
    m_deviceLabel = label;
    DeviceSpaceInfo info;
    info.name = label;
    info.free = freeBytes;
    info.total = totalBytes;
    m_panel->SetDeviceInfo(info);
}

void EraseTabPage::RefreshDeviceInfo()
{
    const DeviceInfoRecord info = deviceInfoSnapshot();
    // The panel's name line is built from the snapshot, so a name X and a type Y give "X (Y)".
    SetDeviceInfo(info.m_deviceName + QStringLiteral(" (") + info.m_deviceType + QLatin1Char(')'),
                  qulonglong(info.m_freeSpace), qulonglong(info.m_totalSpace));
    emit deviceInfoRefreshed();
}

void EraseTabPage::showEvent(QShowEvent *event)
{
    // The panel is refreshed before the base handler runs, so the page shows current values as it
    // appears.
    RefreshDeviceInfo();
    QWidget::showEvent(event);
}

bool EraseTabPage::CheckFindMyIPhoneBeforeErase()
{
    if (!CController::GetInstance()->IsFindMyIPhoneOn())
        return true;
    EraseTipDialog tip(1, this);
    tip.exec();
    return false;
}

// The password loop: true once the device no longer reports its backup encrypted,
// false when the user closed the dialog. The password itself goes only to the device.
bool EraseTabPage::backupUnlocked()
{
    CDecodingCheckDig dialog(this);
    // The loop tests the controller, not the dialog's result: it ends only when the device no
    // longer reports encryption. When the backup is not encrypted to begin with, no dialog opens
    // and the result is true.
    while (CController::GetInstance()->IsBackupEncrypted()) {
        // A zero result from exec ends the loop with false; anything else leads to a new check of
        // the device.
        if (dialog.exec() == 0)
            return false;
        // If the device still reports encryption, the warning is shown and the same dialog opens
        // again on the next pass.
        if (CController::GetInstance()->IsBackupEncrypted()) {
            ZuMessageBox box(tr("Password is not correct!"), QString(), ZuMessageBox::Ok, this);
            box.setIconImage(QStringLiteral("tip_warning.png"));
            box.exec();
        }
    }
    return true;
}

void EraseTabPage::slotNext()
{
    // Device info is read again before the activation test, which works from deviceInfoSnapshot.
    CController::GetInstance()->ReadDeviceInfo();
    if (isUnactivated()) {
        ZuMessageBox box(tr("Please set up and activate your device first before you use any other function."),
                         QStringLiteral("note"), ZuMessageBox::Ok, nullptr);
        box.exec();
        return;
    }
    // checksFindMyIPhone lets a flow skip this check here; the confirmation page runs its own
    // check before Erase Now.
    if (m_flow.checksFindMyIPhone && !CheckFindMyIPhoneBeforeErase())
        return;
    if (!backupUnlocked())
        return;
    // A dialog ran its own event loop: the device may have left or been replaced.
    if (!m_flow.tabShown())
        return;
    // Activation is tested again because the dialogs' event loops may have let the device change
    // meanwhile.
    if (isUnactivated()) {
        ZuMessageBox box(tr("your device has not been activated,please set your device!"), QString(), ZuMessageBox::Ok,
                         this);
        box.exec();
        return;
    }
    // The page only asks for its next target; the owning model does the switch.
    emit SignalSwitchPage(m_targets.next);
}
