/*
 * Keeps the fixed table of fragment apps, each with a name marked for translation, three image
 * file names and a pointer to its cached-size field in AppSizeRecord, and derives lookups and
 * per-app scan results from it. An app's position in the table is its id everywhere: in index
 * lookups, in the records' m_id and in the constants for Instagram and WeChat. buildFragmentApps
 * compares each app's cached size with the size just reported and turns a large enough change into
 * a figure in units of 10240 bytes.
 */
#include "FragmentAppTable.h"

#include <QCoreApplication>

#include <array>
#include <cstdlib>

namespace {

// Names are only marked for translation here, in the model's context; buildFragmentApps translates
// WeChat's alone.
const std::array<FragmentApp, kFragmentAppCount> kApps = {{
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "WhatsApp"), "fragments_whatsapp.png",
     "fragments_whatsapp_no_data.png", "fragments_whatsapp_mini.png", &AppSizeRecord::m_whatsAppSize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "WeChat"), "fragments_wechat.png", "fragments_wechat_no_data.png",
     "fragments_wechat_mini.png", &AppSizeRecord::m_weChatSize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "Snapchat"), "fragments_snapchat.png",
     "fragments_snapchat_no_data.png", "fragments_snapchat_mini.png", &AppSizeRecord::m_snapchatSize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "Kik"), "fragments_kik.png", "fragments_kik_no_data.png",
     "fragments_kik_mini.png", &AppSizeRecord::m_kikSize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "Spotify"), "fragments_spotify.png", "fragments_spotify_no_data.png",
     "fragments_spotify_mini.png", &AppSizeRecord::m_spotifySize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "Instagram"), "fragments_instagram.png",
     "fragments_instagram_no_data.png", "fragments_instagram_mini.png", &AppSizeRecord::m_instagramSize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "Facebook"), "fragments_facebook.png",
     "fragments_facebook_no_data.png", "fragments_facebook_mini.png", &AppSizeRecord::m_facebookSize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "Twitter"), "fragments_twitter.png", "fragments_twitter_no_data.png",
     "fragments_twitter_mini.png", &AppSizeRecord::m_twitterSize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "YouTube"), "fragments_youtube.png", "fragments_youtube_no_data.png",
     "fragments_youtube_mini.png", &AppSizeRecord::m_youtubeSize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "Telegram"), "fragments_telegram.png",
     "fragments_telegram_no_data.png", "fragments_telegram_mini.png", &AppSizeRecord::m_telegramSize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "Viber"), "fragments_viber.png", "fragments_viber_no_data.png",
     "fragments_viber_mini.png", &AppSizeRecord::m_viberSize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "Skype"), "fragments_skype.png", "fragments_skype_no_data.png",
     "fragments_skype_mini.png", &AppSizeRecord::m_skypeSize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "Chrome"), "fragments_chrome.png", "fragments_chrome_no_data.png",
     "fragments_chrome_mini.png", &AppSizeRecord::m_chromeSize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "LINE"), "fragments_line.png", "fragments_line_no_data.png",
     "fragments_line_mini.png", &AppSizeRecord::m_lineSize},
    {QT_TRANSLATE_NOOP("ZuEraseFragmentDataModel", "Firefox"), "fragments_firefox.png", "fragments_firefox_no_data.png",
     "fragments_firefox_mini.png", &AppSizeRecord::m_firefoxSize},
}};

// Must match the positions of Instagram and WeChat in kApps.
constexpr int kInstagram = 5;
constexpr int kWeChat = 1;

// "-1" marks a size never measured; a text that is no number counts as 0. Instagram's
// key has always been read unsigned, so its "-1" counts as 0 too.
qint64 cachedSizeOf(const AppSizeRecord *record, int index)
{
    // Without a record every app counts as never measured, except Instagram, which gets 0 just as
    // its key does for "-1".
    if (!record)
        return index == kInstagram ? 0 : -1;
    // The pointer to member selects this app's QString field in the record.
    const QString &text = record->*kApps[index].cachedSize;
    bool ok = false;
    if (index == kInstagram) {
        const quint64 value = text.toULongLong(&ok, 10);
        return ok ? static_cast<qint64>(value) : 0;
    }
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

} // namespace

const FragmentApp &fragmentApp(int index)
{
    // at() throws std::out_of_range for an index outside the table, including the -1 that
    // fragmentAppIndex returns.
    return kApps.at(static_cast<size_t>(index));
}

int fragmentAppIndex(const QString &name)
{
    // Exact, case-sensitive comparison with the untranslated name; -1 when nothing matches.
    for (int i = 0; i < kFragmentAppCount; ++i)
        if (name == QLatin1String(kApps[static_cast<size_t>(i)].name))
            return i;
    return -1;
}

QStringList fragmentAppNames()
{
    QStringList names;
    for (const FragmentApp &app : kApps)
        names << QString::fromLatin1(app.name);
    return names;
}

QMap<QString, QString> fragmentAppMiniImages()
{
    QMap<QString, QString> images;
    for (const FragmentApp &app : kApps)
        images.insert(QString::fromLatin1(app.name), QString::fromLatin1(app.miniImage));
    return images;
}

QList<PhotoRecord> buildFragmentApps(const FragmentScanInput &input)
{
    QList<PhotoRecord> items;
    for (int j = 0; j < kFragmentAppCount; ++j) {
        const FragmentApp &app = kApps[static_cast<size_t>(j)];
        const QString plain = QString::fromLatin1(app.name);
        qint64 current = 0;
        // Starts from the cached size; with no matching key below, current stays 0 and the app
        // gets figure 0.
        qint64 difference = cachedSizeOf(input.cached, j);
        for (auto it = input.sizes.cbegin(); it != input.sizes.cend(); ++it) {
            // Keys match case-insensitively, so "whatsapp" counts for WhatsApp; a second matching
            // key works on the difference that the first one left.
            if (it.key().compare(plain, Qt::CaseInsensitive) == 0) {
                difference = std::llabs(difference - it.value());
                current = it.value();
            }
        }
        PhotoRecord item;
        item.m_id = j;
        item.m_deviceName =
            (j == kWeChat && input.chinese) ? QCoreApplication::translate("ZuEraseFragmentDataModel", app.name) : plain;
        quint32 figure = 0;
        // Example: a cached -1 (never measured) and a reported 5000000 give a difference of
        // 5000001; if that exceeds kFragmentThreshold, the figure is 5000001 / 10 / 1024 = 488.
        if (current != 0 && difference > kFragmentThreshold)
            figure = static_cast<quint32>(static_cast<quint64>(difference) / 10 / 1024);
        item.m_size = figure;
        // A nonzero figure both ticks the app and chooses its full image over the no-data image.
        item.m_checked = figure != 0;
        item.m_thumbnail = input.skinPath + QLatin1String(figure != 0 ? app.image : app.noDataImage);
        items.append(item);
    }
    return items;
}
