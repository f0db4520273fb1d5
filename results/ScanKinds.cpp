/*
 * Describes every kind of the scan results tree in one static table and answers lookups on it: by
 * untranslated key, by engine kind id, and by view mode in tree order. It also lists the loads a
 * scan mode waits for and names loads for trace lines. Through findDataKind, it maps loads and
 * load failures to the engine's kind rows, whose loaded member is the hub signal that ends a load.
 * Every pointer and reference handed out points into the one static table, so each stays valid for
 * the rest of the program.
 */
#include "ScanKinds.h"

#include <TaskCallback.h>

#include <QtGlobal>

#include <algorithm>

const QList<ScanKindInfo> &scanKinds()
{
    // Built once on the first call, as a function-local static, and never changed. Each row reads
    // kind, display, key, icon, noDataIcon, deletedPosition, privatePosition, tooltip, load. For
    // example, the SmsAttachment row is absent from the deleted tree (-1), sits at position 7 of
    // the private tree, repeats its text as tooltip, and becomes valid when the Message load ends.
    // QT_TRANSLATE_NOOP only marks the display text for extraction; callers translate it later in
    // the "ZuScanResultView" context.
    static const QList<ScanKindInfo> kinds = {
        {ScanKind::Message, QT_TRANSLATE_NOOP("ZuScanResultView", "Message"), "Message", "erase_scan_message.png",
         "erase_scan_message_no_data.png", 0, 0, false, ScanLoad::Message},
        {ScanKind::SmsAttachment, QT_TRANSLATE_NOOP("ZuScanResultView", "Message \nAttachment"), "SMS Attachment",
         "erase_scan_message.png", "erase_scan_message_no_data.png", -1, 7, true, ScanLoad::Message},
        {ScanKind::CallHistory, QT_TRANSLATE_NOOP("ZuScanResultView", "Call History"), "Call History",
         "erase_scan_call_history.png", "erase_scan_call_history_no_data.png", 3, 1, false, ScanLoad::CallLog},
        {ScanKind::Contact, QT_TRANSLATE_NOOP("ZuScanResultView", "Contact"), "Contact", "erase_scan_contact.png",
         "erase_scan_contact_no_data.png", 1, -1, false, ScanLoad::Message},
        {ScanKind::Photo, QT_TRANSLATE_NOOP("ZuScanResultView", "Photos &\nVideos"), "Photos & Videos",
         "erase_scan_photo.png", "erase_scan_photo_no_data.png", 7, 5, true, ScanLoad::Photo},
        {ScanKind::Note, QT_TRANSLATE_NOOP("ZuScanResultView", "Note"), "Note", "erase_scan_note.png",
         "erase_scan_note_no_data.png", 4, 6, false, ScanLoad::Note},
        {ScanKind::NoteAttachment, QT_TRANSLATE_NOOP("ZuScanResultView", "Note \nAttachment"), "Memo Attachment",
         "erase_scan_note.png", "erase_scan_note_no_data.png", -1, 8, true, ScanLoad::Note},
        {ScanKind::Bookmark, QT_TRANSLATE_NOOP("ZuScanResultView", "Bookmark"), "Bookmark", "erase_scan_bookmark.png",
         "erase_scan_bookmark_no_data.png", 6, -1, false, ScanLoad::Bookmark},
        {ScanKind::Calendar, QT_TRANSLATE_NOOP("ZuScanResultView", "Calendar,\nReminder"), "Calendar",
         "erase_scan_calendar.png", "erase_scan_calendar_no_data.png", 2, -1, false, ScanLoad::Calendar},
        {ScanKind::SafariHistory, QT_TRANSLATE_NOOP("ZuScanResultView", "Safari History"), "Safari History",
         "erase_scan_safari.png", "erase_scan_safari_no_data.png", 5, 4, false, ScanLoad::SafariHistory},
        {ScanKind::SafariCache, QT_TRANSLATE_NOOP("ZuScanResultView", "Safari Cache"), "Safari Cache",
         "erase_scan_safari.png", "erase_scan_safari_no_data.png", -1, 3, false, ScanLoad::SafariCache},
        {ScanKind::SafariCookie, QT_TRANSLATE_NOOP("ZuScanResultView", "Safari Cookie"), "Safari Cookie",
         "erase_scan_safari.png", "erase_scan_safari_no_data.png", -1, 2, false, ScanLoad::SafariCookie},
        {ScanKind::VoiceMemo, QT_TRANSLATE_NOOP("ZuScanResultView", "Voice Memo"), "Voice Memo", "erase_scan_voice.png",
         "erase_scan_voice_no_data.png", 8, -1, false, ScanLoad::VoiceMemo},
        {ScanKind::WhatsApp, QT_TRANSLATE_NOOP("ZuScanResultView", "WhatsApp"), "WhatsApp", "erase_scan_whatsapp.png",
         "erase_scan_whatsapp_no_data.png", -1, 9, false, ScanLoad::WhatsApp},
        {ScanKind::Viber, QT_TRANSLATE_NOOP("ZuScanResultView", "Viber"), "Viber", "erase_scan_viber.png",
         "erase_scan_viber_no_data.png", -1, 11, false, ScanLoad::Viber},
        {ScanKind::Kik, QT_TRANSLATE_NOOP("ZuScanResultView", "Kik"), "Kik", "erase_scan_kik.png",
         "erase_scan_kik_no_data.png", -1, 12, false, ScanLoad::Kik},
        {ScanKind::KikAttachment, QT_TRANSLATE_NOOP("ZuScanResultView", "Kik \nAttachment"), "MKik Attachment",
         "erase_scan_kik.png", "erase_scan_kik_no_data.png", -1, 13, true, ScanLoad::Kik},
        {ScanKind::WhatsAppAttachment, QT_TRANSLATE_NOOP("ZuScanResultView", "WhatsApp\nAttachments"),
         "WhatsApp Attachments", "erase_scan_whatsapp.png", "erase_scan_whatsapp_no_data.png", -1, 10, true,
         ScanLoad::WhatsApp},
        {ScanKind::WeChat, QT_TRANSLATE_NOOP("ZuScanResultView", "WeChat"), "WeChat", "erase_scan_wechat.png",
         "erase_scan_wechat_no_data.png", 9, 14, false, ScanLoad::WeChat},
    };
    return kinds;
}

// Compares against the untranslated key, so a translated item text never matches. Returns the
// first row in table order, or null when no key matches.
const ScanKindInfo *scanKindByKey(const QString &key)
{
    for (const ScanKindInfo &info : scanKinds()) {
        if (key == QLatin1String(info.key))
            return &info;
    }
    return nullptr;
}

// Linear search in table order. An id with no row, such as ScanKind::WeChatAccount, gives null.
const ScanKindInfo *scanKindById(int kind)
{
    for (const ScanKindInfo &info : scanKinds()) {
        if (info.kind == kind)
            return &info;
    }
    return nullptr;
}

// Keeps the rows whose position in the mode's column is not -1. Mode 0 reads deletedPosition and
// any other mode reads privatePosition. Mode 0 yields ten kinds (Message 0, Contact 1, Calendar 2
// … WeChat 9). Mode 1 yields fifteen, from Message 0 to WeChat 14.
QList<const ScanKindInfo *> scanKindsOfMode(int viewMode)
{
    QList<const ScanKindInfo *> kinds;
    for (const ScanKindInfo &info : scanKinds()) {
        if ((viewMode == 0 ? info.deletedPosition : info.privatePosition) >= 0)
            kinds << &info;
    }
    // std::sort is not stable, but within each column the positions in the table are distinct, so
    // the order is fully fixed.
    std::sort(kinds.begin(), kinds.end(), [viewMode](const ScanKindInfo *a, const ScanKindInfo *b) {
        return viewMode == 0 ? a->deletedPosition < b->deletedPosition : a->privatePosition < b->privatePosition;
    });
    return kinds;
}

// Load mode 2 gives nine loads and mode 3 gives eleven. Any other mode gives an empty list, for
// which ScanLoadTally::allDone never becomes true.
QList<ScanLoad> scanLoadsOfMode(int loadMode)
{
    if (loadMode == 2)
        return {ScanLoad::Message,  ScanLoad::Calendar, ScanLoad::CallLog,   ScanLoad::Note,  ScanLoad::SafariHistory,
                ScanLoad::Bookmark, ScanLoad::Photo,    ScanLoad::VoiceMemo, ScanLoad::WeChat};
    if (loadMode == 3)
        return {ScanLoad::Message,  ScanLoad::Photo,         ScanLoad::Note,         ScanLoad::CallLog,
                ScanLoad::WhatsApp, ScanLoad::SafariHistory, ScanLoad::SafariCookie, ScanLoad::SafariCache,
                ScanLoad::Viber,    ScanLoad::Kik,           ScanLoad::WeChat};
    return {};
}

// Walks the table in order and takes the first kind whose engine row has a loaded signal and the
// matching failure id. *load is written only when true is returned, and then load must not be
// null.
bool scanLoadOfFailure(int failedKind, ScanLoad *load)
{
    for (const ScanKindInfo &info : scanKinds()) {
        const DataKindInfo *engineKind = findDataKind(info.kind);
        // Contacts load as a side step of another load and report nothing of their own.
        if (engineKind && engineKind->loaded && engineKind->loadFailure == failedKind) {
            *load = info.load;
            return true;
        }
    }
    return false;
}

// Count and any value outside the enum fall through to the final return.
const char *scanLoadTag(ScanLoad load)
{
    switch (load) {
    case ScanLoad::Message: return "msg";
    case ScanLoad::Photo: return "photo";
    case ScanLoad::Note: return "note";
    case ScanLoad::CallLog: return "callhistory";
    case ScanLoad::WhatsApp: return "whatapps";
    case ScanLoad::SafariHistory: return "safarihistory";
    case ScanLoad::SafariCookie: return "cookie";
    case ScanLoad::SafariCache: return "cache";
    case ScanLoad::Viber: return "viber";
    case ScanLoad::Kik: return "kik";
    case ScanLoad::WeChat: return "wechat";
    case ScanLoad::Calendar: return "calendar";
    case ScanLoad::Bookmark: return "bookmark";
    case ScanLoad::VoiceMemo: return "voicememo";
    case ScanLoad::Count: break;
    }
    return "";
}

// Several kinds share a load: Message, SmsAttachment and Contact all load by ScanLoad::Message.
// Table order decides, so the Message row wins whenever its engine row carries a loaded signal.
// Rows without one are skipped.
const DataKindInfo *scanLoadKind(ScanLoad load)
{
    for (const ScanKindInfo &info : scanKinds()) {
        const DataKindInfo *engineKind = findDataKind(info.kind);
        if (info.load == load && engineKind && engineKind->loaded)
            return engineKind;
    }
    return nullptr;
}

// Null when scanLoadKind finds no row, so callers must check before connecting.
ScanLoadSignal scanLoadSignal(ScanLoad load)
{
    const DataKindInfo *engineKind = scanLoadKind(load);
    return engineKind ? engineKind->loaded : nullptr;
}
