#pragma once

#include <EngineTypes.h>

#include <QList>
#include <QString>

class CTaskCallback;

// The data kinds of the scan results window and the loads that fill them.
//
// A kind is the engine's data-kind id (EngineTypes.h), the one numbering the erase flows,
// the kind pages and the engine share; every tree item of the window carries the kind's
// key (never translated) in its column 3.
namespace ScanKind {
enum : int {
    Message = KindMessages,
    SmsAttachment = KindMessageAttachments,
    Photo = KindPhotosAndVideos,
    CallHistory = KindCallHistory,
    Calendar = KindCalendar,
    Contact = KindContacts,
    WhatsApp = KindWhatsApp,
    WhatsAppAttachment = KindWhatsAppAttachments,
    Note = KindNotes,
    Bookmark = KindBookmarks,
    SafariHistory = KindSafariHistory,
    VoiceMemo = KindVoiceMemos,
    WeChat = KindWeChat,
    WeChatAccount = KindWeChatAccount,
    Kik = KindKik,
    SafariCache = KindSafariCache,
    SafariCookie = KindSafariCookies,
    NoteAttachment = KindNoteAttachments,
    Viber = KindViber,
    KikAttachment = KindKikAttachments,
};
} // namespace ScanKind

// One record load of a scan, in the order of the window's done flags.
enum class ScanLoad : int {
    Message,
    Photo,
    Note,
    CallLog,
    WhatsApp,
    SafariHistory,
    SafariCookie,
    SafariCache,
    Viber,
    Kik,
    WeChat,
    Calendar,
    Bookmark,
    VoiceMemo,
    Count
};
constexpr int kScanLoadCount = static_cast<int>(ScanLoad::Count);

struct ScanKindInfo
{
    int kind;
    const char *display;    // shown name, translated in the context "ZuScanResultView"
    const char *key;        // column 3 of the tree item
    const char *icon;       // with records
    const char *noDataIcon; // greyed, without records
    int deletedPosition;    // top-level position in the deleted-data tree, -1 when absent
    int privatePosition;    // the same in the private-data tree
    bool tooltip;           // the item's text is repeated as its tooltip
    ScanLoad load;          // the load whose end makes the kind's records valid
};

// Every kind of the tree, in the order the tree refresh tests the keys.
const QList<ScanKindInfo> &scanKinds();
const ScanKindInfo *scanKindByKey(const QString &key);
const ScanKindInfo *scanKindById(int kind);
// The kinds of a view mode (0 deleted data, 1 private data) in tree order.
QList<const ScanKindInfo *> scanKindsOfMode(int viewMode);
// The loads a scan of the load mode waits for (2 deleted data: nine, 3 private data:
// eleven), in the order the analysis page posts them.
QList<ScanLoad> scanLoadsOfMode(int loadMode);
// The load of the scan that a signalLoadFailed kind (CTaskCallback::FailedKind) stands
// for, read from the engine's kind table; false for a failure no tree kind loads by.
bool scanLoadOfFailure(int failedKind, ScanLoad *load);
// The engine's kinds table row of a load: that of its first tree kind whose load reports
// itself (its poster and signal); null for Count.
const DataKindInfo *scanLoadKind(ScanLoad load);
// The hub's signal that reports the end of a load.
using ScanLoadSignal = void (CTaskCallback::*)();
ScanLoadSignal scanLoadSignal(ScanLoad load);

// The name of a load for trace lines ("msg", "photo", ...).
const char *scanLoadTag(ScanLoad load);
