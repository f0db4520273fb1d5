#pragma once

#include "CleanSizeTotal.h"
#include "FreeSpaceMeter.h"
#include "OneKeyPage.h"
#include "TaskCallback.h"
#include "ZuModel.h"

#include <QStackedWidget>

struct DeviceInfoRecord;

class AppRemovalRun;
class CompressionRun;
class ImageCompressionFinshed;
class JunkCleanRun;
class OneKeyExportRun;
class OneKeyScanRun;
class TempCleanRun;
class ZuStyleScanProcessView;

// Page model of the one-key clean (model 0 of the main window): 32 pages built once (see
// OneKeyPage) and the navigation between them. Each kind of run is an object of its own
// with its counters, its run guard and its end: the category scans (OneKeyScanRun), the
// junk clean (JunkCleanRun), the app removal (AppRemovalRun), the photo and large-file
// exports and deletions (OneKeyExportRun), the compression (CompressionRun) and the
// temporary-file clean (TempCleanRun). The model routes the engine's responses to them
// (queued from the signal hub, connected once in the constructor) and keeps what they
// share: the released total, saved in "CleanSizeConfig.ini", and the output folder.
//
// One job of the tabs' lock runs at a time: an export or deletion, the compression or the
// temporary-file clean. A job or a scan that starts takes the pages over from the one
// before: its late notifications then change no page and no lock. The pages read the
// store's one-key lists through a snapshot taken under the store's lock. Lives as long as
// the window; GUI thread only.
class ZuOneKeyClearModel : public ZuModel
{
    Q_OBJECT

public:
    explicit ZuOneKeyClearModel(QWidget *parent = nullptr);
    ~ZuOneKeyClearModel() override;

    // ZuModel hooks. Result pages: OverallResult, JunkResult, PhotoResult,
    // PhotoExportBrowser, LargeFiles and AppManager.
    bool IsResultPageShown() const override;
    // A device connected: the released total starts again and the start page shows. When
    // it is the device whose clean its leaving cut off, the total goes on instead and the
    // rise of its free space since that clean began counts, less what was counted already.
    void onDeviceConnected() override;
    // The device left or the window starts over: the running scan is forgotten and the
    // start page shows; a clean it cut off counts what the device reported freed.
    void resetPages() override;

    // The output sub-path of a job: the device's folder name followed by sub ("/Compress",
    // "/Export", "/Large"); empty when the device has no usable identifier.
    void SetOutputFolder(const QString &sub);
    // The PhotoResult, LargeFiles and AppManager pages reload from the store.
    void RefreshResultPages();
    // Whether a measurement is still to come: the minute's wait before measuring a
    // temporary-file clean, or the end of a stopped temporary-file clean or compression.
    bool isMeasurePending() const;
    bool isJunkCleanRunning() const;
    bool isAppRemovalRunning() const;

    QWidget *page(int index) const { return m_stackedWidget->widget(index); }
    template<typename Page> Page *pageAs(int index) const { return qobject_cast<Page *>(page(index)); }

    quint64 totalReleased() const { return m_released.total(); }
    int resetCount() const { return m_released.resetCount(); }
    QString outputFolder() const { return m_strOutputFolder; }
    bool isScanRunning() const;
    int receivedCount() const;
    // The action code of the running export or deletion (an export code of OneKeyCategory),
    // compression (OneKeyPhotoCompress) or temporary-file clean (OneKeyTempFiles); 0 when
    // none runs.
    int runningExport() const;
    // Whether a notification of the job with this code belongs to the running job.
    bool jobIsCurrent(int code) const;
    // Categories whose scan failed in the last scan.
    QList<int> failedScanCategories() const;

    // ---- What the runs share -------------------------------------------------------
    // Adds bytes to the total, saves it and tells the overall result page.
    void releaseSpace(quint64 bytes);
    void showStartPage();
    // The photo browser loads the store's export list (built when shown).
    void loadExportBrowser();
    // A scan starts: a job still running changes no page any more.
    void scanTakesOver();
    // A job of the tabs' lock starts: it takes the pages over from any other, and a
    // stopped run's measurement still to come is dropped.
    void jobStarting();
    // A new run starts: a stopped run's measurement still to come is dropped.
    void endStoppedMeasurements();
    // What the device freed beyond reported since the last clean that counts what the
    // device reports was posted (0 when unknown): a file the library removed as the job
    // failed is never reported.
    quint64 freedBeyond(quint64 reported) const;
    // The box for a copy that could not be written, naming the job's output folder; for a
    // device without a folder (its id unread, or no folder name), that reason.
    void tellFolderNotWritten();
    // Nothing was posted (no device): the tabs unlock, the start page shows and says so.
    void tellNotStarted(const QString &text);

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
    void SlotClearCallBack(int nScanFlags, int nNtStatus, const OneKeyClearItem &result);
    void SlotInitExporeImage(int page);
    void slotClearFinishView(int page);
    void slotFreshData(int page);
    void slotScanPhotos();
    void slotClearCache(int page);
    // The junk result page posted its kinds: counters from 0, tabs locked, progress page.
    void slotJunkCleanStarted(int page);

private:
    void InitPages();
    void InitScanPages();
    void InitJunkPages();
    void InitCachePages();
    void InitPhotoPages();
    void InitLargeFilePages();
    void InitAppPages();
    ZuStyleScanProcessView *addScanningPage(int index, const char *gif);
    ImageCompressionFinshed *addFinishedPage(int index);
    void addExportProgressPage(int index);
    // Ends the runs a device change ends: late notifications count nowhere.
    void endRuns();
    // The free space before a clean that counts what the device reports (junk, apps,
    // deletions): posted right after, so a clean cut off can measure the rest.
    void noteFreeBeforeClean();
    // The device left: the clean it cut off, if any, waits for the device to come back.
    void noteCutOffClean();
    // The start page shows the device's figures and the saved total again when shown.
    void refreshStartPage();

    OneKeyScanRun *m_scan = nullptr;         // owned through the QObject tree
    JunkCleanRun *m_junk = nullptr;          // owned through the QObject tree
    AppRemovalRun *m_apps = nullptr;         // owned through the QObject tree
    OneKeyExportRun *m_exports = nullptr;    // owned through the QObject tree
    CompressionRun *m_compression = nullptr; // owned through the QObject tree
    TempCleanRun *m_tempClean = nullptr;     // owned through the QObject tree
    QString m_strOutputFolder;
    CleanSizeTotal m_released;
    FreeSpaceMeter m_cleanMeter;
    // A clean the device's leaving cut off: the device and what was measured of it.
    QString m_cutOffDevice; // empty: none
    FreeSpaceMeter m_cutOffMeter;
};
