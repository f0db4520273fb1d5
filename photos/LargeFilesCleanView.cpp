/*
 * Builds the large-file page's form, fills its table from a list of OneKeyItemRecord that the page
 * points at but does not own, and turns check clicks, filtering and the three buttons into record
 * writes and page signals. LoadLargeFiles fills the format box and calls FillTable, which makes
 * the text items of every row at once, while BuildRowWidgets makes a row's check box and thumbnail
 * only when scrolling, resizing or showing brings that row near the viewport. m_rowChecked mirrors
 * every row's check, built or not. changeIsCheck copies it into the records of visible rows under
 * the store's mutex and then refreshes the header box and the action buttons. m_batch lets
 * whole-table changes skip the per-row copy and make a single one at the end.
 */
#include "LargeFilesCleanView.h"

#include "AppStyle.h"
#include "Controller.h"
#include "GlobalData.h"
#include "LargeFilesCleanCheckBox.h"
#include "LargeFilesCleanPhotoIcon.h"
#include "ScanResultLeaveBox.h"
#include "ShellServices.h"
#include "SizeText.h"
#include "ZuCustomNOButton.h"
#include "ZuLineDelegate.h"
#include "ZuMessageBox.h"
#include "ZuStyleComboBox.h"
#include "ZuStyleTableWidget.h"
#include "ZuStyleWidget.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <mutex>

namespace {
// Page numbers passed with onShowNextLargeFilesExportView and onShowNextLargeFilesDeleteView.
const int kExportPage = 25;
const int kDeletePage = 26;
// Fixed height of every row, and also the least viewport height BuildVisibleRows uses, so a
// viewport that is not yet laid out still builds at least the first row.
const int kRowHeight = 50;
// Rows built beyond the viewport's edges, so a short scroll shows built rows.
const int kBuildMargin = 4;

// Slash-separated upper-case lists; DefaultThumbnail tests an extension against the lower-cased
// text of the whole video and music lists, not against each entry.
const char kVideoFormats[] = ".MP4/.M4V/.3GP/.MPEG/.MPG/.DAT/.AVI/.MOV/.ASF/.WMV/.VOB/.MKV/.FLV/.3GS";
const char kMusicFormats[] =
    ".MP3/.AAC/.AC3/.APE/.AIF/.AIFF/.AMR/.AU/.FLAC/.M4A/.MKA/.MPA/.MP2/.OGG/.WAV/.WMA/.3G2/.M4B/.M4R/.CUE";
// Whole extensions (not substrings): archives get their own picture, every other file the
// document picture, so no row is left without one.
const char kArchiveFormats[] = ".ZIP/.RAR/.7Z/.GZ/.TGZ/.TAR/.BZ2/.XZ";

// All form text uses this family; only the point size varies (10 for labels, 11 for buttons).
QFont formFont(int points)
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(points);
    return font;
}

// A named label in the 10 pt form font with the given style sheet, owned by parent.
QLabel *formLabel(QWidget *parent, const char *name, const QString &text, const QString &style)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(formFont(10));
    label->setStyleSheet(style);
    return label;
}

// Every action button is 30 px high; only the width, name and style sheet differ.
ZuCustomNOButton *makeButton(QWidget *parent, const char *name, int width, const QString &style)
{
    auto *button = new ZuCustomNOButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, 30);
    button->setFont(formFont(11));
    button->setStyleSheet(style);
    return button;
}

// The thumbnail file decoded at the cell's size (the picture is stretched anyway); null
// when the path is empty or does not load.
QPixmap loadThumbnail(const QString &path)
{
    if (path.isEmpty())
        return QPixmap();
    QImageReader reader(path);
    // A file whose format the reader does not recognise gives a null pixmap, which BuildRowWidgets
    // replaces with a skin picture.
    if (!reader.canRead())
        return QPixmap();
    // Asking for the cell size before read makes the returned pixmap already 47 x 41, the size
    // LargeFilesCleanPhotoIcon shows.
    reader.setScaledSize(QSize(47, 41));
    return QPixmap::fromImage(reader.read());
}
} // namespace

LargeFilesCleanView::LargeFilesCleanView(QWidget *parent)
    : QWidget(parent)
{
    // setupForm must run first, because InitView styles and connects the widgets it creates;
    // m_formatIndex starts at the "All" entry.
    setupForm();
    m_formatIndex = 0;
    InitView();
}

LargeFilesCleanView::~LargeFilesCleanView() = default;

void LargeFilesCleanView::setupForm()
{
    setObjectName(QStringLiteral("LargeFilesCleanView"));
    setWindowTitle(QStringLiteral("LargeFilesCleanView"));
    resize(863, 610);
    // From top to bottom: the filter bar, a 1 px rule, the table (the only part with stretch 1, so
    // it takes any extra height), a 1 px separator and the button bar.
    auto *page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(30, 10, 30, 10);

    // Filter bar.
    auto *filter = new QHBoxLayout;
    filter->setSpacing(6);
    filter->setContentsMargins(0, 0, 0, 10);
    label_4 = formLabel(this, "label_4", tr("Select"), QStringLiteral("color: rgb(72, 72, 72);"));
    comboBox = new ZuStyleComboBox(this);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setFixedSize(90, 24);
    label_3 = formLabel(this, "label_3", tr("File above"), QStringLiteral("color: rgb(97, 108, 114);"));
    label_3->setFixedWidth(110);
    label_3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    widget_5 = new ZuStyleWidget(this);
    widget_5->setObjectName(QStringLiteral("widget_5"));
    widget_5->setFixedSize(62, 24);
    // The edit is a child of widget_5 with the same 62 x 24 size, so the background image InitView
    // sets on widget_5 lies under it.
    lineEdit_size = new QLineEdit(widget_5);
    lineEdit_size->setObjectName(QStringLiteral("lineEdit_size"));
    lineEdit_size->setFixedSize(62, 24);
    lineEdit_size->setFont(formFont(10));
    label_2 = formLabel(this, "label_2", tr("MB"), QStringLiteral("color: rgb(97, 108, 114);"));
    label_2->setMaximumWidth(60);
    pushButton_Search = new ZuCustomNOButton(this);
    pushButton_Search->setObjectName(QStringLiteral("pushButton_Search"));
    pushButton_Search->setFixedSize(50, 24);
    filter->addWidget(label_4);
    filter->addWidget(comboBox);
    filter->addWidget(label_3);
    filter->addWidget(widget_5);
    filter->addWidget(label_2);
    filter->addWidget(pushButton_Search);
    filter->addStretch(1);
    page->addLayout(filter);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFixedHeight(1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: rgb(232, 232, 232);"));
    page->addWidget(line);

    auto *tableHolder = new QWidget(this);
    tableHolder->setObjectName(QStringLiteral("widget"));
    auto *tableLayout = new QVBoxLayout(tableHolder);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableWidget = new ZuStyleTableWidget(tableHolder);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableLayout->addWidget(tableWidget);
    page->addWidget(tableHolder, 1);

    auto *separatorHolder = new QWidget(this);
    separatorHolder->setObjectName(QStringLiteral("widget_3"));
    auto *separatorLayout = new QVBoxLayout(separatorHolder);
    separatorLayout->setContentsMargins(0, 0, 0, 0);
    auto *separator = new QLabel(separatorHolder);
    separator->setObjectName(QStringLiteral("label"));
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
    separatorLayout->addWidget(separator);
    page->addWidget(separatorHolder);

    auto *buttonBar = new QWidget(this);
    buttonBar->setObjectName(QStringLiteral("widget_2"));
    auto *buttons = new QHBoxLayout(buttonBar);
    buttons->setContentsMargins(0, 12, 0, 0);
    buttons->setSpacing(20);
    // Back sits on the left; the stretch pushes both action buttons to the right edge.
    PushButtonBack = makeButton(buttonBar, "PushButtonBack", 110, QStringLiteral("color: rgb(85, 179, 104);"));
    PushButtonBack->setText(QStringLiteral("      Back"));
    pushButton_exportOnly =
        makeButton(buttonBar, "pushButton_exportOnly", 110, QStringLiteral("color: rgb(255, 255, 255);"));
    pushButton_exportOnly->setText(tr("Export Only"));
    PushButtonNext = makeButton(buttonBar, "PushButtonNext", 140, QStringLiteral("color: rgb(255, 255, 255);"));
    PushButtonNext->setText(tr("Back Up & Delete"));
    buttons->addWidget(PushButtonBack);
    buttons->addStretch(1);
    buttons->addWidget(pushButton_exportOnly);
    buttons->addWidget(PushButtonNext);
    page->addWidget(buttonBar);
}

void LargeFilesCleanView::InitView()
{
    AppStyle &style = AppStyle::instance();
    widget_5->setBackgroundImage(style.skinPath() + QStringLiteral("LineEdit.png"));

    const QColor blue(QStringLiteral("#2990ff"));
    const QColor white(Qt::white);
    PushButtonBack->setStateImages(QStringLiteral("back_button_normal.png"), QStringLiteral("back_button_hover.png"),
                                   QStringLiteral("back_button_pressing.png"), QString(), QString());
    PushButtonBack->setTextRect(QRect(0, 0, 110, 30));
    PushButtonBack->setStateTextColors(blue, white, white, white, white);
    pushButton_exportOnly->setStateImages(
        QStringLiteral("button110_1_normal.png"), QStringLiteral("button110_hover.png"),
        QStringLiteral("button110_pressing.png"), QString(), QStringLiteral("button110_disable.png"));
    pushButton_exportOnly->setTextRect(QRect(0, 0, 110, 30));
    pushButton_exportOnly->setStateTextColors(blue, white, white, white, white);
    PushButtonNext->setStateImages(QStringLiteral("button140_normal.png"), QStringLiteral("button140_hover.png"),
                                   QStringLiteral("button140_pressing.png"), QString(),
                                   QStringLiteral("button140_disable.png"));
    PushButtonNext->setTextRect(QRect(0, 0, 140, 30));
    PushButtonNext->setStateTextColors(white, white, white, white, white);
    pushButton_Search->setStateImages(QStringLiteral("search_button_normal.png"),
                                      QStringLiteral("search_button_hover.png"),
                                      QStringLiteral("search_button_pressing.png"), QString(), QString());

    // The table.
    tableWidget->setColumnCount(5);
    tableWidget->setRowCount(0);
    tableWidget->setFont(style.fontForStyle(8));
    QHeaderView *header = tableWidget->horizontalHeader();
    // Columns 0 to 3 (check box, thumbnail, name, format) are fixed at these widths; column 4,
    // Size, takes the remaining width through setStretchLastSection in InitTableHeader.
    const int widths[4] = {48, 100, 380, 120};
    for (int column = 0; column < 4; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        tableWidget->setColumnWidth(column, widths[column]);
    }
    // The delegate takes no parent of its own: the table owns it.
    auto *lines = new ZuLineDelegate(tableWidget);
    lines->setParent(tableWidget);
    tableWidget->setItemDelegate(lines);
    tableWidget->setFocusPolicy(Qt::NoFocus);
    InitTableHeader();
    tableWidget->setShowGrid(false);
    tableWidget->setFrameShape(QFrame::NoFrame);
    tableWidget->setAlternatingRowColors(true);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->setStyleSheet(QStringLiteral(
        "alternate-background-color:#f5f5f5;selection-background-color:#e5f2ff;selection-color:#000000;"));
    // Every row is 50 high: one default for all rows instead of a call per row.
    tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableWidget->verticalHeader()->setDefaultSectionSize(kRowHeight);

    // The select-all box sits on the first header section, centred like the row boxes; a
    // child of the header, so the header never covers it.
    m_headerBox = new QCheckBox(tableWidget->horizontalHeader());
    m_headerBox->setObjectName(QStringLiteral("headerCheckBox"));
    // Centres the 12 x 12 box in the 48-wide, 40-high first section: x = (48 - 12) / 2 = 18, y =
    // (40 - 12) / 2 = 14.
    m_headerBox->setGeometry((widths[0] - 12) / 2, (40 - 12) / 2, 12, 12);
    m_headerBox->setStyleSheet(LargeFilesCleanCheckBox::IndicatorStyleSheet());
    m_headerBox->setCheckState(Qt::Unchecked);

    // clicked, not stateChanged: only a user click runs headerClicked_Slot, so the setCheckState
    // calls in checkTitleCheckBox and ResetView never start a batch.
    connect(m_headerBox, &QCheckBox::clicked, this, &LargeFilesCleanView::headerClicked_Slot);
    connect(PushButtonBack, &ZuCustomNOButton::clicked, this, &LargeFilesCleanView::showBackViewSlot);
    connect(PushButtonNext, &ZuCustomNOButton::clicked, this, &LargeFilesCleanView::showNextViewSlot);
    connect(pushButton_exportOnly, &ZuCustomNOButton::clicked, this, &LargeFilesCleanView::slotExportOnly);
    connect(pushButton_Search, &ZuCustomNOButton::clicked, this, &LargeFilesCleanView::filterSizeSlot);
    // The combo box only records the index; nothing is filtered until the search button runs
    // filterSizeSlot.
    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LargeFilesCleanView::slotComboBox);
    // Row widgets follow the view.
    connect(tableWidget->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { BuildVisibleRows(); });
    // Resize and Show events of the viewport reach eventFilter, which builds the rows then in
    // view; scrolling is covered by the signal above.
    tableWidget->viewport()->installEventFilter(this);

    // This style sheet and text replace the ones setupForm gave Back.
    PushButtonBack->setStyleSheet(QStringLiteral("QPushButton{color:#55b368;}"));
    PushButtonBack->setText(tr("    Back"));

    // The first digit must be 1 to 9 and at most six digits are allowed, so the text holds no
    // sign, letter or leading zero when filterSizeSlot reads it as MB.
    lineEdit_size->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[1-9][0-9][0-9][0-9][0-9][0-9]")), lineEdit_size));
    lineEdit_size->setStyleSheet(QStringLiteral("border: 1px solid #c6c6c6; border-radius: 2px"));

    const QString language = Shell::services()->currentLanguage();
    // Portuguese and French get font style 6 for Next and Back; every other language gets 8.
    const int buttonStyle = (language == QLatin1String("Portuguese") || language == QLatin1String("French")) ? 6 : 8;
    for (ZuCustomNOButton *button : {PushButtonNext, PushButtonBack}) {
        button->setFont(style.fontForStyle(buttonStyle));
        button->setTextFont(style.fontForStyle(buttonStyle));
    }
    for (QWidget *widget :
         {static_cast<QWidget *>(label_2), static_cast<QWidget *>(label_3), static_cast<QWidget *>(lineEdit_size)})
        widget->setFont(style.fontForStyle(8));

    // Both actions start disabled; only checkTitleCheckBox turns them on, once a visible row is
    // checked.
    SetActionsEnabled(false);
}

void LargeFilesCleanView::InitTableHeader()
{
    // clear() drops the items and header labels and setRowCount(0) drops the rows with their cell
    // widgets, so the labels are set again here and every row has to be rebuilt by the caller.
    tableWidget->clear();
    tableWidget->setRowCount(0);
    tableWidget->setHorizontalHeaderLabels({QString(), tr("Thumbnail"), tr("Name"), tr("Format"), tr("Size")});
    QHeaderView *header = tableWidget->horizontalHeader();
    // Dutch header text uses style 7; every other language uses 9.
    const bool dutch = Shell::services()->currentLanguage() == QLatin1String("Dutch");
    header->setFont(AppStyle::instance().fontForStyle(dutch ? 7 : 9));
    header->setFixedHeight(40);
    header->setStretchLastSection(true);
    header->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color: transparent;border: 1px solid #e8e8e8;color: "
                       "#616c72;border-width:0.5px 0px 0.5px 0px;border-color: #e8e8e8;}"));
}

// ---- Rows ----------------------------------------------------------------------------

QString LargeFilesCleanView::Extension(const QString &secondText)
{
    // Example: "clip.final.mp4" gives ".mp4"; "README" has no dot and is returned whole.
    const int dot = secondText.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? secondText : secondText.mid(dot);
}

QString LargeFilesCleanView::DefaultThumbnail(const QString &extension)
{
    // Plain substring tests on the lower-cased lists, as the lists are written.
    const QString lower = extension.toLower();
    if (QString::fromLatin1(kVideoFormats).toLower().contains(lower))
        return QStringLiteral("large_files_video_def.png");
    if (QString::fromLatin1(kMusicFormats).toLower().contains(lower))
        return QStringLiteral("large_files_music_def.png");
    // Here each entry is compared whole after splitting on "/": ".zip" matches, ".z" does not.
    if (QString::fromLatin1(kArchiveFormats).toLower().split(QLatin1Char('/')).contains(lower))
        return QStringLiteral("large_files_archive_def.png");
    // Anything the three tests miss gets the document picture, so the result is never empty.
    return QStringLiteral("large_files_document_def.png");
}

double LargeFilesCleanView::RoundedMegabytes(quint64 bytes)
{
    // Example: 1,572,864 bytes is 1.5 MB, printed "1.50" and read back as 1.5; 10,480,000 bytes is
    // 9.9945 MB, printed "9.99".
    return QString::number(double(bytes) / 1024.0 / 1024.0, 'f', 2).toDouble();
}

int LargeFilesCleanView::RecordCount() const
{
    // A null list counts as no records, so every loop bounded by RecordCount does nothing.
    return m_list ? m_list->size() : 0;
}

void LargeFilesCleanView::LoadLargeFiles(QList<OneKeyItemRecord> *list)
{
    SetActionsEnabled(false);
    // Greys the text of both action buttons while the new list loads.
    for (ZuCustomNOButton *button : {PushButtonNext, pushButton_exportOnly})
        button->setStyleSheet(QStringLiteral("QPushButton{color:#999999;}"));
    m_list = list;
    QStringList formats;
    if (m_list) {
        formats.reserve(m_list->size());
        for (const OneKeyItemRecord &record : qAsConst(*m_list))
            formats.append(Extension(record.m_name).toUpper());
    }
    // Example: names "a.mp4", "b.MP4" and "c.avi" give ".MP4", ".MP4", ".AVI", which sort and
    // de-duplicate to ".AVI", ".MP4"; "All" then goes first, so index 0 always means no format
    // filter.
    std::sort(formats.begin(), formats.end());
    formats.erase(std::unique(formats.begin(), formats.end()), formats.end());
    formats.prepend(tr("All"));
    m_formatList = formats;
    comboBox->setItemList(m_formatList);
    // Resetting the index may also run slotComboBox through currentIndexChanged, which writes the
    // same 0.
    comboBox->setCurrentIndex(0);
    m_formatIndex = 0;
    // The box is usable whenever there are rows, even after an empty list had disabled it.
    m_headerBox->setEnabled(RecordCount() > 0);
    FillTable();
}

void LargeFilesCleanView::FillTable()
{
    // Updates stay off while every row gets its items, so the table paints once; BuildVisibleRows
    // runs last, once the row count is final.
    tableWidget->setUpdatesEnabled(false);
    InitTableHeader();
    const int count = RecordCount();
    // Sized to the new row count and zeroed before AddFileRow writes each row's flag, so index i
    // always matches row i and record i.
    m_rowChecked.assign(size_t(count), 0);
    tableWidget->setRowCount(count);
    for (int row = 0; row < count; ++row)
        AddFileRow(row, m_list->at(row));
    if (count > 0)
        tableWidget->selectRow(0);
    tableWidget->setUpdatesEnabled(true);
    BuildVisibleRows();
}

void LargeFilesCleanView::AddFileRow(int row, const OneKeyItemRecord &record)
{
    const QFont font = AppStyle::instance().fontForStyle(8);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    // The name column shows m_key, while the format comes from the extension of m_name; columns 0
    // and 1 are left for the row widgets.
    auto *name = new QTableWidgetItem(record.m_key);
    name->setToolTip(record.m_key);
    auto *format = new QTableWidgetItem(Extension(record.m_name).toUpper());
    auto *size = new QTableWidgetItem(formatSize(record.m_size, 2));
    int column = 2;
    for (QTableWidgetItem *item : {name, format, size}) {
        item->setTextAlignment(int(centred));
        item->setFont(font);
        tableWidget->setItem(row, column++, item);
    }
    // The box and the thumbnail come when the row comes into view (BuildRowWidgets).
    m_rowChecked[size_t(row)] = record.m_checked ? 1 : 0;
}

void LargeFilesCleanView::BuildRowWidgets(int row)
{
    // A widget in column 0 marks the row as built, so repeated calls from scrolling, RowCheckBox
    // or RowThumbnail build each row once; out-of-range rows get nothing.
    if (row < 0 || row >= tableWidget->rowCount() || tableWidget->cellWidget(row, 0))
        return;
    // Without a record the thumbnail stays blank and the box still shows the row's stored flag.
    const OneKeyItemRecord *record = row < RecordCount() ? &m_list->at(row) : nullptr;
    QPixmap picture = record ? loadThumbnail(record->m_path) : QPixmap();
    if (picture.isNull() && record) {
        const QString fallback = DefaultThumbnail(Extension(record->m_name));
        if (!fallback.isEmpty())
            picture = QPixmap(AppStyle::instance().skinPath() + fallback);
    }
    auto *icon = new LargeFilesCleanPhotoIcon(tableWidget);
    icon->setThumbnail(picture);
    tableWidget->setCellWidget(row, 1, icon);

    auto *box = new LargeFilesCleanCheckBox(tableWidget);
    box->setChecked(m_rowChecked[size_t(row)] != 0);
    // The position given to the box; the handler below indexes m_rowChecked by the row that
    // clickedTable passes.
    box->setPosition(row, 0);
    tableWidget->setCellWidget(row, 0, box);
    // Connected after the box shows its state: building a row writes nothing back.
    connect(box, &LargeFilesCleanCheckBox::clickedTable, this, [this, box](int r, int c) {
        // Out-of-range rows are ignored; otherwise the box's current state becomes the row's flag,
        // and outside a batch changeIsCheck copies the flags of all visible rows into their
        // records.
        if (r >= 0 && size_t(r) < m_rowChecked.size())
            m_rowChecked[size_t(r)] = box->checkState() == Qt::Checked ? 1 : 0;
        if (!m_batch)
            changeIsCheck(r, c);
    });
}

void LargeFilesCleanView::BuildVisibleRows()
{
    const int rows = tableWidget->rowCount();
    if (rows == 0)
        return;
    // rowAt returns -1 outside the rows: first falls back to 0, and last to the final row when the
    // viewport reaches past the table's end.
    const int height = qMax(tableWidget->viewport()->height(), kRowHeight);
    int first = tableWidget->rowAt(0);
    int last = tableWidget->rowAt(height - 1);
    if (first < 0)
        first = 0;
    if (last < 0)
        last = rows - 1;
    int extra = 0;
    // Builds from the first visible row to the last, then up to kBuildMargin more rows below it;
    // hidden rows are skipped and not counted. Example: with rows 10 to 19 in view and none
    // hidden, rows 10 to 23 are built.
    for (int row = first; row < rows && (row <= last || extra < kBuildMargin); ++row) {
        if (tableWidget->isRowHidden(row))
            continue;
        if (row > last)
            ++extra;
        BuildRowWidgets(row);
    }
}

bool LargeFilesCleanView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tableWidget->viewport() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        BuildVisibleRows();
    }
    // Events are always passed on, never consumed.
    return QWidget::eventFilter(watched, event);
}

LargeFilesCleanCheckBox *LargeFilesCleanView::RowCheckBox(int row)
{
    // Built on demand, so callers get a widget even for a row never scrolled into view; the cast
    // gives null for a row that does not exist.
    BuildRowWidgets(row);
    return qobject_cast<LargeFilesCleanCheckBox *>(tableWidget->cellWidget(row, 0));
}

LargeFilesCleanPhotoIcon *LargeFilesCleanView::RowThumbnail(int row)
{
    BuildRowWidgets(row);
    return qobject_cast<LargeFilesCleanPhotoIcon *>(tableWidget->cellWidget(row, 1));
}

int LargeFilesCleanView::BuiltRowCount() const
{
    int built = 0;
    // Column 0 holds the box of a built row, so its presence is counted.
    for (int row = 0; row < tableWidget->rowCount(); ++row)
        built += tableWidget->cellWidget(row, 0) ? 1 : 0;
    return built;
}

// ---- Checks --------------------------------------------------------------------------

void LargeFilesCleanView::SetRowChecked(int row, bool checked)
{
    // The size_t cast turns a negative row into a huge index, so it is rejected along with rows
    // past the end; an unchanged flag returns early and leaves the box untouched.
    if (size_t(row) >= m_rowChecked.size())
        return;
    const char value = checked ? 1 : 0;
    if (m_rowChecked[size_t(row)] == value)
        return;
    m_rowChecked[size_t(row)] = value;
    if (auto *box = qobject_cast<LargeFilesCleanCheckBox *>(tableWidget->cellWidget(row, 0))) {
        // The state is already taken; the page copies it into the records once at the end.
        const bool batch = m_batch;
        m_batch = true;
        box->setChecked(checked);
        m_batch = batch;
    }
}

void LargeFilesCleanView::changeIsCheck(int, int)
{
    // Rows beyond either the list or the flags are skipped.
    const int rows = std::min(RecordCount(), int(m_rowChecked.size()));
    if (rows > 0) {
        CGlobalData *store = CGlobalData::GetInstance();
        // The store's mutex is held for the whole copy; hidden rows are skipped, so their records
        // keep whatever the filter left in them.
        std::lock_guard<std::mutex> locker(store->Mutex());
        for (int row = 0; row < rows; ++row) {
            if (!tableWidget->isRowHidden(row))
                (*m_list)[row].m_checked = m_rowChecked[size_t(row)] != 0;
        }
    }
    checkTitleCheckBox();
}

void LargeFilesCleanView::checkTitleCheckBox()
{
    // With no records the header box is cleared and disabled and both actions are off, whatever
    // the flags hold.
    if (RecordCount() == 0) {
        m_headerBox->setCheckState(Qt::Unchecked);
        m_headerBox->setEnabled(false);
        SetActionsEnabled(false);
        return;
    }
    m_headerBox->setEnabled(true);
    int visible = 0;
    int checked = 0;
    const int rows = int(m_rowChecked.size());
    for (int row = 0; row < rows; ++row) {
        if (tableWidget->isRowHidden(row))
            continue;
        ++visible;
        checked += m_rowChecked[size_t(row)] ? 1 : 0;
    }
    // Example: 5 visible rows with 2 checked give PartiallyChecked and enabled actions; 5 of 5
    // give Checked; 0 give Unchecked and disabled actions. Hidden rows never count.
    if (checked > 0 && checked == visible)
        m_headerBox->setCheckState(Qt::Checked);
    else if (checked > 0)
        m_headerBox->setCheckState(Qt::PartiallyChecked);
    else
        m_headerBox->setCheckState(Qt::Unchecked);
    SetActionsEnabled(checked > 0);
}

void LargeFilesCleanView::headerClicked_Slot(bool checked)
{
    // Hidden rows too; the records of hidden rows keep their (cleared) flags.
    m_batch = true;
    for (int row = 0; row < int(m_rowChecked.size()); ++row)
        SetRowChecked(row, checked);
    m_batch = false;
    // One copy into the records after all flags are set; checkTitleCheckBox inside it then sets
    // the header from the new flags.
    changeIsCheck(0, 0);
}

void LargeFilesCleanView::ResetView()
{
    lineEdit_size->clear();
    m_headerBox->setCheckState(Qt::Unchecked);
    SetActionsEnabled(false);
    bool changed = false;
    m_batch = true;
    for (int row = 0; row < int(m_rowChecked.size()); ++row) {
        // changed is read before each row is cleared; the records are written only if some row was
        // checked, so resetting an untouched page takes no lock.
        changed = changed || m_rowChecked[size_t(row)];
        SetRowChecked(row, false);
    }
    m_batch = false;
    if (changed)
        changeIsCheck(0, 0);
}

void LargeFilesCleanView::SetActionsEnabled(bool enabled)
{
    PushButtonNext->setButtonEnabled(enabled);
    pushButton_exportOnly->setButtonEnabled(enabled);
}

void LargeFilesCleanView::slotComboBox(int index)
{
    // A negative index (an empty box) is stored as 0, the "All" entry.
    m_formatIndex = index < 0 ? 0 : index;
}

void LargeFilesCleanView::filterSizeSlot()
{
    // Starts from a fresh table with every row shown and the flags read back from the records, so
    // each search filters the whole list, not the previous result.
    FillTable();
    tableWidget->setUpdatesEnabled(false);
    // An empty field means a threshold of 0 MB.
    const qint64 threshold = lineEdit_size->text().isEmpty() ? 0 : lineEdit_size->text().toLongLong();
    const QString format =
        m_formatIndex > 0 && m_formatIndex < m_formatList.size() ? m_formatList.at(m_formatIndex) : QString();
    const int rows = std::min(RecordCount(), tableWidget->rowCount());
    {
        CGlobalData *store = CGlobalData::GetInstance();
        std::lock_guard<std::mutex> locker(store->Mutex());
        for (int row = 0; row < rows; ++row) {
            OneKeyItemRecord &record = (*m_list)[row];
            // A row stays only if its rounded size is strictly above the threshold and, when a
            // format is picked, the upper-cased name contains it. Example: a threshold of 100
            // hides a file of 104,857,600 bytes, exactly 100.00 MB.
            const bool shown = RoundedMegabytes(record.m_size) > double(threshold)
                               && (format.isEmpty() || record.m_name.toUpper().contains(format));
            if (shown)
                continue;
            tableWidget->setRowHidden(row, true);
            // A hidden row loses its check both in the record and in the flags, so nothing
            // filtered out stays picked.
            record.m_checked = false;
            m_rowChecked[size_t(row)] = 0;
        }
    }
    tableWidget->setUpdatesEnabled(true);
    BuildVisibleRows();
    checkTitleCheckBox();
}

bool LargeFilesCleanView::AnyRecordChecked() const
{
    // Reads the records' flags, not m_rowChecked, and only for visible rows.
    const int rows = std::min(RecordCount(), int(m_rowChecked.size()));
    for (int row = 0; row < rows; ++row) {
        if (!tableWidget->isRowHidden(row) && m_list->at(row).m_checked)
            return true;
    }
    return false;
}

// ---- Actions -------------------------------------------------------------------------

void LargeFilesCleanView::slotExportOnly()
{
    if (!AnyRecordChecked()) {
        TellNotStarted(true);
        return;
    }
    // Other tabs are disabled before the export page is requested.
    Shell::services()->setOtherTabsEnabled(false);
    // The model counts the picks, prepares the progress page, posts the export and shows it.
    emit onShowNextLargeFilesExportView(kExportPage);
}

void LargeFilesCleanView::showNextViewSlot()
{
    // Delete also needs a connected device; export does not check for one here.
    if (!AnyRecordChecked() || Shell::services()->connectedDevice() == 0) {
        TellNotStarted(false);
        return;
    }
    ShellServices *shell = Shell::services();
    shell->setOtherTabsEnabled(false);
    // The delete page is shown before the job is posted; a result of 0 or less from
    // PostOneKeyClear means nothing started.
    emit onShowNextLargeFilesDeleteView(kDeletePage);
    if (CController::GetInstance()->PostOneKeyClear(0x2008) > 0)
        return;
    // The device went away meanwhile: nothing runs, so the list comes back.
    shell->setOtherTabsEnabled(true);
    emit onShowNextLargeFilesDeleteView(24);
    // Records are checked at this point, so TellNotStarted shows the delete failure text.
    TellNotStarted(false);
}

void LargeFilesCleanView::showBackViewSlot()
{
    lineEdit_size->clear();
    // When the hook is set and returns true, Back goes straight to page 2 without asking;
    // otherwise the user must confirm leaving through ScanResultLeaveBox, and a refusal keeps the
    // page.
    if (m_takeQuickScan && m_takeQuickScan()) {
        emit onShowBackView(2);
        return;
    }
    if (ScanResultLeaveBox::confirm(this))
        emit onShowBackView(0);
}

void LargeFilesCleanView::TellNotStarted(bool exportOnly)
{
    // Nothing checked takes priority over the device message, whichever action failed.
    if (!AnyRecordChecked())
        Tell(tr("Please select at least one file."));
    else if (exportOnly)
        Tell(tr("The files could not be exported. Please make sure your device is connected and try again."));
    else
        Tell(tr("The files could not be deleted. Please make sure your device is connected and try again."));
}

void LargeFilesCleanView::Tell(const QString &text)
{
    // Modal: exec blocks until the box closes; the box is parented to the shell's window.
    ZuMessageBox box(text, tr("Warning"), ZuMessageBox::Ok, Shell::services()->window());
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
}
