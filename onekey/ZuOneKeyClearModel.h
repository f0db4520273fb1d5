#pragma once

#include "AppRemovalRun.h"
#include "CompressionRun.h"
#include "FreedSpaceLedger.h"
#include "JunkCleanRun.h"
#include "OneKeyPage.h"
#include "OneKeyRunHost.h"
#include "OneKeyExportRun.h"
#include "OneKeyScanRun.h"
#include "TempCleanRun.h"
#include "TaskCallback.h"
#include "ZuModel.h"

#include <QStackedWidget>

struct DeviceInfoRecord;

class ImageCompressionFinshed;
class ZuStyleScanProcessView;

// Page model of the one-key clean (model 0 of the main window): 32 pages built once (see
// OneKeyPage) and the navigation between them. Each kind of run is an object of its own
// with its counters, its run guard and its end: the category scans (OneKeyScanRun), the
// junk clean (JunkCleanRun), the app removal (AppRemovalRun), the photo and large-file
// exports and deletions (OneKeyExportRun), the compression (CompressionRun) and the
// temporary-file clean (TempCleanRun). A run posts, stops and counts its own jobs and says
// through its signals how it ended; it sees the model only as its OneKeyRunHost. The
// model alone turns those ends into pages (ZuOneKeyClearModelPages.cpp, where the pages are
// built), routes the engine's responses to the runs (queued from the signal hub, connected
// once in the constructor) and keeps what they share: the output folder, and the ledger of
// what each run freed on each phone
// (FreedSpaceLedger: the released total saved in "CleanSizeConfig.ini", what a measured
// run may count, each stopped job that may still report, the cleans cut off per phone).
//
// One job of the tabs' lock runs at a time: an export or deletion, the compression or the
// temporary-file clean. A job or a scan that starts takes the pages over from the one
// before: its late notifications then change no page and no lock. The pages read the
// store's one-key lists through a snapshot taken under the store's lock. Lives as long as
// the window; GUI thread only.
class ZuOneKeyClearModel : public ZuModel, public OneKeyRunHost
{
    Q_OBJECT

public:
    explicit ZuOneKeyClearModel(QWidget *parent = nullptr);
    ~ZuOneKeyClearModel() override;

    // ZuModel hooks. Result pages: OverallResult, JunkResult, PhotoResult,
    // PhotoExportBrowser, LargeFiles and AppManager.
    bool IsResultPageShown() const override;
    // A device connected: the released total starts again and the start page shows. When
    // it is a device whose clean its leaving cut off, its total goes on instead and what
    // that clean freed unreported counts as the lists read again show its items gone.
    void onDeviceConnected() override;
    // The device left or the window starts over: the running scan is forgotten and the
    // start page shows; a clean it cut off counts what the device reported freed.
    void resetPages() override;
    // A job that changes the phone runs, or one stopped has not been heard to end (the
    // phone may still finish its item).
    DeviceWork unfinishedDeviceWork() const override;
    // The program ends: the running or stopped job, a measurement still to come, or a
    // cut-off whose lists are still awaited, counts what the phone freed so far, up to what
    // its items could free; no run goes on.
    void onProgramEnding() override;

    // The output sub-path of a job: the device's folder name followed by sub ("/Compress",
    // "/Export", "/Large"); empty when the device has no usable identifier.
    void SetOutputFolder(const QString &sub);
    // The PhotoResult, LargeFiles and AppManager pages reload from the store.
    void RefreshResultPages();
    // The start page shows, its figures read again.
    void showStartPage();
    // Whether a measurement is still to come: the minute's wait before measuring a
    // temporary-file clean, or the end of a stopped temporary-file clean or compression.
    bool isMeasurePending() const { return m_tempClean->isMeasurePending() || m_compression->isMeasurePending(); }
    JunkCleanRun *junkRun() const { return m_junk; }
    OneKeyScanRun *scanRun() const { return m_scan; }
    OneKeyExportRun *exportRun() const { return m_exports; }
    CompressionRun *compressionRun() const { return m_compression; }
    TempCleanRun *tempCleanRun() const { return m_tempClean; }

    QWidget *page(int index) const { return m_stackedWidget->widget(index); }
    template<typename Page> Page *pageAs(int index) const { return qobject_cast<Page *>(page(index)); }

    quint64 totalReleased() const { return m_ledger->total(); }
    int resetCount() const { return m_ledger->resetCount(); }
    QString outputFolder() const { return m_strOutputFolder; }
    bool isScanRunning() const { return m_scan->isRunning(); }
    int receivedCount() const { return m_scan->receivedCount(); }
    // The action code of the running export or deletion (an export code of OneKeyCategory),
    // compression (OneKeyPhotoCompress) or temporary-file clean (OneKeyTempFiles); 0 when
    // none runs.
    int runningExport() const;
    // Whether a notification of the job with this code belongs to the running job.
    bool jobIsCurrent(int code) const;
    // Categories whose scan failed in the last scan.
    QList<int> failedScanCategories() const { return m_scan->failedCategories(); }

    // ---- What the runs share (OneKeyRunHost) ---------------------------------------
    FreedSpaceLedger *ledger() const override { return m_ledger; }
    const FreedSpaceLedger::Mark &cleanMark() const override { return m_cleanMark; }
    void markClean() override;
    ListRead rereadList(int category) override { return m_scan->reread(category); }
    // A stopped run still counts what the device reports or frees until its job ends: a
    // scan frees nothing.
    void scanTakesOver() override;
    void jobStarting() override;
    // A stopped temporary-file clean whose job has ended is measured now, before the new
    // job changes the device. One whose job the device is still finishing, and a stopped
    // compression, count up to where that job ends, read there: the next job never drops
    // a stopped run's measurement. A cut-off clean whose lists are still awaited takes
    // only the reads asked before the new job.
    void settleStoppedMeasurements() override
    {
        readStoppedEndsAgain();
        m_tempClean->nextJobPosting();
        m_compression->nextJobPosting();
        m_ledger->jobPosting();
    }
    // The temporary-file clean's and the compression's end readings, and the ledger's (its
    // stopped jobs' ends, the lists a cut-off clean waits for).
    void readStoppedEndsAgain() override
    {
        m_tempClean->readEndAgain();
        m_compression->readEndAgain();
        m_ledger->awaitStoppedEnds();
        m_ledger->readListsAgain();
    }

signals:
    void signalExport(int count);
    void signalExpression(int count, qulonglong saving);
    void signalScanReturn(int category);
    void signalLargeExport(int count);

public slots:
    // The scans the start and overall pages ask for (see OneKeyScanRun::start).
    void SlotOneKeyScanAll() { startScan(ScanAll, OneKeyPage::QuickScanning, Forecast, true, false); }
    void SlotOneKeyScanJunk() { startScan(ScanJunk, OneKeyPage::JunkScanning, Plain, false, true); }
    void SlotOneKeyScanImage() { startScan(ScanPhotos, OneKeyPage::PhotoScanning, Forecast, false, true); }
    void SlotOneKeyScanLargeFile() { startScan(ScanLargeFiles, OneKeyPage::LargeScanning, Forecast, false, true); }
    void SlotOneKeyScanApp() { startScan(ScanApps, OneKeyPage::AppScanning, Plain, false, true); }
    void SlotClearCallBack(int nScanFlags, int nNtStatus, const OneKeyClearItem &result);
    void SlotInitExporeImage(int page);
    void slotClearFinishView(int page);
    void slotFreshData(int page);
    void slotScanPhotos();
    void slotClearCache(int page) { m_tempClean->start(page); }

private:
    static constexpr OneKeyScanRun::Animation Forecast = OneKeyScanRun::Animation::Forecast;
    static constexpr OneKeyScanRun::Animation Plain = OneKeyScanRun::Animation::Plain;
    // The scan of flags: its scanning page animated (before or after posting) and shown;
    // with no device nothing runs and the start page says so.
    void startScan(int flags, int scanningPage, OneKeyScanRun::Animation animation, bool animateAfterPosting,
                   bool clearQuickScan);
    // The scan of flags ended: its result page.
    void scanFinished(int flags, int count);
    void InitPages();
    void InitScanPages();
    void InitJunkPages();
    void InitCachePages();
    void InitPhotoPages();
    void InitLargeFilePages();
    void InitAppPages();
    ZuStyleScanProcessView *addScanningPage(int index, const char *gif);
    // A finished page whose Done (or Back) leads to onDone (when given).
    ImageCompressionFinshed *addFinishedPage(int index, void (ZuOneKeyClearModel::*onDone)(int));
    void addExportProgressPage(int index);
    // An export or deletion has been posted: its progress page shows.
    void exportPosted(int code);
    // The app removal ended: the app page and, when apps went, the removed page.
    void appsRemoved(quint64 released, int gone, int stayed);
    // The junk clean ended: its cleaned or stopped page (and a box for a failure).
    void junkEnded(JunkCleanRun::Outcome outcome, quint64 released);
    // An export or deletion ended: its finished page (and a box for a failure).
    void exportEnded(int code, OneKeyExportRun::Outcome outcome, quint64 handled, int error);
    // The pages that offer the category's list read the store's list again.
    void reloadList(int category);
    // The photo browser loads the store's export list (built when shown).
    void loadExportBrowser();
    // The box for a copy that could not be written, naming the job's output folder; for a
    // device without a folder (its id unread, or no folder name), that reason.
    void tellFolderNotWritten();
    // Nothing was posted (no device): the tabs unlock, the start page shows and says so.
    void tellNotStarted(const QString &text);
    // A warning box over the model; a notice box over the window.
    void warn(const QString &text);
    void notice(const QString &text);
    // A job failed with error: the folder's box for a copy not written, else text.
    void tellJobFailed(int error, const QString &text);
    // The temporary-file clean ended: its page (or the start page) and its box.
    void tempCleanEnded(TempCleanRun::Outcome outcome, quint64 counted);
    // The compression ended: its finished or stopped page (and a box for a failure).
    void compressionEnded(CompressionRun::Outcome outcome, bool measured, quint64 counted, quint64 saving, int error);
    // Ends the runs a device change ends: late notifications count nowhere.
    void endRuns();
    // The device left: the clean it cut off, if any, and a stopped job it may have cut off
    // wait for the device to come back (the ledger).
    void noteCutOffClean();
    // Ends the jobs and measurements going on: what their runs reported counts; mark
    // receives where the first of them started (no device id: none went on), unreported
    // their items not reported removed (and what the measured ones counted of them).
    void endRunningJob(FreedSpaceLedger::Mark *mark, FreedSpaceLedger::Unreported *unreported);
    // The phone's list of category was read (a scan's answer, a list read again), or a
    // list read again could not be: the ledger and the temporary-file clean follow it.
    void listRead(int category, bool read);
    // Counted bytes: the overall page adds them, the start page shows the total.
    void released(quint64 bytes);
    // The start page shows the device's figures and the saved total again when shown.
    void refreshStartPage();

    OneKeyScanRun *m_scan = nullptr;         // owned through the QObject tree
    JunkCleanRun *m_junk = nullptr;          // owned through the QObject tree
    AppRemovalRun *m_apps = nullptr;         // owned through the QObject tree
    OneKeyExportRun *m_exports = nullptr;    // owned through the QObject tree
    CompressionRun *m_compression = nullptr; // owned through the QObject tree
    TempCleanRun *m_tempClean = nullptr;     // owned through the QObject tree
    QString m_strOutputFolder;
    FreedSpaceLedger *m_ledger = nullptr; // owned through the QObject tree
    FreedSpaceLedger::Mark m_cleanMark;
};
