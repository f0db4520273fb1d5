// The photo tile: built or not, checked or not, clicks, the default picture of a missing
// file, the video marker and a record that left its list.
#include <ImageControls.h>
#include <PhotoRecordRef.h>
#include <TestSkin.h>
#include <ZuStyleLabel.h>

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds a record with an id, a check flag, a thumbnail path, a size of 1000 + id and a media
// kind.
PhotoRecord photo(qint64 id, bool checked, const QString &file = QString(), int kind = 0)
{
    PhotoRecord record;
    record.m_id = id;
    record.m_checked = checked;
    record.m_thumbnail = file;
    record.m_size = 1000 + quint64(id);
    record.m_mediaKind = kind;
    return record;
}

bool sameImage(const QPixmap &a, const QPixmap &b)
{
    // A null pixmap never matches. Both images are converted to ARGB32 first, so a difference in
    // pixel format alone does not make them differ.
    return !a.isNull()
           && a.toImage().convertToFormat(QImage::Format_ARGB32) == b.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestPhotoTile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newTileIsCheckedAndNotBuilt_data();
    void newTileIsCheckedAndNotBuilt();
    void builtTileShowsRecord_data();
    void builtTileShowsRecord();
    void clicksToggleRecord_data();
    void clicksToggleRecord();
    void setCheckedBeforeBuildEmitsNothing();
    void missingPictureShowsDefault_data();
    void missingPictureShowsDefault();
    void realPictureIsDecodedAtTileSize();
    void recordThatLeftTheListIsInert();
    void hoverFrame();

private:
    TestSkin m_skin;
    // Path of a 1200x900 blue picture; the default photo is green and the default video red, so
    // one pixel shows which picture a tile drew.
    QString m_picture;
};

void TestPhotoTile::initTestCase()
{
    QVERIFY(m_skin.isValid());
    m_skin.addImage(QStringLiteral("default_photo.png"), 60, 50, QColor(10, 200, 10));
    m_skin.addImage(QStringLiteral("default_video.png"), 60, 50, QColor(200, 10, 10));
    m_picture = m_skin.add(QStringLiteral("picture.png"), QColor(20, 20, 220), 1200, 900);
}

void TestPhotoTile::newTileIsCheckedAndNotBuilt_data()
{
    QTest::addColumn<bool>("recordChecked");
    QTest::newRow("record picked") << true;
    QTest::newRow("record not picked") << false;
}

// Until it is built, a new tile reports checked, shows its box and has no picture, whatever the
// record says; the record itself is untouched.
void TestPhotoTile::newTileIsCheckedAndNotBuilt()
{
    QFETCH(bool, recordChecked);
    QList<PhotoRecord> list{photo(7, recordChecked)};
    QWidget parent;
    ImageControls tile(PhotoRecordRef(&list, 0), &parent);
    QVERIFY(tile.IsChecked());
    QVERIFY(!tile.IsBuilt());
    QVERIFY(tile.checkBoxWidget()->isVisibleTo(&tile));
    QVERIFY(tile.thumbnail()->pixmap(Qt::ReturnByValue).isNull());
    // The tile is 122x112, two pixels larger each way than its 120x110 picture.
    QCOMPARE(tile.size(), QSize(122, 112));
    QCOMPARE(list.at(0).m_checked, recordChecked);
}

void TestPhotoTile::builtTileShowsRecord_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("picked: faded picture, box") << true;
    QTest::newRow("not picked: normal picture, no box") << false;
}

// After LoadThumbnail and ShowRecordState the tile follows the record: a picked photo shows the
// faded picture and the box, an unpicked one the normal picture and no box.
void TestPhotoTile::builtTileShowsRecord()
{
    QFETCH(bool, checked);
    QList<PhotoRecord> list{photo(7, checked, m_picture)};
    QWidget parent;
    ImageControls tile(PhotoRecordRef(&list, 0), &parent);
    tile.LoadThumbnail();
    tile.ShowRecordState();
    QVERIFY(tile.IsBuilt());
    QCOMPARE(tile.IsChecked(), checked);
    QCOMPARE(tile.checkBoxWidget()->isVisibleTo(&tile), checked);
    ZuStyleLabel *label = tile.thumbnail();
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    QVERIFY(sameImage(shown, checked ? label->fadedPixmap() : label->normalPixmap()));
    QCOMPARE(label->isChecked(), checked);
}

void TestPhotoTile::clicksToggleRecord_data()
{
    QTest::addColumn<bool>("onBox");
    QTest::newRow("thumbnail") << false;
    QTest::newRow("box") << true;
}

// A press on the thumbnail and a click on the box both flip the record and emit
// onCheckBoxStateChange once.
void TestPhotoTile::clicksToggleRecord()
{
    QFETCH(bool, onBox);
    QList<PhotoRecord> list{photo(7, true, m_picture)};
    QWidget parent;
    ImageControls tile(PhotoRecordRef(&list, 0), &parent);
    parent.show();
    tile.LoadThumbnail();
    tile.ShowRecordState();
    QSignalSpy changed(&tile, &ImageControls::onCheckBoxStateChange);
    if (onBox)
        QTest::mouseClick(tile.checkBoxWidget(), Qt::LeftButton);
    else
        QTest::mousePress(tile.thumbnail(), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(list.at(0).m_checked, false);
    QVERIFY(!tile.checkBoxWidget()->isVisibleTo(&tile));
    QVERIFY(sameImage(tile.thumbnail()->pixmap(Qt::ReturnByValue), tile.thumbnail()->normalPixmap()));
    // The box is hidden now: the thumbnail checks again.
    QTest::mousePress(tile.thumbnail(), Qt::LeftButton);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(list.at(0).m_checked, true);
    QVERIFY(tile.checkBoxWidget()->isVisibleTo(&tile));
    QVERIFY(sameImage(tile.thumbnail()->pixmap(Qt::ReturnByValue), tile.thumbnail()->fadedPixmap()));
}

// Before the tile is built, SetChecked writes the record and hides the box but emits nothing;
// building later keeps the unchecked look.
void TestPhotoTile::setCheckedBeforeBuildEmitsNothing()
{
    QList<PhotoRecord> list{photo(7, true)};
    QWidget parent;
    ImageControls tile(PhotoRecordRef(&list, 0), &parent);
    QSignalSpy changed(&tile, &ImageControls::onCheckBoxStateChange);
    tile.SetChecked(false);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(list.at(0).m_checked, false);
    QVERIFY(!tile.IsChecked());
    QVERIFY(!tile.checkBoxWidget()->isVisibleTo(&tile));
    tile.LoadThumbnail();
    tile.ShowRecordState();
    QVERIFY(!tile.IsChecked());
    QVERIFY(!tile.thumbnail()->isChecked());
}

void TestPhotoTile::missingPictureShowsDefault_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    // The expected colour is the centre pixel of the normal picture: green for the default photo,
    // red for the default video.
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<bool>("marker");
    QTest::newRow("empty path") << QString() << 0 << QColor(10, 200, 10) << false;
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/a.jpg") << 0 << QColor(10, 200, 10) << false;
    // A file that exists but is not an image also falls back to the default photo.
    QTest::newRow("unreadable file") << QStringLiteral(VESTO_SOURCE_DIR "/CMakeLists.txt") << 0 << QColor(10, 200, 10)
                                     << false;
    QTest::newRow("video without picture") << QString() << 1 << QColor(200, 10, 10) << true;
    QTest::newRow("video by its device name") << QString() << 2 << QColor(200, 10, 10) << true;
}

void TestPhotoTile::missingPictureShowsDefault()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(QColor, expected);
    QFETCH(bool, marker);
    // Kind 2: no kind given, the device name says "MOV".
    QList<PhotoRecord> list{photo(3, false, file, kind == 2 ? 0 : kind)};
    if (kind == 2)
        list[0].m_deviceName = QStringLiteral("/DCIM/100APPLE/IMG_0042.MOV");
    QWidget parent;
    ImageControls tile(PhotoRecordRef(&list, 0), &parent);
    tile.LoadThumbnail();
    tile.ShowRecordState();
    const QImage normal = tile.thumbnail()->normalPixmap().toImage();
    // Whatever the source, the normal picture is 120x110, so the 60x50 defaults are scaled up and
    // (60, 55) is its centre.
    QCOMPARE(normal.size(), QSize(120, 110));
    QCOMPARE(QColor(normal.pixel(60, 55)), expected);
    QCOMPARE(tile.isVideo(), marker);
    QCOMPARE(tile.findChild<QLabel *>(QStringLiteral("videoMarker")) != nullptr, marker);
}

void TestPhotoTile::realPictureIsDecodedAtTileSize()
{
    QList<PhotoRecord> list{photo(3, false, m_picture)};
    QWidget parent;
    ImageControls tile(PhotoRecordRef(&list, 0), &parent);
    tile.LoadThumbnail();
    // The 1200x900 picture is decoded straight to 120x110; at the same point the faded copy has
    // alpha 56.
    const QImage normal = tile.thumbnail()->normalPixmap().toImage();
    QCOMPARE(normal.size(), QSize(120, 110));
    QCOMPARE(QColor(normal.pixel(10, 10)), QColor(20, 20, 220));
    QCOMPARE(qAlpha(tile.thumbnail()->fadedPixmap().toImage().pixel(10, 10)), 56);
}

void TestPhotoTile::recordThatLeftTheListIsInert()
{
    QList<PhotoRecord> list{photo(1, true), photo(2, true)};
    QWidget parent;
    // The reference points at index 1 of the list, not at a copy of the record.
    ImageControls tile(PhotoRecordRef(&list, 1), &parent);
    QSignalSpy changed(&tile, &ImageControls::onCheckBoxStateChange);
    // The export and delete took the record away; a copy of the list holds it still.
    const QList<PhotoRecord> copy = list;
    list.removeAt(1);
    tile.LoadThumbnail();
    tile.ShowRecordState();
    QVERIFY(!tile.IsChecked());
    // A press on a tile whose record is gone still emits once, but the tile stays unchecked and
    // the list is unchanged.
    QTest::mousePress(tile.thumbnail(), Qt::LeftButton);
    QVERIFY(!tile.IsChecked());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(list.size(), 1);
    QCOMPARE(copy.at(1).m_checked, true);
    // A different record at the same index is not taken for it.
    list.append(photo(9, false));
    // The record now at index 1 has a different id and stays unchecked, so the reference checks
    // more than the index.
    tile.SetChecked(true);
    QCOMPARE(list.at(1).m_checked, false);
}

void TestPhotoTile::hoverFrame()
{
    QList<PhotoRecord> list{photo(1, false, m_picture)};
    QWidget parent;
    ImageControls tile(PhotoRecordRef(&list, 0), &parent);
    tile.LoadThumbnail();
    tile.ShowRecordState();
    // Entering the thumbnail draws a #2990ff frame reaching both corners of the 122x112 tile;
    // leaving removes it.
    QVERIFY(pixelAt(&tile, QPoint(0, 0)) != QColor(QStringLiteral("#2990ff")));
    sendEnter(tile.thumbnail());
    QVERIFY(tile.isHovered());
    QCOMPARE(pixelAt(&tile, QPoint(0, 0)), QColor(QStringLiteral("#2990ff")));
    QCOMPARE(pixelAt(&tile, QPoint(121, 111)), QColor(QStringLiteral("#2990ff")));
    sendLeave(tile.thumbnail());
    QVERIFY(!tile.isHovered());
    QVERIFY(pixelAt(&tile, QPoint(0, 0)) != QColor(QStringLiteral("#2990ff")));
}

QTEST_MAIN(TestPhotoTile)
#include "TestPhotoTile.moc"
