#include "WeChatSelection.h"

#include <ChatRecords.h>
#include <Controller.h>

void writeWeChatMessageChecked(WeChatSMSBase *message, bool checked)
{
    if (!message)
        return;
    // The library's selection mirrors the flag (the loader read the flag from it), so an
    // unchanged flag needs no call.
    if (message->m_checked == checked)
        return;
    message->m_checked = checked;
    if (message->m_id != 0)
        CController::GetInstance()->setWeChatMessageChecked(message->m_id, checked);
}

void writeWeChatSessionChecked(WeChatSessionRecord *session, bool checked)
{
    if (!session)
        return;
    session->m_checked = checked;
    for (const QSharedPointer<WeChatSMSBase> &message : qAsConst(session->m_messages))
        writeWeChatMessageChecked(message.data(), checked);
}
