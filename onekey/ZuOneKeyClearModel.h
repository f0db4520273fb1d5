#pragma once

#include "OneKeyPage.h"
#include "TaskCallback.h"
#include "ZuModel.h"

#include <QStackedWidget>

class QTimer;

struct DeviceInfoRecord;

class ImageCompressionFinshed;
class LargeFilesProcessView;
class ZuStyleScanProcessView;

// Page model of the one-key clean (model 0 of the main window): 32 pages built once (see
// OneKeyPage), the scans of the five categories with their response counting, and the
// navigation between the pages. Lives as long as the window; GUI thread only.
//
// Engine responses arrive queued from the signal hub, connected once in the constructor.
// A scan counts only the responses of the run it posted: a response queued before the
// scan was posted, or delivered after a StopAll raised the stop generation past the one
// the scan was posted in, belongs to an older run and is dropped. The pages read the
// store's one-key lists through a snapshot taken under the store's lock, so a list that
// the worker still fills is never read while it changes.
//
// Released space is what was measured: a temporary-file clean waits a minute after its end
// (a single-shot timer that a device change or the window going away cancels), then
// counts the rise of the device's free space; no rise counts nothing, a fall is a failed
// clean. The compression counts the rise of the free space from its start to its end. A
// stopped temporary-file clean or compression counts the rise so far at once, and the
// rest once the worker has passed the stopped job (a barrier task posted after the stop;
// the temporary files then wait their minute, with the tabs locked). Every released amount
// is added to the total and saved in "CleanSizeConfig.ini". A failed scan of a category
// still answers for it (the scan ends; its row of the overall page says that it failed,
// the category keeps the list of its last complete scan, and the end of the scan names
// the failed categories); a failed clean never shows the cleaned page.
//
// One job of the tabs' lock runs at a time: a photo or large-file export or deletion, the
// compression or the temporary-file clean (m_exportCode, posted in stop generation
// m_exportGeneration; jobIsCurrent answers "is this still my run?"). A scan started
// meanwhile takes the pages over: the job's late notifications then change no page and
// no lock. The compression's estimate (75 % of each photo's size) moves its progress page;
// only when the free space cannot be read does its finished page show it, worded as an
// estimate and never counted.
//
// One photo or large-file export or deletion runs at a time (the tabs are locked): it
// counts from 0, and its notifications count only while it is the running one in the
// stop generation it was posted in. A confirmed Stop, a failure, or the device going
// ends it on the stopped look of its finished page; late notifications change no page,
// but an item the device reports done after a Stop still counts on the stopped page.
class ZuOneKeyClearModel : public ZuModel
{
    Q_OBJECT

public:
    explicit ZuOneKeyClearModel(QWidget *parent = nullptr);
    ~ZuOneKeyClearModel() override;

    // ZuModel hooks. Result pages: 2, 4, 12, 17, 24 and 30.
    bool IsResultPageShown() const override;
    // A device connected: the released total starts again and the start page shows.
    void OnDeviceConnected() override;
    // The device left or the window starts over: the running scan is forgotten and the
    // start page shows.
    void ResetPages() override;

    // The bytes released since the device connected start again at 0.
    void ResetTotalReleased();
    // The output sub-path of a job: the device's folder name followed by sub ("/Compress",
    // "/Export", "/Large"); empty when the device has no usable identifier.
    void SetOutputFolder(const QString &sub);
    // Pages 12, 24 and 30 reload from the store.
    void RefreshResultPages();
    // Writes total with the current date into the device's group of "CleanSizeConfig.ini".
    void SaveTotalCleanSize(quint64 total);
    // Whether a measurement is still to come: the minute's wait before measuring a
    // temporary-file clean, or the end of a stopped temporary-file clean or compression.
    bool isMeasurePending() const;
    bool isJunkCleanRunning() const { return m_junkRunning; }
    bool isAppRemovalRunning() const { return m_appRunning; }

    QWidget *page(int index) const { return m_stackedWidget->widget(index); }
    template<typename Page> Page *pageAs(int index) const { return qobject_cast<Page *>(page(index)); }

    quint64 totalReleased() const { return m_nTotalReleased; }
    int resetCount() const { return m_resetCount; }
    QString outputFolder() const { return m_strOutputFolder; }
    bool isScanRunning() const { return m_scanRunning; }
    int expectedCount() const { return m_nExpectedCount; }
    int receivedCount() const { return m_nReceivedCount; }
    // The action code of the running export or deletion (0x1400, 0x2400, 0x1008, 0x2008),
    // compression (0x800) or temporary-file clean (0x2); 0 when none runs.
    int runningExport() const { return m_exportCode; }
    // Whether a notification of the job with this code belongs to the running job.
    bool jobIsCurrent(int code) const;
    // Categories whose scan failed in the last scan.
    QList<int> failedScanCategories() const { return m_scanFailed; }
    static bool IsExportCode(int code);

signals:
    void signalExport(int count);
    void signalExpression(int count, qulonglong saving);
    void signalScanReturn(int category);
    void signalLargeExport(int count);

public slots:
    void SlotOneKeyScanAll();
    void SlotOneKeyScanJunk();
    void SlotOneKeyScanImage();
    void SlotOneKeyScanLargeFile();
    void SlotOneKeyScanApp();
    void SlotScanCallBack(int nScanFlags, int nCount);
    void SlotClearCallBack(int nScanFlags, int nNtStatus, const OneKeyClearItem &result);
    void SlotScanFailed(int nScanFlags, int error);
    void SlotInitExporeImage(int page);
    void slotClickedCancel(int page);
    void slotClearFinishView(int page);
    void slotFreshData(int page);
    void slotScanPhotos();
    void slotClearCache(int page);
    void slotCacheClickedCancel(int page);
    void SlotInitExpressionImage(int page);
    void slotLargeFilesExport(int page);
    // The junk result page posted its kinds: counters from 0, tabs locked, progress page.
    void slotJunkCleanStarted(int page);
    // Stop on the junk progress page (which stopped every job): the stopped page.
    void slotJunkCleanStopped(int page);
    // The app page posted its removals.
    void slotAppRemovalStarted(int page);
    // Stop confirmed on an export or delete progress page: the job stops and its finished
    // page shows the stopped look.
    void slotExportStopped(int page);

private:
    void photoItemDone(int code, int notify, const OneKeyClearItem &result);
    void addExportProgressPage(int index);
    void exportStarted(int code);
    void exportNotified(int code, int notify, const OneKeyClearItem &result);
    void exportEnded(int code);
    void exportCutOff(int code, bool failed, int error);
    // Which export run a notification belongs to: the running one, the one a Stop ended
    // (whose items done late still count), or none of them.
    enum class ExportRun { Running, Stopped, Other };
    ExportRun exportRunOf(int code, const OneKeyClearItem &result) const;
    void stoppedExportItemDone(int code, quint64 size);
    ImageCompressionFinshed *exportFinishedPage(int code);
    enum class Animation { Plain, Forecast };

    void InitPages();
    void InitScanPages();
    void InitJunkPages();
    void InitCachePages();
    void InitPhotoPages();
    void InitLargeFilePages();
    void InitAppPages();
    ZuStyleScanProcessView *addScanningPage(int index, const char *gif);
    ImageCompressionFinshed *addFinishedPage(int index);

    void startScan(int flags, int scanningPage, Animation animation, bool animateAfterPosting, bool clearQuickScan);
    void endScan();
    // A failed large-file scan: back on the start page with a box, tabs unlocked.
    void largeFileScanFailed();
    void showStartPage();
    void loadExportBrowser();
    bool scanResponseIsCurrent() const;
    // Adds bytes to the total, saves it and tells the overall result page.
    void releaseSpace(quint64 bytes);
    void cancelTempMeasurement();
    void measureTempClean();
    void tempCleanFailed();
    void startJob(int code);
    void tempCleanNotified(int notify);
    void compressionNotified(int notify, const OneKeyClearItem &result);
    void compressionEnded();
    void compressionCutOff(bool failed, int error);
    // The free space before a temporary-file clean or compression starts, from the device.
    void noteFreeBefore(qint64 freeSpace);
    // The rise of the free space since noteFreeBefore (0 when it fell); false when either
    // figure is unknown or the device has gone.
    bool measureRelease(quint64 *released, DeviceInfoRecord *info = nullptr);
    // Counts what a measurement adds to what the run has counted so far.
    void countMeasured(quint64 released);
    void recordUsedSpace(const DeviceInfoRecord &info);
    // After a stop: measures once the worker has passed the stopped job.
    void awaitStoppedJob(int code);
    void stoppedJobEnded(int code, const OneKeyClearItem &result);
    void measureStoppedTempClean();
    // A new run starts: a stopped run's measurement still to come is dropped.
    void endStoppedMeasurement();
    // The box for a copy that could not be written, naming the job's output folder.
    void tellFolderNotWritten();
    void tellScanFailed();
    // Nothing was posted (no device): the tabs unlock, the start page shows and says so.
    void tellNotStarted(const QString &text);
    static bool isJunkCode(int code);
    bool cleanRunIsCurrent(bool running) const;
    void junkCleanNotified(int code, int notify, const OneKeyClearItem &result);
    void appRemovalNotified(int notify, const OneKeyClearItem &result);
    // A device change ends the junk clean and the app removal: late notifications count nowhere.
    void endCleanRuns();

    int m_nExpectedCount = 0;
    int m_nReceivedCount = 0;
    quint64 m_nTaskReleased = 0;
    QString m_strOutputFolder;
    quint64 m_nTotalReleased = 0;
    quint64 m_nFreeBeforeClean = 0;
    bool m_freeBeforeKnown = false;
    // What the running or stopped temporary-file clean or compression has counted so far.
    quint64 m_nRunCounted = 0;
    // The stopped job (0x2 or 0x800) whose measurement waits for the worker to pass it,
    // and the stop generation its barrier was posted in; 0 when none waits.
    int m_stoppedMeasureCode = 0;
    quint64 m_stoppedMeasureGeneration = 0;
    QTimer *m_measureTimer = nullptr; // owned through the QObject tree
    int m_nBackupCount = 0;
    int m_nCompressCount = 0;
    quint64 m_nCompressSaving = 0;
    int m_nLargeExportCount = 0;
    int m_exportCode = 0;
    quint64 m_exportGeneration = 0;
    int m_stoppedExportCode = 0;
    quint64 m_stoppedExportHandled = 0;

    // The running junk clean or app removal, posted in stop generation m_cleanGeneration:
    // a Stop or a device change ends it, and what it still had queued is dropped.
    bool m_junkRunning = false;
    bool m_junkFailed = false;
    bool m_appRunning = false;
    int m_appFailures = 0;
    quint64 m_cleanGeneration = 0;
    // A stopped junk clean still counts what the device reports done before it ends, until
    // the next junk clean or a device change.
    bool m_junkStopped = false;
    quint64 m_junkStoppedReleased = 0;

    // The running scan: posted in stop generation m_scanGeneration; responses count once
    // the barrier posted before it has come through the event queue.
    bool m_scanRunning = false;
    quint64 m_scanGeneration = 0;
    quint64 m_scanSerial = 0;
    bool m_barrierPassed = false;
    QList<int> m_scanFailed;
    // Categories with a complete scan since the device connected.
    QList<int> m_scanCompleted;
    int m_resetCount = 0;
};
