/*
 * Holds the nineteen erase categories as one constant table in progress-page order and offers two
 * lookups. eraseCategory reads a row by its position, and findEraseCategory searches the rows for
 * an engine kind. Both hand out references or pointers into the static table, which stay valid for
 * the life of the program, so callers may keep them without copying.
 */
#include "EraseCategory.h"

#include <QtGlobal>

#include <iterator>

namespace {
// Each row lists, in order: key, kind, erase way, icon, shown name, selected log, posted log,
// debug line and the deleted-flow ids flag. QT_TRANSLATE_NOOP only marks a shown name for
// extraction under CEraseDataWid and yields the string unchanged. WholeKind rows have a posted log
// without %d, the WeChat row has neither a posted log nor a debug line, and only Photo&Videos sets
// the ids flag.
const EraseCategory kCategories[] = {
    {"Message", KindMessages, EraseWay::PickedRecords, "erase_scan_message.png", nullptr, "m_EraseMsgFinished = false",
     "PostEraseMsgTask - size = %d", "start erase msg", false},
    {"Call History", KindCallHistory, EraseWay::PickedRecords, "erase_scan_call_history.png", nullptr,
     "m_EraseCallhistoryFinished = false", "PostEraseCallHistoryTask - size = %d", "start erase call history", false},
    {"SafariCookie", KindSafariCookies, EraseWay::PickedRecords, "erase_scan_safari.png", nullptr,
     "m_EraseSafiriCookieFinished = false", "PostEraseSafariCookieTask - size = %d", "start erase SafariCookie", false},
    {"SafariCache", KindSafariCache, EraseWay::PickedRecords, "erase_scan_safari.png", nullptr,
     "m_EraseSafiriCacheFinished = false", "PostEraseSafariCacheTask - size = %d", "start erase SafariCache", false},
    {"SafariHistory", KindSafariHistory, EraseWay::PickedRecords, "erase_scan_safari.png",
     QT_TRANSLATE_NOOP("CEraseDataWid", "Safari History"), "m_EraseSafiriHistoryFinished = false",
     "PostEraseSafariHistoryTask - size = %d", "start erase SafariHistory", false},
    {"Photo&Videos", KindPhotosAndVideos, EraseWay::PickedRecords, "erase_scan_photo.png",
     QT_TRANSLATE_NOOP("CEraseDataWid", "Photo & Videos"), "m_ErasePhotosFinished = false ;",
     "PostErasePhotoVideosTask - size = %d", "start erase photo videos", true},
    {"Note", KindNotes, EraseWay::PickedRecords, "erase_scan_note.png", nullptr, "m_EraseNoteFinished = false ;;",
     "PostEraseNoteTask - size = %d", "start erase Note", false},
    {"MsgAttach", KindMessageAttachments, EraseWay::PickedRecords, "erase_scan_message.png", nullptr,
     "m_EraseMsgAttachFinished = false;", "PostEraseMsgAttachTask - size = %d", "start erase msg attachments", false},
    {"NoteAttach", KindNoteAttachments, EraseWay::PickedRecords, "erase_scan_note.png", nullptr,
     "m_EraseNoteAttachFinished = false;", "PostEraseNoteAttachTask - size = %d", "start erase note attachments",
     false},
    {"WhatsApp", KindWhatsApp, EraseWay::PickedRecords, "fragments_whatsapp_mini.png", nullptr,
     "m_EraseWhatappsFinished = false;", "PostEraseWhatsAppTask - size = %d", "start erase WhatsApp", false},
    {"WhatsAppAttach", KindWhatsAppAttachments, EraseWay::PickedRecords, "fragments_whatsapp_mini.png", nullptr,
     "m_EraseWhatappsAttachFinished = false ;", "PostEraseWhatsAppAttachTask - size = %d",
     "start erase WhatsAppAttachment", false},
    {"WeChat", KindWeChat, EraseWay::PerAccount, "fragments_wechat_mini.png",
     QT_TRANSLATE_NOOP("CEraseDataWid", "WeChat"), "m_EraseWechatFinished = false  ;", nullptr, nullptr, false},
    {"Viber", KindViber, EraseWay::PickedRecords, "fragments_viber_mini.png", nullptr,
     "m_EraseViberFinished = false  ;", "PostEraseViberTask - size = %d", "start erase viber", false},
    {"Kik", KindKik, EraseWay::PickedRecords, "fragments_kik_mini.png", nullptr, "m_EraseKikFinished = false ;",
     "PostEraseKikTask - size = %d", "start erase kik", false},
    {"KikAttachment", KindKikAttachments, EraseWay::PickedRecords, "fragments_kik_mini.png", nullptr,
     "m_EraseKikAttachFinished = false  ;", "PostEraseKikAttachmentTask - size = %d", "start erase KikAttachment",
     false},
    {"Contact", KindContacts, EraseWay::WholeKind, "erase_scan_contact.png", nullptr,
     "m_EraseContactFinished = false  ;", "PostEraseContactTask", "start erase Contact(DELETED)", false},
    {"Calendar&Reminder", KindCalendar, EraseWay::WholeKind, "erase_scan_calendar_no_data.png",
     QT_TRANSLATE_NOOP("CEraseDataWid", "Calendar , Reminder"), "m_EraseCalendarFinished = false ;",
     "PostEraseCalendarTask", nullptr, false},
    {"Bookmark", KindBookmarks, EraseWay::WholeKind, "erase_scan_bookmark.png", nullptr,
     "m_EraseBookmarkFinished = false ;", "PostEraseBookmarkTask", nullptr, false},
    {"Voice", KindVoiceMemos, EraseWay::WholeKind, "erase_scan_voice.png",
     QT_TRANSLATE_NOOP("CEraseDataWid", "Voice Memo"), "m_EraseVoiceFinished = false ;", "PostEraseVoiceTask", nullptr,
     false},
};
// Adding or removing a row without changing kEraseCategoryCount stops the build here.
static_assert(std::size(kCategories) == kEraseCategoryCount, "one row per erase category");
} // namespace

// Index 0 is Message and index 18 is Voice, the table's first and last rows.
const EraseCategory &eraseCategory(int index)
{
    // This check runs only where Q_ASSERT is active, so callers must keep 0 <= index < 19
    // themselves.
    Q_ASSERT(index >= 0 && index < kEraseCategoryCount);
    return kCategories[index];
}

const EraseCategory *findEraseCategory(int kind)
{
    // A linear scan of the nineteen rows: the first row with the kind wins, and a kind found in no
    // row gives null, which callers must test for.
    for (const EraseCategory &category : kCategories) {
        if (category.kind == kind)
            return &category;
    }
    return nullptr;
}
