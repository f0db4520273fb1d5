/*
 * Builds the confirmation page that comes before an erase starts, and runs the checks its Erase
 * Now button needs. The constructor builds the widgets, returning the labels that only layout and
 * fonts need in a Form. It then lays them out, loads the level setting, applies skin pictures and
 * button wiring, and finally sets fonts by language. Erase Now passes three gates in order: the
 * Find My iPhone check, the typed word, and a consent box naming the estimateMinutes result. Only
 * if the flow's tab is still shown afterwards is signalEraseConsented emitted. The level, fill
 * passes and estimate stay on the page for the model to read.
 */
#include "EraseSafeConfirm.h"

#include "AppStyle.h"
#include "Controller.h"
#include "EraseTipDialog.h"
#include "GlobalData.h"
#include "SafeLevelSettingDialog.h"
#include "SecurityLevel.h"
#include "ShellServices.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Whole gibibytes, rounded down by integer division: 3,758,096,384 bytes (3.5 GiB) gives 3, and
// anything under 1 GiB gives 0.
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
    // buildWidgets also sets the members kept on the page, so layOut and applyFonts must come
    // after it.
    const Form form = buildWidgets();
    layOut(form);
    // Set-up, as the page is always prepared.
    LoadLevelSetting();
    // applySkin connects the buttons and the level link, so the slots are live only from here.
    // applyFonts runs last so that its language overrides replace the default button fonts, and
    // the Dutch and German Back images replace the ones applySkin sets.
    applySkin();
    applyFonts(form);
}

EraseSafeConfirm::Form EraseSafeConfirm::buildWidgets()
{
    Form form;
    // Each label is parented to the page, named and centred; a null style leaves its style sheet
    // untouched.
    auto label = [this](const char *name, const QString &text, const char *style) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        if (style)
            l->setStyleSheet(QLatin1String(style));
        return l;
    };
    // The text is only shown until applySkin or SetBigImage gives the label a pixmap.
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
    // Only the second note wraps; the other notes stay on one line at the 740 px minimum width
    // that layOut gives them.
    form.notes[1]->setWordWrap(true);
    form.levelLabel = label("label_security_level", tr("Security Level:"), "color: rgb(97, 108, 114);");
    // Starts empty and is filled by SetLevelLinkText. Rich text with mouse-accessible links makes
    // the level name clickable, and a click emits linkActivated, which applySkin wires to
    // OnLinkLevel.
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
    // Puts a widget between two stretches so it sits in the middle of its row at its size hint.
    auto centred = [](QWidget *w) {
        auto *row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(w);
        row->addStretch();
        return row;
    };
    // A one-column grid with rows 0 to 5: image, title, notes, level and typed word, an expanding
    // spacer, then the separator with the buttons.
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
    // This spacer expands vertically and takes the spare height, which pushes the separator and
    // buttons down to the 31 px bottom margin.
    grid->addItem(new QSpacerItem(338, 15, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
    auto *buttonRow = new QHBoxLayout;
    // Back sits at the left and Erase Now at the right, each 50 px in from its side, with the
    // stretch between them.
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
    // Picture names are joined directly onto the skin path, with no separator added in between.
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
    // These connections are made only once, from the constructor. A second call to applySkin would
    // add another connection, and each click would then run its slot twice.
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

    // The language checks run after the default fonts so they can replace them. Spanish and
    // Japanese give both buttons font styles 8 and 6 in place of 10. The Dutch and German test is
    // separate, not an else branch: it fixes Back at 160 px wide with its own images, whatever the
    // font.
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
    // fileName is joined directly onto the skin path, as in applySkin.
    m_bigImage->setPixmap(QPixmap(AppStyle::instance().skinPath() + fileName));
}

QString EraseSafeConfirm::levelLinkText() const
{
    return m_levelLink->text();
}

void EraseSafeConfirm::LoadLevelSetting()
{
    // Clears any typed word and creates the level file holding "1" if it does not exist yet. The
    // link then shows the value in securityLevel; the file's content is not read here.
    m_lineEdit->clear();
    QFile file(securityLevelFilePath());
    // open is tried only for a missing file, so an existing file is never truncated. If the open
    // fails, nothing is written and the link is still set.
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
        file.write("1");
        file.close();
    }
    SetLevelLinkText(securityLevel);
}

void EraseSafeConfirm::SetLevelLinkText(int level)
{
    // m_level keeps the raw value even outside 0 to 2. For example, a level of 5 shows Medium, and
    // OnClickedEraseNowBtn then leaves both fill-pass counts as they were.
    m_level = level;
    QString text;
    // Level 2 shows Low, 0 shows High, and every other value shows Medium. OnLinkLevel ignores the
    // href.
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
    // repaint draws the label at once instead of scheduling an update for the event loop.
    m_levelLink->repaint();
}

void EraseSafeConfirm::OnLinkLevel()
{
    // The dialog lives on the stack only for the length of exec, so its connection ends with it;
    // each click builds a new dialog.
    SafeLevelSettingDialog dialog(this);
    connect(&dialog, &SafeLevelSettingDialog::onSettingLevel, this, &EraseSafeConfirm::onConfirmSettingLevel);
    dialog.exec();
}

void EraseSafeConfirm::OnClickedCancelBtn()
{
    // The page only asks for a page; whoever listens to the signal does the switch.
    emit SignalSwitchPage(m_targets.cancel);
}

bool EraseSafeConfirm::CheckFindMyIPhoneBeforeErase()
{
    // Erasing may go on only when the controller reports the feature off; otherwise the tip dialog
    // is shown modally and the erase is refused.
    if (!CController::GetInstance()->IsFindMyIPhoneOn())
        return true;
    EraseTipDialog tip(1, this);
    tip.exec();
    return false;
}

bool EraseSafeConfirm::isConfirmWord(const QString &typed)
{
    // simplified trims both ends and collapses inner runs of blanks, so "  DeLeTe " passes but "de
    // lete" fails. The word compared is the translation of "delete", so a translated interface
    // expects the translated word.
    return typed.simplified().compare(tr("delete"), Qt::CaseInsensitive) == 0;
}

int EraseSafeConfirm::estimateMinutes(qint64 totalBytes, qint64 freeBytes, int passes)
{
    // Worked example: 64 GiB total, 20 GiB free and 2 passes give used = 44 GiB, u = 46 and f =
    // 22, so 46 + 22 × 2 = 90 minutes. With 0 passes only u counts. The + 2 keeps each part at 2
    // minutes or more, even on an empty or full device.
    const qint64 used = totalBytes - freeBytes;
    const qint64 u = gib(used) + 2;
    const qint64 f = gib(freeBytes) + 2;
    return int(u + f * passes);
}

void EraseSafeConfirm::resetLineEdit()
{
    // Restores the plain grey border; the typed text is left as it is.
    m_lineEdit->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid rgb(232, 232, 232);border-radius:2px}"));
}

void EraseSafeConfirm::OnClickedEraseNowBtn()
{
    // Each gate that fails returns before the level is applied, so m_fillPassTotal, the remaining
    // passes and the estimate keep their earlier values.
    if (!CheckFindMyIPhoneBeforeErase())
        return;
    if (!isConfirmWord(m_lineEdit->text())) {
        ZuMessageBox box(tr("Sorry, the input is not correct. Please type \"delete\" again."), tr("Attention"),
                         ZuMessageBox::Ok, this);
        box.setIconImage(QStringLiteral("/tip_warning.png"));
        box.exec();
        return;
    }
    // Only a level from 0 to 2 resets both counts; otherwise the earlier values stay, which start
    // at 1 and 1.
    if (m_level >= 0 && m_level <= 2) {
        m_fillPassTotal = fillPassesForLevel(m_level);
        nRemainingFillPasses = m_fillPassTotal;
    }
    const DeviceInfoRecord info = deviceInfoSnapshot();
    // The estimate uses the remaining passes. The model can change these through
    // setFillPassesLeft, but here they equal the total whenever the level was in range.
    m_estimatedMinutes = estimateMinutes(info.m_totalSpace, info.m_freeSpace, nRemainingFillPasses);
    ZuMessageBox consent(tr("It will need about %1 minutes to erase data. If you stop when erasing, it may damage "
                            "your device.  Are you sure to continue?")
                             .arg(m_estimatedMinutes),
                         QString(), ZuMessageBox::Yes | ZuMessageBox::No, this);
    // This box shows only Yes and No, so the first two texts, Continue and Cancel, are the ones
    // that appear.
    consent.setButtonTexts(tr("Continue"), tr("Cancel"), tr("OK"), tr("Cancel"));
    consent.exec();
    // Any result other than Yes counts as a refusal, including closing the box.
    if (consent.getResult() != ZuMessageBox::Yes)
        return;
    resetLineEdit();
    // The box ran its own event loop: a device that left meanwhile took the feature
    // off the screen, and nothing is started.
    if (!m_flow.tabShown())
        return;
    // The page starts nothing itself; the model listening to this signal starts the run.
    emit signalEraseConsented();
}

void EraseSafeConfirm::showEvent(QShowEvent *event)
{
    // Each show reloads the link from securityLevel, so a level changed elsewhere is picked up. It
    // neither clears the typed word nor touches the fill passes.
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
