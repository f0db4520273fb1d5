// The photo result page and the export browser against the store, without a device:
// savings, Back, language adjustments; days, picks, the jump, the lazy build while
// scrolling, and exports that cannot start.
#include <RecordingShellServices.h>

#include <AppStyle.h>
#include <GlobalData.h>
#include <ImageCompressionScanReslut.h>
#include <ImageControls.h>
#include <ImageExportBrowseView.h>
#include <ImagePreviewControls.h>
#include <LabelsFit.h>
#include <SizeText.h>
#include <TestSkin.h>
#include <ZuCustomNOButton.h>
#include <ZuMessageBox.h>
#include <ZuStyleComboBox.h>
#include <ZuStyleLabel.h>
#include <ZuStyleScrollArea.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Seconds in one day; photosOnDays steps each day's timestamps by this amount.
const qint64 kDay = 86400;

// Photos on consecutive days, newest last in the list; counts[i] photos on day i.
QList<PhotoRecord> photosOnDays(const QList<int> &counts, quint64 size = 1024)
{
    QList<PhotoRecord> list;
    // Each day's photos start at 09:00 UTC and are one second apart, so even 200 photos stay on
    // the same UTC day. The stored m_time is the Unix seconds minus the constant shown, which is
    // the form the page reads.
    const qint64 base = QDateTime(QDate(2024, 2, 27), QTime(9, 0), Qt::UTC).toSecsSinceEpoch() - 978307200;
    qint64 id = 1;
    // Ids start at 1 and keep counting across days, so an id is also the record's list position
    // plus one.
    for (int day = 0; day < counts.size(); ++day) {
        for (int i = 0; i < counts.at(day); ++i) {
            PhotoRecord record;
            record.m_id = id++;
            record.m_size = size;
            record.m_time = quint64(base + day * kDay + i);
            record.m_checked = false;
            list.append(record);
        }
    }
    return list;
}

// days days of least + (i * 7) % spread photos each: groups of mixed heights.
QList<PhotoRecord> photosOnManyDays(int days, int least, int spread)
{
    QList<int> counts;
    for (int i = 0; i < days; ++i)
        counts.append(least + (i * 7) % spread);
    return photosOnDays(counts);
}

template<typename T> T *child(QWidget *page, const char *name)
{
    // Returns null after the warning, so the log names the missing object before any use of the
    // pointer.
    T *widget = page->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning("no child %s", name);
    return widget;
}

QString labelText(QWidget *page, const char *name)
{
    return child<QLabel>(page, name)->text();
}

bool enabled(QWidget *page, const char *name)
{
    // Any state other than Disabled counts as enabled.
    return child<ZuCustomNOButton>(page, name)->state() != ZuCustomNOButton::Disabled;
}

} // namespace

// Each test builds its own page and fills the shared CGlobalData store or a local list; cleanup
// puts the store and language back between tests.
class TestPhotoPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void savingEstimates_data();
    void savingEstimates();
    void compressSavingText();
    void compressionPictureStaysAboveItsCaptions();
    void backFromResultPage_data();
    void backFromResultPage();
    void languageAdjustments_data();
    void languageAdjustments();
    void browserShowsDaysNewestFirst();
    void browserIsBuiltWhenShown();
    void uncheckingOnePhoto();
    void selectAllBox();
    void currentDayBox();
    void dateJump();
    void scrollingLoadsEveryTileAndKeepsFew();
    void jumpBuildsOnlyTheScreen_data();
    void jumpBuildsOnlyTheScreen();
    void exportWithNothingPicked();
    void exportWithoutDevice_data();
    void exportWithoutDevice();
    void emptyListDoesNothing();
    void labelsFit_data();
    void labelsFit();

private:
    TestSkin m_skin;
    QTemporaryDir m_appFolder;
    // Created once in initTestCase and kept for the whole run. The tests read its tabsCalls to see
    // whether a page made that shell call.
    RecordingShellServices *m_shell = nullptr;
};

void TestPhotoPages::initTestCase()
{
    // Gives the skin images the pages load, so the pages have pixmaps and sizes without the real
    // skin.
    m_skin.addImage(QStringLiteral("default_photo.png"), 12, 11, Qt::gray);
    m_skin.addImage(QStringLiteral("img_compression_bg.png"), 345, 234, Qt::blue);
    // The language tests write their language file under this temporary folder.
    AppStyle::setApplicationFolder(m_appFolder.path());
    m_shell = new RecordingShellServices;
}

void TestPhotoPages::cleanup()
{
    // Answers queued for ZuMessageBox by one test would otherwise be used by the next.
    ZuMessageBox::clearNextAnswers();
    m_shell->tabsCalls.clear();
    currentLanguage = QStringLiteral("English");
    // Clears both photo lists, so the page tests start from an empty store unless they fill it.
    CGlobalData::GetInstance()->m_oneKeyResult = OneKeyScanResult();
    // Removes the file written by languageAdjustments, so later pages fall back to no language
    // adjustments.
    QFile::remove(m_appFolder.path() + QStringLiteral("/language/language"));
}

void TestPhotoPages::savingEstimates_data()
{
    // compress holds the sizes of the compress list and exports the sizes of the export list. The
    // two texts are the saving each label should show.
    QTest::addColumn<QList<quint64>>("compress");
    QTest::addColumn<QList<quint64>>("exports");
    QTest::addColumn<QString>("compressText");
    QTest::addColumn<QString>("exportText");
    QTest::newRow("empty lists") << QList<quint64>{} << QList<quint64>{} << QStringLiteral("0.00Byte")
                                 << QStringLiteral("0.00Byte");
    // 1 * 75 / 100 truncates to 0, so one byte to compress saves nothing. The export estimate is
    // the full size, so it shows 1.00Byte.
    QTest::newRow("one byte truncates to nothing")
        << QList<quint64>{1} << QList<quint64>{1} << QStringLiteral("0.00Byte") << QStringLiteral("1.00Byte");
    // The expected value matches truncating 75 percent per photo before summing: 10 gives 7 and 11
    // gives 8, for 15. Truncating the total instead would give 21 * 75 / 100 = 15 here too, so the
    // 1-byte row is what tells the two apart.
    QTest::newRow("truncated per photo") << QList<quint64>{10, 11} << QList<quint64>{} << QStringLiteral("15.00Byte")
                                         << QStringLiteral("0.00Byte");
    // 4096 and 2048 give 3072 + 1536 = 4608 bytes, shown as 4.50KB. Exports are summed whole: 1024
    // + 512 = 1536, shown as 1.50KB.
    QTest::newRow("4096 and 2048") << QList<quint64>{4096, 2048} << QList<quint64>{1024, 512}
                                   << QStringLiteral("4.50KB") << QStringLiteral("1.50KB");
}

void TestPhotoPages::savingEstimates()
{
    QFETCH(QList<quint64>, compress);
    QFETCH(QList<quint64>, exports);
    QFETCH(QString, compressText);
    QFETCH(QString, exportText);
    OneKeyScanResult &lists = CGlobalData::GetInstance()->m_oneKeyResult;
    for (quint64 size : compress) {
        OneKeyItemRecord record;
        record.m_size = size;
        lists.m_photoCompress.append(record);
    }
    for (quint64 size : exports) {
        PhotoRecord record;
        record.m_size = size;
        record.m_checked = false; // counted whether picked or not
        lists.m_photoExport.append(record);
    }
    ImageCompressionScanReslut page;
    // The page reads both lists from the global store, so the records must be appended before this
    // call.
    page.UpdateSavingEstimates();
    const QString compressLabel = labelText(&page, "label_compress_size");
    QVERIFY2(compressLabel.contains(QStringLiteral("<font color = '#f7961f'>%1</font>").arg(compressText)),
             qPrintable(compressLabel));
    QVERIFY(compressLabel.endsWith(QStringLiteral("space can be saved by lossless photo compression.")));
    QVERIFY(labelText(&page, "label_export_size").contains(QStringLiteral(">%1</font>").arg(exportText)));
    // Each action button is enabled exactly when its saving is non-zero.
    QCOMPARE(enabled(&page, "pushButton_compress"), compressText != QLatin1String("0.00Byte"));
    QCOMPARE(enabled(&page, "pushButton_export"), exportText != QLatin1String("0.00Byte"));
    QVERIFY(child<QWidget>(&page, "pushButton_start")->isHidden());
}

void TestPhotoPages::compressSavingText()
{
    ImageCompressionScanReslut page;
    page.UpdateSavingEstimates();
    // The store is empty, so the compress button stays disabled after UpdateSavingEstimates.
    // Setting the text alone does not enable it.
    page.SetCompressSavingText(3 * 1024 * 1024);
    QVERIFY(labelText(&page, "label_compress_size").contains(QStringLiteral(">3.00MB</font>")));
    QVERIFY(!enabled(&page, "pushButton_compress"));
}

// The compression picture fits above the "Before / After" band, which it never shows through.
void TestPhotoPages::compressionPictureStaysAboveItsCaptions()
{
    ImageCompressionScanReslut page;
    page.show();
    auto *picture = page.findChild<QLabel *>(QStringLiteral("label_image1"));
    auto *band = page.findChild<QLabel *>(QStringLiteral("label_band"));
    QVERIFY(picture && band);
    // The fitted pixmap must be non-null. Its height must fit the label, and the label must end
    // above the band.
    const QPixmap fitted = picture->pixmap(Qt::ReturnByValue);
    QVERIFY(!fitted.isNull());
    QVERIFY(picture->geometry().bottom() < band->geometry().top());
    QVERIFY(fitted.height() <= picture->height());
    // The band sits flush with its parent's bottom edge.
    QCOMPARE(band->geometry().bottom(), band->parentWidget()->height() - 1);
    for (const char *name : {"label_7", "label_8"}) {
        const QRect caption = page.findChild<QLabel *>(QLatin1String(name))->geometry();
        QVERIFY2(band->geometry().contains(caption), name);
    }
    const QImage shown = band->parentWidget()->grab().toImage();
    // A pixel inside the band shows the band's own grey, not the blue skin picture.
    QCOMPARE(shown.pixelColor(band->geometry().left() + 150, band->geometry().top() + 3), QColor(60, 60, 60));
}

void TestPhotoPages::backFromResultPage_data()
{
    // quickScan feeds the hook. answer is the queued message-box reply, where -1 queues none.
    // pages lists the page indices onShowBackView should emit.
    QTest::addColumn<bool>("quickScan");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("pages");
    // With the quick-scan flag set, the page emits page 2 and asks nothing; the hook clears the
    // flag on its first call.
    QTest::newRow("after a quick scan: overall result, no box") << true << -1 << QList<int>{2};
    QTest::newRow("yes: start page") << false << int(ZuMessageBox::Yes) << QList<int>{0};
    QTest::newRow("no: stays") << false << int(ZuMessageBox::No) << QList<int>{};
    QTest::newRow("closed: stays") << false << 0 << QList<int>{};
}

void TestPhotoPages::backFromResultPage()
{
    QFETCH(bool, quickScan);
    QFETCH(int, answer);
    QFETCH(QList<int>, pages);
    ImageCompressionScanReslut page;
    bool flag = quickScan;
    // The hook reports the flag once and then clears it, as a one-shot "came from a quick scan"
    // query.
    page.setQuickScanHook([&flag] {
        const bool was = flag;
        flag = false;
        return was;
    });
    QSignalSpy back(&page, &ImageCompressionScanReslut::onShowBackView);
    if (answer >= 0)
        ZuMessageBox::setNextAnswer(answer);
    page.SLOT_ShowBackView();
    // Every queued answer was used, so the box was shown exactly in the rows that queued one.
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(back.count(), pages.size());
    if (!pages.isEmpty())
        QCOMPARE(back.at(0).at(0).toInt(), pages.first());
    // In the quick-scan row this shows the page called the hook.
    QVERIFY(!flag);
    if (answer >= 0)
        QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(QStringLiteral("If you go back")));
}

void TestPhotoPages::languageAdjustments_data()
{
    // labelPixels and buttonPixels of -1 mean the font has no pixel size set, which is what
    // QFont::pixelSize returns for a point-sized font.
    QTest::addColumn<QString>("fileContent"); // empty: no language file
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("labelPixels");
    QTest::addColumn<int>("buttonPixels");
    QTest::addColumn<int>("buttonWidth");
    QTest::newRow("French") << QStringLiteral("French") << QStringLiteral("French") << 14 << 13 << 160;
    QTest::newRow("Dutch") << QStringLiteral("Dutch") << QStringLiteral("Dutch") << -1 << 13 << 160;
    QTest::newRow("Japanese") << QStringLiteral("Japanese") << QStringLiteral("Japanese") << 14 << -1 << 160;
    QTest::newRow("Portuguese") << QStringLiteral("Portuguese") << QStringLiteral("Portuguese") << -1 << 14 << 210;
    // The trailing line end makes the content differ from Portuguese, so no adjustment applies.
    // The file's content is compared whole.
    QTest::newRow("Portuguese with a line end")
        << QStringLiteral("Portuguese\n") << QStringLiteral("Portuguese") << -1 << -1 << 160;
    // currentLanguage is French here, yet nothing changes: the adjustments follow the language
    // file, not currentLanguage alone.
    QTest::newRow("no language file") << QString() << QStringLiteral("French") << -1 << -1 << 160;
}

void TestPhotoPages::languageAdjustments()
{
    QFETCH(QString, fileContent);
    QFETCH(QString, language);
    QFETCH(int, labelPixels);
    QFETCH(int, buttonPixels);
    QFETCH(int, buttonWidth);
    if (!fileContent.isEmpty()) {
        QVERIFY(QDir().mkpath(m_appFolder.path() + QStringLiteral("/language")));
        QFile file(m_appFolder.path() + QStringLiteral("/language/language"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileContent.toUtf8());
    }
    // The page reads these settings in its constructor, so both the file and currentLanguage must
    // be set before it is built.
    currentLanguage = language;
    ImageCompressionScanReslut page;
    QLabel *saving = child<QLabel>(&page, "label_export_size");
    ZuCustomNOButton *button = child<ZuCustomNOButton>(&page, "pushButton_compress");
    // The export and compress saving labels get the same size, and bold whenever a size is set.
    QCOMPARE(saving->font().pixelSize(), labelPixels);
    if (labelPixels > 0)
        QVERIFY(saving->font().bold());
    QCOMPARE(button->font().pixelSize(), buttonPixels);
    QCOMPARE(button->width(), buttonWidth);
    QCOMPARE(child<QLabel>(&page, "label_compress_size")->font().pixelSize(), labelPixels);
}

void TestPhotoPages::browserShowsDaysNewestFirst()
{
    // The list runs oldest first: 80 photos on day 0 and 30 on each of the next two days, each of
    // 1536 bytes.
    QList<PhotoRecord> list = photosOnDays({80, 30, 30}, 1536);
    ImageExportBrowseView page;
    page.resize(934, 625);
    page.SetPhotoList(list);
    page.BuildDateGroups();
    page.CreateDateGroupWidgets();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ZuStyleComboBox *combo = child<ZuStyleComboBox>(&page, "comboBox");
    // Three days give three combo entries, newest first. Index 2 is the oldest day, which holds
    // the 80 photos.
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("2024-02-29"));
    QCOMPARE(combo->itemText(2), QStringLiteral("2024-02-27"));
    QCOMPARE(combo->currentIndex(), 0);
    // 80 + 30 + 30 = 140 photos. Showing the page picks them all.
    QCOMPARE(labelText(&page, "label_checkCount"), QStringLiteral("140"));
    // 140 * 1536 = 215040 bytes, which is 210.00KB, both in total and picked.
    QCOMPARE(labelText(&page, "label_allExpectSize"), QStringLiteral("210.00KB"));
    QCOMPARE(labelText(&page, "label_checkSize"), QStringLiteral("210.00KB"));
    for (const PhotoRecord &record : page.photos())
        QVERIFY(record.m_checked);
    // The newest day is on screen with its pictures; the oldest is not built at all.
    ImagePreviewControls *newest = page.groupOfDay(0);
    QVERIFY(newest);
    QCOMPARE(newest->dateText(), QStringLiteral("2024-02-29"));
    QVERIFY(newest->tile(0) && newest->tile(0)->IsBuilt());
    // groupOfDay uses the page's newest-first day order, so day 2 is the 80-photo day, off screen
    // below the two shorter days.
    QVERIFY(!page.groupOfDay(2));
    QVERIFY(enabled(&page, "pushButton_exportOnly"));
    QVERIFY(enabled(&page, "pushButton_start"));
    QCOMPARE(child<QCheckBox>(&page, "checkBox_selectAll")->checkState(), Qt::Checked);
}

void TestPhotoPages::browserIsBuiltWhenShown()
{
    QList<PhotoRecord> list = photosOnDays({3});
    ImageExportBrowseView page;
    page.SetPhotoList(list);
    page.BuildDateGroups();
    page.CreateDateGroupWidgets();
    // SetPhotoList and the build calls before show leave the day index empty and every record
    // unpicked.
    QCOMPARE(page.dayIndex().count(), 0); // a load after a scan costs nothing
    QVERIFY(!page.photos().at(0).m_checked);
    page.show();
    // The first show builds the day index and picks every photo.
    QCOMPARE(page.dayIndex().count(), 1);
    QVERIFY(page.photos().at(0).m_checked);
}

void TestPhotoPages::uncheckingOnePhoto()
{
    // Day 0 has 5 photos (indices 0 to 4) and the newer day 1 has 12 (indices 5 to 16).
    // groupOfDay(0) is therefore the 12-photo day.
    QList<PhotoRecord> list = photosOnDays({5, 12}, 1000);
    list[14].m_size = 4000;
    ImageExportBrowseView page;
    page.resize(934, 625);
    page.SetPhotoList(list);
    page.show();
    ImagePreviewControls *group = page.groupOfDay(0);
    QVERIFY(group);
    ImageControls *tile = group->tile(9); // list index 5 + 9 = 14
    QVERIFY(tile && tile->IsBuilt());
    QTest::mousePress(tile->thumbnail(), Qt::LeftButton);
    QVERIFY(!page.photos().at(14).m_checked);
    // A date box state of 1 means partly picked.
    QCOMPARE(group->DateCheckState(), 1);
    QCOMPARE(child<QCheckBox>(&page, "checkBox_currentDatePhoto")->checkState(), Qt::PartiallyChecked);
    QCOMPARE(child<QCheckBox>(&page, "checkBox_selectAll")->checkState(), Qt::PartiallyChecked);
    // 17 photos less the one unpicked leaves 16.
    QCOMPARE(labelText(&page, "label_checkCount"), QStringLiteral("16"));
    // The total is 16 * 1000 + 4000 = 20000 bytes; unpicking the 4000-byte photo leaves 16000.
    QCOMPARE(labelText(&page, "label_checkSize"), formatSize(20000 - 4000, 2));
}

void TestPhotoPages::selectAllBox()
{
    QList<PhotoRecord> list = photosOnDays({5, 12, 60});
    ImageExportBrowseView page;
    page.resize(934, 625);
    page.SetPhotoList(list);
    page.show();
    QCheckBox *all = child<QCheckBox>(&page, "checkBox_selectAll");
    // Everything is picked after show, so the first click on the select-all box unpicks every
    // photo.
    QTest::mouseClick(all, Qt::LeftButton);
    for (const PhotoRecord &record : page.photos())
        QVERIFY(!record.m_checked);
    QCOMPARE(all->checkState(), Qt::Unchecked);
    QCOMPARE(child<QCheckBox>(&page, "checkBox_currentDatePhoto")->checkState(), Qt::Unchecked);
    // dayCheckState reads the records, so it covers day 2 even when its group is not built.
    for (int day = 0; day < 3; ++day) {
        QCOMPARE(page.dayCheckState(day), 0);
        if (ImagePreviewControls *group = page.groupOfDay(day))
            QCOMPARE(group->DateCheckState(), 0);
    }
    QVERIFY(!enabled(&page, "pushButton_exportOnly"));
    QVERIFY(!enabled(&page, "pushButton_start"));
    QCOMPARE(labelText(&page, "label_checkCount"), QStringLiteral("0"));
    QCOMPARE(labelText(&page, "label_checkSize"), QStringLiteral("0.00Byte"));
    QVERIFY(!page.groupOfDay(0)->tile(0)->IsChecked());
    // From unchecked (and from partly checked) a click picks everything again.
    QTest::mousePress(page.groupOfDay(0)->tile(0)->thumbnail(), Qt::LeftButton);
    QCOMPARE(all->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(all, Qt::LeftButton);
    QCOMPARE(all->checkState(), Qt::Checked);
    for (const PhotoRecord &record : page.photos())
        QVERIFY(record.m_checked);
    // 5 + 12 + 60 = 77 photos are picked again.
    QCOMPARE(labelText(&page, "label_checkCount"), QStringLiteral("77"));
    QVERIFY(enabled(&page, "pushButton_start"));
}

void TestPhotoPages::currentDayBox()
{
    // Index 0 in the list is the older day of 200 photos; the 3 newer photos are at indices 200 to
    // 202.
    QList<PhotoRecord> list = photosOnDays({200, 3});
    ImageExportBrowseView page;
    page.resize(934, 625);
    page.SetPhotoList(list);
    page.show();
    child<ZuStyleComboBox>(&page, "comboBox")->setCurrentIndex(1); // the older day, 200 photos
    QTest::mouseClick(child<QCheckBox>(&page, "checkBox_currentDatePhoto"), Qt::LeftButton);
    for (int i = 0; i < 200; ++i)
        QVERIFY(!page.photos().at(i).m_checked);
    QVERIFY(page.photos().at(200).m_checked);
    QCOMPARE(page.dayCheckState(1), 0);
    QCOMPARE(child<QCheckBox>(&page, "checkBox_selectAll")->checkState(), Qt::PartiallyChecked);
    // Only the 3 photos of the newer day remain picked.
    QCOMPARE(labelText(&page, "label_checkCount"), QStringLiteral("3"));
}

void TestPhotoPages::dateJump()
{
    // The oldest day, combo index 3, holds list indices 0 to 119.
    QList<PhotoRecord> list = photosOnDays({120, 30, 30, 30});
    ImageExportBrowseView page;
    page.resize(934, 625);
    page.SetPhotoList(list);
    page.show();
    // A pick on the oldest day, made before the jump: its group is built, a photo
    // unpicked, and the group dropped again far from the screen.
    ZuStyleComboBox *combo = child<ZuStyleComboBox>(&page, "comboBox");
    combo->setCurrentIndex(3);
    // Jumping to a day builds its group.
    QVERIFY(page.groupOfDay(3));
    QTest::mousePress(page.groupOfDay(3)->tile(0)->thumbnail(), Qt::LeftButton);
    combo->setCurrentIndex(0);
    // Jumping back to the newest day drops the oldest day's group. The unpicked photo survives
    // only in the record.
    QVERIFY(!page.groupOfDay(3));
    combo->setCurrentIndex(3);
    const PhotoDayIndex::Day &day = page.dayIndex().days().at(3);
    // The jump scrolls to the day's top, capped at the bar's maximum, since the last days may not
    // fill a whole screen.
    QCOMPARE(page.photoScrollArea()->verticalScrollBar()->value(),
             qMin(day.top, page.photoScrollArea()->verticalScrollBar()->maximum()));
    ImagePreviewControls *group = page.groupOfDay(3);
    QVERIFY(group);
    QVERIFY(group->tile(0) && group->tile(0)->IsBuilt());
    // The rebuilt group and the current-day box take their partial state from the records, not
    // from the dropped widgets.
    QCOMPARE(child<QCheckBox>(&page, "checkBox_currentDatePhoto")->checkState(), Qt::PartiallyChecked);
    QCOMPARE(group->DateCheckState(), 1);
}

void TestPhotoPages::scrollingLoadsEveryTileAndKeepsFew()
{
    // 60 days of 1 to 23 photos, mixing tall and short groups.
    QList<PhotoRecord> list = photosOnManyDays(60, 1, 23);
    ImageExportBrowseView page;
    page.resize(934, 625);
    page.SetPhotoList(list);
    page.show();
    QScrollBar *bar = page.photoScrollArea()->verticalScrollBar();
    QSet<qint64> seen;
    int mostGroups = 0;
    int mostTiles = 0;
    // Records the id of every tile that has its picture loaded, and the most live groups and
    // created tiles seen at any one time.
    const auto look = [&] {
        int tiles = 0;
        for (int day = 0; day < page.dayIndex().count(); ++day) {
            ImagePreviewControls *group = page.groupOfDay(day);
            if (!group)
                continue;
            // Only created tiles count toward the maximum; a group can hold fewer widgets than
            // photos.
            tiles += group->createdTileCount();
            for (int k = 0; k < group->tileCount(); ++k) {
                if (group->isTileLoaded(k))
                    seen.insert(list.at(page.dayIndex().days().at(day).indices.at(k)).m_id);
            }
        }
        mostGroups = qMax(mostGroups, page.liveGroupCount());
        mostTiles = qMax(mostTiles, tiles);
    };
    // Down in big steps, then up in small ones.
    for (int y = 0; y <= bar->maximum(); y += 700) {
        bar->setValue(y);
        look();
    }
    bar->setValue(bar->maximum());
    look();
    for (int y = bar->maximum(); y >= 0; y -= 90) {
        bar->setValue(y);
        look();
    }
    // Every photo had its picture loaded at some step.
    QCOMPARE(seen.size(), list.size());
    // Groups and tiles are dropped away from the screen, so the live counts stay far below the 60
    // groups and the list's total photos.
    QVERIFY2(mostGroups < 30, qPrintable(QString::number(mostGroups)));
    QVERIFY2(mostTiles < 200, qPrintable(QString::number(mostTiles)));
}

void TestPhotoPages::jumpBuildsOnlyTheScreen_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("to the end") << "end";
    QTest::newRow("to the middle") << "middle";
    QTest::newRow("a row just under the screen") << "row below";
}

void TestPhotoPages::jumpBuildsOnlyTheScreen()
{
    QFETCH(QString, where);
    // 40 days of 3 to 21 photos each.
    QList<PhotoRecord> list = photosOnManyDays(40, 3, 19);
    ImageExportBrowseView page;
    page.resize(934, 625);
    page.SetPhotoList(list);
    page.show();
    // Waits until the pictures for the first screen and its margins are loaded, so the checks
    // below see only what the jump builds.
    QTRY_VERIFY(!page.hasPendingPictures());
    QScrollBar *bar = page.photoScrollArea()->verticalScrollBar();
    QWidget *viewport = page.photoScrollArea()->viewport();
    const PhotoDayIndex &days = page.dayIndex();
    // "end" keeps the bar's maximum and "middle" takes half of it.
    int target = bar->maximum();
    if (where == QLatin1String("middle")) {
        target = bar->maximum() / 2;
    } else if (where == QLatin1String("row below")) {
        // The first tile row of day 20 starts 50 px under the screen's bottom edge.
        const int rowsTop = days.days().at(20).top + ImagePreviewControls::rowTop(0);
        // The bar value that puts the screen's bottom edge 50 px above that row.
        target = rowsTop - 50 - viewport->height();
    }
    bar->setValue(target);
    const QRect screen = viewport->rect();
    const auto onScreen = [&](QWidget *widget) {
        return QRect(widget->mapTo(viewport, QPoint(0, 0)), widget->size()).intersects(screen);
    };
    // The jump itself builds the groups and tiles on screen, each with its picture, and
    // nothing else: not what it passed, nor the margins around the screen.
    int shownTiles = 0;
    for (int day = 0; day < days.count(); ++day) {
        ImagePreviewControls *group = page.groupOfDay(day);
        const PhotoDayIndex::Day &d = days.days().at(day);
        // A group should exist exactly when its day's vertical span overlaps the visible range
        // from value to value plus viewport height.
        const bool crosses = d.top < bar->value() + screen.height() && d.top + d.height > bar->value();
        QCOMPARE(bool(group), crosses);
        if (!group)
            continue;
        for (int k = 0; k < group->tileCount(); ++k) {
            ImageControls *tile = group->tile(k);
            // Tiles sit five to a row: tile k is in row k / 5 of its group, and that row's top is
            // taken from rowTop.
            const QRect rect(group->mapTo(viewport, QPoint(0, 0)) + QPoint(0, ImagePreviewControls::rowTop(k / 5)),
                             QSize(ImageControls::kWidth, ImageControls::kHeight));
            // A tile exists exactly when its cell meets the screen. In the row-below case, day
            // 20's group may show while its first row has no tiles.
            QCOMPARE(bool(tile), rect.intersects(screen));
            if (tile) {
                QVERIFY(onScreen(tile));
                QVERIFY(tile->IsBuilt() && group->isTileLoaded(k));
                shownTiles += 1;
            }
        }
    }
    QVERIFY(shownTiles > 0);
    // The margins around the screen are still queued right after the jump.
    QVERIFY(page.hasPendingPictures());
    const int screenGroups = page.liveGroupCount();
    // The margins follow from the event loop.
    QTRY_VERIFY(!page.hasPendingPictures());
    // Loading the margins only adds groups; none on screen are dropped.
    QVERIFY(page.liveGroupCount() >= screenGroups);

    // The day boxes still write every record of their day, built or not: the date box
    // of a group on screen with most of its tiles never built...
    int partial = -1;
    // Looks for a group that has fewer tile widgets than photos.
    for (int day = 0; day < days.count() && partial < 0; ++day) {
        ImagePreviewControls *group = page.groupOfDay(day);
        if (group && group->createdTileCount() < group->tileCount())
            partial = day;
    }
    if (partial >= 0) {
        ImagePreviewControls *group = page.groupOfDay(partial);
        // Clicks at (5, 5), inside the box, in case the box's default click point falls off the
        // screen.
        QTest::mouseClick(group->dateCheckBox(), Qt::LeftButton, {}, QPoint(5, 5));
        for (int index : days.days().at(partial).indices)
            QVERIFY(!page.photos().at(index).m_checked);
        QCOMPARE(page.dayCheckState(partial), 0);
    }
    // ...and the current-day box of a day whose group is not built at all.
    const int unbuilt = page.groupOfDay(0) ? days.count() - 1 : 0;
    ZuStyleComboBox *combo = child<ZuStyleComboBox>(&page, "comboBox");
    combo->setCurrentIndex(unbuilt);
    bar->setValue(unbuilt == 0 ? bar->maximum() : 0);
    QVERIFY(!page.groupOfDay(unbuilt));
    QTest::mouseClick(child<QCheckBox>(&page, "checkBox_currentDatePhoto"), Qt::LeftButton);
    for (int index : days.days().at(unbuilt).indices)
        QVERIFY(!page.photos().at(index).m_checked);
    QCOMPARE(page.dayCheckState(unbuilt), 0);
    // The other days keep their picks, so the select-all box becomes partly checked.
    QCOMPARE(child<QCheckBox>(&page, "checkBox_selectAll")->checkState(), Qt::PartiallyChecked);
}

void TestPhotoPages::exportWithNothingPicked()
{
    QList<PhotoRecord> list = photosOnDays({4});
    ImageExportBrowseView page;
    page.SetPhotoList(list);
    page.show();
    // Unpicks everything through the slot, without a click.
    page.slotCheckBoxSelectAll(false);
    QSignalSpy exported(&page, &ImageExportBrowseView::exportRequested);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    page.slotExportOnly();
    // With nothing picked, the page shows the box and asks for no export.
    QCOMPARE(exported.count(), 0);
    QVERIFY(m_shell->tabsCalls.isEmpty());
    QCOMPARE(ZuMessageBox::lastAnsweredText(), QStringLiteral("Please select at least one photo."));
}

void TestPhotoPages::exportWithoutDevice_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::newRow("export only") << false;
    QTest::newRow("back up and delete") << true;
}

void TestPhotoPages::exportWithoutDevice()
{
    QFETCH(bool, deleting);
    QList<PhotoRecord> &list = CGlobalData::GetInstance()->m_oneKeyResult.m_photoExport;
    // The page is given the store's own list, so the size checked after tellNotStarted is that of
    // the store's list.
    list = photosOnDays({4, 3});
    ImageExportBrowseView page;
    page.resize(934, 625);
    page.SetPhotoList(list);
    page.show();
    // The page asks the model's run for the job; it posts and locks nothing itself.
    QSignalSpy requested(&page, &ImageExportBrowseView::exportRequested);
    if (deleting)
        page.slotExportDelete();
    else
        page.slotExportOnly();
    QCOMPARE(requested.count(), 1);
    // The requested code tells the two jobs apart: export only versus export then delete.
    QCOMPARE(requested.at(0).at(0).toInt(), deleting ? int(OneKeyPhotoExportThenDelete) : int(OneKeyPhotoExportOnly));
    QVERIFY(m_shell->tabsCalls.isEmpty());
    // The run found no device: the page says so and shows the list again.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    // Stands in for the run's report that no device was found.
    page.tellNotStarted();
    QVERIFY(ZuMessageBox::lastAnsweredText().startsWith(QStringLiteral("The photos could not be exported.")));
    // 4 + 3 = 7: a job that never started removes nothing, and the newest day's group is shown
    // again.
    QCOMPARE(list.size(), 7);
    QVERIFY(page.groupOfDay(0));
}

void TestPhotoPages::emptyListDoesNothing()
{
    QList<PhotoRecord> list;
    ImageExportBrowseView page;
    page.SetPhotoList(list);
    page.show();
    QCOMPARE(child<ZuStyleComboBox>(&page, "comboBox")->count(), 0);
    QVERIFY(!enabled(&page, "pushButton_exportOnly"));
    QSignalSpy exported(&page, &ImageExportBrowseView::exportRequested);
    page.slotExportOnly();
    page.slotExportDelete();
    // With no days, neither slot has an index or day to act on; the test checks only that no
    // request is emitted.
    page.slotComboBox(0);
    page.slotCheckBoxCurrentDate(false);
    QCOMPARE(exported.count(), 0);
    QVERIFY(m_shell->tabsCalls.isEmpty());
    // A page that was never given a list asks for nothing either.
    ImageExportBrowseView unloaded;
    unloaded.slotExportOnly();
    QVERIFY(m_shell->tabsCalls.isEmpty());
}

void TestPhotoPages::labelsFit_data()
{
    QTest::addColumn<QString>("language");
    // Every language the language dialog offers; German and French run longest.
    for (const char *language :
         {"English", "French", "German", "Spanish", "Italian", "Portuguese", "Dutch", "Japanese", "Chinese"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The photo result page and a date group of one photo, in every language.
void TestPhotoPages::labelsFit()
{
    QFETCH(QString, language);
    QTranslator translator;
    // Loads each language's compiled translations from the build's bin folder, where VESTO_BIN_DIR
    // comes from the build.
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/") + language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&translator);
    currentLanguage = language;
    {
        // The widgets live in this inner block, so they are destroyed before the translator they
        // use is removed.
        ImageCompressionScanReslut page;
        page.resize(934, 625);
        page.UpdateSavingEstimates();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        checkLabelsFit(&page);
        PhotoRecord photo;
        photo.m_date = QStringLiteral("2024-02-29");
        QList<PhotoRecord> photos{photo};
        // The group takes a pointer to photos, which lives in the same block.
        ImagePreviewControls group(&photos, QStringLiteral("2024-02-29"), 1, nullptr, nullptr);
        group.resize(743, 160);
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        // The count label must use the translated singular form for one photo.
        QCOMPARE(group.countLabel()->text(), QCoreApplication::translate("ImagePreviewControls", "1 photo"));
        checkLabelsFit(&group);
    }
    QCoreApplication::removeTranslator(&translator);
}

int main(int argc, char **argv)
{
    // Set before the application starts, so the page groups photos by UTC day and the 09:00 UTC
    // timestamps fall on the expected dates.
    qputenv("TZ", "UTC");
    QApplication app(argc, argv);
    TestPhotoPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestPhotoPages.moc"
