/*
 * Creates a device's record with every app size and the used space set to "-1", the not-measured
 * marker, so that a group read from the file with a key missing keeps that marker.
 */
#include "AppSizeRecord.h"

#include <utility>

namespace {
// Built once and shared by every field the constructor fills.
const QString kNotMeasured = QStringLiteral("-1");
}

AppSizeRecord::AppSizeRecord(QString deviceId)
    : m_deviceId(std::move(deviceId))
    , m_whatsAppSize(kNotMeasured)
    , m_weChatSize(kNotMeasured)
    , m_snapchatSize(kNotMeasured)
    , m_spotifySize(kNotMeasured)
    , m_kikSize(kNotMeasured)
    , m_instagramSize(kNotMeasured)
    , m_facebookSize(kNotMeasured)
    , m_twitterSize(kNotMeasured)
    , m_youtubeSize(kNotMeasured)
    , m_telegramSize(kNotMeasured)
    , m_viberSize(kNotMeasured)
    , m_skypeSize(kNotMeasured)
    , m_chromeSize(kNotMeasured)
    , m_lineSize(kNotMeasured)
    , m_firefoxSize(kNotMeasured)
    , m_lastDevUsedSpaceSize(kNotMeasured)
{ }

AppSizeRecord::~AppSizeRecord() = default;

AppSizeRecord &AppSizeRecord::operator=(const AppSizeRecord &other) = default;
