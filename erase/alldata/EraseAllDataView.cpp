/*
 * Builds and runs the erase-all level page: a picture, the title and three tips, a rich-text
 * security-level link, a "type delete" row with its line edit, and the Home and Erase Now buttons.
 * InitPage must run before use: it makes sure the level file exists, reads it, sets the images and
 * button looks, and applies the level. The level is applied through SetSecurityLevel from
 * InitPage, from the level dialog via slotSettingLevel, and on every show from the global
 * securityLevel. slotErase checks the typed word, asks for consent and emits onErase with the
 * progress page. slotBackHome emits onBackHome with the start page.
 */
#include "EraseAllDataView.h"

#include "AppStyle.h"
#include "EraseAllDataPages.h"
#include "EraseButtonLooks.h"
#include "SafeLevelSettingDialog.h"
#include "SecurityLevel.h"
#include "ShellServices.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Makes a label with the given object name, text, style sheet and AppStyle font style number. An
// empty style sheet leaves the label unstyled.
QLabel *styledLabel(QWidget *parent, const char *name, const QString &text, const QString &style, int font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(style);
    label->setFont(AppStyle::instance().fontForStyle(font));
    return label;
}
} // namespace

EraseAllDataView::EraseAllDataView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseAllDataView"));
    const QString grey = QStringLiteral("color: rgb(76, 76, 76);");
    // The picture stays empty until InitPage sets its pixmap.
    m_image = styledLabel(this, "label_image", QString(), QString(), 8);
    auto *title = styledLabel(this, "label_title", tr("Erase All Data"), QStringLiteral("color: #484848;"), 29);
    auto *text1 = styledLabel(this, "label_text1",
                              tr("1. Please close all background apps, such as Music, Navigation, etc."), grey, 8);
    auto *text2 =
        styledLabel(this, "label_text2",
                    tr("2. If there are any apps updating on the device, please wait for them to complete."), grey, 8);
    auto *text3 =
        styledLabel(this, "label_text3", tr("3. Please make sure you have backed up any needed data."), grey, 8);
    // Longer translations wrap instead of running past the page's right edge.
    for (QLabel *note : {text1, text2, text3})
        note->setWordWrap(true);
    auto *levelLabel = styledLabel(this, "label_level", tr("Security Level:"), grey, 13);
    m_levelLink = styledLabel(this, "label_level_link", tr("Medium"), QString(), 11);
    // Rich text makes the anchor render as a link, and mouse link access lets its click emit
    // linkActivated.
    m_levelLink->setTextFormat(Qt::RichText);
    m_levelLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    auto *typeLabel = styledLabel(this, "label", tr("Please type"), grey, 10);
    auto *word = styledLabel(this, "label_delete", tr("'delete'"), QStringLiteral("color: #2990ff;"), 10);
    auto *toConfirm = styledLabel(this, "label_3", tr("to confirm."), grey, 10);
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setFont(AppStyle::instance().fontForStyle(10));
    m_lineEdit->setFixedSize(150, 28);
    auto *separator =
        styledLabel(this, "label_spe", QString(), QStringLiteral("background-color: rgb(232, 232, 232);"), 8);
    separator->setFixedHeight(1);
    m_home = new ZuCustomNOButton(this);
    m_home->setObjectName(QStringLiteral("pushButton_home"));
    m_home->setText(tr("     Home"));
    m_home->setFixedSize(110, 30);
    m_erase = new ZuCustomNOButton(this);
    m_erase->setObjectName(QStringLiteral("pushButton_erase"));
    m_erase->setText(tr("Erase Now"));
    m_erase->setFixedSize(110, 30);

    // Any activated link opens the level dialog; the href itself is not read.
    connect(m_levelLink, &QLabel::linkActivated, this, &EraseAllDataView::slotSettingEraseLevel);
    connect(m_home, &QPushButton::clicked, this, &EraseAllDataView::slotBackHome);
    connect(m_erase, &QPushButton::clicked, this, &EraseAllDataView::slotErase);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(12);
    texts->addWidget(title);
    texts->addSpacing(8);
    texts->addWidget(text1);
    texts->addWidget(text2);
    texts->addWidget(text3);
    auto *levelRow = new QHBoxLayout;
    levelRow->addWidget(levelLabel);
    levelRow->addWidget(m_levelLink);
    levelRow->addStretch();
    texts->addSpacing(10);
    texts->addLayout(levelRow);
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(word);
    typeRow->addWidget(toConfirm);
    typeRow->addWidget(m_lineEdit);
    typeRow->addStretch();
    texts->addLayout(typeRow);
    auto *body = new QHBoxLayout;
    // The picture and the texts share one row, with the texts taking the spare width (stretch 1).
    body->setContentsMargins(60, 60, 40, 0);
    body->setSpacing(40);
    body->addWidget(m_image, 0, Qt::AlignTop);
    body->addLayout(texts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(60, 0, 60, 0);
    buttons->addWidget(m_home);
    buttons->addStretch();
    buttons->addWidget(m_erase);

    // The stretch pushes the rule and the buttons to the bottom, 26 px apart and 26 px above the
    // edge.
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 26);
    page->addLayout(body);
    page->addStretch();
    page->addWidget(separator);
    page->addSpacing(26);
    page->addLayout(buttons);
}

void EraseAllDataView::InitPage()
{
    // Stays "1" when the file cannot be opened for reading.
    QString levelText = QStringLiteral("1");
    QFile file(securityLevelFilePath());
    // The file is created with "1" only when it is missing; an existing file is left untouched. If
    // creation fails, the read below fails too and the default stays.
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
        file.write("1");
        file.close();
    }
    // The whole file is read as Latin-1 text.
    if (file.open(QIODevice::ReadOnly)) {
        levelText = QString::fromLatin1(file.readAll());
        file.close();
    }

    const AppStyle &style = AppStyle::instance();
    m_image->setPixmap(QPixmap(style.skinPath() + QStringLiteral("/erase_all_data_safe_confirm_icon.png")));
    // French gets font style 8 on both buttons instead of 10.
    const bool french = Shell::services()->currentLanguage() == QLatin1String("French");
    const QFont buttonFont = style.fontForStyle(french ? 8 : 10);
    styleEraseBackButton(m_home, buttonFont);
    styleEraseActionButton(m_erase, buttonFont, 110, "button110_2_normal.png", "button110_hover.png",
                           "button110_pressing.png");
    m_lineEdit->setStyleSheet(
        QStringLiteral("QLineEdit{border:1px solid #c6c6c6;border-radius:2px; selection-background-color: #cae2fc;}"));
    // Every init starts with an empty confirmation field.
    m_lineEdit->clear();
    SetSecurityLevel(levelText.toInt(nullptr, 10)); // not a number: 0
}

void EraseAllDataView::SetSecurityLevel(int level)
{
    m_level = level;
    // The pass count comes from fillPassesForLevel. Remaining is reset to the total, so a run
    // copied from here starts with every pass to do.
    nTotalFillPasses = fillPassesForLevel(level);
    nRemainingFillPasses = nTotalFillPasses;
    // The translated word is HTML-escaped before it goes into the link markup, so characters in a
    // translation cannot break it.
    const QString word = level == 0 ? tr("High") : level == 2 ? tr("Low") : tr("Medium");
    m_levelLink->setText(
        QStringLiteral("<a href=\"level\"><span style=\" text-decoration: underline; color:#2990ff;\">%1</span></a>")
            .arg(word.toHtmlEscaped()));
}

void EraseAllDataView::slotSettingLevel(int level)
{
    SetSecurityLevel(level);
    // repaint draws the link at once instead of waiting for a later paint event.
    m_levelLink->repaint();
}

void EraseAllDataView::showEvent(QShowEvent *event)
{
    // Every show applies the global securityLevel, replacing the level InitPage read from the
    // file.
    slotSettingLevel(securityLevel);
    QWidget::showEvent(event);
}

void EraseAllDataView::slotSettingEraseLevel()
{
    // The modal dialog lives on the stack. Its onSettingLevel reaches slotSettingLevel while it is
    // open, and the connection ends when the dialog is destroyed.
    SafeLevelSettingDialog dialog(this);
    connect(&dialog, &SafeLevelSettingDialog::onSettingLevel, this, &EraseAllDataView::slotSettingLevel);
    dialog.exec();
}

void EraseAllDataView::slotBackHome()
{
    m_lineEdit->clear();
    // The typed word is cleared, so coming back to this page starts empty.
    emit onBackHome(EraseAllDataPages::StartPage);
}

bool EraseAllDataView::isConfirmWord(const QString &typed)
{
    // Whitespace is collapsed and trimmed before a case-blind compare with the translated word.
    // For example, "  Delete " becomes "Delete" and matches "delete" in English.
    return typed.simplified().compare(tr("delete"), Qt::CaseInsensitive) == 0;
}

void EraseAllDataView::slotErase()
{
    // A wrong word shows a warning. The field is cleared only when the box returns Ok, and nothing
    // is emitted.
    if (!isConfirmWord(m_lineEdit->text())) {
        ZuMessageBox box(tr("Sorry, the input is not correct. Please type \"delete\" again."), tr("Attention"),
                         ZuMessageBox::Ok, this);
        box.setIconImage(QStringLiteral("/tip_warning.png"));
        box.exec();
        if (box.getResult() == ZuMessageBox::Ok)
            m_lineEdit->clear();
        return;
    }
    ZuMessageBox box(tr("This will completely erase all data of your device. Are you sure you want to continue?"),
                     QString(), ZuMessageBox::Yes | ZuMessageBox::No, this);
    // Yes and No are shown as Continue and Cancel.
    box.setButtonTexts(tr("Continue"), tr("Cancel"), tr("OK"), tr("Cancel"));
    box.exec();
    // Any answer but Yes, closing the box included, cancels and keeps the typed word.
    if (box.getResult() != ZuMessageBox::Yes)
        return;
    // The model starts the run (its backup, the tab lock) once it knows the device by its id.
    emit onErase(EraseAllDataPages::ProgressPage);
    // The word is cleared after the emit, so it is still in the field while the receivers run.
    m_lineEdit->clear();
}
