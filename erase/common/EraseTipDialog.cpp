/*
 * Builds the modal tip in one fixed layout, then lets applyKind() reshape it for its kind. Kind 1
 * shows the text, two help links and Try Again; kind 2 shows a heading, the text and Continue. The
 * constructor first creates every widget with placeholder texts, lays them out, connects the links
 * and buttons and sets the fonts. Only then does it call applyKind(), which replaces texts, hides
 * what the kind does not use and sets the picture. Both buttons just close the dialog. Each link
 * hands a site page to EraseWebLinks, choosing the French site from the shell's current language.
 */
#include "EraseTipDialog.h"

#include "AppStyle.h"
#include "EraseButtonLooks.h"
#include "EraseProgressBand.h"
#include "EraseWebLinks.h"
#include "ShellServices.h"
#include "ZuCustomNOButton.h"
#include "ZuStyleWidgetTitle.h"
#include "ZuWindowShadow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Word wrap lets long translated texts break onto more lines inside the text column.
QLabel *textLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

// The href "#" is never followed: each linkActivated slot ignores its argument and opens its own
// page. The text is HTML-escaped first, so a translation that contains "<" or "&" shows as written
// rather than as markup.
QString linkText(const QString &text)
{
    return QStringLiteral("<a href=\"#\"><span style=\" text-decoration: underline; color:#5695e8;\">%1</span></a>")
        .arg(text.toHtmlEscaped());
}

// True only when the shell's current language name is exactly "French"; any other name gets the
// main site.
bool french()
{
    return Shell::services()->currentLanguage() == QLatin1String("French");
}
} // namespace

EraseTipDialog::EraseTipDialog(int kind, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
{
    // The shared frame helper prepares the window and returns the title widget, which applyKind()
    // later titles and the outer layout puts on top.
    m_title = setUpEraseDialogFrame(this, "EraseTipDialog", QSize(540, 235), QSize(500, 210), QSize(700, 270));
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget_content"));
    content->setFixedHeight(185);
    content->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    // The placeholder texts stay visible only until applyKind() replaces them or hides their
    // widget. For a kind other than 1 or 2, applyKind() changes nothing, so they remain on screen.
    m_image = new QLabel(QStringLiteral("Image"), content);
    m_image->setObjectName(QStringLiteral("label_image"));
    m_image->setFixedSize(158, 159);
    m_heading = new QLabel(QStringLiteral("title"), content);
    m_heading->setObjectName(QStringLiteral("label"));
    m_heading->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
    m_text = textLabel(content, "label_text", QStringLiteral("text"));
    m_text->setMinimumWidth(200);
    m_linkFindMyIPhone = textLabel(content, "label_link_findmyiphone", QStringLiteral("link1"));
    m_linkEncrypt = textLabel(content, "label_link_encrypt", QStringLiteral("link2"));
    m_continue = new ZuCustomNOButton(content);
    m_continue->setObjectName(QStringLiteral("pushButton_continue"));
    m_continue->setText(tr("Continue"));
    m_continue->setFixedSize(90, 30);
    m_tryAgain = new ZuCustomNOButton(content);
    m_tryAgain->setObjectName(QStringLiteral("pushButton_tryAgain"));
    m_tryAgain->setText(tr("Try Again"));
    m_tryAgain->setFixedSize(90, 30);

    // Both buttons sit right-aligned after a stretch, and the one a kind hides takes no room, so
    // the remaining button ends at the right edge.
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setSpacing(6);
    m_buttonRow->addStretch();
    m_buttonRow->addWidget(m_continue);
    m_buttonRow->addWidget(m_tryAgain);
    m_textColumn = new QVBoxLayout;
    m_textColumn->setSpacing(10);
    m_textColumn->setContentsMargins(0, 5, 0, 0);
    m_textColumn->addWidget(m_heading);
    m_textColumn->addWidget(m_text);
    m_textColumn->addWidget(m_linkFindMyIPhone);
    m_textColumn->addWidget(m_linkEncrypt);
    m_textColumn->addLayout(m_buttonRow);
    m_contentRow = new QHBoxLayout(content);
    m_contentRow->setSpacing(10);
    m_contentRow->setContentsMargins(0, 5, 0, 0);
    m_contentRow->addSpacing(20);
    m_contentRow->addWidget(m_image);
    // Stretch factor 1 gives all extra width to the text column, while the picture keeps its fixed
    // 158 by 159.
    m_contentRow->addLayout(m_textColumn, 1);
    m_contentRow->addSpacing(20);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(5, 0, 5, 10);
    outer->addWidget(m_title);
    outer->addWidget(content);
    outer->addStretch();

    // The first link opens the turn-off guide. The second (m_linkEncrypt) goes to
    // slotPopupFindMyiPhone, which opens the technical FAQ page.
    connect(m_linkFindMyIPhone, &QLabel::linkActivated, this, &EraseTipDialog::slotTurnOffFindMyiPhone);
    connect(m_continue, &QPushButton::clicked, this, &EraseTipDialog::slotContinue);
    connect(m_linkEncrypt, &QLabel::linkActivated, this, &EraseTipDialog::slotPopupFindMyiPhone);
    connect(m_tryAgain, &QPushButton::clicked, this, &EraseTipDialog::slotTryAgain);

    const AppStyle &style = AppStyle::instance();
    for (ZuCustomNOButton *button : {m_continue, m_tryAgain}) {
        styleEraseActionButton(button, style.fontForStyle(6), 90);
        button->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));
    }
    // These fonts are set before applyKind(), so kind 1's later switch to style 4 for Portuguese
    // and French is the one that stays.
    m_heading->setFont(style.fontForStyle(16));
    for (QLabel *label : {m_text, m_linkFindMyIPhone, m_linkEncrypt})
        label->setFont(style.fontForStyle(6));
    // Must stay last: it hides widgets and changes spacing and margins that the lines above have
    // just set.
    applyKind();
}

void EraseTipDialog::applyKind()
{
    const AppStyle &style = AppStyle::instance();
    // Kind 1 hides Continue and keeps Try Again; kind 2 hides both links and Try Again. Any other
    // value falls through both branches.
    if (m_kind == 1) {
        m_title->setTitle(tr("Information"));
        m_heading->hide();
        m_text->setText(tr("Please disable \"Find My iPhone\" on your device before you continue."));
        m_linkFindMyIPhone->setText(linkText(tr("How do I turn off \"Find My iPhone\"?")));
        m_linkEncrypt->setText(
            linkText(tr("This popup still appears even when \"Find My iPhone\" has been disabled?")));
        m_image->setPixmap(QPixmap(style.skinPath() + QStringLiteral("all_find_iphone.png")));
        m_continue->hide();
        // The language is read directly rather than through french(), because Portuguese also
        // needs the style-4 font here.
        const QString language = Shell::services()->currentLanguage();
        if (language == QLatin1String("Portuguese") || language == QLatin1String("French")) {
            for (QLabel *label : {m_text, m_linkFindMyIPhone, m_linkEncrypt})
                label->setFont(style.fontForStyle(4));
        }
    } else if (m_kind == 2) {
        m_title->setTitle(tr("Information"));
        m_heading->setText(tr("Notice"));
        m_text->setText(
            tr("You must enter your password to unlock your device before continuing with Tekmaro Vesto Pro."));
        m_linkFindMyIPhone->hide();
        m_linkEncrypt->hide();
        m_image->setPixmap(QPixmap(style.skinPath() + QStringLiteral("all_screen_unlocked.png")));
        m_tryAgain->hide();
        // Kind 2 has one text and no links, so wider spacing and margins spread its content over
        // the fixed 185-pixel content area.
        m_contentRow->setSpacing(20);
        m_contentRow->setContentsMargins(20, 5, 10, 5);
        m_textColumn->setSpacing(20);
        m_textColumn->setContentsMargins(10, 10, 10, 5);
        m_buttonRow->setSpacing(20);
    }
}

// Neither button calls accept(), so closing leaves the result at 0 and the caller cannot tell
// which way out was taken.
void EraseTipDialog::slotTryAgain()
{
    close();
}

void EraseTipDialog::slotContinue()
{
    close();
}

// The link's own address is ignored; the path is fixed and french() picks the site.
void EraseTipDialog::slotTurnOffFindMyiPhone(const QString &)
{
    EraseWebLinks::open(
        EraseWebLinks::sitePage(QStringLiteral("/tech-news/how-do-i-turn-off-find-my-iphone/"), french()));
}

void EraseTipDialog::slotPopupFindMyiPhone(const QString &)
{
    EraseWebLinks::open(EraseWebLinks::sitePage(QStringLiteral("/support/technical-faq/"), french()));
}

// The shadow is painted first, so the dialog's own painting lands on top of it.
void EraseTipDialog::paintEvent(QPaintEvent *event)
{
    paintWindowShadow(this);
    QDialog::paintEvent(event);
}
