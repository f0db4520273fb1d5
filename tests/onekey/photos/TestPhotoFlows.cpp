// The photo pages end to end through the real main window and the simulated device:
// the photo scan and its savings, Backup & Compress to its finished page and back to a
// thinner compress list, Export Only of exactly the picked photos, and Back Up & Delete
// of exactly the picks, which a new scan no longer finds.
#include <FlowDriver.h>
#include <GlobalData.h>
#include <ImageExportBrowseView.h>
#include <ImagePreviewControls.h>
#include <MainView.h>
#include <OneKeyPage.h>
#include <SizeText.h>
#include <ZuCustomNOButton.h>
#include <ZuMessageBox.h>
#include <ZuModel.h>

#include <zudriver_sim.h>

#include <QCheckBox>
#include <QFile>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

namespace {

const auto kOneKey = FeatureModel::OneKeyClean;

QList<PhotoRecord> exportList()
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> lock(store->mutex());
    return store->m_oneKeyResult.m_photoExport;
}

int compressCount()
{
    CGlobalData *store = CGlobalData::GetInstance();
    std::lock_guard<std::mutex> lock(store->mutex());
    return store->m_oneKeyResult.m_photoCompress.size();
}

QSet<QString> fileNames(const QList<PhotoRecord> &list, bool checkedOnly)
{
    QSet<QString> names;
    for (const PhotoRecord &record : list) {
        if (!checkedOnly || record.m_checked)
            names.insert(QFileInfo(record.m_deviceName).fileName());
    }
    return names;
}

// Files in every folder of this name under root.
QSet<QString> filesIn(const QString &root, const QString &folderName)
{
    QSet<QString> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).dir().dirName() == folderName)
            files.insert(QFileInfo(path).fileName());
    }
    return files;
}

QWidget *page(FlowDriver &flow, int index)
{
    return flow.model(kOneKey)->stackedWidget()->widget(index);
}

template<typename T> T *pageOf(FlowDriver &flow, int index)
{
    return qobject_cast<T *>(page(flow, index));
}

bool scanPhotos(FlowDriver &flow)
{
    if (!flow.waitForPage(kOneKey, OneKeyPage::Start))
        return false;
    return flow.clickButton(QStringLiteral("pushButton_Photos"))
           && flow.waitForPage(kOneKey, OneKeyPage::PhotoResult, 20000);
}

bool startFlow(FlowDriver &flow)
{
    if (!flow.start())
        return false;
    // The device library writes its backups and exports into the test's folder.
    ZuSimSetBackupFolder(QFile::encodeName(flow.filePath(QStringLiteral("backup"))).constData());
    flow.attachDevice();
    return flow.waitForConnected() && scanPhotos(flow);
}

} // namespace

class TestPhotoFlows : public QObject
{
    Q_OBJECT

private slots:
    void backupAndCompress();
    void exportOnlyExportsThePicks();
    void backUpAndDeleteRemovesThePicks();
};

void TestPhotoFlows::backupAndCompress()
{
    FlowDriver flow;
    QVERIFY(startFlow(flow));
    const int before = compressCount();
    QVERIFY(before > 0);
    quint64 saving = 0;
    quint64 shrink = 0; // what the compressed photos no longer hold on the device
    {
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> lock(store->mutex());
        for (const OneKeyItemRecord &record : store->m_oneKeyResult.m_photoCompress) {
            saving += record.m_size * 75 / 100;
            shrink += record.m_size - record.m_lastNumber;
        }
    }
    auto exportTotal = [] {
        quint64 total = 0;
        for (const PhotoRecord &photo : exportList())
            total += photo.m_size;
        return total;
    };
    const quint64 exportBefore = exportTotal();
    QWidget *result = page(flow, OneKeyPage::PhotoResult);
    QVERIFY(result->findChild<QLabel *>(QStringLiteral("label_compress_size"))->text().contains(formatSize(saving, 2)));
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_compress")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotosCompressed, 30000));
    QWidget *finished = page(flow, OneKeyPage::PhotosCompressed);
    QVERIFY(finished->findChild<QLabel *>(QStringLiteral("label_compression_size"))
                ->text()
                .contains(formatSize(saving, 2)));
    // Every photo was backed up into the device's compress folder before it shrank.
    QCOMPARE(filesIn(flow.path(), QStringLiteral("Compress")).size(), before);
    // Done returns to the start of a single scan; the result page now holds the thinner list.
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_done")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::Start));
    QCOMPARE(compressCount(), 0);
    QVERIFY(result->findChild<QLabel *>(QStringLiteral("label_compress_size"))
                ->text()
                .contains(QStringLiteral(">%1</font>").arg(formatSize(0, 2))));
    // The compressed photos are offered for export at their new size: "save up to" follows.
    QCOMPARE(exportTotal(), exportBefore - shrink);
    QVERIFY(result->findChild<QLabel *>(QStringLiteral("label_export_size"))
                ->text()
                .contains(QStringLiteral(">%1</font>").arg(formatSize(exportBefore - shrink, 2))));
    QVERIFY(flow.allTabs(true));
}

void TestPhotoFlows::exportOnlyExportsThePicks()
{
    FlowDriver flow;
    QVERIFY(startFlow(flow));
    const int onDevice = ZuSimRecordCount(1, "photos", false);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_export")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotoExportBrowser));
    auto *browser = pageOf<ImageExportBrowseView>(flow, OneKeyPage::PhotoExportBrowser);
    QVERIFY(browser && browser->groupOfDay(0));
    // Untick the newest day.
    QTest::mouseClick(browser->groupOfDay(0)->dateCheckBox(), Qt::LeftButton);
    const QSet<QString> picked = fileNames(exportList(), true);
    QVERIFY(!picked.isEmpty() && picked.size() < exportList().size());
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_exportOnly")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotosExported, 30000));
    QCOMPARE(filesIn(flow.path(), QStringLiteral("Export")), picked);
    QCOMPARE(ZuSimRecordCount(1, "photos", false), onDevice);
    QVERIFY(flow.allTabs(true));
}

void TestPhotoFlows::backUpAndDeleteRemovesThePicks()
{
    FlowDriver flow;
    QVERIFY(startFlow(flow));
    const int onDevice = ZuSimRecordCount(1, "photos", false);
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_export")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotoExportBrowser));
    auto *browser = pageOf<ImageExportBrowseView>(flow, OneKeyPage::PhotoExportBrowser);
    QTest::mouseClick(browser->findChild<QCheckBox *>(QStringLiteral("checkBox_selectAll")), Qt::LeftButton);
    QTest::mouseClick(browser->groupOfDay(0)->dateCheckBox(), Qt::LeftButton);
    const QSet<QString> picked = fileNames(exportList(), true);
    QVERIFY(!picked.isEmpty());
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_start")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotosDeleted, 30000));
    QCOMPARE(ZuSimRecordCount(1, "photos", false), onDevice - picked.size());
    QVERIFY(filesIn(flow.path(), QStringLiteral("Export")).contains(picked));
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_done")));
    QVERIFY(scanPhotos(flow));
    const QSet<QString> left = fileNames(exportList(), false);
    QVERIFY(!left.isEmpty());
    QVERIFY(!left.intersects(picked));
    QVERIFY(flow.clickButton(QStringLiteral("pushButton_export")));
    QVERIFY(flow.waitForPage(kOneKey, OneKeyPage::PhotoExportBrowser));
    QCOMPARE(browser->dayIndex().photoCount(), left.size());
}

QTEST_MAIN(TestPhotoFlows)
#include "TestPhotoFlows.moc"
