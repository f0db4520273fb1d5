// The photo, picture-attachment and voice memo pages end to end: the real main window,
// the simulated device, a scan posted as the analysis page posts it, then ticks on the
// pages and what the window hands to the erase confirmation.
#include "FlowDriver.h"
#include "LabelsFit.h"
#include "ResultsFlow.h"
#include "ScanFlowHelpers.h"

#include "CImageShowWid.h"
#include "CPhotoTimeCheckBar.h"
#include "CStrangeCheckbox.h"
#include "CommomImgCtrlLabel.h"
#include "EraseImageControls.h"
#include "EraseScanFlowModel.h"
#include "GlobalData.h"
#include "ImagePreviewControls.h"
#include "MainView.h"
#include "PhotoView.h"
#include "ScanKinds.h"
#include "VoiceMemos.h"
#include "ZuMessageBox.h"
#include "ZuScanResultView.h"
#include "ZuStyleComboBox.h"
#include "ZuStyleTreeWidget.h"

#include <JStyleTableWidget.h>
#include <zudriver_sim.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTranslator>
#include <QTreeWidgetItem>

#include <memory>

namespace {

const int kWait = 10000;

QString fixture(const char *name)
{
    return QStringLiteral(VESTO_SOURCE_DIR "/tests/results/fixtures/") + QLatin1String(name);
}

void saveShot(QWidget *window, const QString &name)
{
    const QString folder = QStringLiteral(VESTO_BIN_DIR "/../screenshots/results");
    QDir().mkpath(folder);
    window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The erase read-out of a kind: its ids, {-1} when the kind is not handed on.
ScanKindPick pickOf(ZuScanResultView *view, int kind)
{
    for (const ScanKindPick &pick : view->eraseSelection()) {
        if (pick.kind == kind)
            return pick;
    }
    ScanKindPick none;
    none.ids = {-1};
    return none;
}

QWidget *openPage(ZuScanResultView *view, int kind)
{
    emit view->kindTree()->itemClicked(view->kindItem(kind), 0);
    QWidget *page = view->kindPage(kind);
    return page && page->isVisible() ? page : nullptr;
}

QList<qint64> checkedIds(const QList<PhotoRecord> &list)
{
    QList<qint64> ids;
    for (const PhotoRecord &photo : list) {
        if (photo.m_checked)
            ids << photo.m_id;
    }
    return ids;
}

} // namespace

class TestMediaFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void photoGridPicksReachTheErase();
    void attachmentPicturesReachTheErase();
    void voiceMemosGoAsAKind();
    void pagesFitInFrench();

private:
    ZuScanResultView *scanned(int feature);

    ResultsFlow m_run;
    MainView *m_window = nullptr;
};

void TestMediaFlow::init()
{
    QVERIFY(m_run.start());
    m_window = m_run.window();
}

void TestMediaFlow::cleanup()
{
    QVERIFY(m_run.stop());
    m_window = nullptr;
}

ZuScanResultView *TestMediaFlow::scanned(int feature)
{
    return m_run.scan(fixture("media.json"), feature);
}

void TestMediaFlow::photoGridPicksReachTheErase()
{
    ZuScanResultView *view = scanned(3);
    QVERIFY(view);
    const QList<PhotoRecord> &photos = view->lists().photos;
    QCOMPARE(photos.size(), 230); // the present photos only
    auto *grid = qobject_cast<CImageShowWid *>(openPage(view, ScanKind::Photo));
    QVERIFY(grid);
    QCOMPARE(grid->dayCount(), 3);
    QCOMPARE(view->kindBox(ScanKind::Photo)->checkState(), 2);
    // The build pauses after its first batch, inside the newest day.
    QTRY_VERIFY_WITH_TIMEOUT(grid->isPaused(), kWait);
    QCOMPARE(grid->builtCount(), CImageShowWid::kBatch);
    QVERIFY(!grid->bar(1));
    saveShot(m_window, QStringLiteral("photo_grid_private"));

    // One photo of the newest day, and the whole oldest day, not built on screen.
    EraseImageControls *tile = grid->tile(0, 3);
    QTest::mouseClick(tile->checkBoxWidget(), Qt::LeftButton);
    QCOMPARE(grid->bar(0)->CheckState(), 1);
    grid->dayCombo()->setCurrentIndex(2);
    QTest::mouseClick(grid->currentDateBox(), Qt::LeftButton);
    QCOMPARE(grid->dayCheckState(2), 0);
    QCOMPARE(view->kindBox(ScanKind::Photo)->checkState(), 1);

    // The read-out: every photo but the oldest day and the unticked one (the newest day
    // comes first in the list, so the grid's fourth tile is the list's fourth photo).
    QVERIFY(!photos.at(3).m_checked);
    QList<qint64> expected;
    for (int i = 0; i < photos.size(); ++i) {
        if (i != 3 && photos.at(i).m_date != grid->dayDate(2))
            expected << photos.at(i).m_id;
    }
    QCOMPARE(expected.size(), 230 - 50 - 1);
    QCOMPARE(pickOf(view, ScanKind::Photo).ids, expected);
    QCOMPARE(checkedIds(photos), expected);

    // Building the rest shows the same state.
    grid->continueBuild();
    QTRY_VERIFY_WITH_TIMEOUT(grid->isPaused() || !grid->isBuilding(), kWait);
    while (grid->isPaused()) {
        grid->continueBuild();
        QTRY_VERIFY_WITH_TIMEOUT(grid->isPaused() || !grid->isBuilding(), kWait);
    }
    QCOMPARE(grid->builtCount(), 230);
    QCOMPARE(grid->bar(2)->CheckState(), 0);
    QCOMPARE(grid->bar(1)->CheckState(), 2);
    QVERIFY(!grid->tile(2, 10)->IsChecked());

    // The kind box reaches the grid and every record; reopening shows the same grid.
    view->onKindBoxClicked(ScanKind::Photo, false);
    QCOMPARE(grid->selectAllBox()->checkState(), Qt::Unchecked);
    QCOMPARE(pickOf(view, ScanKind::Photo).ids, QList<qint64>{-1});
    view->onKindBoxClicked(ScanKind::Photo, true);
    QCOMPARE(grid->selectAllBox()->checkState(), Qt::Checked);
    QCOMPARE(pickOf(view, ScanKind::Photo).ids.size(), 230);
    QVERIFY(openPage(view, ScanKind::SmsAttachment));
    QVERIFY(!grid->isVisible());
    QCOMPARE(openPage(view, ScanKind::Photo), grid);
}

void TestMediaFlow::attachmentPicturesReachTheErase()
{
    ZuScanResultView *view = scanned(3);
    QVERIFY(view);
    auto *page = qobject_cast<PhotoView *>(openPage(view, ScanKind::SmsAttachment));
    QVERIFY(page);
    QCOMPARE(page->groupCount(), 1); // no picture time: filed under today
    QList<PhotoRecord> &list = view->lists().smsAttachments;
    QCOMPARE(pickOf(view, ScanKind::SmsAttachment).ids, checkedIds(list));
    QVERIFY(!list.isEmpty());
    saveShot(m_window, QStringLiteral("attachment_pictures_private"));

    QTest::mouseClick(page->selectAllBox(), Qt::LeftButton); // checked -> unchecked
    QCOMPARE(view->kindBox(ScanKind::SmsAttachment)->checkState(), 0);
    QCOMPARE(pickOf(view, ScanKind::SmsAttachment).ids, QList<qint64>{-1});
    QCOMPARE(checkedIds(list), QList<qint64>{});
    view->onKindBoxClicked(ScanKind::SmsAttachment, true);
    QCOMPARE(page->selectAllBox()->checkState(), Qt::Checked);
    QCOMPARE(pickOf(view, ScanKind::SmsAttachment).ids.size(), list.size());

    // A kind box cleared before the page first opens keeps it cleared.
    view->onKindBoxClicked(ScanKind::NoteAttachment, false);
    auto *notes = qobject_cast<PhotoView *>(openPage(view, ScanKind::NoteAttachment));
    QVERIFY(notes);
    QCOMPARE(notes->selectAllBox()->checkState(), Qt::Unchecked);
    QCOMPARE(checkedIds(view->lists().noteAttachments), QList<qint64>{});
}

void TestMediaFlow::voiceMemosGoAsAKind()
{
    ZuScanResultView *view = scanned(2);
    QVERIFY(view);
    auto *page = qobject_cast<VoiceMemos *>(openPage(view, ScanKind::VoiceMemo));
    QVERIFY(page);
    QCOMPARE(page->shownCount(), 2); // the deleted memos
    auto *tile = qobject_cast<CommomImgCtrlLabel *>(page->table()->cellWidget(0, 0));
    QVERIFY(tile);
    QCOMPARE(tile->nameLabel()->text(), QStringLiteral("Memo 2"));
    QVERIFY(pickOf(view, ScanKind::VoiceMemo).wholeKind);
    saveShot(m_window, QStringLiteral("voice_memos_deleted"));

    QTest::mousePress(page->table()->viewport(), Qt::RightButton, {}, QPoint(30, 30));
    QTRY_VERIFY(page->menu()->isVisible());
    saveShot(page->menu(), QStringLiteral("voice_memos_menu"));
    page->uncheckAllAction()->trigger();
    page->menu()->hide();
    QCOMPARE(view->kindBox(ScanKind::VoiceMemo)->checkState(), 0);
    QCOMPARE(pickOf(view, ScanKind::VoiceMemo).ids, QList<qint64>{-1});
    page->checkAllAction()->trigger();
    QCOMPARE(view->kindBox(ScanKind::VoiceMemo)->checkState(), 2);
    QVERIFY(pickOf(view, ScanKind::VoiceMemo).wholeKind);
    // The kind box is echoed by the page.
    view->onKindBoxClicked(ScanKind::VoiceMemo, false);
    QCOMPARE(view->kindBox(ScanKind::VoiceMemo)->checkState(), 0);

    // The deleted-data grid shows its photo without any box.
    auto *grid = qobject_cast<CImageShowWid *>(openPage(view, ScanKind::Photo));
    QVERIFY(grid);
    QVERIFY(!grid->selectAllBox()->isVisible());
    QTRY_VERIFY(grid->tile(0, 0));
    QVERIFY(!grid->tile(0, 0)->checkBoxWidget()->isVisible());
    saveShot(m_window, QStringLiteral("photo_grid_deleted"));
}

void TestMediaFlow::pagesFitInFrench()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/French.qm")));
    QCoreApplication::installTranslator(&translator);
    ZuScanResultView *view = scanned(3);
    QVERIFY(view);
    for (int kind : {int(ScanKind::Photo), int(ScanKind::SmsAttachment)}) {
        QWidget *page = openPage(view, kind);
        QVERIFY(page);
        checkLabelsFit(page);
    }
    saveShot(m_window, QStringLiteral("attachment_pictures_private_French"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestMediaFlow)
#include "TestMediaFlow.moc"
