/*
 * Builds the success page: a centred animation, the finished message, a Done button, a hidden
 * Share button and a row of three share icons. Each share icon opens an address that a static
 * builder makes by percent-encoding the product page and, for Twitter, also the share sentence
 * into the service's query string. Done emits SignalSwitchPage and leaves the page switch to
 * whoever is connected. SetFinishedText replaces the message at any time after construction.
 */
#include "EraseAllDataFinishedView.h"

#include "AppStyle.h"
#include "EraseWebLinks.h"
#include "ZuModel.h"
#include "ZuMovieGate.h"
#include "ZuStyleButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {
// Creates a fixed-size ZuStyleButton child of parent. The share icons pass an empty text, so they
// show only their images.
ZuStyleButton *makeButton(QWidget *parent, const char *name, const QString &text, const QSize &size)
{
    auto *button = new ZuStyleButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setFixedSize(size);
    return button;
}

// The hover picture fills both the second and third image slots and the fourth is left empty, so a
// share icon looks the same on hover and on press.
void setSkinImages(ZuStyleButton *button, const char *normal, const char *hover)
{
    const QString skin = AppStyle::instance().skinPath();
    button->setImages(skin + QLatin1String(normal), skin + QLatin1String(hover), skin + QLatin1String(hover),
                      QString());
}

// QUrl::toPercentEncoding encodes the UTF-8 bytes and keeps only unreserved ASCII characters, so
// the result is pure ASCII and fromLatin1 loses nothing. For example, "a b&c" becomes "a%20b%26c",
// which cannot split the query it is placed in.
QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
} // namespace

EraseAllDataFinishedView::EraseAllDataFinishedView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseAllDataFinishedView"));
    auto *imageBox = new QWidget(this);
    imageBox->setObjectName(QStringLiteral("widget"));
    auto *image = new QLabel(imageBox);
    image->setObjectName(QStringLiteral("label_image"));
    m_message = new QLabel(tr("All the data has been erased."), this);
    m_message->setObjectName(QStringLiteral("label_row1"));
    m_message->setStyleSheet(QStringLiteral("color: #484848;"));
    // Plain text, so a message set through SetFinishedText is shown as typed, even if it contains
    // tags.
    m_message->setTextFormat(Qt::PlainText);
    auto *done = makeButton(this, "pushButton_done", tr("Done"), QSize(120, 31));
    done->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    auto *share = makeButton(this, "pushButton_facebookShare", tr("Share"), QSize(120, 31));
    share->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));
    auto *shareLabel = new QLabel(tr("Share it with your friends:"), this);
    shareLabel->setObjectName(QStringLiteral("label_2"));
    shareLabel->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    auto *facebook = makeButton(this, "m_facebookBtn", QString(), QSize(30, 30));
    auto *twitter = makeButton(this, "m_twitterBtn", QString(), QSize(30, 30));
    auto *google = makeButton(this, "m_googleBtn", QString(), QSize(30, 30));
    for (ZuStyleButton *button : {facebook, twitter, google})
        button->setCursor(Qt::PointingHandCursor);

    connect(done, &QPushButton::clicked, this, &EraseAllDataFinishedView::DoneButtonClicked);
    // Share and the Facebook icon run the same slot, so both open the Facebook address. Share is
    // hidden just below, which leaves the icon as the only way to that slot on screen.
    connect(share, &QPushButton::clicked, this, &EraseAllDataFinishedView::slotOpenLink);
    connect(facebook, &QPushButton::clicked, this, &EraseAllDataFinishedView::slotOpenLink);
    connect(twitter, &QPushButton::clicked, this, &EraseAllDataFinishedView::SLOT_twitterShare);
    connect(google, &QPushButton::clicked, this, &EraseAllDataFinishedView::SLOT_googleShare);
    share->hide();

    const QString skin = AppStyle::instance().skinPath();
    // Done and Share get the common normal, hover and pressing set; the icons get their own pairs
    // below.
    for (ZuStyleButton *button : {done, share})
        button->setImages(skin + QStringLiteral("common_button_normal.png"),
                          skin + QStringLiteral("common_button_hover.png"),
                          skin + QStringLiteral("common_button_pressing.png"), QString());
    setSkinImages(facebook, "share_facebook_normal.png", "share_facebook_hover.png");
    setSkinImages(twitter, "share_twitter_normal.png", "share_twitter_hover.png");
    setSkinImages(google, "share_google_normal.png", "share_google_hover.png");

    const AppStyle &style = AppStyle::instance();
    m_message->setFont(style.fontForStyle(26));
    shareLabel->setFont(style.fontForStyle(12));
    done->setFont(style.fontForStyle(10));
    share->setFont(style.fontForStyle(10));

    // The success animation plays on the centred image label, and its movie is kept in m_movie.
    m_movie = ZuMovieGate::playOnLabel(image, skin + QStringLiteral("succeed_icon.gif"));

    auto *imageRow = new QHBoxLayout(imageBox);
    imageRow->setContentsMargins(11, 11, 11, 11);
    imageRow->addStretch();
    imageRow->addWidget(image);
    imageRow->addStretch();
    auto *messageRow = new QHBoxLayout;
    messageRow->addStretch();
    messageRow->addWidget(m_message);
    messageRow->addStretch();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(40);
    buttonRow->addStretch();
    buttonRow->addWidget(done);
    buttonRow->addWidget(share);
    buttonRow->addStretch();
    auto *shareRow = new QHBoxLayout;
    shareRow->setSpacing(6);
    shareRow->addStretch();
    shareRow->addWidget(shareLabel);
    shareRow->addWidget(facebook);
    shareRow->addWidget(twitter);
    shareRow->addWidget(google);
    shareRow->addStretch();

    auto *page = new QVBoxLayout(this);
    // A 50-pixel top margin and 60 pixels between rows; the final stretch keeps all four rows at
    // the top when the page is taller.
    page->setContentsMargins(11, 50, 11, 11);
    page->setSpacing(60);
    page->addWidget(imageBox);
    page->addLayout(messageRow);
    page->addLayout(buttonRow);
    page->addLayout(shareRow);
    page->addStretch();
}

void EraseAllDataFinishedView::SetFinishedText(const QString &text)
{
    m_message->setText(text);
}

QString EraseAllDataFinishedView::facebookShareAddress()
{
    return QStringLiteral("https://www.facebook.com/sharer.php?u=") + encoded(EraseWebLinks::productPage());
}

QString EraseAllDataFinishedView::twitterShareAddress()
{
    // The multi-argument arg fills %1 and %2 in one pass, so percent signs from the encoded text
    // are never read as further markers. original_referer is left empty.
    return QStringLiteral("https://twitter.com/intent/tweet?url=%1&text=%2&original_referer=")
        .arg(encoded(EraseWebLinks::productPage()), encoded(EraseWebLinks::shareSentence()));
}

QString EraseAllDataFinishedView::googleShareAddress()
{
    return QStringLiteral("https://plus.google.com/share?url=") + encoded(EraseWebLinks::productPage());
}

void EraseAllDataFinishedView::DoneButtonClicked()
{
    // The page does not switch itself; the receiver of this signal moves to the first page.
    emit SignalSwitchPage(ZuModel::kFirstPage);
}

void EraseAllDataFinishedView::slotOpenLink()
{
    EraseWebLinks::open(facebookShareAddress());
}

void EraseAllDataFinishedView::SLOT_twitterShare()
{
    EraseWebLinks::open(twitterShareAddress());
}

void EraseAllDataFinishedView::SLOT_googleShare()
{
    EraseWebLinks::open(googleShareAddress());
}
