#include "ProcessLoadWeChatTask.h"

#include "BytesTable.h"
#include "GlobalData.h"

#include <zudriver.h>

#include <algorithm>
#include <vector>

namespace {
// Media messages that are worth nothing without their file.
bool isMediaType(int type)
{
    return type == 3 || type == 43 || type == 62;
}

QSharedPointer<WeChatSessionRecord> readConversation(qint64 account, IWeChatSession &session)
{
    auto record = QSharedPointer<WeChatSessionRecord>::create();
    record->m_accountId = account;
    record->m_id = static_cast<qint64>(session.GetHandle());
    if (const WeChatSessionInfo *info = session.GetInfo()) {
        record->m_firstText = QString::fromStdString(info->userName);
        record->m_number = info->chatType;
        record->m_text1 = QString::fromStdString(info->nickName);
        record->m_text2 = QString::fromStdString(info->remark);
        record->m_text3 = QString::fromStdString(info->avatarPath);
        record->m_text4 = QString::fromStdString(info->lastMessage);
        record->m_lastText = QString::fromStdString(info->lastTimeText);
    }
    record->m_checked = true;
    return record;
}
} // namespace

void CProcessLoadWeChatTask::clearLists()
{
    // The account entries own their conversations and messages; they go with the entry
    // (or with a page's copy that still holds them).
    takeList(CGlobalData::GetInstance()->m_weChatAccounts);
}

bool CProcessLoadWeChatTask::read(IPrivacyDataManager *manager)
{
    IWeChatDatabase *database = nullptr;
    if (manager->GetWeChatDatabase(&database) != 0 || !database || !runJob(database->Load(nullptr)))
        return false; // no job: the load ends without a report
    CGlobalData *store = CGlobalData::GetInstance();
    // Senders, media notes and short texts (the placeholders of media messages, short
    // replies) repeat: one text each, shared by their messages.
    SharedTexts texts;
    const int accounts = database->GetAccountCount();
    for (int a = 0; a < accounts; ++a) {
        IWeChatAccount *account = database->GetAccount(a);
        if (!account)
            continue;
        WeChatAccountRecord entry;
        entry.m_id = static_cast<qint64>(account->GetHandle());
        if (!runJob(account->Load(nullptr)))
            continue;
        // Conversations with messages, with the time of their first message; the others
        // come last, in the order met.
        std::vector<std::pair<quint64, QSharedPointer<WeChatSessionRecord>>> placed;
        QList<QSharedPointer<WeChatSessionRecord>> setAside;
        const int sessions = account->GetSessionCount();
        for (int s = 0; s < sessions; ++s) {
            if (isStopped())
                return false; // the entry being built is dropped
            IWeChatSession *session = account->GetSession(s);
            if (!session)
                continue;
            const int messages = session->GetMessageCount();
            if (messages <= 0)
                continue;
            QSharedPointer<WeChatSessionRecord> conversation = readConversation(entry.m_id, *session);
            conversation->m_messages.reserve(qMin(messages, 1 << 16)); // the library's word, not a promise
            for (int m = 0; m < messages; ++m) {
                const WeChatMessageItem *item = session->GetMessage(m);
                if (!item || (isMediaType(item->type) && item->mediaPath.empty()))
                    continue;
                auto message = QSharedPointer<WeChatSMSInfo>::create();
                message->m_id = static_cast<qint64>(item->handle);
                message->m_direction = item->direction;
                message->m_type = item->type;
                message->m_index = m;
                message->m_time = item->time; // the page writes the text
                message->m_deleted = item->deleted != 0;
                message->m_checked = item->checked != 0;
                message->m_libraryText = texts.Text(item->sender);
                message->m_text = texts.Text(item->text);
                message->m_mediaPath = Text(item->mediaPath);
                message->m_furtherText = texts.Text(item->mediaInfo);
                conversation->m_messages << message;
            }
            if (conversation->m_messages.isEmpty())
                setAside << conversation;
            else
                placed.emplace_back(conversation->m_messages.first()->m_time, conversation);
        }
        // Newest first by the first message; equal times keep the device's order. The
        // same order as inserting each before the first strictly older one.
        std::stable_sort(placed.begin(), placed.end(),
                         [](const auto &left, const auto &right) { return left.first > right.first; });
        for (const auto &conversation : placed)
            entry.m_conversations << conversation.second;
        entry.m_conversations << setAside;
        if (entry.m_conversations.isEmpty())
            continue;
        if (!publish([&] { store->m_weChatAccounts << entry; }))
            return false;
    }
    return true;
}
