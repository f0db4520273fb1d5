// The Safari cache and note pages on their own: columns per view mode, texts, the
// cache entries' file rows, the note's detail pane and the check protocol with the
// window.
#include "LabelsFit.h"

#include "AppStyle.h"
#include "Note.h"
#include "RecordTableModel.h"
#include "SafariCache.h"
#include "ZuCheckStateDelegate.h"
#include "ZuHeaderCheckBox.h"
#include "ZuStyleCheckBoxSubImageWidget.h"
#include "ZoneScope.h"

#include <DeviceTime.h>

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

QString cellText(RecordTablePage *page, int row, int column)
{
    // Reads the display role of a cell as a string through the page's model.
    return page->model()->index(row, column).data().toString();
}

// Shows the page at the size the window gives it and reads its list, as the window does.
bool showPage(RecordTablePage *page)
{
    page->resize(655, 494);
    page->show();
    // The list is read after show(), with the page at its final size. The result is false when the
    // window is not exposed within QTest's default wait.
    page->ReloadData();
    return QTest::qWaitForWindowExposed(page);
}

QRect cellRect(RecordTablePage *page, int row, int column)
{
    // Scrolls first, because with many rows the target may lie outside the viewport and its
    // visualRect would not be clickable.
    page->table()->scrollTo(page->model()->index(row, column));
    return page->table()->visualRect(page->model()->index(row, column));
}

void clickCell(RecordTablePage *page, int row, int column)
{
    // Clicks the centre of the cell's visual rectangle, in viewport coordinates.
    QTest::mouseClick(page->table()->viewport(), Qt::LeftButton, {}, cellRect(page, row, column).center());
}

void clickRowBox(RecordTablePage *page, int row)
{
    // Aims at the centre of the box area that the check delegate computes inside column 0's cell.
    QTest::mouseClick(page->table()->viewport(), Qt::LeftButton, {},
                      ZuCheckStateDelegate::boxRect(cellRect(page, row, 0)).center());
}

bool hasBox(RecordTablePage *page, int row)
{
    // A row has a box exactly when its model answers a check state in column 0. The tests below
    // show that file rows answer none.
    return page->model()->index(row, 0).data(Qt::CheckStateRole).isValid();
}

SafariCacheRecord cacheEntry(qint64 id, const QString &address, int files, qint32 size)
{
    // Builds an entry whose files are numbered 10, 20 and so on, with paths
    // "<id>/fsCachedData/<i>". For example, id 3 with 2 files gives 3/fsCachedData/0 numbered 10
    // and 3/fsCachedData/1 numbered 20, and the size column shows these as "10 B" and "20 B".
    SafariCacheRecord entry;
    entry.m_id = id;
    entry.m_item = address;
    entry.m_size = size;
    for (int i = 0; i < files; ++i) {
        SafariCacheFileRecord file;
        file.m_number = 10 * (i + 1);
        file.m_path = QStringLiteral("%1/fsCachedData/%2").arg(id).arg(i);
        entry.m_files << file;
    }
    return entry;
}

// Entries with 3, 0 and 2 files.
QList<SafariCacheRecord> threeEntries()
{
    // Sizes 900, 0 and 2048 reappear below as the size texts "900 B", "0 B" and "2048 B".
    return {cacheEntry(1, QStringLiteral("https://a.example/"), 3, 900),
            cacheEntry(2, QStringLiteral("https://b.example/"), 0, 0),
            cacheEntry(3, QStringLiteral("https://c.example/"), 2, 2048)};
}

QSharedPointer<NoteAttachmentRecord> part(int kind, const QString &text)
{
    // The tests below show kind 0 parts as text bubbles and kind 1 parts as pictures loaded from
    // the text as a path.
    auto piece = QSharedPointer<NoteAttachmentRecord>::create();
    piece->m_kind = kind;
    piece->m_text = text;
    return piece;
}

NoteRecord note(qint64 id, const QString &title, const QString &content)
{
    NoteRecord record;
    record.m_id = id;
    record.m_title = title;
    record.m_content = content;
    // The record stores device time: epoch seconds minus DeviceTime's offset. It is set to a fixed
    // local day at 20:26, with the seconds taken as id mod 60, so note 500 shows 20:26:20.
    record.m_time = quint32(QDateTime(QDate(2023, 3, 8), QTime(20, 26, int(id % 60))).toSecsSinceEpoch()
                            - DeviceTime::kOffsetFrom1970);
    // An empty content gives a note with no parts.
    if (!content.isEmpty())
        record.m_parts << part(0, content);
    return record;
}

QList<NoteRecord> notes(int count)
{
    QList<NoteRecord> list;
    // Ids start at 500 and titles follow the index: index 7 is id 507, titled "Note 7", with the
    // text "Text of note 7".
    for (int i = 0; i < count; ++i)
        list << note(500 + i, QStringLiteral("Note %1").arg(i), QStringLiteral("Text of note %1").arg(i));
    return list;
}

template<typename Record> int checkedCount(const QList<Record> &list)
{
    // Counts only the list's own flags, so file rows, which have no record, never add to it.
    return int(std::count_if(list.cbegin(), list.cend(), [](const Record &r) { return r.m_checked; }));
}

// Installs a language's translation for the life of the object (English: none).
class Language
{
public:
    explicit Language(const QString &name)
    {
        // English loads no translator, and the destructor then removes nothing.
        if (name == QLatin1String("English"))
            return;
        // A failing QVERIFY only returns from this constructor; the failure is recorded and the
        // test goes on without the translator.
        QVERIFY(m_translator.load(QStringLiteral(VESTO_BIN_DIR "/language/main/") + name + QStringLiteral(".qm")));
        QApplication::installTranslator(&m_translator);
        m_installed = true;
    }
    ~Language()
    {
        // Removes only what was installed, so an English or failed instance leaves the
        // application's translators alone.
        if (m_installed)
            QApplication::removeTranslator(&m_translator);
    }

private:
    QTranslator m_translator;
    bool m_installed = false;
};

} // namespace

class TestCacheAndNotePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cacheColumnsPerMode_data();
    void cacheColumnsPerMode();
    void cacheEntriesExpandAndCollapse();
    void cacheChecksCountEntriesOnly();
    void cacheRowsOfManyEntries();
    void noteColumnsAndChecks_data();
    void noteColumnsAndChecks();
    void notePaneFollowsClicks();
    void noteBubblesInBodyOrder();
    void noteDatesWrittenWhenShown_data();
    void noteDatesWrittenWhenShown();
    void recordTextsArePlainAndIntact();
    void labelsFit_data();
    void labelsFit();
};

void TestCacheAndNotePages::initTestCase()
{
    // Points the style at the build tree's skin folder before any page is built.
    AppStyle::instance().setSkinPath(QStringLiteral(VESTO_BIN_DIR "/skin/"));
}

void TestCacheAndNotePages::cacheColumnsPerMode_data()
{
    QTest::addColumn<int>("mode");
    // Mode 0 is the deleted-data page and mode 1 the private-data page, as the row names say.
    QTest::newRow("deleted data") << 0;
    QTest::newRow("private data") << 1;
}

void TestCacheAndNotePages::cacheColumnsPerMode()
{
    QFETCH(int, mode);
    QList<SafariCacheRecord> list = threeEntries();
    // The page reads the list through a pointer, so the list is declared first and outlives it.
    SafariCache page(mode, &list);
    QVERIFY(showPage(&page));
    QCOMPARE(page.objectName(), QStringLiteral("SafariCache"));
    QCOMPARE(page.table()->objectName(), QStringLiteral("SafariCacheTable"));
    QCOMPARE(page.model()->columnCount(), 5);
    // The check column and the marker column carry no titles.
    const QStringList titles = {QString(), QString(), QStringLiteral("Item"), QStringLiteral("Count"),
                                QStringLiteral("Size")};
    for (int column = 0; column < titles.size(); ++column)
        QCOMPARE(page.model()->headerData(column, Qt::Horizontal).toString(), titles.at(column));
    // Only mode 0 hides the check column, and the header box shows only when that column does. The
    // marker column is hidden in both modes.
    QCOMPARE(page.table()->isColumnHidden(SafariCache::CheckColumn), mode == 0);
    QVERIFY(page.table()->isColumnHidden(SafariCache::MarkerColumn));
    QCOMPARE(page.headerBox()->isVisible(), mode != 0);
    QCOMPARE(page.table()->columnWidth(SafariCache::ItemColumn), 200);
    QCOMPARE(page.table()->columnWidth(SafariCache::CountColumn), 100);

    // Collapsed: one row per entry.
    QCOMPARE(page.model()->rowCount(), 3);
    QCOMPARE(page.TotalRowCount(), 3);
    QCOMPARE(cellText(&page, 0, SafariCache::ItemColumn), QStringLiteral("https://a.example/"));
    QCOMPARE(cellText(&page, 0, SafariCache::CountColumn), QStringLiteral("3"));
    QCOMPARE(cellText(&page, 0, SafariCache::SizeColumn), QStringLiteral("900 B"));
    QCOMPARE(cellText(&page, 1, SafariCache::CountColumn), QStringLiteral("0"));
    QCOMPARE(cellText(&page, 1, SafariCache::SizeColumn), QStringLiteral("0 B"));
    QCOMPARE(cellText(&page, 2, SafariCache::SizeColumn), QStringLiteral("2048 B"));
    // The marker reads "0" while an entry is collapsed and "1" once it is expanded, as the later
    // clicks show.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(cellText(&page, row, SafariCache::MarkerColumn), QStringLiteral("0"));
    // Entry rows in their own grey; the address is its own tool tip.
    QCOMPARE(page.model()->index(0, SafariCache::ItemColumn).data(Qt::ForegroundRole).value<QColor>(),
             QColor(120, 120, 120));
    QCOMPARE(page.model()->index(0, SafariCache::ItemColumn).data(Qt::ToolTipRole).toString(),
             QStringLiteral("https://a.example/"));

    // Expansion works in both modes.
    clickCell(&page, 2, SafariCache::SizeColumn);
    // Row 2 is the entry with two files, so clicking it adds rows 3 and 4: 3 + 2 = 5 rows.
    QCOMPARE(page.model()->rowCount(), 5);
    QCOMPARE(cellText(&page, 3, SafariCache::ItemColumn), QStringLiteral("3/fsCachedData/0"));
}

void TestCacheAndNotePages::cacheEntriesExpandAndCollapse()
{
    QList<SafariCacheRecord> list = threeEntries();
    SafariCache page(1, &list);
    QVERIFY(showPage(&page));

    // The first click on entry 0 shows its three files right below it.
    clickCell(&page, 0, SafariCache::ItemColumn);
    QVERIFY(page.isExpanded(0));
    QCOMPARE(cellText(&page, 0, SafariCache::MarkerColumn), QStringLiteral("1"));
    // Entry 0's three files are inserted as rows 1 to 3, giving 3 + 3 = 6 rows.
    QCOMPARE(page.model()->rowCount(), 6);
    for (int file = 0; file < 3; ++file) {
        const int row = 1 + file;
        // File rows map to no record, which RecordIndexOfRow reports as -1.
        QCOMPARE(page.RecordIndexOfRow(row), -1);
        QCOMPARE(cellText(&page, row, SafariCache::ItemColumn), QStringLiteral("1/fsCachedData/%1").arg(file));
        QCOMPARE(cellText(&page, row, SafariCache::SizeColumn), QStringLiteral("%1 B").arg(10 * (file + 1)));
        QCOMPARE(cellText(&page, row, SafariCache::CountColumn), QString());
        QCOMPARE(cellText(&page, row, SafariCache::MarkerColumn), QString());
        // File rows take the table's look and carry no box.
        QVERIFY(!page.model()->index(row, SafariCache::ItemColumn).data(Qt::ForegroundRole).isValid());
        QVERIFY(!hasBox(&page, row));
    }
    // Entries 1 and 2 move down by the three file rows, from rows 1 and 2 to rows 4 and 5.
    QCOMPARE(page.FirstRowOfRecord(1), 4);
    QCOMPARE(page.FirstRowOfRecord(2), 5);

    // Entry 2 too: entries holding 3, 0 and 2 files make eight rows.
    clickCell(&page, 5, SafariCache::CountColumn);
    // Clicking row 5 opens entry 2's two files at rows 6 and 7.
    QCOMPARE(page.model()->rowCount(), 8);
    QCOMPARE(page.TotalRowCount(), 8);
    QCOMPARE(page.RecordIndexOfRow(0), 0);
    QCOMPARE(page.RecordIndexOfRow(4), 1);
    QCOMPARE(page.RecordIndexOfRow(5), 2);
    QCOMPARE(page.RecordIndexOfRow(7), -1);
    // Row 8 lies one past the last row and also gives -1.
    QCOMPARE(page.RecordIndexOfRow(8), -1);
    QCOMPARE(cellText(&page, 7, SafariCache::ItemColumn), QStringLiteral("3/fsCachedData/1"));

    // A file row neither expands, collapses nor changes a flag, box column included.
    QSignalSpy reports(&page, &RecordTablePage::checkCheckSignal);
    clickCell(&page, 2, SafariCache::ItemColumn);
    clickRowBox(&page, 2);
    QCOMPARE(page.model()->rowCount(), 8);
    // The three entries are checked before these clicks, and the clicks on a file row leave all
    // three checked.
    QCOMPARE(checkedCount(list), 3);
    QVERIFY(reports.isEmpty());

    // An entry without files only flips its marker.
    clickCell(&page, 4, SafariCache::ItemColumn);
    QCOMPARE(cellText(&page, 4, SafariCache::MarkerColumn), QStringLiteral("1"));
    QCOMPARE(page.model()->rowCount(), 8);
    clickCell(&page, 4, SafariCache::ItemColumn);
    QCOMPARE(cellText(&page, 4, SafariCache::MarkerColumn), QStringLiteral("0"));

    // The box of an entry does not expand or collapse it.
    clickRowBox(&page, 0);
    QVERIFY(page.isExpanded(0));
    // Entry 0 was checked; the box click unticks it and leaves it expanded.
    QVERIFY(!list.at(0).m_checked);

    // The second click hides the files again, the third shows the same ones.
    clickCell(&page, 0, SafariCache::SizeColumn);
    QCOMPARE(cellText(&page, 0, SafariCache::MarkerColumn), QStringLiteral("0"));
    // Collapsing entry 0 removes its three rows (8 - 3 = 5), so entry 2 returns to row 2 with its
    // files at rows 3 and 4.
    QCOMPARE(page.model()->rowCount(), 5);
    QCOMPARE(page.FirstRowOfRecord(2), 2);
    QCOMPARE(cellText(&page, 3, SafariCache::ItemColumn), QStringLiteral("3/fsCachedData/0"));
    clickCell(&page, 0, SafariCache::SizeColumn);
    QCOMPARE(page.model()->rowCount(), 8);
    // Reopened, entry 0's files come back at rows 1 to 3, so row 3 is once more its last file.
    QCOMPARE(cellText(&page, 3, SafariCache::ItemColumn), QStringLiteral("1/fsCachedData/2"));
    QVERIFY(!list.at(0).m_checked); // the entry keeps its pick through it all
    QVERIFY(!hasBox(&page, 1));
}

void TestCacheAndNotePages::cacheChecksCountEntriesOnly()
{
    QList<SafariCacheRecord> list = threeEntries();
    SafariCache page(1, &list);
    QVERIFY(showPage(&page));
    clickCell(&page, 0, SafariCache::ItemColumn);
    // Opening entry 0 first puts entry 2 at row 5, which this click then opens too.
    clickCell(&page, 5, SafariCache::ItemColumn);
    // The spy is created after the expansions, so it records only check reports.
    QSignalSpy reports(&page, &RecordTablePage::checkCheckSignal);

    // Unticking one entry with files open: state 1, whatever the file rows.
    clickRowBox(&page, 5);
    QVERIFY(!list.at(2).m_checked);
    QCOMPARE(reports.count(), 1);
    // State 1 is a partial pick: two of the three entries stay checked, whatever the file rows
    // hold.
    QCOMPARE(reports.takeFirst().at(0).toInt(), 1);
    QCOMPARE(page.CheckState(), 1);
    // The header box is polled with QTRY_COMPARE because its state is checked after the page has
    // had time to pass it on.
    QTRY_COMPARE(page.headerBox()->checkState(), 1);

    // The header box: every entry, none of the file rows gains a box.
    QTest::mouseClick(page.headerBox()->box(), Qt::LeftButton);
    QCOMPARE(checkedCount(list), 3);
    // From a partial pick, the first header click checks every entry (state 2) and the second
    // clears every entry (state 0).
    QCOMPARE(reports.takeFirst().at(0).toInt(), 2);
    QTest::mouseClick(page.headerBox()->box(), Qt::LeftButton);
    QCOMPARE(checkedCount(list), 0);
    QCOMPARE(reports.takeFirst().at(0).toInt(), 0);
    QCOMPARE(page.CheckState(), 0);
    for (int row = 0; row < page.model()->rowCount(); ++row)
        QCOMPARE(hasBox(&page, row), page.RecordIndexOfRow(row) >= 0);

    // The window's kind box: every entry, nothing emitted back.
    page.receiveLeftCheckBoxState(true);
    QCOMPARE(checkedCount(list), 3);
    QCOMPARE(page.CheckState(), 2);
    QTRY_COMPARE(page.headerBox()->checkState(), 2);
    QVERIFY(reports.isEmpty());
}

void TestCacheAndNotePages::cacheRowsOfManyEntries()
{
    // 100,000 entries of 10 files each: the page opens with one row per entry.
    QList<SafariCacheRecord> list;
    // Reserving once avoids repeated reallocation while 100,000 entries are appended.
    list.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        list << cacheEntry(i, QStringLiteral("https://%1.example/").arg(i), 10, i);
    SafariCache page(1, &list);
    QVERIFY(showPage(&page));
    QCOMPARE(page.model()->rowCount(), 100000);

    // 51 entries opened one after another cover 561 rows, each in its place.
    for (int entry = 0; entry < 51; ++entry)
        page.AddSubItemShow(page.model()->index(page.FirstRowOfRecord(entry), SafariCache::ItemColumn));
    // Each opened entry takes 1 + 10 rows, so entry 51 starts at 51 * 11 = 561, and 51 * 10 = 510
    // rows were added in all.
    QCOMPARE(page.FirstRowOfRecord(51), 561);
    QCOMPARE(page.model()->rowCount(), 100000 + 510);
    for (int row = 0; row < 561; ++row) {
        // In the opened block, row r belongs to entry r / 11. Offset 0 is the entry row, and
        // offsets 1 to 10 are files 0 to 9; row 23 is entry 2, file 0.
        const int entry = row / 11;
        const int file = row % 11 - 1;
        QCOMPARE(page.RecordIndexOfRow(row), file < 0 ? entry : -1);
        const QString item = cellText(&page, row, SafariCache::ItemColumn);
        QCOMPARE(item, file < 0 ? QStringLiteral("https://%1.example/").arg(entry)
                                : QStringLiteral("%1/fsCachedData/%2").arg(entry).arg(file));
    }

    // The last entry, reached by scrolling to the end, opens and closes in its place.
    page.table()->verticalScrollBar()->setValue(page.table()->verticalScrollBar()->maximum());
    const int last = page.FirstRowOfRecord(99999);
    // Entry 99999 sits at 99999 + 510 = 100509, after the 510 file rows opened above it.
    QCOMPARE(last, 100509);
    clickCell(&page, last, SafariCache::ItemColumn);
    // Its ten files follow at rows 100510 to 100519, making 100520 rows.
    QCOMPARE(page.model()->rowCount(), 100520);
    QCOMPARE(cellText(&page, 100519, SafariCache::ItemColumn), QStringLiteral("99999/fsCachedData/9"));
    // Row 100520 is one past the end, so it maps to no record.
    QCOMPARE(page.RecordIndexOfRow(100520), -1);
    clickCell(&page, last, SafariCache::ItemColumn);
    QCOMPARE(page.model()->rowCount(), 100510);

    // Checking everything from the header box reaches every entry.
    QTest::mouseClick(page.headerBox()->box(), Qt::LeftButton);
    // Every entry is checked before this, so the first header click clears all of them and the
    // second checks all 100,000.
    QCOMPARE(checkedCount(list), 0);
    QTest::mouseClick(page.headerBox()->box(), Qt::LeftButton);
    QCOMPARE(checkedCount(list), 100000);
}

void TestCacheAndNotePages::noteColumnsAndChecks_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("deleted data") << 0;
    QTest::newRow("private data") << 1;
}

void TestCacheAndNotePages::noteColumnsAndChecks()
{
    QFETCH(int, mode);
    // At 44 px a row, 120 notes far exceed the 494 px page, so most rows are never painted before
    // the checks below.
    QList<NoteRecord> list = notes(120);
    Note page(mode, &list);
    QVERIFY(showPage(&page));
    QCOMPARE(page.objectName(), QStringLiteral("Note"));
    QCOMPARE(page.model()->columnCount(), 3);
    QCOMPARE(page.model()->rowCount(), 120);
    QCOMPARE(page.table()->isColumnHidden(Note::CheckColumn), mode == 0);
    QVERIFY(page.table()->isColumnHidden(Note::KeyColumn));
    QVERIFY(page.table()->horizontalHeader()->isHidden());
    QVERIFY(!page.headerBox()->isVisible());
    QCOMPARE(page.table()->verticalHeader()->defaultSectionSize(), 44);
    QCOMPARE(cellText(&page, 7, Note::KeyColumn), QStringLiteral("507"));
    // The summary cell holds the title, a newline, then the date part and the body text.
    QCOMPARE(cellText(&page, 7, Note::SummaryColumn), QStringLiteral("Note 7\n03/08/2023 Text of note 7"));

    QSignalSpy reports(&page, &RecordTablePage::checkCheckSignal);
    // Rows are clicked only in mode 1, the mode that shows the check column.
    if (mode == 1) {
        // One row unticked while the others stay ticked: 1; the last ticked one: 0,
        // also counting the rows never painted by their notes' flags.
        clickRowBox(&page, 3);
        QVERIFY(!list.at(3).m_checked);
        QCOMPARE(reports.takeFirst().at(0).toInt(), 1);
        // Sets the flags directly so that only note 119 is checked, then calls checkStatesEdited
        // on the model so the page sees the new flags.
        for (int i = 0; i < list.size(); ++i)
            list[i].m_checked = i == 119;
        page.model()->checkStatesEdited();
        // Unticking the only checked note must report 0, even though the rows in between were
        // never painted.
        clickRowBox(&page, 119);
        QVERIFY(!list.at(119).m_checked);
        QCOMPARE(reports.takeFirst().at(0).toInt(), 0);
    }
    // The window's kind box sets every note, and nothing goes back.
    page.receiveLeftCheckBoxState(true);
    QCOMPARE(checkedCount(list), 120);
    page.receiveLeftCheckBoxState(false);
    QCOMPARE(checkedCount(list), 0);
    QCOMPARE(page.CheckState(), 0);
    QVERIFY(reports.isEmpty());
}

void TestCacheAndNotePages::notePaneFollowsClicks()
{
    QList<NoteRecord> list = notes(3);
    // This title is wider than Note::TitleWidth, so the pane must elide it.
    list[1].m_title = QStringLiteral("A rather long title that certainly needs more than two hundred and fifty px");
    list[2].m_content.clear();
    // Clearing both the content and the parts leaves note 2 with no body at all.
    list[2].m_parts.clear();
    Note page(1, &list);
    QVERIFY(showPage(&page));

    // Opened: note 0, with no row picked.
    QVERIFY(!page.table()->currentIndex().isValid());
    QCOMPARE(page.currentNoteId(), QString());
    QCOMPARE(page.titleLabel()->text(), QStringLiteral("Note 0"));
    // The seconds are 20 because id 500 mod 60 is 20, as set in note().
    QCOMPARE(page.timeLabel()->text(), QStringLiteral("03/08/2023 20:26:20"));
    QCOMPARE(page.bubbles().size(), 1);
    QCOMPARE(page.bubbles().at(0)->text(), QStringLiteral("Text of note 0"));

    // A first click on row 0 builds the pane again; a second one keeps it.
    clickCell(&page, 0, Note::SummaryColumn);
    QCOMPARE(page.currentNoteId(), QStringLiteral("500"));
    // value() yields null instead of failing when there is no bubble, so the QVERIFY below catches
    // that case.
    QLabel *shown = page.bubbles().value(0);
    QVERIFY(shown);
    clickCell(&page, 0, Note::SummaryColumn);
    // The same pointer shows that the second click on the current row did not rebuild the bubbles.
    QCOMPARE(page.bubbles().value(0), shown);

    // A long title is cut at 250 px, the table keeps it whole.
    clickCell(&page, 1, Note::SummaryColumn);
    const QString title = page.titleLabel()->text();
    // U+2026 is the horizontal ellipsis that marks the cut.
    QVERIFY(title.endsWith(QChar(0x2026)));
    QFont measure(QStringLiteral("Segoe UI"));
    measure.setPixelSize(13);
    // The width is measured with the 13 px font built above, which this check takes as the title
    // label's font.
    QVERIFY(QFontMetrics(measure).horizontalAdvance(title) <= Note::TitleWidth);
    QVERIFY(cellText(&page, 1, Note::SummaryColumn).startsWith(list.at(1).m_title + QLatin1Char('\n')));

    // A note without a body: an empty pane; its row shows the title as text.
    clickCell(&page, 2, Note::SummaryColumn);
    QVERIFY(page.bubbles().isEmpty());
    // With no body, the row repeats the title in the body's place.
    QCOMPARE(cellText(&page, 2, Note::SummaryColumn), QStringLiteral("Note 2\n03/08/2023 Note 2"));

    // A click below the last row keeps the pane.
    const QRect last = cellRect(&page, 2, Note::SummaryColumn);
    // 60 px below the last row is empty viewport.
    QTest::mouseClick(page.table()->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 60));
    // 502 is the id of note 2, the last row clicked.
    QCOMPARE(page.currentNoteId(), QStringLiteral("502"));
}

void TestCacheAndNotePages::noteBubblesInBodyOrder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString small = folder.filePath(QStringLiteral("small.png"));
    const QString large = folder.filePath(QStringLiteral("large.png"));
    // Only the image sizes matter to the checks below.
    QImage(40, 30, QImage::Format_RGB32).save(small);
    QImage(640, 480, QImage::Format_RGB32).save(large);

    NoteRecord shopping = note(1, QStringLiteral("Shopping"), QString());
    // U+FFFC marks each place in the content where a picture part sits.
    shopping.m_content = QStringLiteral("abc\n\uFFFC\ndef\uFFFC\uFFFC");
    // The parts in body order: text, the small picture, an empty text, text with a leading newline
    // and spaces, the large picture, and a path that does not exist.
    shopping.m_parts << part(0, QStringLiteral("abc\n")) << part(1, small) << part(0, QString())
                     << part(0, QStringLiteral("\n  def")) << part(1, large)
                     << part(1, folder.filePath(QStringLiteral("missing.png")));
    QList<NoteRecord> list{shopping};
    Note page(1, &list);
    QVERIFY(showPage(&page));

    // abc, the picture, def, then two pictures: the empty text piece makes no bubble.
    const QList<QLabel *> bubbles = page.bubbles();
    // Six parts make five bubbles, because the empty text makes none.
    QCOMPARE(bubbles.size(), 5);
    QCOMPARE(bubbles.at(0)->text(), QStringLiteral("abc"));
    QVERIFY(bubbles.at(0)->styleSheet().contains(QLatin1String(Note::TextBubbleColor)));
    QCOMPARE(bubbles.at(0)->width(), Note::BubbleWidth);
    QVERIFY(bubbles.at(0)->wordWrap());
    QCOMPARE(bubbles.at(1)->pixmap(Qt::ReturnByValue).size(), QSize(40, 30)); // its own size
    // "\n  def" is shown trimmed as "def".
    QCOMPARE(bubbles.at(2)->text(), QStringLiteral("def"));
    // 640x480 fitted to 90 px wide keeps its 4:3 shape: 480 * 90 / 640 = 67.5, which shows as 67.
    QCOMPARE(bubbles.at(3)->pixmap(Qt::ReturnByValue).size(), QSize(90, 67)); // fitted, proportions kept
    // The file that does not exist still gets a non-null picture within the picture bounds.
    QVERIFY(!bubbles.at(4)->pixmap(Qt::ReturnByValue).isNull());              // the default picture
    QVERIFY(bubbles.at(4)->width() <= Note::PictureWidth && bubbles.at(4)->height() <= Note::PictureHeight);
    // The pane keeps them in order, top to bottom.
    for (int i = 1; i < bubbles.size(); ++i)
        QVERIFY(bubbles.at(i)->y() > bubbles.at(i - 1)->y());
    // The first bubble starts close to the top of the pane.
    QVERIFY(bubbles.at(0)->y() < 20);
    // The row: the picture markers dropped, the lines joined.
    QCOMPARE(cellText(&page, 0, Note::SummaryColumn), QStringLiteral("Shopping\n03/08/2023 abc def"));
}

void TestCacheAndNotePages::recordTextsArePlainAndIntact()
{
    // Markup, an ampersand and non-Latin letters, all of which must show exactly as typed rather
    // than be parsed.
    const QString markup = QStringLiteral("<b>Zoë</b> & 王小明 <img src=x>");
    QList<NoteRecord> noteList{note(9, markup, markup)};
    Note notePage(1, &noteList);
    // ReloadData is called without show(), so the texts are set while the page is off screen.
    notePage.ReloadData();
    QCOMPARE(notePage.titleLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(notePage.titleLabel()->text(), markup);
    QCOMPARE(notePage.bubbles().at(0)->textFormat(), Qt::PlainText);
    QCOMPARE(notePage.bubbles().at(0)->text(), markup);
    QVERIFY(cellText(&notePage, 0, Note::SummaryColumn).startsWith(markup));

    QList<SafariCacheRecord> cacheList{cacheEntry(4, markup, 1, 5)};
    cacheList[0].m_files[0].m_path = QStringLiteral("Ünïcödé/文件");
    SafariCache cachePage(1, &cacheList);
    cachePage.ReloadData();
    QCOMPARE(cellText(&cachePage, 0, SafariCache::ItemColumn), markup);
    const QString tip = cachePage.model()->index(0, SafariCache::ItemColumn).data(Qt::ToolTipRole).toString();
    QVERIFY(!tip.contains(QStringLiteral("<b>")));
    // The tool tip holds the escaped text, so the markup shows as plain characters rather than as
    // bold.
    QVERIFY(tip.contains(markup.toHtmlEscaped()));
    // Opens the entry through its model index directly, without a click.
    cachePage.AddSubItemShow(cachePage.model()->index(0, SafariCache::ItemColumn));
    QCOMPARE(cellText(&cachePage, 1, SafariCache::ItemColumn), QStringLiteral("Ünïcödé/文件"));
}

void TestCacheAndNotePages::labelsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("French") << "French";
    QTest::newRow("German") << "German";
}

void TestCacheAndNotePages::labelsFit()
{
    QFETCH(QString, language);
    // The translation stays installed until the end of this data row.
    Language translation(language);
    QList<NoteRecord> noteList = notes(3);
    // A French title longer than the title label, to check that elision still lets the label fit.
    noteList[0].m_title = QStringLiteral("Un titre de note bien plus long que la place donnée au titre");
    QList<SafariCacheRecord> cacheList = threeEntries();
    // Both page kinds go through the same checks via the base type. Each reads a list declared
    // before the array, so the lists outlive the pages.
    std::unique_ptr<RecordTablePage> pages[] = {std::make_unique<Note>(1, &noteList),
                                                std::make_unique<SafariCache>(1, &cacheList)};
    for (auto &page : pages) {
        QVERIFY(showPage(page.get()));
        checkLabelsFit(page.get());
    }
    if (language == QLatin1String("French")) {
        QCOMPARE(pages[1]->model()->headerData(SafariCache::CountColumn, Qt::Horizontal).toString(),
                 QStringLiteral("Nombre"));
        // In French, the pane's label_44 must no longer read the English "Detail".
        QVERIFY(pages[0]->findChild<QLabel *>(QStringLiteral("label_44"))->text() != QStringLiteral("Detail"));
    }
}

void TestCacheAndNotePages::noteDatesWrittenWhenShown_data()
{
    // ZoneScope supplies the time zone rows.
    ZoneScope::addRows();
}

// The notes keep the device time; the page writes the text the loader used to store (the
// pane's time, the row's date part), over DST changes and the whole unsigned 32-bit range.
void TestCacheAndNotePages::noteDatesWrittenWhenShown()
{
    QFETCH(QByteArray, zone);
    // The zone stays set for the scope of this row, so every formatting call below uses it.
    const ZoneScope inZone(zone);
    const QList<quint32> times = ZoneScope::edgeTimes();
    // Makes one note per edge time, each titled by its position in the list.
    QList<NoteRecord> list = notes(times.size());
    for (int i = 0; i < times.size(); ++i)
        list[i].m_time = times.at(i);
    Note page(1, &list);
    page.ReloadData();
    for (int i = 0; i < times.size(); ++i) {
        // The expected text comes from the same formatter in the same zone. The row keeps only its
        // first ten characters, the date part.
        const QString text = DeviceTime::format(times.at(i), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
        QCOMPARE(cellText(&page, i, Note::SummaryColumn),
                 QStringLiteral("Note %1\n%2 Text of note %1").arg(i).arg(text.left(10)));
        // Makes row i current, as a click would, before the detail update for that row.
        page.table()->setCurrentIndex(page.table()->model()->index(i, Note::SummaryColumn));
        page.UpdateDetailForClicked(i, Note::SummaryColumn);
        QCOMPARE(page.timeLabel()->text(), text);
    }
}

QTEST_MAIN(TestCacheAndNotePages)
#include "TestCacheAndNotePages.moc"
