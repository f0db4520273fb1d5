// The one-key model's pages: how they are built and wired to the runs, and what a run's
// end shows on them.
#include "ZuOneKeyClearModel.h"

#include "AppManagerView.h"
#include "AppStyle.h"
#include "CacheCleanProcessView.h"
#include "ImageCompressionFinshed.h"
#include "ImageCompressionScanReslut.h"
#include "ImageExportBrowseView.h"
#include "JunkCleanScanResultView.h"
#include "LargeFilesCleanView.h"
#include "LargeFilesProcessView.h"
#include "OneKeyCleanResultView.h"
#include "OneKeyCleanView.h"
#include "OneKeyExportRun.h"
#include "OneKeySnapshot.h"
#include "PageTargets.h"
#include "QuickScanFlag.h"
#include "ShellServices.h"
#include "TaskExecuteView.h"
#include "ZuMessageBox.h"
#include "ZuStyleScanProcessView.h"

#include <zudriver.h>

namespace P = OneKeyPage;

namespace {

// The page that closes an export or deletion of code.
int finishedPageOf(int code)
{
    // Maps a one-key export code to its finished page. The default arm catches the large-files
    // export-then-delete code and any other code, so, for example, OneKeyPhotoExportThenDelete
    // gives PhotosDeleted and an unlisted code gives LargeDeleted.
    switch (code) {
    case OneKeyPhotoExportOnly: return P::PhotosExported;
    case OneKeyPhotoExportThenDelete: return P::PhotosDeleted;
    case OneKeyLargeFilesExportOnly: return P::LargeExported;
    default: return P::LargeDeleted;
    }
}

} // namespace

// ---- Pages -------------------------------------------------------------------------

ZuStyleScanProcessView *ZuOneKeyClearModel::addScanningPage(int index, const char *gif)
{
    // The animation file is the skin path with gif appended, for example the skin folder plus
    // "files_scanning.gif". The object name carries the index so that each scanning page has its
    // own name.
    auto *scanning = new ZuStyleScanProcessView(AppStyle::instance().skinPath() + QLatin1String(gif), this, index);
    scanning->setObjectName(QStringLiteral("scanningPage%1").arg(index));
    addPage(index, scanning);
    // Qt calls these three slots in the order they were connected. The page switch happens first,
    // then the scan run is ended, and only after that are stopped ends read again.
    connect(scanning, &ZuStyleScanProcessView::ShowNextView, this, &ZuModel::SwitchPage);
    // A confirmed Stop ends the run: its late responses count no more.
    connect(scanning, &ZuStyleScanProcessView::ShowNextView, m_scan, &OneKeyScanRun::end);
    connect(scanning, &ZuStyleScanProcessView::ShowNextView, this, &ZuOneKeyClearModel::readStoppedEndsAgain);
    // The page keeps the address of m_scan's guard, so m_scan must already exist whenever a
    // scanning page is added.
    scanning->setRunGuard(&m_scan->guard());
    return scanning;
}

// onDone may be null. The finished page then gets no onShowEndView connection and the caller wires
// its own, as the PhotosDeleted page does. &ZuModel::SwitchPage is accepted here as a member of
// the base class.
ImageCompressionFinshed *ZuOneKeyClearModel::addFinishedPage(int index, void (ZuOneKeyClearModel::*onDone)(int))
{
    auto *finished = new ImageCompressionFinshed(this, index);
    finished->setObjectName(QStringLiteral("finishedPage%1").arg(index));
    addPage(index, finished);
    if (onDone)
        connect(finished, &ImageCompressionFinshed::onShowEndView, this, onDone);
    return finished;
}

// The four export and deletion progress pages share the export run's guard and its stop. A cancel
// on any one of them stops the single OneKeyExportRun.
void ZuOneKeyClearModel::addExportProgressPage(int index)
{
    auto *progress = new LargeFilesProcessView(this, index);
    addPage(index, progress);
    progress->setRunGuard(&m_exports->guard());
    connect(progress, &LargeFilesProcessView::onShowNextView, this, &ZuModel::SwitchPage);
    connect(progress, &LargeFilesProcessView::onClickedCancel, m_exports, &OneKeyExportRun::stop);
}

// The start page is added and shown before the other pages are built. Each Init step below makes
// its pages before any connect that reads them through pageAs at wiring time.
void ZuOneKeyClearModel::InitPages()
{
    auto *start = new OneKeyCleanView(this);
    connect(start, &OneKeyCleanView::ShowNextView, this, &ZuOneKeyClearModel::SlotOneKeyScanAll);
    connect(start, &OneKeyCleanView::onScanJunk, this, &ZuOneKeyClearModel::SlotOneKeyScanJunk);
    connect(start, &OneKeyCleanView::onScanCache, this, &ZuOneKeyClearModel::slotClearCache);
    connect(start, &OneKeyCleanView::onScanImage, this, &ZuOneKeyClearModel::SlotOneKeyScanImage);
    connect(start, &OneKeyCleanView::onScanLargeFile, this, &ZuOneKeyClearModel::SlotOneKeyScanLargeFile);
    connect(start, &OneKeyCleanView::onScanApps, this, &ZuOneKeyClearModel::SlotOneKeyScanApp);
    addPage(P::Start, start);
    SwitchPage(P::Start);

    InitScanPages();
    InitJunkPages();
    InitCachePages();
    InitPhotoPages();
    InitLargeFilePages();
    InitAppPages();
}

void ZuOneKeyClearModel::InitScanPages()
{
    // A category's answer first marks it failed or not on the overall result. It then fans out
    // through signalScanReturn to every result view connected to it below, such as the overall
    // result and the junk result.
    connect(m_scan, &OneKeyScanRun::categoryAnswered, this, [this](int category, bool failed) {
        pageAs<OneKeyCleanResultView>(P::OverallResult)->setScanFailed(category, failed);
        emit signalScanReturn(category);
    });
    connect(m_scan, &OneKeyScanRun::finished, this, &ZuOneKeyClearModel::scanFinished);
    // If the large files could not be read, the app returns to the start page and tells the user
    // that the scan is unfinished.
    connect(m_scan, &OneKeyScanRun::largeFilesUnread, this, [this] {
        showStartPage();
        notice(OneKeyScanRun::unfinishedText());
    });
    connect(m_scan, &OneKeyScanRun::failuresToTell, this, &ZuOneKeyClearModel::warn);
    // A stopped full scan goes on to the overall result; the single-category scans start over.
    addScanningPage(P::QuickScanning, "files_scanning.gif")->setTargets(PageTargets().withStopped(P::OverallResult));
    // The overall result page is also where a stopped full scan lands, as set on the quick
    // scanning page above.
    auto *result = new OneKeyCleanResultView(this);
    addPage(P::OverallResult, result);
    connect(result, &OneKeyCleanResultView::Rescan, this, &ZuOneKeyClearModel::SlotOneKeyScanAll);
    connect(result, &OneKeyCleanResultView::onBackHome, this, &ZuModel::SwitchPage);
    connect(this, &ZuOneKeyClearModel::signalScanReturn, result, &OneKeyCleanResultView::UpdateResultInfo);
    // Junk, photos, large files and apps all go through slotClearFinishView. The cache entry goes
    // to slotClearCache instead, the same slot the start page's cache button uses.
    connect(result, &OneKeyCleanResultView::ShowJunkView, this, &ZuOneKeyClearModel::slotClearFinishView);
    connect(result, &OneKeyCleanResultView::ShowImageView, this, &ZuOneKeyClearModel::slotClearFinishView);
    connect(result, &OneKeyCleanResultView::ShowLargeFilesView, this, &ZuOneKeyClearModel::slotClearFinishView);
    connect(result, &OneKeyCleanResultView::ShowAppView, this, &ZuOneKeyClearModel::slotClearFinishView);
    connect(result, &OneKeyCleanResultView::ShowCacheView, this, &ZuOneKeyClearModel::slotClearCache);
}

void ZuOneKeyClearModel::InitJunkPages()
{
    addScanningPage(P::JunkScanning, "files_scanning.gif");
    auto *junk = new JunkCleanScanResultView(this);
    addPage(P::JunkResult, junk);
    connect(junk, &JunkCleanScanResultView::cleanRequested, m_junk, &JunkCleanRun::start);
    connect(junk, &JunkCleanScanResultView::onBack, this, &ZuModel::SwitchPage);
    connect(this, &ZuOneKeyClearModel::signalScanReturn, junk, &JunkCleanScanResultView::UpdateResult);
    auto *cleaning = new TaskExecuteView(this, P::JunkCleaning);
    addPage(P::JunkCleaning, cleaning);
    connect(cleaning, &TaskExecuteView::onClickedCancel, m_junk, &JunkCleanRun::stop);
    // The size and count are read from the junk view once, when the pages are built.
    cleaning->SetMaxSize(int(junk->GetSelectedSize()));
    cleaning->SetMaxValue(junk->GetSelectedCount());
    addFinishedPage(P::JunkCleaned, &ZuModel::SwitchPage);
    // The stopped page gets its figure from the run's stoppedFigure signal. junkEnded only
    // switches to it.
    ImageCompressionFinshed *stopped = addFinishedPage(P::JunkStopped, &ZuModel::SwitchPage);
    connect(m_junk, &JunkCleanRun::notStarted, junk, &JunkCleanScanResultView::tellNotStarted);
    // A started clean shows the cleaning page. If the clean does not start, only the result view
    // is told, and the page stays where it is.
    connect(m_junk, &JunkCleanRun::started, this, [this] { SwitchPage(P::JunkCleaning); });
    // The run's list changes are forwarded as signalScanReturn, so the result views refresh the
    // same way they do after a scan answer.
    connect(m_junk, &JunkCleanRun::listChanged, this, &ZuOneKeyClearModel::signalScanReturn);
    connect(m_junk, &JunkCleanRun::stoppedFigure, stopped, &ImageCompressionFinshed::ShowReleasedSize);
    connect(m_junk, &JunkCleanRun::ended, this, &ZuOneKeyClearModel::junkEnded);
}

void ZuOneKeyClearModel::InitCachePages()
{
    auto *cleaning = new CacheCleanProcessView(this);
    addPage(P::TempCleaning, cleaning);
    connect(cleaning, &CacheCleanProcessView::onShowNextView, this, &ZuModel::SwitchPage);
    connect(cleaning, &CacheCleanProcessView::onClickedCancel, m_tempClean, &TempCleanRun::stop);
    cleaning->setRunGuard(&m_tempClean->guard());
    addFinishedPage(P::TempCleaned, &ZuOneKeyClearModel::slotFreshData);
    ImageCompressionFinshed *stopped = addFinishedPage(P::TempStopped, &ZuModel::SwitchPage);
    // The time estimate runs only while the run reports that it is estimating. A false value stops
    // it.
    connect(m_tempClean, &TempCleanRun::estimating, cleaning, [cleaning](bool on) {
        if (on)
            cleaning->StartTimeEstimate();
        else
            cleaning->StopTimeEstimate();
    });
    connect(m_tempClean, &TempCleanRun::notStarted, this, [this] { tellNotStarted(TempCleanRun::notStartedText()); });
    // started is connected straight to SwitchPage, so the run itself names the page to show.
    connect(m_tempClean, &TempCleanRun::started, this, &ZuModel::SwitchPage);
    connect(m_tempClean, &TempCleanRun::stoppedFigure, stopped, &ImageCompressionFinshed::ShowReleasedSize);
    connect(m_tempClean, &TempCleanRun::listChanged, this, &ZuOneKeyClearModel::signalScanReturn);
    connect(m_tempClean, &TempCleanRun::finished, this, &ZuOneKeyClearModel::tempCleanEnded);
}

void ZuOneKeyClearModel::InitPhotoPages()
{
    addScanningPage(P::PhotoScanning, "photos_scanning.gif");
    auto *photos = new ImageCompressionScanReslut(this);
    // The hook answers true only when the page QuickScanFlag hands back is the overall result.
    photos->setQuickScanHook([] { return QuickScanFlag::takeReturnPage() == P::OverallResult; });
    addPage(P::PhotoResult, photos);
    connect(photos, &ImageCompressionScanReslut::onShowBackView, this, &ZuModel::SwitchPage);
    connect(photos, &ImageCompressionScanReslut::onCompressView, m_compression, &CompressionRun::start);
    connect(photos, &ImageCompressionScanReslut::onExportView, this, &ZuOneKeyClearModel::SlotInitExporeImage);
    // The backup and compression progress pages both cancel through the same CompressionRun::stop.
    for (int index : {int(P::PhotoBackingUp), int(P::PhotoCompressing)}) {
        auto *progress = new TaskExecuteView(this, index);
        addPage(index, progress);
        connect(progress, &TaskExecuteView::onClickedCancel, m_compression, &CompressionRun::stop);
    }
    connect(m_compression, &CompressionRun::notStarted, this,
            [this] { tellNotStarted(CompressionRun::notStartedText()); });
    // Before the page the run names is shown, the compressed total is restarted, and both progress
    // pages get the photo count as their maximum and start their percent phase.
    connect(m_compression, &CompressionRun::started, this, [this](int page, int photos) {
        pageAs<ImageCompressionFinshed>(P::PhotosCompressed)->startCompressedSum();
        for (int index : {int(P::PhotoBackingUp), int(P::PhotoCompressing)}) {
            auto *progress = pageAs<TaskExecuteView>(index);
            progress->SetMaxSize(photos);
            progress->StartPercentPhase();
        }
        SwitchPage(page);
    });
    // backedUp is connected twice. This connection switches to the backup page first, and the one
    // below then forwards the data as signalExport to that page's SetExportData.
    connect(m_compression, &CompressionRun::backedUp, this, [this] { SwitchPage(P::PhotoBackingUp); });
    // Each compressed photo keeps the compressing page in view and adds its size to the running
    // sum on the compressed page.
    connect(m_compression, &CompressionRun::photoCompressed, this, [this](quint64 size) {
        SwitchPage(P::PhotoCompressing);
        pageAs<ImageCompressionFinshed>(P::PhotosCompressed)->AddCompressedSize(size);
    });
    connect(m_compression, &CompressionRun::backedUp, this, &ZuOneKeyClearModel::signalExport);
    connect(m_compression, &CompressionRun::compressed, this, &ZuOneKeyClearModel::signalExpression);
    connect(m_compression, &CompressionRun::listChanged, this, &ZuOneKeyClearModel::signalScanReturn);
    // A stopped compression always fills the stopped page with the Stopped headline and the
    // measured form of the released text before it shows the figure.
    connect(m_compression, &CompressionRun::stoppedFigure, this, [this](quint64 released) {
        auto *page = pageAs<ImageCompressionFinshed>(P::CompressStopped);
        page->SetResultTexts(CompressionRun::headline(CompressionRun::Outcome::Stopped),
                             CompressionRun::releasedText(true));
        page->ShowReleasedSize(released);
    });
    connect(m_compression, &CompressionRun::finished, this, &ZuOneKeyClearModel::compressionEnded);
    connect(this, &ZuOneKeyClearModel::signalExport, pageAs<TaskExecuteView>(P::PhotoBackingUp),
            &TaskExecuteView::SetExportData);
    connect(this, &ZuOneKeyClearModel::signalExpression, pageAs<TaskExecuteView>(P::PhotoCompressing),
            &TaskExecuteView::SetExpressionData);
    addFinishedPage(P::PhotosCompressed, &ZuOneKeyClearModel::slotFreshData);
    addFinishedPage(P::CompressStopped, &ZuOneKeyClearModel::slotFreshData);
    auto *browser = new ImageExportBrowseView(this);
    addPage(P::PhotoExportBrowser, browser);
    connect(browser, &ImageExportBrowseView::onBackScanReslutView, this, &ZuModel::SwitchPage);
    connect(browser, &ImageExportBrowseView::exportRequested, m_exports, &OneKeyExportRun::request);
    for (int index : {int(P::PhotoExporting), int(P::PhotoExportDeleting)})
        addExportProgressPage(index);
    // The deleted-photos page is built without onDone. Its end starts a new photo scan through
    // slotScanPhotos instead of slotFreshData.
    connect(addFinishedPage(P::PhotosDeleted, nullptr), &ImageCompressionFinshed::onShowEndView, this,
            &ZuOneKeyClearModel::slotScanPhotos);
    addFinishedPage(P::PhotosExported, &ZuOneKeyClearModel::slotFreshData);
    // The saving estimates are computed once all the photo pages and runs are wired.
    photos->UpdateSavingEstimates();
}

void ZuOneKeyClearModel::InitLargeFilePages()
{
    addScanningPage(P::LargeScanning, "files_scanning.gif");
    // NoLargeFile is the page scanFinished shows when a large-file scan counts zero files.
    addFinishedPage(P::NoLargeFile, &ZuModel::SwitchPage);
    auto *list = new LargeFilesCleanView(this);
    list->setQuickScanHook([] { return QuickScanFlag::takeReturnPage() == P::OverallResult; });
    addPage(P::LargeFiles, list);
    connect(list, &LargeFilesCleanView::onShowBackView, this, &ZuModel::SwitchPage);
    connect(list, &LargeFilesCleanView::exportRequested, m_exports, &OneKeyExportRun::request);
    connect(m_exports, &OneKeyExportRun::posted, this, &ZuOneKeyClearModel::exportPosted);
    // The OneKeyLargeFiles bit picks the page that is told. The large-file list learns whether the
    // request was export-only, and any photo code goes to the export browser.
    connect(m_exports, &OneKeyExportRun::notStarted, this, [this](int code) {
        if (code & OneKeyLargeFiles)
            pageAs<LargeFilesCleanView>(P::LargeFiles)->tellNotStarted(code == OneKeyLargeFilesExportOnly);
        else
            pageAs<ImageExportBrowseView>(P::PhotoExportBrowser)->tellNotStarted();
    });
    for (int index : {int(P::LargeExporting), int(P::LargeDeleting)})
        addExportProgressPage(index);
    // Once: every reported file moves the count once, however many exports ran before.
    connect(m_exports, &OneKeyExportRun::largeExported, this, &ZuOneKeyClearModel::signalLargeExport);
    connect(m_exports, &OneKeyExportRun::listChanged, this, &ZuOneKeyClearModel::signalScanReturn);
    connect(m_exports, &OneKeyExportRun::listReload, this, &ZuOneKeyClearModel::reloadList);
    // A stop's handled figure lands on the finished page that finishedPageOf picks for the same
    // code.
    connect(m_exports, &OneKeyExportRun::stoppedFigure, this, [this](int code, quint64 handled) {
        pageAs<ImageCompressionFinshed>(finishedPageOf(code))->SetReleasedSize(handled);
    });
    connect(m_exports, &OneKeyExportRun::finished, this, &ZuOneKeyClearModel::exportEnded);
    // Only the large-file export-only progress page receives the per-file updates. The deleting
    // page gets none from here.
    connect(this, &ZuOneKeyClearModel::signalLargeExport, pageAs<LargeFilesProcessView>(P::LargeExporting),
            &LargeFilesProcessView::SetLargeFileView);
    addFinishedPage(P::LargeExported, &ZuOneKeyClearModel::slotFreshData);
    addFinishedPage(P::LargeDeleted, &ZuOneKeyClearModel::slotFreshData);
}

void ZuOneKeyClearModel::InitAppPages()
{
    addScanningPage(P::AppScanning, "apps_uninstall_sanning.gif");
    auto *apps = new AppManagerView(this);
    addPage(P::AppManager, apps);
    connect(apps, &AppManagerView::onShowBackView, this, &ZuModel::SwitchPage);
    connect(apps, &AppManagerView::removeRequested, m_apps, &AppRemovalRun::request);
    connect(m_apps, &AppRemovalRun::notStarted, apps, &AppManagerView::tellNotStarted);
    connect(m_apps, &AppRemovalRun::started, apps, &AppManagerView::showRemoving);
    connect(m_apps, &AppRemovalRun::appEnded, apps, &AppManagerView::showAppEnded);
    connect(m_apps, &AppRemovalRun::abandoned, apps, &AppManagerView::ReenableView);
    connect(m_apps, &AppRemovalRun::finished, this, &ZuOneKeyClearModel::appsRemoved);
    ImageCompressionFinshed *removed = addFinishedPage(P::AppsRemoved, &ZuOneKeyClearModel::slotFreshData);
    // Besides onDone, the removed page's onShowNextView also switches pages.
    connect(removed, &ImageCompressionFinshed::onShowNextView, this, &ZuModel::SwitchPage);
}

// ---- What a run's end shows ----------------------------------------------------------

void ZuOneKeyClearModel::exportPosted(int code)
{
    // PhotoExporting is kept for OneKeyPhotoExportOnly and for any code not listed. Only the
    // large-file export-only case resets its progress page before showing it.
    int progress = P::PhotoExporting;
    switch (code) {
    case OneKeyPhotoExportThenDelete: progress = P::PhotoExportDeleting; break;
    case OneKeyLargeFilesExportThenDelete: progress = P::LargeDeleting; break;
    case OneKeyLargeFilesExportOnly: {
        progress = P::LargeExporting;
        // The total is the number of checked records in the snapshot. For example, 5 large files
        // with 3 checked give a total of 3.
        int picked = 0;
        for (const OneKeyItemRecord &file : oneKeySnapshot().m_largeFiles)
            picked += file.m_checked ? 1 : 0;
        auto *exporting = pageAs<LargeFilesProcessView>(P::LargeExporting);
        exporting->ResetProgress();
        exporting->SetExportTotal(picked);
        break;
    }
    default: break;
    }
    SwitchPage(progress);
}

void ZuOneKeyClearModel::appsRemoved(quint64 released, int gone, int stayed)
{
    // The app list is always rebuilt from the snapshot and its selection is cleared, whatever the
    // counts are.
    auto *apps = pageAs<AppManagerView>(P::AppManager);
    apps->ClearSelectAll();
    apps->SetApps(oneKeySnapshot().m_apps);
    apps->setEnabled(true);
    // The finished page is shown only if at least one app went. For example, gone 0 and stayed 2
    // keeps the app manager in view and only warns.
    if (gone > 0) {
        auto *removed = pageAs<ImageCompressionFinshed>(P::AppsRemoved);
        removed->setSomeAppsStayed(stayed > 0);
        removed->SetReleasedSize(released);
        SwitchPage(P::AppsRemoved);
    }
    apps->ReenableView();
    // The apps category is reported so that result views refresh after each removal.
    emit signalScanReturn(OneKeyApps);
    // The warning comes after the page switch and carries the number of apps that stayed.
    if (stayed == 0)
        return;
    warn(AppRemovalRun::notRemovedText(stayed));
}

void ZuOneKeyClearModel::junkEnded(JunkCleanRun::Outcome outcome, quint64 released)
{
    // Only Cleaned shows the released size here. Every other outcome shows the stopped page, whose
    // figure came through stoppedFigure.
    if (outcome == JunkCleanRun::Outcome::Cleaned) {
        pageAs<ImageCompressionFinshed>(P::JunkCleaned)->SetReleasedSize(released);
        SwitchPage(P::JunkCleaned);
        return;
    }
    SwitchPage(P::JunkStopped);
    // A user's stop is silent. Any other outcome that is not Cleaned also raises the failure
    // warning.
    if (outcome == JunkCleanRun::Outcome::Stopped)
        return;
    warn(JunkCleanRun::failedText());
}

void ZuOneKeyClearModel::exportEnded(int code, OneKeyExportRun::Outcome outcome, quint64 handled, int error)
{
    auto *finished = pageAs<ImageCompressionFinshed>(finishedPageOf(code));
    // A cut-off export swaps in its own headline and released text. A Done export keeps the texts
    // the page already has.
    finished->setStopped(outcome != OneKeyExportRun::Outcome::Done);
    if (outcome != OneKeyExportRun::Outcome::Done)
        finished->SetResultTexts(OneKeyExportRun::cutOffHeadline(code, outcome), OneKeyExportRun::releasedText());
    finished->SetReleasedSize(handled);
    // The output folder follows the code's OneKeyLargeFiles bit: "/Large" for large files,
    // "/Export" for photos.
    SetOutputFolder(code & OneKeyLargeFiles ? QStringLiteral("/Large") : QStringLiteral("/Export"));
    finished->SetFolderPath(outputFolder());
    SwitchPage(finishedPageOf(code));
    // The page is switched before the failure is told, so the message opens over the finished
    // page.
    if (outcome != OneKeyExportRun::Outcome::Failed)
        return;
    tellJobFailed(error, OneKeyExportRun::unfinishedText());
}

void ZuOneKeyClearModel::startScan(int flags, int scanningPage, OneKeyScanRun::Animation animation,
                                   bool animateAfterPosting, bool clearQuickScan)
{
    auto *scanning = pageAs<ZuStyleScanProcessView>(scanningPage);
    // The animation is either started now or handed to the run to start after the scan is posted,
    // depending on animateAfterPosting.
    auto animate = [scanning, animation] {
        if (animation == OneKeyScanRun::Animation::Forecast)
            scanning->startGifWithForecast();
        else
            scanning->startGif();
    };
    if (!animateAfterPosting)
        animate();
    // When the run refuses to start, the user is told and the current page stays. SwitchPage is
    // reached only after a successful start.
    if (!m_scan->start(flags, clearQuickScan, animateAfterPosting ? std::function<void()>(animate) : nullptr)) {
        tellNotStarted(OneKeyScanRun::notStartedText());
        return;
    }
    SwitchPage(scanningPage);
}

void ZuOneKeyClearModel::scanFinished(int flags, int count)
{
    // flags must equal one of the single values exactly. Any other combination switches nothing,
    // but the result pages are still refreshed.
    switch (flags) {
    case ScanAll:
        SwitchPage(P::OverallResult);
        // After a full scan the overall page's clear size starts at 0 and 0, and the export
        // browser is loaded with the new photos.
        pageAs<OneKeyCleanResultView>(P::OverallResult)->UpdateClearSize(0, 0);
        loadExportBrowser();
        break;
    case ScanJunk: SwitchPage(P::JunkResult); break;
    case ScanPhotos:
        SwitchPage(P::PhotoResult);
        pageAs<ImageCompressionScanReslut>(P::PhotoResult)->UpdateSavingEstimates();
        loadExportBrowser();
        break;
    // For example, count 0 gives the NoLargeFile page and count 4 gives the list.
    case ScanLargeFiles: SwitchPage(count != 0 ? P::LargeFiles : P::NoLargeFile); break;
    case ScanApps: SwitchPage(P::AppManager); break;
    default: break;
    }
    RefreshResultPages();
}

void ZuOneKeyClearModel::compressionEnded(CompressionRun::Outcome outcome, bool measured, quint64 counted,
                                          quint64 saving, int error)
{
    // Only Compressed counts as done. Stopped and Failed both land on the stopped page, where a
    // failure is told after the switch.
    const bool done = outcome == CompressionRun::Outcome::Compressed;
    const int index = done ? P::PhotosCompressed : P::CompressStopped;
    auto *finished = pageAs<ImageCompressionFinshed>(index);
    SetOutputFolder(QStringLiteral("/Compress"));
    finished->SetFolderPath(outputFolder());
    finished->SetResultTexts(CompressionRun::headline(outcome), CompressionRun::releasedText(measured));
    if (done) {
        // On success the photo result shows the saving, and the released size is written only if
        // the run measured it.
        pageAs<ImageCompressionScanReslut>(P::PhotoResult)->SetCompressSavingText(saving);
        finished->ShowCompressedTotal();
        if (measured)
            finished->SetReleasedSize(counted);
        finished->PlayIconMovie(QStringLiteral("succeed_icon.gif"));
    } else {
        // Without success the measured count is shown if there is one, otherwise the saving. For
        // example, measured false with saving 200 shows 200.
        finished->ShowReleasedSize(measured ? counted : saving);
    }
    // The photos are offered at their new sizes.
    emit signalScanReturn(OneKeyPhotoExport);
    SwitchPage(index);
    if (outcome != CompressionRun::Outcome::Failed)
        return;
    tellJobFailed(error, CompressionRun::unfinishedText());
}

void ZuOneKeyClearModel::tempCleanEnded(TempCleanRun::Outcome outcome, quint64 counted)
{
    using Outcome = TempCleanRun::Outcome;
    switch (outcome) {
    // An unmeasured clean simply returns to the start page. A failed one switches to Start and
    // gives a notice.
    case Outcome::Unmeasured: showStartPage(); return;
    case Outcome::Failed: {
        SwitchPage(P::Start);
        notice(TempCleanRun::unfinishedText());
        return;
    }
    case Outcome::Stopped: {
        auto *stopped = pageAs<ImageCompressionFinshed>(P::TempStopped);
        stopped->SetResultTexts(TempCleanRun::headline(outcome), TempCleanRun::releasedText());
        stopped->ShowReleasedSize(counted);
        SwitchPage(P::TempStopped);
        return;
    }
    case Outcome::Cleaned:
    // Cleaned and FreeSpaceFell both fall through to the cleaned page. They differ only in the
    // texts, the figure and the warning below.
    case Outcome::FreeSpaceFell: break;
    }
    auto *finished = pageAs<ImageCompressionFinshed>(P::TempCleaned);
    // The phone's free space fell: the clean failed, and its page is no success page (that
    // would play the success animation each time it is shown) until a clean succeeds.
    finished->setStopped(outcome == Outcome::FreeSpaceFell);
    SwitchPage(P::TempCleaned);
    if (outcome == Outcome::Cleaned) {
        finished->SetReleasedSize(counted);
        finished->SetResultTexts(TempCleanRun::headline(outcome), TempCleanRun::releasedText());
        finished->PlayIconMovie(QStringLiteral("succeed_icon.gif"));
        return;
    }
    // Free space fell: the page gets the Stopped headline and a released size of 0, and a warning
    // follows.
    finished->SetResultTexts(TempCleanRun::headline(Outcome::Stopped), TempCleanRun::releasedText());
    finished->SetReleasedSize(0);
    warn(TempCleanRun::failedText());
}

void ZuOneKeyClearModel::warn(const QString &text)
{
    // The box is parented to the model and blocks in exec until Ok is pressed.
    ZuMessageBox box(text, QString(), ZuMessageBox::Ok, this);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}

void ZuOneKeyClearModel::notice(const QString &text)
{
    // Unlike warn, this box has a "Notice" title and is parented to the shell's window.
    ZuMessageBox box(text, tr("Notice"), ZuMessageBox::Ok, Shell::services()->window());
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.exec();
}

void ZuOneKeyClearModel::tellJobFailed(int error, const QString &text)
{
    // A copy that could not be written is the folder's fault: the items whose copy failed
    // are still on the device.
    if (error == ZU_ERROR_BACKUP_FAILED)
        tellFolderNotWritten();
    else
        notice(text);
}
