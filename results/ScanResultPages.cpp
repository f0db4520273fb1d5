/*
 * Builds, hosts and shows the scan results window's pages. show hides everything, then looks the
 * kind up in m_pages, and on first use make tries the record-table kinds, then the conversation
 * kinds, then MediaKindPages. Each page gets a pointer into the window's ScanResultLists and is
 * wired both ways: its checkCheckSignal reaches the view's synchronize slots, and the view's kind
 * box reaches the page through followKindBox. setup must run before any page is made, since host
 * reads m_host and m_layout. deleteAll deletes every page and empties the containers, so the next
 * show builds fresh pages.
 */
#include "ScanResultPages.h"

#include "BookMarkView.h"
#include "CallLogView.h"
#include "CallendarView.h"
#include "ContactView.h"
#include "MediaKindPages.h"
#include "MessageView.h"
#include "Note.h"
#include "RecordTablePage.h"
#include "SafariCache.h"
#include "SafariCookie.h"
#include "SafariHistory.h"
#include "ScanningData.h"
#include "ZuScanResultView.h"
#include "ZuWechatView.h"
#include "ZuWhatsappView.h"

#include <Log.h>

#include <QHBoxLayout>

namespace {

// The trace line of a kind's page being shown; null for kinds without a page.
const char *showLogTag(int kind)
{
    // This switch also decides which kinds have a page: show returns before making anything when
    // it gives null, so a new kind needs a case here as well as in one of the makers.
    switch (kind) {
    case ScanKind::Message: return "SHOW_MSG";
    case ScanKind::SmsAttachment: return "SHOW_SMSATTACHMENTS";
    case ScanKind::Photo: return "SHOW_IMAGE";
    case ScanKind::CallHistory: return "SHOW_CALLRECORD";
    case ScanKind::Calendar: return "SHOW_CALENDAR";
    case ScanKind::Contact: return "SHOW_CONTACT";
    case ScanKind::WhatsApp: return "SHOW_WHATSAPP";
    case ScanKind::WhatsAppAttachment: return "SHOW_WHATSAPPATTACHMENTS";
    case ScanKind::Note: return "SHOW_MEMO";
    case ScanKind::Bookmark: return "SHOW_BOOKMARK";
    case ScanKind::SafariHistory: return "SHOW_SAFARIHISTORY";
    case ScanKind::VoiceMemo: return "SHOW_VOICEMEMO";
    case ScanKind::WeChat: return "SHOW_WECHAT";
    case ScanKind::Kik: return "SHOW_KIK";
    case ScanKind::SafariCache: return "SHOW_SAFARICACHE";
    case ScanKind::SafariCookie: return "SHOW_SAFARICOOKIE";
    case ScanKind::NoteAttachment: return "SHOW_MEMOATTACHMENT";
    case ScanKind::Viber: return "SHOW_VIBER";
    case ScanKind::KikAttachment: return "SHOW_KIKATTACHMENT";
    default: return nullptr;
    }
}

// Only the kinds shown as plain record tables get a page here. Every other kind gives null, so
// make falls through to the conversation and media makers.
RecordTablePage *makeRecordPage(int kind, int viewMode, ScanResultLists &l, QWidget *host)
{
    switch (kind) {
    case ScanKind::CallHistory: return new CallLogView(viewMode, &l.callLogs, host);
    case ScanKind::Contact: return new ContactView(viewMode, &l.contacts, host);
    case ScanKind::Calendar: return new CallendarView(viewMode, &l.calendar, host);
    case ScanKind::Bookmark: return new BookMarkView(viewMode, &l.bookmarks, host);
    case ScanKind::SafariHistory: return new SafariHistory(viewMode, &l.safariHistory, host);
    case ScanKind::SafariCookie: return new SafariCookie(viewMode, &l.safariCookies, host);
    case ScanKind::SafariCache: return new SafariCache(viewMode, &l.safariCache, host);
    // The window's own list: the flags ticked on the page are those the erase reads.
    case ScanKind::Note: return new Note(viewMode, &l.notes, host);
    default: return nullptr;
    }
}

// A click on the kind's box reaches the page.
template<typename Page> void followKindBox(ZuScanResultView *view, int kind, Page *page)
{
    // The page is the connection's context, so the connection goes when the page is deleted. Every
    // page hears every kind box change, and the kind test keeps other kinds' clicks out.
    QObject::connect(view, &ZuScanResultView::kindBoxChanged, page, [page, kind](int changed, bool checked) {
        if (changed == kind)
            page->receiveLeftCheckBoxState(checked);
    });
}

} // namespace

ScanResultPages::ScanResultPages(ZuScanResultView *view)
    : m_view(view)
{ }

void ScanResultPages::setup(QWidget *host, QHBoxLayout *layout, const QString &skinFolder)
{
    m_host = host;
    m_layout = layout;
    m_skin = skinFolder;
}

void ScanResultPages::host(QWidget *page)
{
    page->setGeometry(m_host->rect());
    m_layout->addWidget(page);
}

QWidget *ScanResultPages::makeConversationPage(int kind)
{
    ZuScanResultView *const view = m_view;
    ScanResultLists &lists = view->lists();
    // The Message, WhatsApp, Viber and Kik pages report their check state through this lambda,
    // which adds the kind whose box is to follow. WeChat uses its own two-argument slot instead.
    const auto toTree = [view, kind](int check) {
        view->synchronizeKindCheck(kind, check);
    };
    if (kind == ScanKind::Message) {
        auto *page = new MessageView(view->viewMode(), &lists.smsConversations, m_host);
        // The state pointer tells the page whether the scan's results are shown; until they are,
        // the page ignores check changes.
        page->setResultState(view->resultState());
        QObject::connect(page, &MessageView::checkCheckSignal, view, toTree);
        followKindBox(view, kind, page);
        page->ReloadData();
        return page;
    }
    if (kind == ScanKind::WhatsApp || kind == ScanKind::Viber || kind == ScanKind::Kik) {
        // Viber and Kik use the WhatsApp page with app index 1 and 2. Their lists already hold
        // WhatsAppSessionRecord copies made by fromViber and fromKik.
        const int app = kind == ScanKind::WhatsApp ? 0 : (kind == ScanKind::Viber ? 1 : 2);
        QList<WhatsAppSessionRecord> *sessions = kind == ScanKind::WhatsApp ? &lists.whatsAppSessions
                                                 : kind == ScanKind::Viber  ? &lists.viberSessions
                                                                            : &lists.kikSessions;
        auto *page = new ZuWhatsappView(app, view->viewMode(), sessions, m_host);
        page->setResultState(view->resultState());
        QObject::connect(page, &ZuWhatsappView::checkCheckSignal, view, toTree);
        followKindBox(view, kind, page);
        page->ReloadData();
        return page;
    }
    if (kind == ScanKind::WeChat) {
        auto *page = new ZuWechatView(view->viewMode(), &lists.weChatAccounts, m_host);
        page->setResultState(view->resultState());
        // QOverload selects the (int, int) form of the overloaded checkCheckSignal.
        QObject::connect(page, QOverload<int, int>::of(&ZuWechatView::checkCheckSignal), view,
                         &ZuScanResultView::synchronizeWechatCheckSlot);
        followKindBox(view, kind, page);
        page->InitData();
        return page;
    }
    return nullptr;
}

QWidget *ScanResultPages::make(int kind)
{
    ZuScanResultView *const view = m_view;
    // A kind handled by makeRecordPage never reaches the conversation or media makers, so the
    // order of these three tries decides which page a kind gets.
    if (RecordTablePage *table = makeRecordPage(kind, view->viewMode(), view->lists(), m_host)) {
        QObject::connect(table, &RecordTablePage::checkCheckSignal, view,
                         [view, kind](int check) { view->synchronizeKindCheck(kind, check); });
        followKindBox(view, kind, table);
        table->ReloadData();
        return table;
    }
    if (QWidget *page = makeConversationPage(kind))
        return page;
    return MediaKindPages::make(view, kind, m_host);
}

void ScanResultPages::show(int kind)
{
    // Hiding comes first, so even a kind without a page leaves the host blank. The scanning page
    // and the account pages are hidden along with the kind pages.
    hideAll();
    const char *tag = showLogTag(kind);
    if (!tag)
        return;
    // Entries are QPointers, so a page deleted elsewhere reads as null here. It is made again, and
    // insert replaces the stale entry.
    QWidget *page = m_pages.value(kind);
    if (!page) {
        page = make(kind);
        if (!page)
            return; // every kind with a log tag has a page; nothing to show otherwise
        host(page);
        m_pages.insert(kind, page);
    }
    page->show();
    // The trace line is written only after a page is shown, so a kind whose page could not be made
    // logs nothing.
    writeLog("%s", tag);
}

void ScanResultPages::showWeChatAccount(int index)
{
    hideAll();
    // index counts from 0 while account entries count from 1: index 0 shows entry 1, stored at
    // m_accountPages[0]. An out-of-range index gives null from value, leaving every page hidden.
    if (QWidget *page = m_accountPages.value(index))
        page->show();
}

void ScanResultPages::hideAll()
{
    for (QWidget *page : qAsConst(m_pages)) {
        if (page)
            page->hide();
    }
    if (m_scanningPage)
        m_scanningPage->hide();
    for (QWidget *page : qAsConst(m_accountPages)) {
        if (page)
            page->hide();
    }
}

void ScanResultPages::newScanningPage()
{
    m_scanningPage = new ScanningData(m_host);
    host(m_scanningPage);
    // Flag 1 hides the page's text box, so only the animation shows while the scan runs.
    m_scanningPage->SetMovie(m_skin + QStringLiteral("erase_scanning_data.gif"), 1);
    m_scanningPage->show();
}

void ScanResultPages::addWeChatAccount(int account)
{
    ZuScanResultView *const view = m_view;
    // This page is given the account entry number, so it shows that one account. It reports to the
    // list-check slot instead of synchronizeWechatCheckSlot.
    auto *page = new ZuWechatView(view->viewMode(), &view->lists().weChatAccounts, account, m_host);
    page->setResultState(view->resultState());
    QObject::connect(page, QOverload<int, int>::of(&ZuWechatView::checkCheckSignal), view,
                     &ZuScanResultView::synchronizeWechatListCheckSlot);
    QObject::connect(view, &ZuScanResultView::checkBoxChangeWechatListSignal, page,
                     QOverload<bool, int>::of(&ZuWechatView::receiveLeftCheckBoxState));
    host(page);
    page->InitData();
    // The page is made hidden, and showWeChatAccount reveals it. Appending puts entry n at index n
    // - 1 only if accounts are added in the order 1, 2, and so on.
    page->hide();
    m_accountPages << page;
}

void ScanResultPages::deleteAll()
{
    // qDeleteAll deletes the pages still alive; entries already null from deletion elsewhere do
    // nothing. Clearing the containers afterwards makes show build fresh pages.
    qDeleteAll(m_pages);
    m_pages.clear();
    delete m_scanningPage;
    m_scanningPage = nullptr;
    qDeleteAll(m_accountPages);
    m_accountPages.clear();
}
