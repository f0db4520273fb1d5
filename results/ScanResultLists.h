#pragma once

#include "ScanKinds.h"

#include <ChatRecords.h>
#include <ScanRecords.h>

#include <QList>

class CGlobalData;

// What the erase confirmation takes of one picked kind: the ids of its checked
// records, or the whole kind (contacts, calendar, bookmarks, voice memos).
struct ScanKindPick
{
    int kind = -1;
    bool wholeKind = false;
    QList<qint64> ids;
};

// The per-kind rules of the scan results window, apart from its widgets: which records
// a view mode keeps (mode 0 the deleted ones, mode 1 the present ones), what a kind
// adds to the header count, the lists the window derives from the store (attachment
// photos, converted Viber and Kik conversations) and the checked flags of each kind.
//
// GUI thread only. The store's lists are changed with the store's mutex held, since a
// loader of another kind may be publishing at the same moment; a kind's own lists are
// read only after its loaded signal.
class ScanResultLists
{
public:
    explicit ScanResultLists(CGlobalData *store);

    // 1 (deleted records) for view mode 0, 0 for any other mode.
    static bool WantedDeleted(int viewMode);

    // A load of the kind has ended: filter the store's lists of the load, rebuild the
    // derived lists and return what the load adds to the header count.
    int ApplyLoad(ScanLoad load, int viewMode);
    // A load that did not end (stopped, cut off): its lists, the store's and the derived
    // ones, are emptied so that nothing unfiltered can be offered for erasing.
    void DropLoad(ScanLoad load);
    // Empties every list a scan fills, the derived ones included (a new scan).
    void ClearAll();

    // Records of a tree kind as the tree shows them (WeChat: the first account's
    // conversations).
    int Count(int kind) const;
    // Whether a click on the kind opens a page (the raw Viber and Kik lists count).
    bool HasRecords(int kind) const;
    // Writes the checked flag of every record of the kind, in the lists the erase reads.
    // Kinds erased as a whole and voice memos keep their records as they are.
    void SetChecked(int kind, bool checked);
    // Conversations of WeChat account entry `account` (0 is the "WeChat" kind).
    void SetWeChatAccountChecked(int account, bool checked);
    int WeChatAccountCount() const;
    int WeChatConversationCount(int account) const;

    // The checked records of a kind (ids in list order); wholeKind for the four kinds
    // erased as a whole.
    ScanKindPick Pick(int kind) const;
    // The checked conversations of every WeChat account.
    QList<qint64> PickedWeChatConversations() const;

    // The derived lists (the pages and the erase flows read them by address).
    QList<PhotoRecord> smsAttachments;
    QList<PhotoRecord> whatsAppAttachments;
    QList<PhotoRecord> noteAttachments;
    QList<WhatsAppSessionRecord> viberSessions;
    QList<WhatsAppSessionRecord> kikSessions;
    QList<PhotoRecord> kikAttachments;

    // Conversions, public for the table tests.
    static WhatsAppSessionRecord FromViber(const ViberSessionRecord &session);
    static WhatsAppSessionRecord FromKik(const KikSessionRecord &session);

private:
    CGlobalData *m_store;
};
