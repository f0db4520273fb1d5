/*
 * Builds the table of record kinds and its lookup by id. Each row ties a DataKind id to its name,
 * the controller's load poster, the load signal of the task callback, and a counter over the store
 * list the kind fills. It also holds the kind's erase posters, its erase signal and the failure
 * kinds for the load and the erase. listSize is instantiated once per store list member, which
 * gives each row a plain function pointer. The table is a function-local static built on first
 * call and never changed afterwards, so the references and row pointers handed out stay valid to
 * the end of the program.
 */
#include "EngineTypes.h"

#include "Controller.h"
#include "GlobalData.h"
#include "TaskCallback.h"

namespace {
// The size of one list of the store, for any of its list members.
template<auto List> int listSize(const CGlobalData &store)
{
    // The pointer to member reaches the list in the given store; any member with size() fits.
    return (store.*List).size();
}

using C = CController;
using H = CTaskCallback;
using S = CGlobalData;
} // namespace

const QVector<DataKindInfo> &dataKinds()
{
    // Rows are in rising id order, and ids without a row (such as 6 or 9) have no kind. Paired
    // kinds share one load poster and load signal and differ in the list they count: messages with
    // message attachments, notes with note attachments, and likewise the two pairs at 7/8 and
    // 24/30. Calendar, contacts, bookmarks and voice memos have eraseWhole set instead of
    // eraseRecords. Ids 19 and 20 have neither, and both count the same accounts list.
    static const QVector<DataKindInfo> kinds = {
        {KindMessages, "messages", &C::PostLoadSMSDataTask, &H::signalLoadSMSData, listSize<&S::m_smsConversations>,
         &C::PostEraseSMSDataTask, nullptr, &H::signalEraseSMSData, H::LoadSMS, H::EraseSMS},
        {KindMessageAttachments, "messageattachments", &C::PostLoadSMSDataTask, &H::signalLoadSMSData,
         listSize<&S::m_smsAttachments>, &C::PostEraseSMSAttachmentTask, nullptr, &H::signalEraseSMSAttachmentData,
         H::LoadSMS, H::EraseSMSAttachment},
        {KindPhotosAndVideos, "photos", &C::PostLoadPhotoAndVideoDataTask, &H::signalLoadPhotoAndVideoData,
         listSize<&S::m_photos>, &C::PostErasePhotoAndVideoDataTask, nullptr, &H::signalErasePhotoAndVideoData,
         H::LoadPhotoAndVideo, H::ErasePhotoAndVideo},
        {KindCallHistory, "calls", &C::PostLoadCallLogDataTask, &H::signalLoadCallLogData,
         listSize<&S::m_obLCallLogSession>, &C::PostEraseCallLogDataTask, nullptr, &H::signalEraseCallLogData,
         H::LoadCallLog, H::EraseCallLog},
        {KindCalendar, "calendar", &C::PostLoadCallendarDataTask, &H::signalLoadCallendarData, listSize<&S::m_calendar>,
         nullptr, &C::PostEraseCalendarDataTask, &H::signalEraseCalendarData, H::LoadCallendar, H::EraseCalendar},
        {KindContacts, "contacts", &C::PostLoadAddressBookDataTask, nullptr, listSize<&S::m_contacts>, nullptr,
         &C::PostEraseContactDataTask, &H::signalEraseContactData, H::LoadAddressBook, H::EraseContact},
        {KindWhatsApp, "whatsapp", &C::PostLoadWhatsAppDataTask, &H::signalLoadWhatsAppData,
         listSize<&S::m_whatsAppSessions>, &C::PostEraseWhatsAppDataTask, nullptr, &H::signalEraseWhatsAppData,
         H::LoadWhatsApp, H::EraseWhatsApp},
        {KindWhatsAppAttachments, "whatsappattachments", &C::PostLoadWhatsAppDataTask, &H::signalLoadWhatsAppData,
         listSize<&S::m_whatsAppAttachments>, &C::PostEraseWhatsAppAttachmentDataTask, nullptr,
         &H::signalEraseWhatsAppAttachmentData, H::LoadWhatsApp, H::EraseWhatsAppAttachment},
        {KindNotes, "notes", &C::PostLoadNoteDataTask, &H::signalLoadNoteData, listSize<&S::m_notes>,
         &C::PostEraseNoteDataTask, nullptr, &H::signalEraseNoteData, H::LoadNote, H::EraseNote},
        {KindBookmarks, "bookmarks", &C::PostLoadBookMarkDataTask, &H::signalLoadBookMarkData,
         listSize<&S::m_bookmarks>, nullptr, &C::PostEraseBookMarkDataTask, &H::signalEraseBookMarkData,
         H::LoadBookMark, H::EraseBookMark},
        {KindSafariHistory, "history", &C::PostLoadSafariHistoryDataTask, &H::signalLoadSafariHistoryData,
         listSize<&S::m_safariHistory>, &C::PostEraseSafariHistoryDataTask, nullptr, &H::signalEraseSafariHistoryData,
         H::LoadSafariHistory, H::EraseSafariHistory},
        {KindVoiceMemos, "voicememos", &C::PostLoadVoiceMemosDataTask, &H::signalLoadVoiceMemosData,
         listSize<&S::m_voiceMemos>, nullptr, &C::PostEraseVoiceMemoDataTask, &H::signalEraseVoiceMemoData,
         H::LoadVoiceMemos, H::EraseVoiceMemo},
        {KindWeChat, "wechat", &C::PostLoadWeChatDataTask, &H::signalLoadWeChatData, listSize<&S::m_weChatAccounts>,
         nullptr, nullptr, &H::signalEraseWeChatData, H::LoadWeChat, H::EraseWeChat},
        {KindWeChatAccount, "wechataccount", &C::PostLoadWeChatDataTask, &H::signalLoadWeChatData,
         listSize<&S::m_weChatAccounts>, nullptr, nullptr, &H::signalEraseWeChatData, H::LoadWeChat, H::EraseWeChat},
        {KindKik, "kik", &C::PostLoadKikDataTask, &H::signalLoadKikData, listSize<&S::m_kikSessions>,
         &C::PostEraseKikDataTask, nullptr, &H::signalEraseKikData, H::LoadKik, H::EraseKik},
        {KindSafariCache, "cache", &C::PostLoadSafariCacheDataTask, &H::signalLoadSafariCacheData,
         listSize<&S::m_safariCache>, &C::PostEraseSafariCacheDataTask, nullptr, &H::signalEraseSafariCacheData,
         H::LoadSafariCache, H::EraseSafariCache},
        {KindSafariCookies, "cookies", &C::PostLoadSafariCookieDataTask, &H::signalLoadSafariCookieData,
         listSize<&S::m_safariCookies>, &C::PostEraseSafariCookieDataTask, nullptr, &H::signalEraseSafariCookieData,
         H::LoadSafariCookie, H::EraseSafariCookie},
        {KindNoteAttachments, "noteattachments", &C::PostLoadNoteDataTask, &H::signalLoadNoteData,
         listSize<&S::m_noteAttachments>, &C::PostEraseNoteAttachmentTask, nullptr, &H::signalEraseNoteAttachmentData,
         H::LoadNote, H::EraseNoteAttachment},
        {KindViber, "viber", &C::PostLoadViberDataTask, &H::signalLoadViberData, listSize<&S::m_viberSessions>,
         &C::PostEraseViberDataTask, nullptr, &H::signalEraseViberData, H::LoadViber, H::EraseViber},
        {KindKikAttachments, "kikattachments", &C::PostLoadKikDataTask, &H::signalLoadKikData,
         listSize<&S::m_kikAttachments>, &C::PostEraseKikAttachmentDataTask, nullptr, &H::signalEraseKikAttachmentData,
         H::LoadKik, H::EraseKikAttachment},
    };
    return kinds;
}

// This is a linear search over the table. It returns a pointer into the static table, or null for
// any id without a row, including negative ones.
const DataKindInfo *findDataKind(int id)
{
    for (const DataKindInfo &kind : dataKinds()) {
        if (kind.id == id)
            return &kind;
    }
    return nullptr;
}
