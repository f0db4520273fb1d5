#pragma once

struct WeChatSMSBase;
struct WeChatSessionRecord;

// The selection of WeChat records, written in one place: a message's checked flag and,
// through the device library's selection call, the library's own selection of the
// message (the next load reads it back). The call takes the message's handle, which the
// library checks: an unknown handle (or 0) changes nothing there. GUI thread only.
void writeWeChatMessageChecked(WeChatSMSBase *message, bool checked);
// A contact's checked flag and that of every message it holds.
void writeWeChatSessionChecked(WeChatSessionRecord *session, bool checked);
