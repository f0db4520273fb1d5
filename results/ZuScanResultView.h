#pragma once

#include "ScanKindTree.h"
#include "ScanKinds.h"
#include "ScanLoadTally.h"
#include "ScanResultForm.h"
#include "ScanResultLists.h"
#include "ScanResultPages.h"
#include "ScanResultState.h"

#include <PageTargets.h>
#include <RunGuard.h>

#include <QList>
#include <QWidget>

class CStrangeCheckbox;
class QTimer;
class QTreeWidgetItem;
class ScanningData;
class ZuStyleTreeWidget;

// The results window of the two scanning erase flows: view mode 0 shows the deleted
// records of a deleted-files scan (load mode 2), view mode 1 the present records of a
// private-data scan (load mode 3). One window serves every scan of its feature.
//
// Lifecycle: StartScan() (the analysis page, right before it posts the loads) opens a
// scan; each kind's loaded signal of CTaskCallback filters and counts the kind; when
// every kind of the mode has reported, or the user confirmed Stop, the scan ends and the
// first kind with records is shown. Hiding the window without Erase Now stops a running
// scan and empties the window and the store for the next one. The scan is a run of the
// window's guard: load signals count only while it runs and the window's tab is shown,
// and the Stop box's answer only while the scan it was opened in still runs.
//
// Selection lives in three places kept in step: the kind boxes of the tree, the kind
// pages' boxes and the records' checked flags (in the window's copies of the store's
// lists, ScanResultLists). eraseSelection() is what the erase confirmation reads.
//
// The form (ScanResultForm), the kind column (ScanKindTree) and the page host
// (ScanResultPages) are built apart, and the loads a scan heard are tallied apart
// (ScanLoadTally); the window keeps the scan's state and hands its pages the state they
// read (ScanResultState: whether the results are shown).
//
// Back asks its flow for the first page; Erase Now for the next target its flow set (the
// erase confirmation).
//
// GUI thread only. Owns its pages and boxes (Qt children) and its derived lists.
class ZuScanResultView : public QWidget
{
    Q_OBJECT

public:
    ZuScanResultView(int viewMode, int loadMode, QWidget *parent = nullptr);
    ~ZuScanResultView() override;

    int viewMode() const { return m_viewMode; }
    int loadMode() const { return m_loadMode; }
    // next: the page Erase Now hands over to.
    void setTargets(const PageTargets &targets) { m_targets = targets; }

    // Opens a scan: resets the window when it holds anything of an earlier one and
    // accepts the loaded signals from now on.
    void StartScan();
    // Empties the window (pages, counters, the store's scan lists, derived lists) and
    // shows the scanning page again. A running scan is stopped first.
    void ResetForScan();
    void ClearScanLists();

    // True between a show and the next hide event.
    bool IsShowing() const { return m_shown; }
    // True from StartScan until the scan ends or the window is reset.
    bool isScanRunning() const { return m_scan.isActive(); }
    bool isResultLoaded() const { return m_resultLoaded; }
    int totalRecords() const { return m_totalRecords; }
    int scanProgress() const { return m_tally.progress(); }
    bool isKindDone(ScanLoad load) const { return m_tally.isDone(load); }

    // The kind box of a tree kind (null for kinds the mode does not show), and of
    // WeChat account entry n (1 ..).
    CStrangeCheckbox *kindBox(int kind) const { return m_kinds.box(kind); }
    CStrangeCheckbox *weChatAccountBox(int account) const { return m_kinds.accountBox(account); }
    QTreeWidgetItem *kindItem(int kind) const { return m_kinds.item(kind); }
    QTreeWidgetItem *currentItem() const { return m_currentItem; }
    QWidget *kindPage(int kind) const { return m_pageSet.page(kind); }
    QWidget *weChatAccountPage(int account) const { return m_pageSet.weChatAccountPage(account); }
    ScanningData *scanningPage() const { return m_pageSet.scanningPage(); }
    ZuStyleTreeWidget *kindTree() const { return m_form.tree; }
    // What the window's pages read of its scan; lives as long as the window.
    const ScanResultState *resultState() const { return &m_state; }

    // The window's lists (derived attachment photos, converted Viber and Kik chats) and
    // the kind rules over the store.
    ScanResultLists &lists() { return m_lists; }
    const ScanResultLists &lists() const { return m_lists; }

    // What Erase Now hands on: every kind whose box is checked (state 1 or 2), with its
    // checked records; WeChat as one entry with the checked conversations of every
    // account whose box is checked.
    QList<ScanKindPick> eraseSelection() const;

    // The tree refresh of one item and of the whole tree (loaded false: every kind 0).
    void RefreshKindTree(QTreeWidgetItem *item, bool loaded);
    void RefreshKindItems(bool loaded);
    void UpdateEraseButton();
    void HideAllPages();
    void ShowKindPage(int kind);

signals:
    void SignalSwitchPage(int page);
    void SignalScanOver();
    void signalClickedStopBtn();
    // A kind box was set by the user: the kind's page applies it to its rows.
    void kindBoxChanged(int kind, bool checked);
    void checkBoxChangeWechatListSignal(bool checked, int accountIndex);

public slots:
    void slotAllTaskEnd();
    // A page reports its overall state (0, 1, 2) for its kind / for WeChat account n.
    void synchronizeKindCheck(int kind, int check);
    void synchronizeWechatCheckSlot(int check, int indexID);
    void synchronizeWechatListCheckSlot(int check, int indexID);

    // A load of the scan failed or was cut off (kind: CTaskCallback::FailedKind): the kind
    // reports with nothing found, so the scan can end.
    void slotScanLoadFailed(int kind, int error);

    // A click on a kind box (checked: the state the press left) / a WeChat account box.
    void onKindBoxClicked(int kind, bool checked);
    void SlotCheckBoxChangeWechatList(bool checked);

    void TreeItemClicked(QTreeWidgetItem *item, int column);
    void OnClickedStopBtn();
    void OnClickedBackBtn();
    void OnClickedEraseNowBtn();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void connectLoads();
    void ResetCounters();
    void DeletePages();
    void onLoadReported(ScanLoad load, bool failed);
    void showHeaderCount();
    void finishScanShown();
    void SelectFirstKind();
    void setBox(CStrangeCheckbox *box, int state);
    // The WeChat kind's box was set: its account rows and their conversations follow it.
    void setWeChatAccountsChecked(bool checked);

    const int m_viewMode;
    const int m_loadMode;
    PageTargets m_targets;
    QString m_skinFolder;
    ScanResultLists m_lists;

    ScanResultForm m_form;
    ScanKindTree m_kinds;
    ScanResultPages m_pageSet;
    ScanResultState m_state;
    RunGuard m_scan;       // the scan: from StartScan until it ends or the window is reset
    ScanLoadTally m_tally; // the loads the scan heard
    int m_wechatAccountIndex = 0;
    QTreeWidgetItem *m_currentItem = nullptr;

    int m_totalRecords = 0;
    bool m_eraseRequested = false;
    bool m_scanFinished = false;
    bool m_resultLoaded = false;
    bool m_shown = false;
    bool m_destroying = false;
    QTimer *m_endTimer; // the pause between the scan's end and its results
};
