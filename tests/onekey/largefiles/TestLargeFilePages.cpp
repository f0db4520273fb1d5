// The large-file list, its two cells and the export and delete progress page, without a
// device: the format box, the size field, the search, the five columns, thumbnails by
// kind, the header's three states, the actions' enabled state, Back, the progress
// percentages, Stop, and the texts in English and French.
#include <LabelsFit.h>
#include <RecordingShellServices.h>

#include <AppStyle.h>
#include <GlobalData.h>
#include <ImageCompressionFinshed.h>
#include <LargeFilesCleanCheckBox.h>
#include <LargeFilesCleanView.h>
#include <LargeFilesModel.h>
#include <LargeFilesProcessView.h>
#include <OneKeyExportRun.h>
#include <OneKeyPage.h>
#include <SizeText.h>
#include <TestSkin.h>
#include <ZuCustomNOButton.h>
#include <ZuMessageBox.h>
#include <ZuProgressBarGif.h>
#include <ZuStyleComboBox.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QPixmapCache>
#include <QTest>
#include <QTranslator>

namespace {

// Drives the large-file list page, its row check box, the export and delete progress page and the
// end pages through Qt Test, with a recording shell and a test skin instead of a device. The
// helpers in the anonymous namespace share the CGlobalData singleton's large-file list: load
// writes records into it and hands that same list to the page, and flags reads the checked flags
// back out of it, so a test sees what the page wrote into the store. Pages are queried through
// their model, their painted viewport and child widgets found by object name. ZuMessageBox answers
// must be queued before the click that raises a box. cleanup restores the shared state after every
// test, so the tests do not depend on each other's order.
struct File
{
    // checked defaults to false, so most lists below start with nothing picked; thumbnail is left
    // empty and set by the tests that need a picture.
    File(const QString &n, quint64 s, bool c = false)
        : name(n)
        , size(s)
        , checked(c)
    { }
    QString name;
    quint64 size;
    bool checked;
    // Copied into the record's m_path by load; tests point it at a skin picture or at a path with
    // no file behind it.
    QString thumbnail;
};

// Returns a reference, so assigning through it replaces the singleton's list; cleanup clears it
// again by replacing the whole scan result.
QList<OneKeyItemRecord> &storeList()
{
    return CGlobalData::GetInstance()->m_oneKeyResult.m_largeFiles;
}

// Puts the files into the store's large-file list and loads the page from it.
void load(LargeFilesCleanView &page, const QList<File> &files)
{
    // Records keep the order of files, so index i of flags() and shownRows() is files[i].
    QList<OneKeyItemRecord> list;
    for (const File &file : files) {
        OneKeyItemRecord record;
        // Key and name are both the file name.
        record.m_key = file.name;
        record.m_name = file.name;
        record.m_size = file.size;
        record.m_checked = file.checked;
        record.m_path = file.thumbnail;
        list.append(record);
    }
    // The store is filled first because the page is loaded from this very list, which is what lets
    // flags() observe the page's check changes.
    storeList() = list;
    // Clears the page's size field and earlier choices before the new records arrive; records that
    // come in checked still show checked afterwards, as resetViewClearsChoices confirms.
    page.ResetView();
    page.LoadLargeFiles(storeList());
}

// One flag per record in store order, whether or not its row is currently shown.
QList<bool> flags()
{
    QList<bool> out;
    for (const OneKeyItemRecord &record : qAsConst(storeList()))
        out.append(record.m_checked);
    return out;
}

// Whether each record has a row.
QList<bool> shownRows(LargeFilesCleanView &page)
{
    QList<bool> out;
    // Walks records rather than table rows: rowOfRecord returns a negative row for a record the
    // current search has hidden.
    for (int record = 0; record < page.model()->recordCount(); ++record)
        out.append(page.model()->rowOfRecord(record) >= 0);
    return out;
}

// The check state a row's box shows (-1: no such row).
int rowState(LargeFilesCleanView &page, int row)
{
    // An index past the last row is invalid, so a missing row reads as -1, as fiveColumns shows
    // with one record and row 1.
    const QModelIndex index = page.model()->index(row, LargeFilesModel::CheckColumn);
    return index.isValid() ? index.data(Qt::CheckStateRole).toInt() : -1;
}

// The table as painted.
QImage painted(LargeFilesCleanView &page)
{
    // Grabbing the viewport renders what the delegate paints, so pixels can be read at the
    // rectangles the page reports for each row.
    return page.table()->viewport()->grab().toImage();
}

bool actionsEnabled(LargeFilesCleanView &page)
{
    const auto *exportOnly = page.findChild<ZuCustomNOButton *>(QStringLiteral("pushButton_exportOnly"));
    const auto *next = page.findChild<ZuCustomNOButton *>(QStringLiteral("PushButtonNext"));
    // A button counts as enabled only when its own state is not Disabled and the widget itself is
    // enabled.
    const bool a = exportOnly->state() != ZuCustomNOButton::Disabled && exportOnly->isEnabled();
    const bool b = next->state() != ZuCustomNOButton::Disabled && next->isEnabled();
    // The two actions are expected to change together; a mismatch is only logged, and since the
    // result is then false, a test expecting the actions enabled still fails.
    if (a != b)
        qWarning("the two actions differ");
    return a && b;
}

void search(LargeFilesCleanView &page, const QString &size, int format = -1)
{
    // An empty text works as a threshold of 0: in sizeFilter a file that prints as 0.00 MB is
    // hidden while 0.01 MB shows.
    page.findChild<QLineEdit *>(QStringLiteral("lineEdit_size"))->setText(size);
    // The default of -1 leaves the combo box on whatever it already shows.
    if (format >= 0)
        page.findChild<ZuStyleComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(format);
    // Neither the size nor the format filters anything until this click, as formatBoxAndFilter
    // checks.
    QTest::mouseClick(page.findChild<ZuCustomNOButton *>(QStringLiteral("pushButton_Search")), Qt::LeftButton);
}

// A click on the row's painted box.
void clickRow(LargeFilesCleanView &page, int row)
{
    // Viewport coordinates; if the row has no box the QVERIFY fails the test and returns from this
    // helper only, before any click.
    const QRect box = page.rowCheckBoxRect(row);
    QVERIFY(box.isValid());
    QTest::mouseClick(page.table()->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

} // namespace

// Each private slot is one test function; the _data slots feed the rows of the slot named after
// them.
class TestLargeFilePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void rowCheckBoxReportsChanges();
    void thumbnailStretchedOverItsCell();
    void clickBesideTheBoxChangesNothing();
    void sizeFilter_data();
    void sizeFilter();
    void sizeTestReadsAsTheText();
    void sizeFieldValidator_data();
    void sizeFieldValidator();
    void formatBoxAndFilter();
    void fiveColumns();
    void thumbnailByKind_data();
    void thumbnailByKind();
    void kindPicturesShowTheRowBehind();
    void headerCycle();
    void headerWithEveryRowHidden();
    void hidingACheckedRowClearsIt();
    void resetViewClearsChoices();
    void back_data();
    void back();
    void actionsWithNothingChecked();
    void deleteWithoutDevice();
    void longListHasNoWidgetPerRow();

    void progressKinds_data();
    void progressKinds();
    void exportPercent_data();
    void exportPercent();
    void stopAsksFirst_data();
    void stopAsksFirst();

    void labelsFit_data();
    void labelsFit();

private:
    // Supplies the pictures the pages load by file name; addImage with an existing name replaces
    // that picture, which kindPicturesShowTheRowBehind relies on.
    TestSkin m_skin;
    // Lives as long as the test object, so the application folder pointed at it stays valid for
    // every test.
    QTemporaryDir m_appFolder;
    // Built once in initTestCase and shared; tests set device and read tabsCalls, and cleanup
    // resets both.
    RecordingShellServices *m_shell = nullptr;
};

void TestLargeFilePages::initTestCase()
{
    // Each kind picture is a distinct solid colour, so one painted pixel tells which picture was
    // drawn.
    m_skin.addImage(QStringLiteral("large_files_video_def.png"), 20, 20, Qt::red);
    m_skin.addImage(QStringLiteral("large_files_music_def.png"), 20, 20, Qt::green);
    m_skin.addImage(QStringLiteral("large_files_document_def.png"), 20, 20, Qt::yellow);
    m_skin.addImage(QStringLiteral("large_files_archive_def.png"), 20, 20, Qt::cyan);
    // 300 x 200 is a size and shape far from the 47 x 41 cell picture, so a correct result proves
    // stretching rather than a matching source.
    m_skin.addImage(QStringLiteral("thumb.png"), 300, 200, Qt::blue);
    // Set before any page is constructed, since every test builds its page after this.
    AppStyle::setApplicationFolder(m_appFolder.path());
    m_shell = new RecordingShellServices;
}

void TestLargeFilePages::cleanup()
{
    // Drops answers a test queued but never used, so they cannot answer a box in the next test.
    ZuMessageBox::clearNextAnswers();
    m_shell->tabsCalls.clear();
    // Back to no device; actionsWithNothingChecked sets 1 and deleteWithoutDevice relies on 0.
    m_shell->device = 0;
    // labelsFit switches the global language; every other test expects the English texts.
    currentLanguage = QStringLiteral("English");
    CGlobalData::GetInstance()->m_oneKeyResult = OneKeyScanResult();
}

void TestLargeFilePages::rowCheckBoxReportsChanges()
{
    // clickedTable carries the box's position as two integers, (0, 0) until setPosition changes
    // it.
    LargeFilesCleanCheckBox box;
    QSignalSpy reported(&box, &LargeFilesCleanCheckBox::clickedTable);
    // Setting the state it already has emits nothing.
    box.setChecked(false);
    QVERIFY(reported.isEmpty());
    // Shown before the click so the mouse event reaches a visible box.
    box.show();
    QTest::mouseClick(box.checkBox(), Qt::LeftButton);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.at(0), (QList<QVariant>{0, 0}));
    // Trace: the click made the box checked and reported (0, 0); setChecked(true) is then no
    // change, and setChecked(false) is a change that reports the new position (7, 0), so
    // programmatic changes are reported as well.
    box.setPosition(7, 0);
    box.setChecked(true); // already checked: nothing
    box.setChecked(false);
    QCOMPARE(reported.size(), 2);
    QCOMPARE(reported.at(1), (QList<QVariant>{7, 0}));
    QCOMPARE(box.checkState(), Qt::Unchecked);
}

// The picture is stretched over 47 x 41 whatever its own size, centred in its cell.
void TestLargeFilePages::thumbnailStretchedOverItsCell()
{
    LargeFilesCleanView page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    File file{QStringLiteral("a.MOV"), 1 << 20};
    file.thumbnail = m_skin.path() + QStringLiteral("thumb.png"); // 300 x 200
    load(page, {file});
    const QRect picture = page.rowThumbnailRect(0);
    // The picture is always 47 x 41, here scaled from 300 x 200 without keeping the aspect ratio.
    QCOMPARE(picture.size(), QSize(47, 41));
    const QRect cell = page.table()->visualRect(page.model()->index(0, LargeFilesModel::ThumbnailColumn));
    QVERIFY(cell.contains(picture));
    // Equal margins within one pixel on each axis, since an odd leftover cannot be split evenly.
    QVERIFY(qAbs((picture.left() - cell.left()) - (cell.right() - picture.right())) <= 1);
    QVERIFY(qAbs((picture.top() - cell.top()) - (cell.bottom() - picture.bottom())) <= 1);
    const QImage shown = painted(page);
    const QRgb blue = QColor(Qt::blue).rgb();
    // All four corners are blue, so the picture fills its rectangle with no border drawn inside.
    for (const QPoint &inside : {picture.topLeft(), picture.topRight(), picture.bottomLeft(), picture.bottomRight()})
        QCOMPARE(shown.pixel(inside), blue);
    // One pixel diagonally outside each corner is not blue, so nothing is painted beyond the
    // rectangle.
    for (const QPoint &outside : {picture.topLeft() - QPoint(1, 1), picture.bottomRight() + QPoint(1, 1)})
        QVERIFY(shown.pixel(outside) != blue);
}

// Only the box takes the click; the rest of the cell selects the row.
void TestLargeFilePages::clickBesideTheBoxChangesNothing()
{
    LargeFilesCleanView page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // 20 MB is far above the empty-field threshold, so both rows stay shown.
    const quint64 mb = 20 * 1024 * 1024;
    load(page, {{QStringLiteral("a.MOV"), mb}, {QStringLiteral("b.MOV"), mb}});
    const QRect box = page.rowCheckBoxRect(1);
    // Four pixels left of the box is still inside the row but outside the box: the flags stay as
    // they were.
    QTest::mouseClick(page.table()->viewport(), Qt::LeftButton, Qt::NoModifier, box.topLeft() - QPoint(4, 0));
    QCOMPARE(flags(), QList<bool>({false, false}));
    clickRow(page, 1);
    QCOMPARE(flags(), QList<bool>({false, true}));
    QCOMPARE(rowState(page, 1), int(Qt::Checked));
    // Twice quickly: two clicks, as a check box takes them.
    QTest::mouseDClick(page.table()->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    // The two toggles cancel out, leaving row 1 checked.
    QCOMPARE(flags(), QList<bool>({false, true}));
}

void TestLargeFilePages::sizeFilter_data()
{
    QTest::addColumn<quint64>("size");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<bool>("shown");
    // 5,242 / 1,048,576 = 0.004999 MB, which rounds to 0.00, so it is not above an empty
    // threshold; 5,243 bytes is 0.0050001 MB and rounds to 0.01.
    QTest::newRow("5,242 bytes print as 0.00 MB") << quint64(5242) << QString() << false;
    QTest::newRow("5,243 bytes print as 0.01 MB") << quint64(5243) << QString() << true;
    // 10,485,760 bytes is 10 MB exactly; adding 5,242 still rounds to 10.00, and adding 5,243
    // rounds to 10.01, the first size strictly above 10.
    QTest::newRow("10.00 MB exactly, threshold 10") << quint64(10485760) << QStringLiteral("10") << false;
    QTest::newRow("still 10.00 MB") << quint64(10491002) << QStringLiteral("10") << false;
    QTest::newRow("10.01 MB") << quint64(10491003) << QStringLiteral("10") << true;
}

void TestLargeFilePages::sizeFilter()
{
    QFETCH(quint64, size);
    QFETCH(QString, threshold);
    QFETCH(bool, shown);
    LargeFilesCleanView page;
    // Loaded checked so the last comparison also shows whether the search cleared the flag.
    load(page, {{QStringLiteral("a.MOV"), size, true}});
    QCOMPARE(shownRows(page), QList<bool>{true}); // every row shows until a search
    search(page, threshold);
    QCOMPARE(shownRows(page), QList<bool>{shown});
    // A hidden row's record loses its check; a shown one keeps it.
    QCOMPARE(flags(), QList<bool>{shown});
}

// The search compares whole numbers; it must agree with the size as its two-decimal MB
// text reads, on both sides of every boundary.
void TestLargeFilePages::sizeTestReadsAsTheText()
{
    // 999999 is the largest value the size field accepts, and at about 10^12 bytes it needs 64-bit
    // arithmetic.
    for (qint64 megabytes : {0, 1, 10, 300, 4095, 999999}) {
        const quint64 boundary = quint64(megabytes) * 1048576 + 5243; // about m + 0.005 MB
        // Scans 3,000 bytes each side of each boundary, 36,000 sizes in all; the guard keeps the
        // unsigned start from wrapping below zero, and the first disagreement fails naming both
        // numbers.
        for (quint64 bytes = boundary > 3000 ? boundary - 3000 : 0; bytes < boundary + 3000; ++bytes) {
            if (LargeFilesModel::above(bytes, megabytes) != (LargeFilesCleanView::roundedMegabytes(bytes) > megabytes))
                QFAIL(qPrintable(QStringLiteral("%1 bytes, %2 MB").arg(bytes).arg(megabytes)));
        }
    }
}

void TestLargeFilePages::sizeFieldValidator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // The field takes one to six digits without a leading zero, so 1 to 999999.
    QTest::newRow("one digit") << "5" << true;
    QTest::newRow("six digits") << "999999" << true;
    QTest::newRow("seven digits") << "1000000" << false;
    QTest::newRow("leading zero") << "05" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("letters") << "1a" << false;
    QTest::newRow("negative") << "-1" << false;
}

void TestLargeFilePages::sizeFieldValidator()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    LargeFilesCleanView page;
    auto *field = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_size"));
    page.show();
    field->setFocus();
    // Typed key by key, so the validator can refuse single keystrokes: "05" loses its 0 and ends
    // as "5", "0" leaves the field empty and "-1" ends as "1", each differing from the text typed.
    QTest::keyClicks(field, text);
    QCOMPARE(field->text() == text, accepted);
}

void TestLargeFilePages::formatBoxAndFilter()
{
    LargeFilesCleanView page;
    const quint64 mb = 20 * 1024 * 1024;
    // Six names cover a duplicate extension, a lower-case extension after another suffix, mixed
    // case and a name with no dot.
    load(page, {{QStringLiteral("a.MOV"), mb, true},
                {QStringLiteral("b.3GP"), mb},
                {QStringLiteral("clip.mp4.mov"), mb},
                {QStringLiteral("Movie.MP4"), mb},
                {QStringLiteral("README"), mb},
                {QStringLiteral("c.MOV"), mb}});
    // Duplicates are merged and extensions shown upper-case after "All"; a name without a dot
    // lists as its whole name.
    const QStringList formats{"All", ".3GP", ".MOV", ".MP4", "README"};
    QCOMPARE(page.formatList(), formats);
    auto *box = page.findChild<ZuStyleComboBox *>(QStringLiteral("comboBox"));
    QCOMPARE(box->count(), formats.size());
    QCOMPARE(box->currentText(), QStringLiteral("All"));
    QCOMPARE(page.model()->index(4, LargeFilesModel::FormatColumn).data().toString(), QStringLiteral("README"));

    // Choosing changes no row until the search button.
    box->setCurrentIndex(3);
    QCOMPARE(page.formatFilterIndex(), 3);
    QCOMPARE(shownRows(page), QList<bool>({true, true, true, true, true, true}));
    search(page, QString());
    // Index 3 is ".MP4", and the search keeps clip.mp4.mov as well as Movie.MP4, so the format
    // test does not look only at the last suffix shown in the Format column; all four hidden rows,
    // a.MOV included, lose their checks.
    QCOMPARE(shownRows(page), QList<bool>({false, false, true, true, false, false}));
    QCOMPARE(flags(), QList<bool>({false, false, false, false, false, false}));

    // A new load goes back to "All".
    page.LoadLargeFiles(storeList());
    QCOMPARE(page.formatFilterIndex(), 0);
    QCOMPARE(box->currentText(), QStringLiteral("All"));
}

void TestLargeFilePages::fiveColumns()
{
    LargeFilesCleanView page;
    load(page, {{QStringLiteral("IMG_1.MOV"), 5 * 1024 * 1024 + 300000}});
    QTableView *table = page.table();
    QAbstractItemModel *rows = table->model();
    QCOMPARE(rows->columnCount(), 5);
    const QStringList headers{"", "Thumbnail", "Name", "Format", "Size"};
    // Column 0 holds the check box and has an empty header.
    for (int column = 0; column < 5; ++column)
        QCOMPARE(rows->headerData(column, Qt::Horizontal).toString(), headers.at(column));
    // The first four columns are fixed widths; the fifth, Size, takes what is left through
    // stretchLastSection.
    const int widths[4] = {48, 100, 380, 120};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(table->columnWidth(column), widths[column]);
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(column), QHeaderView::Fixed);
    }
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    QCOMPARE(table->horizontalHeader()->height(), 40);
    QCOMPARE(table->rowHeight(0), 50);
    QCOMPARE(rows->index(0, 2).data().toString(), QStringLiteral("IMG_1.MOV"));
    QCOMPARE(rows->index(0, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("IMG_1.MOV"));
    QCOMPARE(rows->index(0, 3).data().toString(), QStringLiteral(".MOV"));
    // The size text uses the same two-decimal formatter the search compares against.
    QCOMPARE(rows->index(0, 4).data().toString(), formatSize(5 * 1024 * 1024 + 300000, 2));
    QCOMPARE(rows->index(0, 4).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    // Either a current index on row 0 or a selected row 0 is accepted.
    QVERIFY(table->currentIndex().row() == 0 || table->selectionModel()->isRowSelected(0, QModelIndex()));
    QCOMPARE(rowState(page, 0), int(Qt::Unchecked));
    // Even with no thumbnail path the picture column yields a pixmap, the kind picture.
    QVERIFY(!rows->index(0, 1).data(LargeFilesModel::PictureRole).value<QPixmap>().isNull());
    QCOMPARE(rowState(page, 1), -1);
    QCOMPARE(rows->rowCount(), 1);
}

void TestLargeFilePages::thumbnailByKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ownThumbnail");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QRgb>("colour");
    const QString video = QStringLiteral("large_files_video_def.png");
    const QString music = QStringLiteral("large_files_music_def.png");
    const QRgb red = QColor(Qt::red).rgb();
    const QRgb green = QColor(Qt::green).rgb();
    // A bare name without a dot, ".mp" and a trailing dot all fall back to the video picture.
    QTest::newRow(".mov") << "a.mov" << false << video << red;
    QTest::newRow(".mp, a part of .mp4") << "a.mp" << false << video << red;
    QTest::newRow("mov without a dot") << "mov" << false << video << red;
    QTest::newRow(".m4a") << "song.m4a" << false << music << green;
    const QString document = QStringLiteral("large_files_document_def.png");
    const QString archive = QStringLiteral("large_files_archive_def.png");
    const QRgb yellow = QColor(Qt::yellow).rgb();
    const QRgb cyan = QColor(Qt::cyan).rgb();
    QTest::newRow(".txt") << "notes.txt" << false << document << yellow;
    QTest::newRow(".pdf") << "Scan_3.pdf" << false << document << yellow;
    QTest::newRow(".PDF") << "Scan_4.PDF" << false << document << yellow;
    QTest::newRow(".zip") << "Archive_6.zip" << false << archive << cyan;
    QTest::newRow(".ZIP") << "Archive_8.ZIP" << false << archive << cyan;
    // ".z" gets the document picture, not the archive one, so it is not taken as part of ".zip".
    QTest::newRow(".z, a part of .zip") << "odd.z" << false << document << yellow;
    QTest::newRow("ends with a dot") << "odd." << false << video << red;
    QTest::newRow("own thumbnail beats the kind") << "notes.txt" << true << QString() << QColor(Qt::blue).rgb();
}

void TestLargeFilePages::thumbnailByKind()
{
    QFETCH(QString, name);
    QFETCH(bool, ownThumbnail);
    QFETCH(QString, fallback);
    QFETCH(QRgb, colour);
    // For the own-thumbnail row the expected value is the same call, so only the painted colour
    // below is checked.
    QCOMPARE(LargeFilesCleanView::defaultThumbnail(LargeFilesCleanView::extension(name)),
             ownThumbnail ? LargeFilesCleanView::defaultThumbnail(LargeFilesCleanView::extension(name)) : fallback);
    LargeFilesCleanView page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    File file{name, 1 << 20};
    // A path with no file behind it, so the page must fall back to the kind picture.
    file.thumbnail = ownThumbnail ? m_skin.path() + QStringLiteral("thumb.png") : QStringLiteral("/no/such.png");
    load(page, {file});
    const QPoint centre = page.rowThumbnailRect(0).center();
    // The colour at the picture's centre tells which picture was painted, blue meaning the
    // record's own thumbnail.
    QCOMPARE(painted(page).pixel(centre), colour);
}

// A kind picture is drawn over its row as it is: no row shows a white box behind it.
void TestLargeFilePages::kindPicturesShowTheRowBehind()
{
    // A picture with nothing but transparent pixels: what shows is what lies behind it.
    m_skin.addImage(QStringLiteral("large_files_archive_def.png"), 20, 20, Qt::transparent);
    // Clears cached pixmaps so the page loads the transparent picture instead of reusing the cyan
    // one painted in earlier tests.
    QPixmapCache::clear();
    LargeFilesCleanView page;
    page.resize(934, 625);
    QList<File> files;
    for (int i = 0; i < 8; ++i)
        files.append(File(QStringLiteral("Archive_%1.zip").arg(i), 1 << 20));
    load(page, files);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTableView *table = page.table();
    const QImage shown = painted(page);
    for (int row = 0; row < 8; ++row) {
        // One pixel inside the picture is compared with a pixel four pixels into the Name column
        // on the same line, which shows the row's own background.
        const QPoint corner = page.rowThumbnailRect(row).topLeft() + QPoint(1, 1);
        const QPoint beside(table->columnViewportPosition(2) + 4, corner.y());
        QCOMPARE(shown.pixelColor(corner), shown.pixelColor(beside));
    }
    // Restores the cyan archive picture and empties the cache again so later tests get the usual
    // colour.
    m_skin.addImage(QStringLiteral("large_files_archive_def.png"), 20, 20, Qt::cyan);
    QPixmapCache::clear();
}

void TestLargeFilePages::headerCycle()
{
    LargeFilesCleanView page;
    page.show();
    const quint64 mb = 20 * 1024 * 1024;
    load(page, {{QStringLiteral("a.MOV"), mb}, {QStringLiteral("b.MOV"), mb}, {QStringLiteral("c.MOV"), mb}});
    QCheckBox *header = page.headerCheckBox();
    // Nothing is checked after load, so both actions start disabled.
    QVERIFY(!actionsEnabled(page));
    clickRow(page, 1);
    QCOMPARE(flags(), QList<bool>({false, true, false}));
    QCOMPARE(header->checkState(), Qt::PartiallyChecked);
    QVERIFY(actionsEnabled(page));

    // From partly checked a header click checks every row rather than clearing them.
    QTest::mouseClick(header, Qt::LeftButton);
    QCOMPARE(header->checkState(), Qt::Checked);
    QCOMPARE(flags(), QList<bool>({true, true, true}));
    QVERIFY(actionsEnabled(page));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(rowState(page, row), int(Qt::Checked));

    QTest::mouseClick(header, Qt::LeftButton);
    QCOMPARE(header->checkState(), Qt::Unchecked);
    QCOMPARE(flags(), QList<bool>({false, false, false}));
    QVERIFY(!actionsEnabled(page));

    // The cycle continues Checked, Unchecked, Checked.
    QTest::mouseClick(header, Qt::LeftButton);
    QCOMPARE(header->checkState(), Qt::Checked);
    QCOMPARE(flags(), QList<bool>({true, true, true}));

    // Unchecking the last checked row by hand disables both actions again.
    for (int row = 0; row < 3; ++row)
        clickRow(page, row);
    QCOMPARE(header->checkState(), Qt::Unchecked);
    QVERIFY(!actionsEnabled(page));
}

void TestLargeFilePages::headerWithEveryRowHidden()
{
    LargeFilesCleanView page;
    page.show();
    // 100 and 200 bytes both read 0.00 MB, so a threshold of 1 MB hides both rows.
    load(page, {{QStringLiteral("a.MOV"), 100}, {QStringLiteral("b.MOV"), 200}});
    search(page, QStringLiteral("1"));
    QCOMPARE(shownRows(page), QList<bool>({false, false}));
    // With no row shown the header click checks nothing: the header stays unchecked and no record
    // gains a flag.
    QTest::mouseClick(page.headerCheckBox(), Qt::LeftButton);
    QCOMPARE(page.headerCheckBox()->checkState(), Qt::Unchecked);
    QVERIFY(!actionsEnabled(page));
    QCOMPARE(flags(), QList<bool>({false, false}));
}

void TestLargeFilePages::hidingACheckedRowClearsIt()
{
    LargeFilesCleanView page;
    page.show();
    load(page, {{QStringLiteral("small.MOV"), 2 * 1024 * 1024}, {QStringLiteral("big.MOV"), 50 * 1024 * 1024}});
    clickRow(page, 0);
    clickRow(page, 1);
    QCOMPARE(flags(), QList<bool>({true, true}));
    // 2 MB is not above 10 and is hidden, losing its check; 50 MB stays.
    search(page, QStringLiteral("10"));
    QCOMPARE(shownRows(page), QList<bool>({false, true}));
    QCOMPARE(flags(), QList<bool>({false, true}));
    // Only shown rows count for the header, so the one shown checked row makes it Checked.
    QCOMPARE(page.headerCheckBox()->checkState(), Qt::Checked);
    search(page, QString());
    QCOMPARE(shownRows(page), QList<bool>({true, true}));
    // Showing the row again does not restore its check, so the header drops to partly checked.
    QCOMPARE(rowState(page, 0), int(Qt::Unchecked));
    QCOMPARE(page.headerCheckBox()->checkState(), Qt::PartiallyChecked);
}

void TestLargeFilePages::resetViewClearsChoices()
{
    LargeFilesCleanView page;
    page.show();
    // Records that arrive checked show checked; the actions wait for the next change.
    load(page, {{QStringLiteral("a.MOV"), 1 << 24, true}, {QStringLiteral("b.MP4"), 1 << 24, true}});
    QCOMPARE(rowState(page, 0), int(Qt::Checked));
    QVERIFY(!actionsEnabled(page));
    page.findChild<ZuStyleComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(2);
    page.findChild<QLineEdit *>(QStringLiteral("lineEdit_size"))->setText(QStringLiteral("3"));
    // Clears every record's flag and the size text but keeps the combo box choice.
    page.ResetView();
    QCOMPARE(flags(), QList<bool>({false, false}));
    QCOMPARE(rowState(page, 1), int(Qt::Unchecked));
    QVERIFY(page.findChild<QLineEdit *>(QStringLiteral("lineEdit_size"))->text().isEmpty());
    QCOMPARE(page.formatFilterIndex(), 2); // the format stays until the next load
    QVERIFY(!actionsEnabled(page));
}

void TestLargeFilePages::back_data()
{
    QTest::addColumn<bool>("quickScan");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("requests");
    // -1 queues no answer because no box is expected; a closed box is answer 0 and, like No,
    // requests nothing.
    QTest::newRow("after a quick scan: no question") << true << -1 << QList<int>{2};
    QTest::newRow("answered yes") << false << int(ZuMessageBox::Yes) << QList<int>{0};
    QTest::newRow("answered no") << false << int(ZuMessageBox::No) << QList<int>{};
    QTest::newRow("closed") << false << 0 << QList<int>{};
}

void TestLargeFilePages::back()
{
    QFETCH(bool, quickScan);
    QFETCH(int, answer);
    QFETCH(QList<int>, requests);
    LargeFilesCleanView page;
    int asked = 0;
    // Counts the calls so the test can check the quick-scan question is asked once per Back click.
    page.setQuickScanHook([&asked, quickScan] {
        ++asked;
        return quickScan;
    });
    load(page, {{QStringLiteral("a.MOV"), 1 << 24}});
    page.findChild<QLineEdit *>(QStringLiteral("lineEdit_size"))->setText(QStringLiteral("12"));
    QSignalSpy back(&page, &LargeFilesCleanView::onShowBackView);
    // Queued before the click, since the box reads its answer while the click is handled.
    if (answer >= 0)
        ZuMessageBox::setNextAnswer(answer);
    QTest::mouseClick(page.findChild<ZuCustomNOButton *>(QStringLiteral("PushButtonBack")), Qt::LeftButton);
    QCOMPARE(asked, 1);
    QList<int> seen;
    for (const QList<QVariant> &call : qAsConst(back))
        seen.append(call.at(0).toInt());
    QCOMPARE(seen, requests);
    // The size field is emptied whether or not the page leaves.
    QVERIFY(page.findChild<QLineEdit *>(QStringLiteral("lineEdit_size"))->text().isEmpty());
}

void TestLargeFilePages::actionsWithNothingChecked()
{
    LargeFilesCleanView page;
    load(page, {{QStringLiteral("a.MOV"), 1 << 24}});
    QSignalSpy exports(&page, &LargeFilesCleanView::exportRequested);
    QSignalSpy deletes(&page, &LargeFilesCleanView::exportRequested);
    // With a device present, each slot still shows a box and emits nothing.
    m_shell->device = 1;
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    page.slotExportOnly();
    page.showNextViewSlot();
    QVERIFY(exports.isEmpty());
    QVERIFY(deletes.isEmpty());
    QVERIFY(m_shell->tabsCalls.isEmpty());
    // Zero left means each slot consumed exactly one of the two queued answers.
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0); // both said so
}

void TestLargeFilePages::deleteWithoutDevice()
{
    LargeFilesCleanView page;
    page.show();
    load(page, {{QStringLiteral("a.MOV"), 1 << 24}});
    clickRow(page, 0);
    QSignalSpy deletes(&page, &LargeFilesCleanView::exportRequested);
    // No device here since cleanup reset it; the single Ok answers the one box that Next raises.
    ZuMessageBox::setNextAnswer(ZuMessageBox::Ok);
    QTest::mouseClick(page.findChild<ZuCustomNOButton *>(QStringLiteral("PushButtonNext")), Qt::LeftButton);
    QVERIFY(deletes.isEmpty());
    QVERIFY(m_shell->tabsCalls.isEmpty());
    QCOMPARE(ZuMessageBox::pendingAnswers(), 0);
    QCOMPARE(flags(), QList<bool>{true}); // the pick stays for the next try
}

// Rows are painted: a long list adds no widget to the table, however far it scrolls.
void TestLargeFilePages::longListHasNoWidgetPerRow()
{
    LargeFilesCleanView page;
    page.resize(863, 610);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Counts the table's widgets before any record exists, to compare after 2,000 rows.
    const int widgets = page.table()->findChildren<QWidget *>().size();
    QList<File> files;
    for (int i = 0; i < 2000; ++i)
        files.append({QStringLiteral("IMG_%1.MOV").arg(i), quint64(i + 1) << 20});
    load(page, files);
    // Forces a paint so any widget created for visible rows would already exist.
    page.table()->viewport()->repaint();
    QCOMPARE(page.table()->findChildren<QWidget *>().size(), widgets);
    // Check all reaches every record.
    QTest::mouseClick(page.headerCheckBox(), Qt::LeftButton);
    QVERIFY(!flags().contains(false));
    page.table()->scrollToBottom();
    page.table()->viewport()->repaint();
    // Row 1999 was never painted before the header click and is still checked after scrolling to
    // it.
    QCOMPARE(rowState(page, 1999), int(Qt::Checked));
    // One row unchecked by hand: the header box follows at once.
    clickRow(page, 1999);
    QCOMPARE(page.headerCheckBox()->checkState(), Qt::PartiallyChecked);
    // 2,000 checked less the one unchecked by hand.
    QCOMPARE(page.model()->checkedCount(), 1999);
    QCOMPARE(page.table()->findChildren<QWidget *>().size(), widgets);
}

void TestLargeFilePages::progressKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gif");
    QTest::addColumn<bool>("percent");
    // Only kind 25 shows a percentage; kind 26 reuses the exporting animation, and any other kind
    // gets a different text and no animation.
    QTest::newRow("18") << 18 << "Exporting photos, please do not use the device to avoid any abnormity."
                        << "/photos_exporting.gif" << false;
    QTest::newRow("19") << 19 << "Deleting photos, please do not use the device to avoid any abnormity."
                        << "/photos_deleting.gif" << false;
    QTest::newRow("25") << 25 << "Exporting large files, please do not use the device to avoid any abnormity."
                        << "/large_files_exporting.gif" << true;
    QTest::newRow("26") << 26 << "Deleting large files, please do not use the device to avoid any abnormity."
                        << "/large_files_exporting.gif" << false;
    QTest::newRow("other kind") << 7 << "Deleting large files. Please do not use the device to avoid any problems."
                                << QString() << false;
}

void TestLargeFilePages::progressKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, gif);
    QFETCH(bool, percent);
    LargeFilesProcessView page(nullptr, kind);
    QCOMPARE(page.infoText(), text);
    QCOMPARE(page.bigPicture(), gif);
    QCOMPARE(page.movie() != nullptr, !gif.isEmpty());
    QCOMPARE(page.phonePicture().isEmpty(), gif.isEmpty());
    auto *bar = page.progressPanel()->findChild<QProgressBar *>();
    QVERIFY(bar);
    if (percent) {
        // The percent bar starts at 1, not 0.
        QVERIFY(bar->isVisibleTo(&page));
        QCOMPARE(bar->value(), 1);
    } else if (!gif.isEmpty()) {
        // Kinds with an animation but no percentage show a remaining time of 5 minutes and keep
        // the bar hidden.
        QCOMPARE(page.progressPanel()->remainingMinutes(), 5);
        QVERIFY(!bar->isVisibleTo(&page));
    }
}

void TestLargeFilePages::exportPercent_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<QList<int>>("percents");
    // percent = reported * 100 / total in whole numbers: 1 of 3 gives 33, 2 of 3 gives 66 and 3 of
    // 3 gives 100, where dividing first would give 99.
    QTest::newRow("3 files") << 3 << QList<int>{1, 2, 3} << QList<int>{33, 66, 100};
    // 2 of 250 is 200 / 250 = 0 and 3 of 250 is 300 / 250 = 1.
    QTest::newRow("250 files") << 250 << QList<int>{1, 2, 3, 250} << QList<int>{0, 0, 1, 100};
    QTest::newRow("1 file") << 1 << QList<int>{1} << QList<int>{100};
    // Nothing caps the figure: 4 of 3 computes 133.
    QTest::newRow("more than the total") << 3 << QList<int>{4} << QList<int>{133};
    // A total of 0 yields 0 instead of a division.
    QTest::newRow("total 0 never divides") << 0 << QList<int>{1, 2} << QList<int>{0, 0};
}

void TestLargeFilePages::exportPercent()
{
    QFETCH(int, total);
    QFETCH(QList<int>, reported);
    QFETCH(QList<int>, percents);
    LargeFilesProcessView page(nullptr, OneKeyPage::LargeExporting);
    // Reset before the total is set, in the order the export run drives the page.
    page.ResetProgress();
    page.SetExportTotal(total);
    auto *bar = page.progressPanel()->findChild<QProgressBar *>();
    for (int i = 0; i < reported.size(); ++i) {
        page.SetLargeFileView(reported.at(i));
        QCOMPARE(LargeFilesProcessView::exportPercent(reported.at(i), total), percents.at(i));
        // The bar is compared only for figures within 0 to 100.
        if (percents.at(i) <= 100)
            QCOMPARE(bar->value(), percents.at(i));
    }
}

void TestLargeFilePages::stopAsksFirst_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("stoppedPage");
    // Yes on Stop requests a page that depends on the kind: 18 to 21, 19 to 20, 25 to 27 and 26 to
    // 28.
    QTest::newRow("18 yes") << 18 << int(ZuMessageBox::Yes) << 21;
    QTest::newRow("19 yes") << 19 << int(ZuMessageBox::Yes) << 20;
    QTest::newRow("25 yes") << 25 << int(ZuMessageBox::Yes) << 27;
    QTest::newRow("26 yes") << 26 << int(ZuMessageBox::Yes) << 28;
    // No, or a box closed with answer 0, emits nothing and the process goes on.
    QTest::newRow("26 no") << 26 << int(ZuMessageBox::No) << -1;
    QTest::newRow("25 closed") << 25 << 0 << -1;
}

void TestLargeFilePages::stopAsksFirst()
{
    QFETCH(int, kind);
    QFETCH(int, answer);
    QFETCH(int, stoppedPage);
    LargeFilesProcessView page(nullptr, kind);
    page.show();
    QSignalSpy stopped(&page, &LargeFilesProcessView::onClickedCancel);
    // Queued before the click that raises the confirmation box.
    ZuMessageBox::setNextAnswer(answer);
    QTest::mouseClick(page.findChild<ZuCustomNOButton *>(QStringLiteral("btnStop")), Qt::LeftButton);
    QCOMPARE(stopped.size(), stoppedPage < 0 ? 0 : 1);
    if (stoppedPage >= 0)
        QCOMPARE(stopped.at(0).at(0).toInt(), stoppedPage);
}

void TestLargeFilePages::labelsFit_data()
{
    QTest::addColumn<QString>("language");
    // Every language the language dialog offers; German and French run longest.
    for (const char *language :
         {"English", "French", "German", "Spanish", "Italian", "Portuguese", "Dutch", "Japanese", "Chinese"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestLargeFilePages::labelsFit()
{
    QFETCH(QString, language);
    QTranslator translator;
    // VESTO_BIN_DIR is supplied at build time; the .qm file for each language must exist there or
    // the row fails.
    QVERIFY(translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/") + language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&translator);
    // Set so pages built below see the same language as the installed translator.
    currentLanguage = language;
    {
        LargeFilesCleanView list;
        list.resize(863, 610);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Sizes of hundreds of MB give long size texts in the table.
        load(list, {{QStringLiteral("IMG_7000.MOV"), 238685933}, {QStringLiteral("Scan_3.pdf"), 697419270}});
        // Checking a row enables the actions, so their labels are measured in the enabled state.
        clickRow(list, 0);
        if (language == QLatin1String("French"))
            QCOMPARE(list.findChild<ZuCustomNOButton *>(QStringLiteral("PushButtonNext"))->text(),
                     QStringLiteral("Sauver et effacer"));
        checkLabelsFit(&list);
        // Only the four kinds with their own texts and animations are measured.
        for (int kind : {18, 19, 25, 26}) {
            LargeFilesProcessView progress(nullptr, kind);
            progress.resize(846, 592);
            progress.show();
            QVERIFY(QTest::qWaitForWindowExposed(&progress));
            checkLabelsFit(&progress);
        }
    }
    // The end pages of an export or a deletion that was stopped or failed, with a large figure.
    const struct
    {
        // The page id to build, paired with the result code passed to cutOffHeadline.
        int page;
        int code;
    } ends[] = {{OneKeyPage::PhotosExported, OneKeyPhotoExportOnly},
                {OneKeyPage::PhotosDeleted, OneKeyPhotoExportThenDelete},
                {OneKeyPage::LargeExported, OneKeyLargeFilesExportOnly},
                {OneKeyPage::LargeDeleted, OneKeyLargeFilesExportThenDelete}};
    for (const auto &end : ends) {
        for (OneKeyExportRun::Outcome outcome : {OneKeyExportRun::Outcome::Stopped, OneKeyExportRun::Outcome::Failed}) {
            ImageCompressionFinshed page(nullptr, end.page);
            // Every end page is measured in its stopped form, whether the outcome is Stopped or
            // Failed.
            page.setStopped(true);
            page.SetResultTexts(OneKeyExportRun::cutOffHeadline(end.code, outcome), OneKeyExportRun::releasedText());
            // 987,654,321,000 bytes gives a long released-size figure to fit.
            page.SetReleasedSize(quint64(987654321) * 1000);
            page.resize(866, 610);
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            // A page on its own grows to its longest text; in the window it cannot.
            QVERIFY2(page.width() == 866, qPrintable(page.findChild<QLabel *>(QStringLiteral("label_row1"))->text()));
            checkLabelsFit(&page);
            // Stops at the first failing page so one layout problem is not reported for every
            // later page.
            if (QTest::currentTestFailed())
                return;
        }
    }
    // Removes the translator so the next language row starts from the default texts.
    QCoreApplication::removeTranslator(&translator);
}

// Creates the application and runs initTestCase once, then each test slot in declared order with
// cleanup after every one.
QTEST_MAIN(TestLargeFilePages)
#include "TestLargeFilePages.moc"
