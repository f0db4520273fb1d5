#pragma once

#include "ScanningData.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

class QHBoxLayout;
class QWidget;
class ZuScanResultView;

// The page host of the scan results window: the scanning page while a scan runs, then
// one page per kind, made on its first opening and wired to the window's check protocol
// (the page reports its state to the kind box; a click on the kind box reaches the
// page), and one page per extra WeChat account. One page is shown at a time.
//
// The pages are Qt children of the host, which owns them; this only watches them, so a
// page deleted elsewhere leaves no dangling entry. The pages read the window's lists:
// DeleteAll runs before the lists go. GUI thread only.
class ScanResultPages
{
public:
    explicit ScanResultPages(ZuScanResultView *view);

    // The host widget and its layout (the window's form), and the skin folder.
    void setup(QWidget *host, QHBoxLayout *layout, const QString &skinFolder);

    QWidget *page(int kind) const { return m_pages.value(kind); }
    // The page of WeChat account entry account (1 ..), or null.
    QWidget *weChatAccountPage(int account) const { return m_accountPages.value(account - 1); }
    ScanningData *scanningPage() const { return m_scanningPage; }

    // Shows the kind's page, made on first use; a kind without a page shows nothing.
    void show(int kind);
    // Shows the page of WeChat account entry index + 1.
    void showWeChatAccount(int index);
    void hideAll();
    // A new scanning page with its animation, shown.
    void newScanningPage();
    // Adds the hidden page of WeChat account entry account (1 ..).
    void addWeChatAccount(int account);
    // Deletes every page (a new scan, or the window going).
    void deleteAll();

private:
    QWidget *make(int kind);
    QWidget *makeConversationPage(int kind);
    void host(QWidget *page);

    ZuScanResultView *const m_view;
    QWidget *m_host = nullptr;
    QHBoxLayout *m_layout = nullptr;
    QString m_skin;
    QMap<int, QPointer<QWidget>> m_pages;    // tree kind -> its page
    QList<QPointer<QWidget>> m_accountPages; // account n at n - 1
    QPointer<ScanningData> m_scanningPage;
};
