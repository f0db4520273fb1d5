#include "EraseSafeConfirm.h"

#include "AppStyle.h"
#include "CStrangeCheckbox.h"
#include "Controller.h"
#include "EngineTypes.h"
#include "EraseCategory.h"
#include "EraseRestartWait.h"
#include "EraseTipDialog.h"
#include "GlobalData.h"
#include "Log.h"
#include "SafeLevelSettingDialog.h"
#include "ScanKinds.h"
#include "SecurityLevel.h"
#include "ShellServices.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuScanResultView.h"

#include <QDebug>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QVBoxLayout>

namespace {
qint64 gib(qint64 bytes)
{
    return bytes / 1024 / 1024 / 1024;
}

const QString kEraseWord = QStringLiteral("delete");
} // namespace

EraseSafeConfirm::EraseSafeConfirm(const EraseFlow &flow, QWidget *parent)
    : QWidget(parent)
    , m_flow(flow)
{
    setObjectName(QStringLiteral("EraseSafeConfirm"));
    const Form form = buildWidgets();
    layOut(form);
    // Set-up, as the page is always prepared.
    LoadLevelSetting();
    applySkin();
    applyFonts(form);
}

EraseSafeConfirm::Form EraseSafeConfirm::buildWidgets()
{
    Form form;
    auto label = [this](const char *name, const QString &text, const char *style) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        if (style)
            l->setStyleSheet(QLatin1String(style));
        return l;
    };
    m_bigImage = label("label_BigImage", QStringLiteral("bigImage"), nullptr);
    m_bigImage->setMinimumSize(90, 90);
    m_title = label("label_erase_decription", tr("Erase Deleted Files"), "color: rgb(97, 108, 114);");
    form.notes = {
        label("label_first_description", tr("1. Please close all background apps, such as Music, Navigation, etc."),
              "color: rgb(76, 76, 76);"),
        label("label_second_description",
              tr("2. If there are any apps updating on the device, please wait for them to complete."),
              "color: rgb(76, 76, 76);"),
        label("label_third_description", tr("3. Please make sure you have backed up any needed data."),
              "color: rgb(76, 76, 76);"),
    };
    form.notes[1]->setWordWrap(true);
    form.levelLabel = label("label_security_level", tr("Security Level:"), "color: rgb(97, 108, 114);");
    m_levelLink = label("label_level_link", QString(), nullptr);
    m_levelLink->setTextFormat(Qt::RichText);
    m_levelLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    form.pleaseType = label("label_5", tr("Please type"), "color: rgb(76, 76, 76);");
    form.word = label("label_delete_3", tr("'delete'"), "color: rgb(65, 153, 248);");
    form.toConfirm = label("label_6", tr("to confirm."), "color: rgb(97, 108, 114);");
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setMaximumWidth(140);
    form.separator = label("label_7", QString(), "background-color: rgb(232, 232, 232);");
    form.separator->setFixedHeight(1);
    m_cancel = new ZuCustomNOButton(this);
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    m_cancel->setText(tr("      Back"));
    m_cancel->setFixedSize(110, 30);
    m_cancel->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));
    m_eraseNow = new ZuCustomNOButton(this);
    m_eraseNow->setObjectName(QStringLiteral("EraseNowBtn"));
    m_eraseNow->setText(tr("Erase Now"));
    m_eraseNow->setFixedWidth(120);
    m_eraseNow->setMinimumHeight(21);
    m_eraseNow->setMaximumHeight(31);
    m_eraseNow->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    return form;
}

void EraseSafeConfirm::layOut(const Form &form)
{
    auto centred = [](QWidget *w) {
        auto *row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(w);
        row->addStretch();
        return row;
    };
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(0, 83, 0, 31);
    grid->addLayout(centred(m_bigImage), 0, 0);
    grid->addLayout(centred(m_title), 1, 0);
    auto *noteColumn = new QVBoxLayout;
    noteColumn->setSpacing(1);
    for (QLabel *note : form.notes) {
        note->setMinimumWidth(740);
        noteColumn->addLayout(centred(note));
    }
    grid->addLayout(noteColumn, 2, 0);
    auto *levelRow = new QHBoxLayout;
    levelRow->addStretch();
    levelRow->addWidget(form.levelLabel);
    levelRow->addWidget(m_levelLink);
    levelRow->addStretch();
    auto *typeRow = new QHBoxLayout;
    typeRow->addStretch();
    typeRow->addWidget(form.pleaseType);
    typeRow->addWidget(form.word);
    typeRow->addWidget(form.toConfirm);
    typeRow->addStretch();
    auto *typeColumn = new QVBoxLayout;
    typeColumn->setSpacing(6);
    typeColumn->addLayout(typeRow);
    typeColumn->addLayout(centred(m_lineEdit));
    auto *confirmColumn = new QVBoxLayout;
    confirmColumn->setSpacing(20);
    confirmColumn->addLayout(levelRow);
    confirmColumn->addLayout(typeColumn);
    grid->addLayout(confirmColumn, 3, 0);
    grid->addItem(new QSpacerItem(338, 15, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(50, 0, 50, 0);
    buttonRow->addWidget(m_cancel);
    buttonRow->addStretch();
    buttonRow->addWidget(m_eraseNow);
    auto *bottom = new QVBoxLayout;
    bottom->setSpacing(30);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(form.separator);
    bottom->addLayout(buttonRow);
    grid->addLayout(bottom, 5, 0);
}

void EraseSafeConfirm::applySkin()
{
    const QString skin = AppStyle::instance().skinPath();
    m_bigImage->setPixmap(QPixmap(skin + QStringLiteral("erase_deleted_files_icon.png")));
    m_cancel->setTextRect(QRect(0, 0, 110, 30));
    m_eraseNow->setTextRect(QRect(0, 0, 110, 30));
    const QColor blue(41, 144, 255);
    const QColor white(255, 255, 255);
    m_cancel->setStateImages(QStringLiteral("back_button_normal.png"), QStringLiteral("back_button_hover.png"),
                             QStringLiteral("back_button_pressing.png"), QString(), QString());
    m_eraseNow->setStateImages(QStringLiteral("button110_1_normal.png"), QStringLiteral("button110_hover.png"),
                               QStringLiteral("button110_pressing.png"), QString(), QString());
    m_cancel->setStateTextColors(blue, white, white, white, white);
    m_eraseNow->setStateTextColors(blue, white, white, white, white);
    connect(m_levelLink, &QLabel::linkActivated, this, &EraseSafeConfirm::OnLinkLevel);
    connect(m_cancel, &QPushButton::clicked, this, &EraseSafeConfirm::OnClickedCancelBtn);
    connect(m_eraseNow, &QPushButton::clicked, this, &EraseSafeConfirm::OnClickedEraseNowBtn);
}

void EraseSafeConfirm::applyFonts(const Form &form)
{
    const AppStyle &style = AppStyle::instance();
    m_title->setFont(style.fontForStyle(27));
    for (QLabel *note : form.notes)
        note->setFont(style.fontForStyle(8));
    form.levelLabel->setFont(style.fontForStyle(13));
    m_levelLink->setFont(style.fontForStyle(11));
    form.pleaseType->setFont(style.fontForStyle(10));
    form.word->setFont(style.fontForStyle(11));
    form.toConfirm->setFont(style.fontForStyle(10));
    m_lineEdit->setFont(style.fontForStyle(8));
    m_cancel->setTextFont(style.fontForStyle(10));
    m_eraseNow->setTextFont(style.fontForStyle(10));
    m_lineEdit->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #e6e6e6;border-radius:2px}"));

    const QString language = Shell::services()->currentLanguage();
    if (language == QLatin1String("Spanish")) {
        m_cancel->setTextFont(style.fontForStyle(8));
        m_eraseNow->setTextFont(style.fontForStyle(8));
    } else if (language == QLatin1String("Japanese")) {
        m_cancel->setTextFont(style.fontForStyle(6));
        m_eraseNow->setTextFont(style.fontForStyle(6));
    }
    if (language == QLatin1String("Dutch") || language == QLatin1String("German")) {
        m_cancel->setMinimumWidth(160);
        m_cancel->setMaximumWidth(160);
        m_cancel->setStateImages(QStringLiteral("/back160-1.png"), QStringLiteral("/back160-2.png"),
                                 QStringLiteral("/back160-3.png"), QString(), QString());
    }
}

void EraseSafeConfirm::SetTitleText(const QString &title)
{
    m_title->setText(title);
}

void EraseSafeConfirm::SetBigImage(const QString &fileName)
{
    m_bigImage->setPixmap(QPixmap(AppStyle::instance().skinPath() + fileName));
}

QString EraseSafeConfirm::levelLinkText() const
{
    return m_levelLink->text();
}

void EraseSafeConfirm::LoadLevelSetting()
{
    m_lineEdit->clear();
    QFile file(securityLevelFilePath());
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
        file.write("1");
        file.close();
    }
    SetLevelLinkText(securityLevel);
}

void EraseSafeConfirm::SetLevelLinkText(int level)
{
    m_level = level;
    QString text;
    if (level == 2)
        text = tr("<html><head/><body><p><a href=\"level\"><span style=\" text-decoration: underline; "
                  "color:#5695e8;\">Low</span></a></p></body></html>");
    else if (level == 0)
        text = tr("<html><head/><body><p><a href=\"level\"><span style=\" text-decoration: underline; "
                  "color:#5695e8;\">High</span></a></p></body></html>");
    else
        text = tr("<html><head/><body><p><a href=\"level\"><span style=\" text-decoration: underline; "
                  "color:#5695e8;\">Medium</span></a></p></body></html>");
    m_levelLink->setText(text);
}

void EraseSafeConfirm::onConfirmSettingLevel(int level)
{
    SetLevelLinkText(level);
    m_levelLink->repaint();
}

void EraseSafeConfirm::OnLinkLevel()
{
    SafeLevelSettingDialog dialog(this);
    connect(&dialog, &SafeLevelSettingDialog::onSettingLevel, this, &EraseSafeConfirm::onConfirmSettingLevel);
    dialog.exec();
}

void EraseSafeConfirm::OnClickedCancelBtn()
{
    if (m_flow.pagesRunJobs)
        emit SignalSwitchPage(m_targets.cancel);
    else
        emit signalClickedCancelBtn(m_targets.cancel);
}

bool EraseSafeConfirm::CheckFindMyIPhoneBeforeErase()
{
    if (!CController::GetInstance()->IsFindMyIPhoneOn())
        return true;
    EraseTipDialog tip(1, this);
    tip.exec();
    return false;
}

bool EraseSafeConfirm::isConfirmWord(const QString &typed)
{
    return typed.simplified().compare(tr("delete"), Qt::CaseInsensitive) == 0;
}

int EraseSafeConfirm::estimateMinutes(qint64 totalBytes, qint64 freeBytes, int passes)
{
    const qint64 used = totalBytes - freeBytes;
    const qint64 u = gib(used) + 2;
    const qint64 f = gib(freeBytes) + 2;
    return int(u + f * passes);
}

void EraseSafeConfirm::resetLineEdit()
{
    m_lineEdit->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid rgb(232, 232, 232);border-radius:2px}"));
}

void EraseSafeConfirm::OnClickedEraseNowBtn()
{
    if (!CheckFindMyIPhoneBeforeErase())
        return;
    if (!isConfirmWord(m_lineEdit->text())) {
        ZuMessageBox box(tr("Sorry, the input is not correct. Please type \"delete\" again."), tr("Attention"),
                         ZuMessageBox::Ok, this);
        box.setIconImage(QStringLiteral("/tip_warning.png"));
        box.exec();
        return;
    }
    if (m_level >= 0 && m_level <= 2) {
        m_fillPassTotal = fillPassesForLevel(m_level);
        nRemainingFillPasses = m_fillPassTotal;
    }
    const DeviceInfoRecord info = CGlobalData::GetInstance()->m_deviceInfo;
    m_estimatedMinutes = estimateMinutes(info.m_totalSpace, info.m_freeSpace, nRemainingFillPasses);
    ZuMessageBox consent(tr("It will need about %1 minutes to erase data. If you stop when erasing, it may damage "
                            "your device.  Are you sure to continue?")
                             .arg(m_estimatedMinutes),
                         QString(), ZuMessageBox::Yes | ZuMessageBox::No, this);
    consent.setButtonTexts(tr("Continue"), tr("Cancel"), tr("OK"), tr("Cancel"));
    consent.exec();
    if (consent.getResult() != ZuMessageBox::Yes)
        return;
    resetLineEdit();
    m_selection.clear();
    // The box ran its own event loop: a device that left meanwhile took the feature
    // off the screen, and nothing is started.
    if (!m_flow.tabShown())
        return;
    if (!m_flow.pagesRunJobs) {
        Shell::services()->setOtherTabsEnabled(false);
        emit SignalSwitchPage(m_targets.next);
        return;
    }
    startRun();
}

void EraseSafeConfirm::startRun()
{
    if (!EraseRestartWait::deviceKnown(this)) {
        emit SignalSwitchPage(m_targets.cancel);
        return;
    }
    Shell::services()->setOtherTabsEnabled(false);
    for (int kind : m_flow.erasedKinds)
        postKind(kind);
    if (!m_selection.values().contains(true)) {
        // Nothing was posted: no erase runs, so the run does not start and the user is told.
        Shell::services()->setOtherTabsEnabled(true);
        ZuMessageBox box(tr("There is nothing to erase in the selected items. Please select the data you want to "
                            "erase."),
                         tr("Attention"), ZuMessageBox::Ok, this);
        box.setIconImage(QStringLiteral("tip_warning.png"));
        box.exec();
        return;
    }
    if (m_flow.results)
        m_flow.results->ResetForScan();
    emit signalEraseStarting(m_selection, m_estimatedMinutes);
    emit SignalSwitchPage(m_targets.next);
}

bool EraseSafeConfirm::IsChecked(CStrangeCheckbox *box)
{
    return box && box->isChecked();
}

void EraseSafeConfirm::postKind(int kind)
{
    postCategory(kind, m_flow.eraseMode);
}

void EraseSafeConfirm::postCategory(int kind, EraseMode mode)
{
    // Every kind the results window shows has its row, which says how it is erased.
    const EraseCategory *category = findEraseCategory(kind);
    Q_ASSERT(category);
    if (!category)
        return;
    switch (category->way) {
    case EraseWay::PickedRecords: postSelective(*category, mode); break;
    case EraseWay::WholeKind: postWholeKind(*category); break;
    case EraseWay::PerAccount: PostEraseWeChat(mode); break;
    }
}

void EraseSafeConfirm::postSelective(const EraseCategory &request, EraseMode mode)
{
    // The category's key and log texts come from its row, its poster from the engine's kinds table.
    const int kind = request.kind;
    ZuScanResultView *view = m_flow.results;
    CStrangeCheckbox *box = view ? view->kindBox(kind) : nullptr;
    const bool deletedFlow = mode == CController::EraseDeletedRecords;
    const bool callHistoryLog = kind == ScanKind::CallHistory && !deletedFlow;
    if (!box) {
        if (callHistoryLog)
            writeLog("(model != NULL) && (model->pScanPrivateFileResultView != NULL) && "
                     "(model->pScanPrivateFileResultView->callLogBox != NULL) = false");
        return;
    }
    if (!IsChecked(box)) {
        if (callHistoryLog)
            writeLog("!IsChecked(model->pScanPrivateFileResultView->callLogBox = false");
        return;
    }
    bool posted = false;
    const int count = view->lists().count(kind);
    const QVector<qint64> ids = QVector<qint64>::fromList(view->lists().pick(kind).ids);
    if (callHistoryLog) {
        writeLog("CGlobalData::GetInstance()->m_obLCallLogSession -_- size = %d", count);
        if (count > 0)
            writeLog("PostEraseCallHistoryTask -_- size = %d", ids.size());
    }
    if (!ids.isEmpty()) {
        const QVector<qint64> sent = deletedFlow && !request.idsInDeletedFlow ? QVector<qint64>() : ids;
        (CController::GetInstance()->*findDataKind(kind)->eraseRecords)(mode, sent);
        if (!deletedFlow)
            qDebug() << request.debugLine << ids.size();
        posted = true;
        writeLog(request.postedLog, ids.size());
    } else if (kind == ScanKind::SmsAttachment && count > 0) {
        writeLog(request.postedLog, 0);
    }
    m_selection.insert(QLatin1String(request.key), posted);
}

void EraseSafeConfirm::postWholeKind(const EraseCategory &request)
{
    const int kind = request.kind;
    ZuScanResultView *view = m_flow.results;
    CStrangeCheckbox *box = view ? view->kindBox(kind) : nullptr;
    const bool contacts = kind == ScanKind::Contact;
    if (!box) {
        if (contacts)
            writeLog("(model != NULL) && (model->pScanDeleteFileResultView != NULL) && "
                     "(model->pScanDeleteFileResultView->contactBox != NULL) false");
        return;
    }
    if (!IsChecked(box)) {
        if (contacts)
            writeLog("contactBox IsChecked false");
        return;
    }
    bool posted = false;
    const int count = view->lists().count(kind);
    if (count > 0) {
        (CController::GetInstance()->*findDataKind(kind)->eraseWhole)();
        if (request.debugLine)
            qDebug() << request.debugLine;
        writeLog("%s", request.postedLog);
        posted = true;
    } else if (contacts) {
        writeLog("size = %d", count);
    }
    m_selection.insert(QLatin1String(request.key), posted);
}

void EraseSafeConfirm::PostEraseMessages(EraseMode mode)
{
    postCategory(ScanKind::Message, mode);
}
void EraseSafeConfirm::PostEraseCallHistory(EraseMode mode)
{
    postCategory(ScanKind::CallHistory, mode);
}
void EraseSafeConfirm::PostEraseSafariCookies()
{
    postCategory(ScanKind::SafariCookie, CController::EraseGivenRecords);
}
void EraseSafeConfirm::PostEraseSafariCache()
{
    postCategory(ScanKind::SafariCache, CController::EraseGivenRecords);
}
void EraseSafeConfirm::PostEraseSafariHistory(EraseMode mode)
{
    postCategory(ScanKind::SafariHistory, mode);
}
void EraseSafeConfirm::PostErasePhotosAndVideos(EraseMode mode)
{
    postCategory(ScanKind::Photo, mode);
}
void EraseSafeConfirm::PostEraseNotes(EraseMode mode)
{
    postCategory(ScanKind::Note, mode);
}
void EraseSafeConfirm::PostEraseMessageAttachments()
{
    postCategory(ScanKind::SmsAttachment, CController::EraseGivenRecords);
}
void EraseSafeConfirm::PostEraseNoteAttachments()
{
    postCategory(ScanKind::NoteAttachment, CController::EraseGivenRecords);
}
void EraseSafeConfirm::PostEraseWhatsApp()
{
    postCategory(ScanKind::WhatsApp, CController::EraseGivenRecords);
}
void EraseSafeConfirm::PostEraseWhatsAppAttachments()
{
    postCategory(ScanKind::WhatsAppAttachment, CController::EraseGivenRecords);
}
void EraseSafeConfirm::PostEraseViber()
{
    postCategory(ScanKind::Viber, CController::EraseGivenRecords);
}
void EraseSafeConfirm::PostEraseKik()
{
    postCategory(ScanKind::Kik, CController::EraseGivenRecords);
}
void EraseSafeConfirm::PostEraseKikAttachments()
{
    postCategory(ScanKind::KikAttachment, CController::EraseGivenRecords);
}
void EraseSafeConfirm::PostEraseContacts()
{
    postCategory(ScanKind::Contact, CController::EraseDeletedRecords);
}
void EraseSafeConfirm::PostEraseCalendar()
{
    postCategory(ScanKind::Calendar, CController::EraseDeletedRecords);
}
void EraseSafeConfirm::PostEraseBookmarks()
{
    postCategory(ScanKind::Bookmark, CController::EraseDeletedRecords);
}
void EraseSafeConfirm::PostEraseVoiceMemos()
{
    postCategory(ScanKind::VoiceMemo, CController::EraseDeletedRecords);
}

void EraseSafeConfirm::PostEraseWeChat(EraseMode mode)
{
    bool posted = false;
    QMap<qint64, QVector<qint64>> accounts;
    ZuScanResultView *view = m_flow.results;
    if (view) {
        // The conversations the results window hands on: checked, of accounts whose box is checked.
        QSet<qint64> picked;
        for (const ScanKindPick &pick : view->eraseSelection()) {
            if (pick.kind == ScanKind::WeChat)
                picked = QSet<qint64>(pick.ids.begin(), pick.ids.end());
        }
        for (const WeChatAccountRecord &account : view->lists().weChatAccounts) {
            QVector<qint64> ids;
            for (const QSharedPointer<WeChatSessionRecord> &session : account.m_conversations) {
                if (session && picked.contains(session->m_id))
                    ids << session->m_id;
            }
            if (!ids.isEmpty())
                accounts.insert(account.m_id, ids);
        }
    }
    if (!accounts.isEmpty()) {
        CController::GetInstance()->PostEraseWeChatDataTask(mode, accounts);
        posted = true;
    }
    m_selection.insert(QLatin1String(findEraseCategory(ScanKind::WeChat)->key), posted);
}

void EraseSafeConfirm::showEvent(QShowEvent *event)
{
    onConfirmSettingLevel(securityLevel);
    QWidget::showEvent(event);
}

void EraseSafeConfirm::hideEvent(QHideEvent *event)
{
    // Leaving the page forgets the typed word; a minimise does not.
    if (!event->spontaneous()) {
        m_lineEdit->clear();
        resetLineEdit();
    }
    QWidget::hideEvent(event);
}
