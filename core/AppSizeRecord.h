#pragma once

#include <QString>

// One device's group of "clean.ini": the data size each app had when the fragment
// erase last measured it, and the device's used space then. Every value is a
// decimal byte count as text; "-1" means not measured. Held by value in a
// std::vector owned by the caller; GUI thread.
class AppSizeRecord
{
public:
    explicit AppSizeRecord(QString deviceId);
    ~AppSizeRecord();
    AppSizeRecord(const AppSizeRecord &other) = default;
    AppSizeRecord &operator=(const AppSizeRecord &other);

    QString m_deviceId; // the group name
    QString m_whatsAppSize;
    QString m_weChatSize;
    QString m_snapchatSize;
    QString m_spotifySize;
    QString m_kikSize;
    QString m_instagramSize;
    QString m_facebookSize;
    QString m_twitterSize;
    QString m_youtubeSize;
    QString m_telegramSize;
    QString m_viberSize;
    QString m_skypeSize;
    QString m_chromeSize;
    QString m_lineSize;
    QString m_firefoxSize;
    QString m_lastDevUsedSpaceSize;
};
