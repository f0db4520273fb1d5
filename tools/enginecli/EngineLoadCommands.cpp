#include "EngineConsole.h"

#include <Controller.h>
#include <GlobalData.h>

#include <mutex>

void EngineConsole::addLoadCommands(CController *controller)
{
    struct Load
    {
        const char *name;
        const char *help;
        void (CController::*post)();
    };
    static const Load loads[] = {
        {"loadcontacts", "post the contacts load (reports nothing; see records)",
         &CController::PostLoadAddressBookDataTask},
        {"loadsms", "post the message load", &CController::PostLoadSMSDataTask},
        {"loadcalls", "post the call-history load", &CController::PostLoadCallLogDataTask},
        {"loadnotes", "post the notes load", &CController::PostLoadNoteDataTask},
        {"loadhistory", "post the Safari history load", &CController::PostLoadSafariHistoryDataTask},
        {"loadcookies", "post the Safari cookie load", &CController::PostLoadSafariCookieDataTask},
        {"loadcache", "post the Safari cache load", &CController::PostLoadSafariCacheDataTask},
        {"loadphotos", "post the photo and video load", &CController::PostLoadPhotoAndVideoDataTask},
        {"loadwhatsapp", "post the WhatsApp load", &CController::PostLoadWhatsAppDataTask},
        {"loadwechat", "post the WeChat load", &CController::PostLoadWeChatDataTask},
        {"loadviber", "post the Viber load", &CController::PostLoadViberDataTask},
        {"loadkik", "post the Kik load", &CController::PostLoadKikDataTask},
        {"loadcalendar", "post the calendar load", &CController::PostLoadCallendarDataTask},
        {"loadbookmarks", "post the bookmark load", &CController::PostLoadBookMarkDataTask},
        {"loadvoicememos", "post the voice-memo load", &CController::PostLoadVoiceMemosDataTask},
    };
    for (const Load &load : loads) {
        const auto post = load.post;
        m_commands.insert(QString::fromLatin1(load.name),
                          [controller, post](const QStringList &) { (controller->*post)(); });
        m_help.insert(QString::fromLatin1(load.name), QString::fromLatin1(load.help));
    }
    m_commands.insert(QStringLiteral("records"), [this](const QStringList &) {
        CGlobalData *s = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(s->Mutex());
        int weChatConversations = 0;
        for (const WeChatAccountRecord &account : s->m_weChatAccounts)
            weChatConversations += account.m_conversations.size();
        m_out << "records contacts=" << s->m_contacts.size() << " sms=" << s->m_smsConversations.size()
              << " smsAttachments=" << s->m_smsAttachments.size() << " calls=" << s->m_obLCallLogSession.size()
              << " notes=" << s->m_notes.size() << " noteAttachments=" << s->m_noteAttachments.size()
              << " history=" << s->m_safariHistory.size() << " cookies=" << s->m_safariCookies.size()
              << " cache=" << s->m_safariCache.size() << " photos=" << s->m_photos.size()
              << " whatsapp=" << s->m_whatsAppSessions.size()
              << " whatsappAttachments=" << s->m_whatsAppAttachments.size()
              << " wechatAccounts=" << s->m_weChatAccounts.size() << " wechatConversations=" << weChatConversations
              << " viber=" << s->m_viberSessions.size() << " kik=" << s->m_kikSessions.size()
              << " kikAttachments=" << s->m_kikAttachments.size() << " calendar=" << s->m_calendar.size()
              << " bookmarks=" << s->m_bookmarks.size() << " voicememos=" << s->m_voiceMemos.size() << '\n';
    });
    m_help.insert(QStringLiteral("records"), QStringLiteral("print how many records of each kind the store holds"));
}
