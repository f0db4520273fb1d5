// The record table pages of the results window on their own: columns per view mode,
// the texts of each kind, the check protocol with the window and the calendar's pane.
#include "LabelsFit.h"
#include "ZoneScope.h"

#include "BookMarkView.h"
#include "CallLogView.h"
#include "CallendarView.h"
#include "ContactView.h"
#include "Note.h"
#include "SafariCache.h"
#include "RecordTableModel.h"
#include "SafariCookie.h"
#include "SafariHistory.h"
#include "ZuCheckStateDelegate.h"
#include "ZuHeaderCheckBox.h"
#include "ZuStyleCheckBoxSubImageWidget.h"

#include <AppStyle.h>
#include <DeviceTime.h>

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

qint64 localDeviceTime(const QDate &date, const QTime &time)
{
    // Local date and time turned into device seconds by subtracting the library's offset.
    return QDateTime(date, time).toSecsSinceEpoch() - DeviceTime::kOffsetFrom1970;
}

QString cellText(RecordTablePage *page, int row, int column)
{
    // Display-role text of a cell read through the page's model.
    return page->model()->index(row, column).data().toString();
}

QList<CallLogRecord> calls(int count)
{
    // Ids start at 1000, so row 2's key is "1002". Numbers are "+4930" followed by the index, and
    // every call has the same local time and lasts 60 seconds.
    QList<CallLogRecord> list;
    for (int i = 0; i < count; ++i) {
        CallLogRecord call;
        call.m_id = 1000 + i;
        call.m_number = QStringLiteral("+4930%1").arg(i);
        call.m_name = QStringLiteral("Name %1").arg(i);
        call.m_time = quint32(localDeviceTime(QDate(2026, 1, 2), QTime(10, 0)));
        call.m_duration = 60;
        list << call;
    }
    return list;
}

// Clicks the painted box of a row the view shows.
void clickRowBox(RecordTablePage *page, int row)
{
    // Scrolls first so rows outside the view are painted, then clicks the centre of the box the
    // delegate draws in column 0.
    QTableView *table = page->table();
    table->scrollTo(page->model()->index(row, 0));
    const QRect cell = table->visualRect(page->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, ZuCheckStateDelegate::boxRect(cell).center());
}

int checkedCount(const QList<CallLogRecord> &list)
{
    return int(std::count_if(list.cbegin(), list.cend(), [](const CallLogRecord &c) { return c.m_checked; }));
}

} // namespace

class TestRecordTablePages : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these in declaration order, with each *_data slot feeding the slot of the same
    // name.
    void initTestCase();
    void callColumnsPerMode_data();
    void callColumnsPerMode();
    void callTexts_data();
    void callTexts();
    void callDatesWrittenWhenShown_data();
    void callDatesWrittenWhenShown();
    void callLengthsWrittenWhenShown_data();
    void callLengthsWrittenWhenShown();
    void callTypesFitTheirColumn_data();
    void callTypesFitTheirColumn();
    void headersFitInEveryLanguage_data();
    void headersFitInEveryLanguage();
    void rowAndHeaderClicksReachRecordsAndWindow();
    void treeBoxSetsEveryRecordSilently();
    void contactTexts();
    void calendarPaneFollowsClicksAndElides();
    void bookmarkAndHistoryColumns();
    void cookieTexts();
    void recordTextsArePlain();
};

void TestRecordTablePages::initTestCase()
{
    // The program's fonts: widths are measured as the user sees them.
    initAppStyle();
    installFontSubstitutions();
}

void TestRecordTablePages::callColumnsPerMode_data()
{
    // Mode 0 shows deleted data and mode 1 private data.
    QTest::addColumn<int>("mode");
    QTest::newRow("deleted data") << 0;
    QTest::newRow("private data") << 1;
}

void TestRecordTablePages::callColumnsPerMode()
{
    QFETCH(int, mode);
    QList<CallLogRecord> list = calls(3);
    CallLogView page(mode, &list);
    page.resize(667, 492);
    page.show();
    // The page is shown before it loads, as the results window does.
    page.ReloadData();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTableView *table = page.table();
    // Seven columns in both modes. The key column is always hidden, and the check column and
    // header box appear only outside mode 0.
    QCOMPARE(page.model()->columnCount(), 7);
    QCOMPARE(page.model()->rowCount(), 3);
    QCOMPARE(table->isColumnHidden(CallLogView::KeyColumn), true);
    QCOMPARE(table->isColumnHidden(CallLogView::CheckColumn), mode == 0);
    QCOMPARE(page.headerBox()->isVisible(), mode != 0);
    const QStringList titles = {QString(),
                                QString(),
                                QStringLiteral("Name"),
                                QStringLiteral("Phone Number"),
                                QStringLiteral("Date"),
                                QStringLiteral("Type"),
                                QStringLiteral("Time")};
    for (int column = 0; column < titles.size(); ++column)
        QCOMPARE(page.model()->headerData(column, Qt::Horizontal).toString(), titles.at(column));
    // The name column keeps a fixed width of 146 pixels.
    QCOMPARE(table->columnWidth(CallLogView::NameColumn), 146);
    // The hidden key column holds the record id as text.
    QCOMPARE(cellText(&page, 2, CallLogView::KeyColumn), QStringLiteral("1002"));
    // Records start checked, so the header box is fully checked.
    QCOMPARE(page.headerBox()->checkState(), 2);
    // Every helper object of the page is owned inside it (the leak check counts on it).
    QCOMPARE(table->itemDelegate()->parent(), table);
    checkLabelsFit(&page);
}

void TestRecordTablePages::callTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    // Codes 1 and 9 both read "outgoing", and codes with no text (3, -1, 66) read "unknown". The
    // source texts keep their spelling.
    QTest::newRow("0") << 0 << "incoming";
    QTest::newRow("1") << 1 << "outgoing";
    QTest::newRow("9") << 9 << "outgoing";
    QTest::newRow("17") << 17 << "outgoing facetime";
    QTest::newRow("64") << 64 << "imcoming facetime missed";
    QTest::newRow("65") << 65 << "imcoming missed";
    QTest::newRow("3") << 3 << "unknown";
    QTest::newRow("-1") << -1 << "unknown";
    QTest::newRow("66") << 66 << "unknown";
}

void TestRecordTablePages::callTexts()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QList<CallLogRecord> list = calls(2);
    // Row 0 has no name and shows "unknown", while row 1's non-Latin name passes through as
    // written.
    list[0].m_callType = type;
    list[0].m_name.clear();
    list[1].m_name = QStringLiteral("Zoë Ångström 王小明");
    CallLogView page(1, &list);
    page.ReloadData();
    QCOMPARE(cellText(&page, 0, CallLogView::TypeColumn), text);
    QCOMPARE(cellText(&page, 0, CallLogView::NameColumn), QStringLiteral("unknown"));
    QCOMPARE(cellText(&page, 1, CallLogView::NameColumn), list.at(1).m_name);
    // The number of record 0 is "+4930" followed by 0.
    QCOMPARE(cellText(&page, 0, CallLogView::NumberColumn), QStringLiteral("+49300"));
    // 60 seconds are written as 00:01:00.
    QCOMPARE(cellText(&page, 0, CallLogView::DurationColumn), QStringLiteral("00:01:00"));
    // The name cell carries an icon.
    QVERIFY(!page.model()->index(0, CallLogView::NameColumn).data(Qt::DecorationRole).isNull());
}

void TestRecordTablePages::callDatesWrittenWhenShown_data()
{
    // ZoneScope adds the rows, each with a time zone in its zone column.
    ZoneScope::addRows();
}

// The records keep the device time; the page writes the text the loader used to store,
// over DST changes and the library's whole 32-bit range.
void TestRecordTablePages::callDatesWrittenWhenShown()
{
    QFETCH(QByteArray, zone);
    // The zone stays in effect while inZone lives.
    const ZoneScope inZone(zone);
    const QList<quint32> times = ZoneScope::edgeTimes();
    QList<CallLogRecord> list = calls(times.size());
    for (int i = 0; i < times.size(); ++i)
        list[i].m_time = times.at(i);
    CallLogView page(1, &list);
    page.ReloadData();
    for (int i = 0; i < times.size(); ++i)
        QCOMPARE(cellText(&page, i, CallLogView::DateColumn),
                 DeviceTime::format(times.at(i), QStringLiteral("MM/dd/yyyy HH:mm:ss")));
}

void TestRecordTablePages::callLengthsWrittenWhenShown_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // The texts the loader used to store ("0S": a record no load has filled).
    QTest::newRow("not loaded") << -1 << "0S";
    QTest::newRow("negative") << -5 << "00:00:00";
    QTest::newRow("0") << 0 << "00:00:00";
    QTest::newRow("59") << 59 << "00:00:59";
    QTest::newRow("60") << 60 << "00:01:00";
    QTest::newRow("3599") << 3599 << "00:59:59";
    QTest::newRow("3600") << 3600 << "01:00:00";
    // 3725 seconds are 1 h, 2 min, 5 s, giving "01:02:05".
    QTest::newRow("3725") << 3725 << "01:02:05";
    QTest::newRow("86399") << 86399 << "23:59:59";
    // Hours do not wrap at a day and grow past two digits.
    QTest::newRow("one day") << 86400 << "24:00:00";
    QTest::newRow("99 hours") << 359999 << "99:59:59";
    QTest::newRow("100 hours") << 360000 << "100:00:00";
    // 2147483647 s are 596523 h (2147482800 s) plus 847 s, which are 14 min 7 s.
    QTest::newRow("largest") << 2147483647 << "596523:14:07";
}

// The records keep the length in seconds; the page writes the text the loader stored.
void TestRecordTablePages::callLengthsWrittenWhenShown()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QList<CallLogRecord> list = calls(2);
    // Only row 1 changes; row 0 keeps its 60 seconds.
    list[1].m_duration = seconds;
    CallLogView page(1, &list);
    page.ReloadData();
    QCOMPARE(cellText(&page, 1, CallLogView::DurationColumn), text);
    // The record's own formatter gives the same text as the page.
    QCOMPARE(CallLogRecord::durationText(seconds), text);
}

void TestRecordTablePages::callTypesFitTheirColumn_data()
{
    QTest::addColumn<QString>("language"); // empty: the source texts
    // One row for the source texts, then one per translation file, sorted by name.
    QTest::newRow("source texts") << QString();
    const QDir translations(QStringLiteral(VESTO_BIN_DIR "/language/main"));
    for (const QFileInfo &qm : translations.entryInfoList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(qm.baseName())) << qm.absoluteFilePath();
}

// "outgoing facetime" and the missed FaceTime calls were cut off ("outgoing face...").
void TestRecordTablePages::callTypesFitTheirColumn()
{
    QFETCH(QString, language);
    QTranslator translator;
    // With no file, an empty translator is installed and the source texts show.
    if (!language.isEmpty())
        QVERIFY(translator.load(language));
    QCoreApplication::installTranslator(&translator);
    // One record per distinct type text.
    const QList<int> types{0, 1, 17, 64, 65, -1};
    QList<CallLogRecord> list = calls(types.size());
    for (int i = 0; i < types.size(); ++i)
        list[i].m_callType = types.at(i);
    CallLogView page(1, &list);
    page.resize(667, 492);
    page.show();
    page.ReloadData();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTableView *table = page.table();
    const QFontMetrics metrics(table->font());
    for (int row = 0; row < types.size(); ++row) {
        const QString text = cellText(&page, row, CallLogView::TypeColumn);
        // Each type text plus 8 pixels must fit its column's width.
        QVERIFY2(metrics.horizontalAdvance(text) + 8 <= table->columnWidth(CallLogView::TypeColumn), qPrintable(text));
    }
    // The widened column leaves the others on the page: no sideways scrolling.
    int columns = 0;
    // Adds up the widths of visible columns only.
    for (int column = 0; column < page.model()->columnCount(); ++column)
        columns += table->isColumnHidden(column) ? 0 : table->columnWidth(column);
    QVERIFY2(columns <= table->viewport()->width(), qPrintable(QString::number(columns)));
    // The source keeps its typo; the English translation shows the word right.
    if (language.endsWith(QLatin1String("/English.qm")))
        QCOMPARE(cellText(&page, 4, CallLogView::TypeColumn), QStringLiteral("incoming missed"));
    QCoreApplication::removeTranslator(&translator);
}

void TestRecordTablePages::headersFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language"); // empty: the source texts
    QTest::addColumn<QString>("kind");
    QStringList languages{QString()};
    const QDir translations(QStringLiteral(VESTO_BIN_DIR "/language/main"));
    for (const QFileInfo &qm : translations.entryInfoList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages << qm.absoluteFilePath();
    // Every language is paired with each of the nine kinds, giving one row per pair.
    const QStringList kinds{QStringLiteral("calls"),     QStringLiteral("calls of every type"),
                            QStringLiteral("contacts"),  QStringLiteral("calendar"),
                            QStringLiteral("bookmarks"), QStringLiteral("history"),
                            QStringLiteral("cookies"),   QStringLiteral("cache"),
                            QStringLiteral("notes")};
    for (const QString &language : qAsConst(languages)) {
        const QString name = language.isEmpty() ? QStringLiteral("source texts") : QFileInfo(language).baseName();
        for (const QString &kind : kinds)
            QTest::newRow(qPrintable(name + QLatin1Char(' ') + kind)) << language << kind;
    }
}

// Each column title whole in its column ("Phone Number" was cut on both sides in French),
// with the page at the size the results window gives it; the name of a caller without
// one is in the language shown. With every call type and names and numbers as long as the
// device's, every name stays whole too (French cut them for its wide title and types).
void TestRecordTablePages::headersFitInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, kind);
    QTranslator translator;
    if (!language.isEmpty())
        QVERIFY(translator.load(language));
    QCoreApplication::installTranslator(&translator);
    // By default two calls, the first without a name.
    QList<CallLogRecord> callList = calls(2);
    callList[0].m_name.clear();
    // This kind replaces the list with six calls, one per type text. Each has a long name and a
    // long number, and the first has no name.
    if (kind == QLatin1String("calls of every type")) {
        const QList<int> types{0, 1, 17, 64, 65, -1};
        const QStringList names{QString(),
                                QStringLiteral("Ngọc Anh Johnson"),
                                QStringLiteral("Chloé Fernández"),
                                QStringLiteral("Jürgen Lefèvre"),
                                QStringLiteral("Noah Richter"),
                                QStringLiteral("Sofía Fernández")};
        callList = calls(types.size());
        for (int i = 0; i < types.size(); ++i) {
            callList[i].m_callType = types.at(i);
            callList[i].m_name = names.at(i);
            callList[i].m_number = QStringLiteral("+86 138-9919-914%1").arg(i);
        }
    }
    // One default record per kind, so every page has a row to lay out.
    QList<ContactRecord> contacts{ContactRecord()};
    QList<CalendarRecord> events{CalendarRecord()};
    QList<BookmarkRecord> marks{BookmarkRecord()};
    QList<SafariHistoryRecord> history{SafariHistoryRecord()};
    QList<SafariCookieRecord> cookies{SafariCookieRecord()};
    QList<SafariCacheRecord> cache{SafariCacheRecord()};
    QList<NoteRecord> notes{NoteRecord()};
    // Held by pointer so the page can be destroyed while the translator is still installed.
    std::unique_ptr<RecordTablePage> page;
    if (kind.startsWith(QLatin1String("calls")))
        page.reset(new CallLogView(1, &callList));
    else if (kind == QLatin1String("contacts"))
        page.reset(new ContactView(1, &contacts));
    else if (kind == QLatin1String("calendar"))
        page.reset(new CallendarView(1, &events));
    else if (kind == QLatin1String("bookmarks"))
        page.reset(new BookMarkView(1, &marks));
    else if (kind == QLatin1String("history"))
        page.reset(new SafariHistory(1, &history));
    else if (kind == QLatin1String("cookies"))
        page.reset(new SafariCookie(1, &cookies));
    else if (kind == QLatin1String("cache"))
        page.reset(new SafariCache(1, &cache));
    else
        page.reset(new Note(1, &notes));
    page->resize(667, 492);
    page->show();
    page->ReloadData();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QTableView *table = page->table();
    QHeaderView *header = table->horizontalHeader();
    const QFontMetrics metrics(header->font());
    // The header's style margin is counted on both sides of a title.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QStringList cut;
    for (int column = 0; column < page->model()->columnCount(); ++column) {
        const QString title = page->model()->headerData(column, Qt::Horizontal).toString();
        if (title.isEmpty() || table->isColumnHidden(column))
            continue;
        const int needed = metrics.horizontalAdvance(title) + 2 * margin;
        // The section's rectangle in viewport coordinates.
        const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height());
        // Also whole on screen: a last column that reaches past the edge hides its title's end.
        const QRect text = QStyle::alignedRect(header->layoutDirection(), header->defaultAlignment(),
                                               QSize(qMin(needed, section.width()), header->height()), section);
        // A title is cut if it is wider than its section or starts or ends outside the viewport.
        if (needed > section.width() || text.left() < 0 || text.right() >= header->viewport()->width())
            cut << QStringLiteral("\"%1\" needs %2, has %3 at %4")
                       .arg(title)
                       .arg(needed)
                       .arg(section.width())
                       .arg(section.left());
    }
    if (kind == QLatin1String("calls of every type")) {
        // A name beside its icon on one line; a type on at most two, as the row's height allows.
        const QFontMetrics cells(table->font());
        // The inner text margin of a cell is the focus frame margin plus one pixel.
        const int textMargin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        // A name shares its column with the icon and four margins.
        const int nameRoom = table->columnWidth(CallLogView::NameColumn) - table->iconSize().width() - 4 * textMargin;
        // A type loses two margins.
        const int typeRoom = table->columnWidth(CallLogView::TypeColumn) - 2 * textMargin;
        for (int row = 0; row < callList.size(); ++row) {
            const QString name = cellText(page.get(), row, CallLogView::NameColumn);
            if (cells.horizontalAdvance(name) > nameRoom)
                cut << QStringLiteral("name \"%1\" has %2").arg(name).arg(nameRoom);
            const QString type = cellText(page.get(), row, CallLogView::TypeColumn);
            // Wraps the type in its room width within a tall box. The wrapped height must still
            // fit the row.
            const QRect wrapped = cells.boundingRect(QRect(0, 0, typeRoom, 1000), Qt::TextWordWrap, type);
            if (wrapped.width() > typeRoom || wrapped.height() > table->rowHeight(row))
                cut << QStringLiteral("type \"%1\" has %2").arg(type).arg(typeRoom);
        }
    }
    // Looked up while this language's translator is installed.
    const QString unknown = CallLogView::tr("unknown");
    // For call kinds row 0 has no name. Other kinds take "unknown" itself, so the comparison below
    // holds for them.
    const QString name =
        kind.startsWith(QLatin1String("calls")) ? cellText(page.get(), 0, CallLogView::NameColumn) : unknown;
    // The page is destroyed and the translator removed before the checks, which may return early.
    page.reset();
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QCOMPARE(name, unknown);
    // French must translate the word.
    if (language.contains(QLatin1String("French")))
        QVERIFY(unknown != QLatin1String("unknown"));
}

void TestRecordTablePages::rowAndHeaderClicksReachRecordsAndWindow()
{
    // 120 calls, so most rows lie outside the view.
    QList<CallLogRecord> list = calls(120);
    CallLogView page(1, &list);
    page.resize(667, 492);
    page.show();
    page.ReloadData();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy reports(&page, &RecordTablePage::checkCheckSignal);

    // Unpicking one row writes its record and reports partly checked once. The header box follows
    // later, hence QTRY.
    clickRowBox(&page, 1);
    QVERIFY(!list.at(1).m_checked);
    QCOMPARE(checkedCount(list), 119);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.takeFirst().at(0).toInt(), 1);
    QTRY_COMPARE(page.headerBox()->checkState(), 1);

    // The partly checked header box checks every record, painted or not.
    QTest::mouseClick(page.headerBox()->box(), Qt::LeftButton);
    QCOMPARE(checkedCount(list), 120);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.takeFirst().at(0).toInt(), 2);
    QTest::mouseClick(page.headerBox()->box(), Qt::LeftButton);
    QCOMPARE(checkedCount(list), 0);
    QCOMPARE(reports.takeFirst().at(0).toInt(), 0);

    // A row never painted still counts by its record.
    list[119].m_checked = true;
    QCOMPARE(page.CheckState(), 1);
    // Row 119 is scrolled in and unpicked, leaving none checked, which reports 0.
    clickRowBox(&page, 119);
    QVERIFY(!list.at(119).m_checked);
    QCOMPARE(reports.takeFirst().at(0).toInt(), 0);

    // A click beside the box, in another column, changes nothing.
    const QRect name = page.table()->visualRect(page.model()->index(119, CallLogView::NameColumn));
    QTest::mouseClick(page.table()->viewport(), Qt::LeftButton, {}, name.center());
    QCOMPARE(checkedCount(list), 0);
    QVERIFY(reports.isEmpty());
}

void TestRecordTablePages::treeBoxSetsEveryRecordSilently()
{
    QList<CallLogRecord> list = calls(200);
    // A mode-0 page and a mode-1 page, both over the same list.
    std::unique_ptr<RecordTablePage> pages[] = {std::make_unique<CallLogView>(0, &list),
                                                std::make_unique<CallLogView>(1, &list)};
    for (auto &page : pages) {
        page->ReloadData();
        QSignalSpy reports(page.get(), &RecordTablePage::checkCheckSignal);
        // The tree box sets every record and the header box, and reports nothing back to the
        // window.
        page->receiveLeftCheckBoxState(false);
        QCOMPARE(checkedCount(list), 0);
        QTRY_COMPARE(page->headerBox()->checkState(), 0);
        page->receiveLeftCheckBoxState(true);
        QCOMPARE(checkedCount(list), 200);
        QTRY_COMPARE(page->headerBox()->checkState(), 2);
        QVERIFY(reports.isEmpty());
    }
    // With no record the page counts as all checked.
    QList<CallLogRecord> none;
    CallLogView empty(1, &none);
    empty.ReloadData();
    QCOMPARE(empty.CheckState(), 2);
}

void TestRecordTablePages::contactTexts()
{
    QList<ContactRecord> list;
    ContactRecord plain;
    // The first contact has only a name; the second has a company and two numbers.
    plain.m_name = QStringLiteral("Anna");
    ContactRecord full;
    full.m_name = QStringLiteral("Jürgen Müller");
    full.m_extraText = QStringLiteral("Bäckerei Größe 北京");
    full.m_numbers = {QStringLiteral("+49301111"), QStringLiteral("+49302222")};
    list << plain << full;
    ContactView page(0, &list);
    page.resize(688, 527);
    page.show();
    page.ReloadData();
    // A missing company shows "Unknown" capitalised, and a missing number shows empty.
    QCOMPARE(cellText(&page, 0, ContactView::CompanyColumn), QStringLiteral("Unknown"));
    QCOMPARE(cellText(&page, 0, ContactView::PhoneColumn), QString());
    QCOMPARE(cellText(&page, 1, ContactView::NameColumn), full.m_name);
    QCOMPARE(cellText(&page, 1, ContactView::CompanyColumn), full.m_extraText);
    // Of several numbers only the first is shown.
    QCOMPARE(cellText(&page, 1, ContactView::PhoneColumn), QStringLiteral("+49301111"));
    QCOMPARE(cellText(&page, 1, ContactView::EmailColumn), QString());
    QVERIFY(page.table()->isColumnHidden(ContactView::CheckColumn));
    QVERIFY(page.table()->isColumnHidden(ContactView::KeyColumn));
    // The spacer column stays visible while the check and key columns are hidden.
    QVERIFY(!page.table()->isColumnHidden(ContactView::SpacerColumn));
    QCOMPARE(page.model()->headerData(ContactView::CompanyColumn, Qt::Horizontal).toString(),
             QStringLiteral("Company"));
    // The tree box stands for the whole kind: the page follows, nothing emitted back.
    QSignalSpy reports(&page, &RecordTablePage::checkCheckSignal);
    page.receiveLeftCheckBoxState(false);
    QCOMPARE(page.CheckState(), 0);
    page.receiveLeftCheckBoxState(true);
    QCOMPARE(page.CheckState(), 2);
    QVERIFY(reports.isEmpty());
    checkLabelsFit(&page);
}

void TestRecordTablePages::calendarPaneFollowsClicksAndElides()
{
    QList<CalendarRecord> list;
    CalendarRecord first;
    first.m_id = 7;
    // A title far wider than the pane, and a note repeated ten times.
    first.m_title = QStringLiteral("Quarterly planning meeting with the whole department");
    first.m_secondText = QStringLiteral("Bring the slides. ").repeated(10);
    // No end time is set, so the end cell reads "unknown".
    first.m_startTime = localDeviceTime(QDate(2026, 1, 2), QTime(10, 0));
    CalendarRecord second;
    second.m_id = 8;
    second.m_title = QStringLiteral("Gym");
    second.m_secondText = QStringLiteral("Leg day");
    list << first << second;
    CallendarView page(0, &list);
    page.resize(641, 486);
    page.show();
    page.ReloadData();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Opened: the first event, cut short, while no row is selected.
    QVERIFY(!page.table()->currentIndex().isValid());
    const QString shown = page.titleLabel()->text();
    QVERIFY(shown.endsWith(QChar(0x2026)));
    // The title is elided to the pane's title width, while the note is kept whole and wraps.
    QVERIFY(QFontMetrics(page.titleLabel()->font()).horizontalAdvance(shown) <= CallendarView::TitleWidth);
    QCOMPARE(page.noteLabel()->text(), first.m_secondText);
    QVERIFY(page.noteLabel()->wordWrap());
    // The table keeps the whole title, and shows it as its tool tip.
    QCOMPARE(cellText(&page, 0, CallendarView::TitleColumn), first.m_title);
    QCOMPARE(page.model()->index(0, CallendarView::TitleColumn).data(Qt::ToolTipRole).toString(), first.m_title);
    // The start is written as MM/dd/yyyy HH:mm in local time.
    QCOMPARE(cellText(&page, 0, CallendarView::StartColumn), QStringLiteral("01/02/2026 10:00"));
    QCOMPARE(cellText(&page, 0, CallendarView::EndColumn), QStringLiteral("unknown"));

    // A click anywhere in a row, here its location cell, moves the pane to that event.
    const QRect cell = page.table()->visualRect(page.model()->index(1, CallendarView::LocationColumn));
    QTest::mouseClick(page.table()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(page.titleLabel()->text(), QStringLiteral("Gym"));
    QCOMPARE(page.noteLabel()->text(), QStringLiteral("Leg day"));
    // A click below the last row keeps the pane.
    QTest::mouseClick(page.table()->viewport(), Qt::LeftButton, {}, QPoint(cell.center().x(), cell.bottom() + 100));
    QCOMPARE(page.titleLabel()->text(), QStringLiteral("Gym"));
    QVERIFY(page.table()->isColumnHidden(CallendarView::CheckColumn));
    // A text that fits comes back unchanged.
    QCOMPARE(CallendarView::ElideText(page.font(), QStringLiteral("ab"), 200), QStringLiteral("ab"));
}

void TestRecordTablePages::bookmarkAndHistoryColumns()
{
    QList<BookmarkRecord> marks;
    BookmarkRecord mark;
    mark.m_secondText = QStringLiteral("Apple");
    mark.m_firstText = QStringLiteral("https://apple.com");
    BookmarkRecord untitled;
    untitled.m_firstText = QStringLiteral("https://x.example");
    // The same record twice, then one with no title.
    marks << mark << mark << untitled;
    BookMarkView bookmarks(0, &marks);
    bookmarks.resize(707, 504);
    bookmarks.show();
    bookmarks.ReloadData();
    QCOMPARE(bookmarks.model()->rowCount(), 3);
    // Equal records get the same key text.
    QCOMPARE(cellText(&bookmarks, 1, BookMarkView::KeyColumn), cellText(&bookmarks, 0, BookMarkView::KeyColumn));
    QCOMPARE(cellText(&bookmarks, 2, BookMarkView::TitleColumn), QString());
    QCOMPARE(cellText(&bookmarks, 2, BookMarkView::UrlColumn), QStringLiteral("https://x.example"));
    // The title column keeps 200 pixels.
    QCOMPARE(bookmarks.table()->columnWidth(BookMarkView::TitleColumn), 200);
    QVERIFY(bookmarks.table()->isColumnHidden(BookMarkView::CheckColumn));

    QList<SafariHistoryRecord> visits;
    SafariHistoryRecord visit;
    // A negative id is written with its sign.
    visit.m_id = -5;
    visit.m_title = QStringLiteral("Ünïcödé");
    visit.m_url = QStringLiteral("https://a.example/");
    visits << visit;
    for (int mode : {0, 1}) {
        SafariHistory history(mode, &visits);
        history.ReloadData();
        // The check column is hidden only in mode 0.
        QCOMPARE(history.table()->isColumnHidden(SafariHistory::CheckColumn), mode == 0);
        QCOMPARE(cellText(&history, 0, SafariHistory::KeyColumn), QStringLiteral("-5"));
        QCOMPARE(cellText(&history, 0, SafariHistory::TitleColumn), visit.m_title);
        QCOMPARE(cellText(&history, 0, SafariHistory::UrlColumn), visit.m_url);
    }
}

void TestRecordTablePages::cookieTexts()
{
    QList<SafariCookieRecord> list;
    SafariCookieRecord a;
    a.m_name1 = QStringLiteral(".a.example");
    a.m_name2 = QStringLiteral("SID");
    a.m_name3 = QStringLiteral("/");
    a.m_size = 0;
    a.m_createdTime = 1000;
    // One past the largest signed 32-bit value, to show that an expiry beyond it still formats.
    a.m_expiresTime = 2147483648LL;
    SafariCookieRecord b;
    // Placeholder-like parts must come out literally, so no argument substitution is applied to
    // them.
    b.m_name2 = QStringLiteral("%1x");
    b.m_name3 = QStringLiteral("%2");
    b.m_size = 2048;
    list << a << b;
    for (int mode : {0, 1}) {
        SafariCookie page(mode, &list);
        page.ReloadData();
        // The name column joins the three name parts in order, and the tool tip holds the same
        // text.
        QCOMPARE(cellText(&page, 0, SafariCookie::NameColumn), QStringLiteral(".a.exampleSID/"));
        QCOMPARE(cellText(&page, 1, SafariCookie::NameColumn), QStringLiteral("%1x%2"));
        QCOMPARE(page.model()->index(0, SafariCookie::NameColumn).data(Qt::ToolTipRole).toString(),
                 QStringLiteral(".a.exampleSID/"));
        // Sizes are written in bytes with a " B" suffix, zero included.
        QCOMPARE(cellText(&page, 0, SafariCookie::SizeColumn), QStringLiteral("0 B"));
        QCOMPARE(cellText(&page, 1, SafariCookie::SizeColumn), QStringLiteral("2048 B"));
        QCOMPARE(cellText(&page, 0, SafariCookie::CreatedColumn),
                 DeviceTime::format(a.m_createdTime, QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        QCOMPARE(cellText(&page, 0, SafariCookie::ExpiredColumn),
                 DeviceTime::format(a.m_expiresTime, QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        // The check column and header box are hidden in both modes, yet the tree box still sets
        // every record.
        QVERIFY(page.table()->isColumnHidden(SafariCookie::CheckColumn));
        QVERIFY(page.headerBox()->isHidden());
        page.receiveLeftCheckBoxState(false);
        QVERIFY(!list.at(0).m_checked && !list.at(1).m_checked);
        page.receiveLeftCheckBoxState(true);
        QVERIFY(list.at(0).m_checked && list.at(1).m_checked);
    }
}

void TestRecordTablePages::recordTextsArePlain()
{
    // Tags, an ampersand and an image tag test whether text is rendered or escaped.
    const QString markup = QStringLiteral("<b>bold</b> & <img src=x>");
    QList<CalendarRecord> list;
    CalendarRecord event;
    event.m_title = markup;
    event.m_secondText = markup;
    list << event;
    CallendarView page(0, &list);
    page.ReloadData();
    // Both pane labels show the markup as written, not rendered.
    QCOMPARE(page.noteLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(page.titleLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(page.noteLabel()->text(), markup);
    // The tool tip holds the title HTML-escaped, so no raw tag reaches it.
    const QString tip = page.model()->index(0, CallendarView::TitleColumn).data(Qt::ToolTipRole).toString();
    QVERIFY(!tip.contains(QStringLiteral("<b>")));
    QVERIFY(tip.contains(markup.toHtmlEscaped()));
}

// Generates the main function that runs every slot of the class.
QTEST_MAIN(TestRecordTablePages)
#include "TestRecordTablePages.moc"
