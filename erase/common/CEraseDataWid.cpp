#include "CEraseDataWid.h"

#include "AppStyle.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QLayoutItem>
#include <QVBoxLayout>

CEraseDataWid::CEraseDataWid(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CEraseDataWid"));
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("label_icon"));
    icon->setMaximumSize(30, 25);
    icon->setFixedHeight(25);
    icon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    icon->setPixmap(QPixmap(AppStyle::instance().skinPath() + QStringLiteral("tip_erase.png")));
    auto *warning = new QLabel(
        tr("Warning:To avoid damage to thie device,please don't disconnect the device while erasing. "), this);
    warning->setObjectName(QStringLiteral("label"));
    warning->setFixedHeight(25);
    warning->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    warning->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title = new QLabel(tr("The erase deleted data:"), this);
    m_title->setObjectName(QStringLiteral("label_3"));
    m_title->setFixedHeight(25);
    m_title->setFont(QFont(QStringLiteral("Segoe UI"), 12));
    auto *gridHost = new QWidget(this);
    gridHost->setObjectName(QStringLiteral("widget"));
    m_grid = new QGridLayout(gridHost);
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setContentsMargins(11, 11, 11, 11);
    m_grid->setHorizontalSpacing(5);
    m_grid->setVerticalSpacing(5);

    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(icon);
    header->addWidget(warning, 1);
    auto *list = new QVBoxLayout;
    list->setSpacing(0);
    list->addWidget(m_title);
    list->addWidget(gridHost);
    list->addStretch();
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(60);
    outer->setContentsMargins(11, 11, 11, 11);
    outer->addLayout(header, 1);
    outer->addLayout(list, 7);

    m_icons = {
        {QStringLiteral("Message"), QStringLiteral("erase_scan_message.png")},
        {QStringLiteral("Call History"), QStringLiteral("erase_scan_call_history.png")},
        {QStringLiteral("SafariCookie"), QStringLiteral("erase_scan_safari.png")},
        {QStringLiteral("SafariCache"), QStringLiteral("erase_scan_safari.png")},
        {QStringLiteral("SafariHistory"), QStringLiteral("erase_scan_safari.png")},
        {QStringLiteral("Photo&Videos"), QStringLiteral("erase_scan_photo.png")},
        {QStringLiteral("Note"), QStringLiteral("erase_scan_note.png")},
        {QStringLiteral("MsgAttach"), QStringLiteral("erase_scan_message.png")},
        {QStringLiteral("NoteAttach"), QStringLiteral("erase_scan_note.png")},
        {QStringLiteral("WhatsAppAttach"), QStringLiteral("fragments_whatsapp_mini.png")},
        {QStringLiteral("KikAttachment"), QStringLiteral("fragments_kik_mini.png")},
        {QStringLiteral("Voice"), QStringLiteral("erase_scan_voice.png")},
        {QStringLiteral("Bookmark"), QStringLiteral("erase_scan_bookmark.png")},
        {QStringLiteral("Calendar&Reminder"), QStringLiteral("erase_scan_calendar_no_data.png")},
        {QStringLiteral("Contact"), QStringLiteral("erase_scan_contact.png")},
        {QStringLiteral("WhatsApp"), QStringLiteral("fragments_whatsapp_mini.png")},
        {QStringLiteral("WeChat"), QStringLiteral("fragments_wechat_mini.png")},
        {QStringLiteral("Snapchat"), QStringLiteral("fragments_snapchat_mini.png")},
        {QStringLiteral("Kik"), QStringLiteral("fragments_kik_mini.png")},
        {QStringLiteral("Spotify"), QStringLiteral("fragments_spotify_mini.png")},
        {QStringLiteral("Instagram"), QStringLiteral("fragments_instagram_mini.png")},
        {QStringLiteral("Facebook"), QStringLiteral("fragments_facebook_mini.png")},
        {QStringLiteral("Twitter"), QStringLiteral("fragments_twitter_mini.png")},
        {QStringLiteral("YouTube"), QStringLiteral("fragments_youtube_mini.png")},
        {QStringLiteral("Telegram"), QStringLiteral("fragments_telegram_mini.png")},
        {QStringLiteral("Viber"), QStringLiteral("fragments_viber_mini.png")},
        {QStringLiteral("Skype"), QStringLiteral("fragments_skype_mini.png")},
        {QStringLiteral("Chrome"), QStringLiteral("fragments_chrome_mini.png")},
        {QStringLiteral("LINE"), QStringLiteral("fragments_line_mini.png")},
        {QStringLiteral("Firefox"), QStringLiteral("fragments_firefox_mini.png")},
    };
}

QString CEraseDataWid::shownText(const QString &key)
{
    if (key == QLatin1String("Calendar&Reminder"))
        return tr("Calendar , Reminder");
    if (key == QLatin1String("Photo&Videos"))
        return tr("Photo & Videos");
    if (key == QLatin1String("SafariHistory"))
        return tr("Safari History");
    if (key == QLatin1String("Voice"))
        return tr("Voice Memo");
    if (key == QLatin1String("WeChat"))
        return tr("WeChat");
    return key;
}

QString CEraseDataWid::title() const
{
    return m_title->text();
}

void CEraseDataWid::SetEraseList(int mode, const QMap<QString, bool> &selection)
{
    clearList();
    m_title->setText(mode == 2   ? tr("The erase deleted data:")
                     : mode == 4 ? tr("The App fragment erased:")
                                 : tr("The erase private data:"));
    for (auto it = selection.constBegin(); it != selection.constEnd(); ++it)
        qDebug() << "name:" << it.key() << "state:" << it.value();
    const QString skin = AppStyle::instance().skinPath();
    const QFont font = AppStyle::instance().fontForStyle(8);
    int row = 0;
    int column = 0;
    for (auto it = m_icons.constBegin(); it != m_icons.constEnd(); ++it) {
        if (column == 3) {
            ++row;
            column = 0;
        }
        if (!selection.value(it.key(), false))
            continue;
        auto *text = new QLabel(shownText(it.key()), this);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setFont(font);
        auto *icon = new QLabel(this);
        icon->setPixmap(QPixmap(skin + it.value()));
        m_grid->addWidget(icon, row, 3 * column);
        m_grid->addWidget(text, row, 3 * column + 1);
        m_grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Expanding), row, 3 * column + 2);
        ++column;
        qDebug() << "*******display app. name:" << it.key() << "icon name:" << it.value();
    }
}

QStringList CEraseDataWid::shownItems() const
{
    QStringList items;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        for (int column = 1; column < m_grid->columnCount(); column += 3) {
            QLayoutItem *item = m_grid->itemAtPosition(row, column);
            if (auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr)
                items << label->text();
        }
    }
    return items;
}

void CEraseDataWid::clearList()
{
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void CEraseDataWid::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        clearList();
    QWidget::hideEvent(event);
}
