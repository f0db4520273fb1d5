#pragma once

#include "ScanKinds.h"
#include "ScanResultLists.h"
#include "ScanningData.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

class CStrangeCheckbox;
class QHBoxLayout;
class QLabel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class RecordTablePage;
class ZuCustomNOButton;
class ZuProgressBarGif;
class ZuStyleTreeWidget;

// Process-wide: set while a results window shows a finished scan, cleared by the reset
// before the next one. Kind boxes and record pages ignore check changes while it is
// clear. GUI thread only.
bool isScanDataLoaded();
// For page tests that run without a results window.
void setScanDataLoaded(bool loaded);

// The results window of the two scanning erase flows: view mode 0 shows the deleted
// records of a deleted-files scan (load mode 2), view mode 1 the present records of a
// private-data scan (load mode 3). One window serves every scan of its feature.
//
// Lifecycle: StartScan() (the analysis page, right before it posts the loads) opens a
// scan; each kind's loaded signal of CTaskCallback filters and counts the kind; when
// every kind of the mode has reported, or the user confirmed Stop, the scan ends and the
// first kind with records is shown. Hiding the window without Erase Now stops a running
// scan and empties the window and the store for the next one.
//
// Selection lives in three places kept in step: the kind boxes of the tree, the kind
// pages' boxes and the records' checked flags (in the store's own lists, or in the
// window's derived lists). EraseSelection() is what the erase confirmation reads.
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
    bool IsScanRunning() const { return m_scanRunning; }
    bool IsResultLoaded() const { return m_resultLoaded; }
    int TotalRecords() const { return m_totalRecords; }
    int ScanProgress() const { return m_scanProgress; }
    bool IsKindDone(ScanLoad load) const { return m_loadDone[static_cast<int>(load)]; }

    // The kind box of a tree kind (null for kinds the mode does not show), and of
    // WeChat account entry n (1 ..).
    CStrangeCheckbox *KindBox(int kind) const { return m_boxes.value(kind); }
    CStrangeCheckbox *WeChatAccountBox(int account) const;
    QTreeWidgetItem *KindItem(int kind) const;
    QTreeWidgetItem *CurrentItem() const { return m_currentItem; }
    QWidget *KindPage(int kind) const { return m_pages.value(kind); }
    QWidget *WeChatAccountPage(int account) const;
    ScanningData *scanningPage() const { return m_scanningPage; }
    ZuStyleTreeWidget *kindTree() const { return m_tree; }

    // The window's lists (derived attachment photos, converted Viber and Kik chats) and
    // the kind rules over the store.
    ScanResultLists &lists() { return m_lists; }
    const ScanResultLists &lists() const { return m_lists; }

    // What Erase Now hands on: every kind whose box is checked (state 1 or 2), with its
    // checked records; WeChat as one entry with the checked conversations of every
    // account whose box is checked.
    QList<ScanKindPick> EraseSelection() const;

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

    void SlotScanMsgFinished() { OnLoadFinished(ScanLoad::Message); }
    void SlotScanPhotoFinished() { OnLoadFinished(ScanLoad::Photo); }
    void SlotScanNoteFinished() { OnLoadFinished(ScanLoad::Note); }
    void SlotScanCallhistoryFinished() { OnLoadFinished(ScanLoad::CallLog); }
    void SlotScanWhatappsFinished() { OnLoadFinished(ScanLoad::WhatsApp); }
    void SlotScanSafariHistoryFinished() { OnLoadFinished(ScanLoad::SafariHistory); }
    void SlotScanSafariCookieFinished() { OnLoadFinished(ScanLoad::SafariCookie); }
    void SlotScanSafariCacheFinished() { OnLoadFinished(ScanLoad::SafariCache); }
    void SlotScanViberFinished() { OnLoadFinished(ScanLoad::Viber); }
    void SlotScanKikFinished() { OnLoadFinished(ScanLoad::Kik); }
    void SlotScanWeChatFinished() { OnLoadFinished(ScanLoad::WeChat); }
    void SlotScanCalendarFinished() { OnLoadFinished(ScanLoad::Calendar); }
    void SlotScanBookmarkFinished() { OnLoadFinished(ScanLoad::Bookmark); }
    void SlotScanVoiceFinished() { OnLoadFinished(ScanLoad::VoiceMemo); }
    // A load of the scan failed or was cut off (kind: CTaskCallback::FailedKind): the kind
    // reports with nothing found, so the scan can end.
    void SlotScanLoadFailed(int kind, int error);

    // A click on a kind box (checked: the state the press left) / a WeChat account box.
    void OnKindBoxClicked(int kind, bool checked);
    void SlotCheckBoxChangeWechatList(bool checked);

    void TreeItemClicked(QTreeWidgetItem *item, int column);
    void OnClickedStopBtn();
    void OnClickedBackBtn();
    void OnClickedEraseNowBtn();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void BuildForm();
    void BuildKindTree();
    void AddKindItem(const ScanKindInfo &info);
    void AddWeChatAccountItem(int account);
    void ConnectLoads();
    void ResetCounters();
    void DeletePages();
    void NewScanningPage();
    void OnLoadFinished(ScanLoad load);
    void OnLoadReported(ScanLoad load, bool failed);
    void ShowHeaderCount();
    void AdvanceScanProgress();
    void CheckScanOver();
    void FinishScanShown();
    void SelectOnlyItem(QTreeWidgetItem *clicked, bool selected);
    void SelectFirstKind();
    void SetBox(CStrangeCheckbox *box, int state);
    QWidget *MakeKindPage(int kind);
    QWidget *MakeConversationPage(int kind);
    RecordTablePage *MakeRecordPage(int kind);
    bool IsCurrentMode() const;
    QString DisplayName(const ScanKindInfo &info) const;

    const int m_viewMode;
    const int m_loadMode;
    QString m_skinFolder;
    ScanResultLists m_lists;

    // Form widgets (object names as the designers named them).
    QLabel *m_labelScanType = nullptr;
    ZuStyleTreeWidget *m_tree = nullptr;
    QWidget *m_pageHost = nullptr;
    QLabel *m_deviceImage = nullptr;
    QLabel *m_labelSizeCount = nullptr;
    QLabel *m_labelInfo = nullptr;
    ZuProgressBarGif *m_progress = nullptr;
    ZuCustomNOButton *m_btnStop = nullptr;
    ZuCustomNOButton *m_btnBack = nullptr;
    ZuCustomNOButton *m_btnEraseNow = nullptr;
    QHBoxLayout *m_pageLayout = nullptr;

    QMap<int, CStrangeCheckbox *> m_boxes;          // tree kind -> its box
    QMap<int, QTreeWidgetItem *> m_items;           // tree kind -> its item
    // Pages are Qt children of the page host; the window only watches them, so a page
    // deleted elsewhere leaves no dangling entry.
    QMap<int, QPointer<QWidget>> m_pages;           // tree kind -> its page, made on first use
    QList<CStrangeCheckbox *> m_wechatAccountBoxes; // account n at n - 1
    QList<QTreeWidgetItem *> m_wechatAccountItems;
    QList<QPointer<QWidget>> m_wechatAccountPages;
    int m_wechatAccountIndex = 0;
    QPointer<ScanningData> m_scanningPage;
    QTreeWidgetItem *m_currentItem = nullptr;

    int m_totalRecords = 0;
    int m_scanProgress = 0;
    bool m_loadDone[kScanLoadCount] = {};
    bool m_eraseRequested = false;
    bool m_scanFinished = false;
    bool m_resultLoaded = false;
    bool m_scanRunning = false;
    bool m_shown = false;
    bool m_destroying = false;
    QTimer *m_endTimer; // the pause between the scan's end and its results
};
