/*
 * Builds the large-file page by hand (filter bar, table, button bar), styles it, and wires its
 * controls to a LargeFilesModel that holds the rows and their check flags. LoadLargeFiles fills
 * the format box from the records' extensions and hands the list to the model. The search button
 * passes the size field and the chosen format to the model's filter. Check changes from a row box
 * or the header box come back through the model's checksChanged signal to checkTitleCheckBox,
 * which sets the header box's state and enables the two actions. setupForm must run before
 * InitView, which styles and connects the widgets setupForm creates.
 */
#include "LargeFilesCleanView.h"

#include "AppStyle.h"
#include "EngineTypes.h"
#include "GlobalData.h"
#include "LargeFilesCleanCheckBox.h"
#include "LargeFilesDelegate.h"
#include "LargeFilesModel.h"
#include "OneKeyPage.h"
#include "ScanResultLeaveBox.h"
#include "ShellServices.h"
#include "SizeText.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuScrollBarStyle.h"
#include "ZuStyleComboBox.h"
#include "ZuStyleWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Height in pixels of every table row, applied once as the vertical header's default section size.
const int kRowHeight = 50;

// Video extensions, separated by "/" and tested first by defaultThumbnail, before the music list.
const char kVideoFormats[] = ".MP4/.M4V/.3GP/.MPEG/.MPG/.DAT/.AVI/.MOV/.ASF/.WMV/.VOB/.MKV/.FLV/.3GS";
const char kMusicFormats[] =
    ".MP3/.AAC/.AC3/.APE/.AIF/.AIFF/.AMR/.AU/.FLAC/.M4A/.MKA/.MPA/.MP2/.OGG/.WAV/.WMA/.3G2/.M4B/.M4R/.CUE";
// Whole extensions (not substrings): archives get their own picture, every other file the
// document picture, so no row is left without one.
const char kArchiveFormats[] = ".ZIP/.RAR/.7Z/.GZ/.TGZ/.TAR/.BZ2/.XZ";

// Segoe UI at the given point size; the form's labels use 10 points and its buttons 11.
QFont formFont(int points)
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(points);
    return font;
}

// Creates a named label on parent with the form font at 10 points and its own style sheet; the
// parent owns it.
QLabel *formLabel(QWidget *parent, const char *name, const QString &text, const QString &style)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(formFont(10));
    label->setStyleSheet(style);
    return label;
}

// Creates a named ZuCustomNOButton of the given width and 30 pixels high, the height that
// InitView's text rectangles assume.
ZuCustomNOButton *makeButton(QWidget *parent, const char *name, int width, const QString &style)
{
    auto *button = new ZuCustomNOButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, 30);
    button->setFont(formFont(11));
    button->setStyleSheet(style);
    return button;
}

} // namespace

// setupForm runs first because InitView styles and connects the widgets it creates; a format index
// of 0 means no format filter.
LargeFilesCleanView::LargeFilesCleanView(QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    m_formatIndex = 0;
    InitView();
}

LargeFilesCleanView::~LargeFilesCleanView() = default;

// Lays the page out from top to bottom: filter bar, a 1-pixel rule, the table (the only part with
// stretch 1, so it takes the extra height), another rule and the button bar. The model is created
// here, with the table as its parent, so InitView can connect to it.
void LargeFilesCleanView::setupForm()
{
    setObjectName(QStringLiteral("LargeFilesCleanView"));
    setWindowTitle(QStringLiteral("LargeFilesCleanView"));
    resize(863, 610);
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
    // The size field sits exactly over widget_5 at the same 62 x 24; InitView sets widget_5's
    // background picture.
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
    tableWidget = new QTableView(tableHolder);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    // The record table's frame: slim scroll bars, no row numbers, no editing.
    tableWidget->horizontalHeader()->setMinimumHeight(40);
    tableWidget->horizontalScrollBar()->setStyleSheet(ZuScrollBarStyle::tableHorizontalBar());
    tableWidget->verticalScrollBar()->setStyleSheet(ZuScrollBarStyle::thinBar());
    tableWidget->verticalHeader()->setHidden(true);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Parented to the table, so the table's lifetime bounds it; m_model only points at it.
    m_model = new LargeFilesModel(tableWidget);
    tableWidget->setModel(m_model);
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
    // InitView later replaces the text and the style sheet set here for Back.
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

// Skins the buttons, fixes the column widths and row height, places the header check box, connects
// every signal and leaves both actions disabled until the first load.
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
    tableWidget->setFont(style.fontForStyle(8));
    QHeaderView *header = tableWidget->horizontalHeader();
    // Fixed widths of the first four columns; InitTableHeader makes the last section stretch over
    // the remaining width.
    const int widths[4] = {48, 100, 380, 120};
    for (int column = 0; column < 4; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        tableWidget->setColumnWidth(column, widths[column]);
    }
    // Paints the boxes, the thumbnails and the cells: no widget per row.
    tableWidget->setItemDelegate(new LargeFilesDelegate(tableWidget));
    tableWidget->setMouseTracking(true);
    tableWidget->setFocusPolicy(Qt::NoFocus);
    InitTableHeader();
    tableWidget->setShowGrid(false);
    tableWidget->setFrameShape(QFrame::NoFrame);
    tableWidget->setAlternatingRowColors(true);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->setStyleSheet(
        QStringLiteral("background-color:#ffffff;alternate-background-color:#f5f5f5;selection-background-color:#e5f2ff;"
                       "selection-color:#000000;"));
    // Every row is 50 high: one default for all rows instead of a call per row.
    tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tableWidget->verticalHeader()->setDefaultSectionSize(kRowHeight);

    // The select-all box sits on the first header section, centred like the row boxes; a
    // child of the header, so the header never covers it.
    m_headerBox = new QCheckBox(tableWidget->horizontalHeader());
    m_headerBox->setObjectName(QStringLiteral("headerCheckBox"));
    // With a 48-wide first column and the 40-high header: x = (48 - 12) / 2 = 18 and y = (40 - 12)
    // / 2 = 14, a 12 x 12 box like the delegate's row boxes.
    m_headerBox->setGeometry((widths[0] - 12) / 2, (40 - 12) / 2, 12, 12);
    m_headerBox->setStyleSheet(LargeFilesCleanCheckBox::indicatorStyleSheet());
    m_headerBox->setCheckState(Qt::Unchecked);

    // Uses clicked rather than a state signal, so only user clicks reach headerClicked_Slot and
    // checkTitleCheckBox can set the state without calling back into it.
    connect(m_headerBox, &QCheckBox::clicked, this, &LargeFilesCleanView::headerClicked_Slot);
    connect(PushButtonBack, &ZuCustomNOButton::clicked, this, &LargeFilesCleanView::showBackViewSlot);
    connect(PushButtonNext, &ZuCustomNOButton::clicked, this, &LargeFilesCleanView::showNextViewSlot);
    connect(pushButton_exportOnly, &ZuCustomNOButton::clicked, this, &LargeFilesCleanView::slotExportOnly);
    connect(pushButton_Search, &ZuCustomNOButton::clicked, this, &LargeFilesCleanView::filterSizeSlot);
    // The combo only records the index; nothing is filtered until the search button is pressed.
    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LargeFilesCleanView::slotComboBox);
    // Every check change the model reports, for one row or all rows, refreshes the header box and
    // the actions.
    connect(m_model, &LargeFilesModel::checksChanged, this, &LargeFilesCleanView::checkTitleCheckBox);

    PushButtonBack->setStyleSheet(QStringLiteral("QPushButton{color:#55b368;}"));
    PushButtonBack->setText(tr("    Back"));

    // Only digits with a non-zero first digit, at most six, so filterSizeSlot reads a value of no
    // more than 999999 MB and never a negative one.
    lineEdit_size->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[1-9][0-9][0-9][0-9][0-9][0-9]")), lineEdit_size));
    lineEdit_size->setStyleSheet(QStringLiteral("border: 1px solid #c6c6c6; border-radius: 2px"));

    const QString language = Shell::services()->currentLanguage();
    // Portuguese and French get font style 6 for Back and Back Up & Delete; all other languages
    // get style 8.
    const int buttonStyle = (language == QLatin1String("Portuguese") || language == QLatin1String("French")) ? 6 : 8;
    for (ZuCustomNOButton *button : {PushButtonNext, PushButtonBack}) {
        button->setFont(style.fontForStyle(buttonStyle));
        button->setTextFont(style.fontForStyle(buttonStyle));
    }
    for (QWidget *widget :
         {static_cast<QWidget *>(label_2), static_cast<QWidget *>(label_3), static_cast<QWidget *>(lineEdit_size)})
        widget->setFont(style.fontForStyle(8));

    // Nothing is loaded yet, so neither action can start.
    setActionsEnabled(false);
}

// LoadLargeFiles calls this again, which reapplies the language-dependent header font (style 7 for
// Dutch, 9 otherwise).
void LargeFilesCleanView::InitTableHeader()
{
    QHeaderView *header = tableWidget->horizontalHeader();
    const bool dutch = Shell::services()->currentLanguage() == QLatin1String("Dutch");
    header->setFont(AppStyle::instance().fontForStyle(dutch ? 7 : 9));
    // InitView computes the header check box's vertical position from this 40.
    header->setFixedHeight(40);
    header->setStretchLastSection(true);
    header->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color: transparent;border: 1px solid #e8e8e8;color: "
                       "#616c72;border-width:0.5px 0px 0.5px 0px;border-color: #e8e8e8;}"));
}

// ---- Rows ----------------------------------------------------------------------------

QString LargeFilesCleanView::extension(const QString &secondText)
{
    // "clip.mp4" gives ".mp4" and "archive.tar.gz" gives ".gz"; a name without a dot comes back
    // whole.
    const int dot = secondText.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? secondText : secondText.mid(dot);
}

// The video list is tested first, then music, then archive; the first list that holds the
// extension picks the picture name.
QString LargeFilesCleanView::defaultThumbnail(const QString &extension)
{
    // Plain substring tests on the lower-cased lists, as the lists are written.
    const QString lower = extension.toLower();
    if (QString::fromLatin1(kVideoFormats).toLower().contains(lower))
        return QStringLiteral("large_files_video_def.png");
    if (QString::fromLatin1(kMusicFormats).toLower().contains(lower))
        return QStringLiteral("large_files_music_def.png");
    if (QString::fromLatin1(kArchiveFormats).toLower().split(QLatin1Char('/')).contains(lower))
        return QStringLiteral("large_files_archive_def.png");
    return QStringLiteral("large_files_document_def.png");
}

double LargeFilesCleanView::roundedMegabytes(quint64 bytes)
{
    // Example: 1,053,819 bytes is 1.00500... MB, printed as "1.01" and read back as 1.01.
    // LargeFilesModel::above applies the same rounding when filtering.
    return QString::number(double(bytes) / 1024.0 / 1024.0, 'f', 2).toDouble();
}

// Counts all loaded records, shown or not; the model's rowCount counts only the rows the last
// search kept.
int LargeFilesCleanView::recordCount() const
{
    return m_model->recordCount();
}

// Disables the actions and greys their text, rebuilds the format box, then resets the model with
// the new list, which shows every record until the next search.
void LargeFilesCleanView::LoadLargeFiles(const QList<OneKeyItemRecord> &list)
{
    setActionsEnabled(false);
    for (ZuCustomNOButton *button : {PushButtonNext, pushButton_exportOnly})
        button->setStyleSheet(QStringLiteral("QPushButton{color:#999999;}"));
    // The formats of the box: each one once, in order.
    QSet<QString> distinct;
    for (const OneKeyItemRecord &record : list)
        distinct.insert(extension(record.m_name).toUpper());
    // Extensions are upper-cased before they enter the set, so ".mp4" and ".MP4" make one entry.
    // The entries are sorted and "All" goes at index 0, which filterSizeSlot reads as no format
    // filter.
    QStringList formats(distinct.cbegin(), distinct.cend());
    std::sort(formats.begin(), formats.end());
    formats.prepend(tr("All"));
    m_formatList = formats;
    comboBox->setItemList(m_formatList);
    // If the index is already 0, currentIndexChanged may not fire, so m_formatIndex is also reset
    // directly.
    comboBox->setCurrentIndex(0);
    m_formatIndex = 0;
    InitTableHeader();
    m_model->setList(list);
    // Selects the first row so the table opens with a highlighted row; an empty list selects
    // nothing.
    if (m_model->rowCount() > 0)
        tableWidget->selectRow(0);
    // Records that arrive checked show checked; the actions wait for the next change.
    setActionsEnabled(false);
    // The box is usable whenever there are rows, even after an empty list had disabled it.
    m_headerBox->setEnabled(recordCount() > 0);
}

// Looks up the model index, scrolls it into view, then returns its rectangle in viewport
// coordinates. A row or column outside the model gives an empty QRect and leaves the view
// unscrolled.
QRect LargeFilesCleanView::rowCellRect(int row, int column)
{
    const QModelIndex index = m_model->index(row, column);
    if (!index.isValid())
        return QRect();
    tableWidget->scrollTo(index);
    return tableWidget->visualRect(index);
}

QRect LargeFilesCleanView::rowCheckBoxRect(int row)
{
    // Uses the delegate's own placement inside the cell, so the rectangle matches what the
    // delegate paints.
    const QRect cell = rowCellRect(row, LargeFilesModel::CheckColumn);
    return cell.isValid() ? LargeFilesDelegate::boxRect(cell) : QRect();
}

QRect LargeFilesCleanView::rowThumbnailRect(int row)
{
    const QRect cell = rowCellRect(row, LargeFilesModel::ThumbnailColumn);
    return cell.isValid() ? LargeFilesDelegate::pictureRect(cell) : QRect();
}

// ---- Checks --------------------------------------------------------------------------

void LargeFilesCleanView::checkTitleCheckBox()
{
    // recordCount covers all loaded records. With none, the box is disabled. With records but no
    // row shown after a search, the box stays enabled and unchecked.
    if (recordCount() == 0) {
        m_headerBox->setCheckState(Qt::Unchecked);
        m_headerBox->setEnabled(false);
        setActionsEnabled(false);
        return;
    }
    m_headerBox->setEnabled(true);
    // Counts kept by the model as rows change: no walk over the rows.
    const int shown = m_model->rowCount();
    const int checked = m_model->checkedCount();
    // Example: with 5 rows shown, 5 checked gives Checked, 2 gives PartiallyChecked and 0 gives
    // Unchecked. The checked > 0 test keeps an empty table from reading 0 == 0 as all checked.
    if (checked > 0 && checked == shown)
        m_headerBox->setCheckState(Qt::Checked);
    else if (checked > 0)
        m_headerBox->setCheckState(Qt::PartiallyChecked);
    else
        m_headerBox->setCheckState(Qt::Unchecked);
    setActionsEnabled(checked > 0);
}

// The click has already moved the box to a new state; checkTitleCheckBox then sets the box from
// the model's counts, replacing that state.
void LargeFilesCleanView::headerClicked_Slot(bool checked)
{
    // The shown rows; the records a search left out keep their (cleared) flags.
    m_model->setAllChecked(checked);
    checkTitleCheckBox(); // also when no row shows
}

// setAllChecked clears only the shown rows, and it is skipped when nothing is checked, which
// avoids the store write and the change signals. The header box is therefore set directly, since
// no checksChanged arrives in that case.
void LargeFilesCleanView::ResetView()
{
    lineEdit_size->clear();
    m_headerBox->setCheckState(Qt::Unchecked);
    if (m_model->checkedCount() > 0)
        m_model->setAllChecked(false);
    setActionsEnabled(false);
}

// Back Up & Delete and Export Only are switched together; Back and the search button are not
// touched here.
void LargeFilesCleanView::setActionsEnabled(bool enabled)
{
    PushButtonNext->setButtonEnabled(enabled);
    pushButton_exportOnly->setButtonEnabled(enabled);
}

void LargeFilesCleanView::slotComboBox(int index)
{
    // A negative index, as an emptied combo box reports, falls back to 0, the no-format entry.
    m_formatIndex = index < 0 ? 0 : index;
}

void LargeFilesCleanView::filterSizeSlot()
{
    // An empty field means 0 MB, which still keeps only files that round to at least 0.01 MB (from
    // 5,243 bytes, see LargeFilesModel::above).
    const qint64 threshold = lineEdit_size->text().isEmpty() ? 0 : lineEdit_size->text().toLongLong();
    // Index 0 ("All") or an index outside the list gives an empty format, which matches every
    // file.
    const QString format =
        m_formatIndex > 0 && m_formatIndex < m_formatList.size() ? m_formatList.at(m_formatIndex) : QString();
    // One pass over the records; the ones left out lose their check.
    m_model->filter(threshold, format);
    // The filter resets the model, which drops the view's selection, so the first remaining row is
    // selected again.
    if (m_model->rowCount() > 0)
        tableWidget->selectRow(0);
    // The filter can clear checks without emitting checksChanged, so the header box and the
    // actions are refreshed here.
    checkTitleCheckBox();
}

bool LargeFilesCleanView::anyRecordChecked() const
{
    return m_model->anyRecordChecked();
}

// ---- Actions -------------------------------------------------------------------------

void LargeFilesCleanView::slotExportOnly()
{
    // Export needs at least one checked record; without one, the warning asks the user to select a
    // file.
    if (!anyRecordChecked()) {
        tellNotStarted(true);
        return;
    }
    // The model's run posts the export; the model shows its progress page.
    emit exportRequested(OneKeyLargeFilesExportOnly);
}

void LargeFilesCleanView::showNextViewSlot()
{
    // Back Up & Delete also needs connectedDevice() to be non-zero. tellNotStarted chooses its
    // message from the check state first.
    if (!anyRecordChecked() || Shell::services()->connectedDevice() == 0) {
        tellNotStarted(false);
        return;
    }
    emit exportRequested(OneKeyLargeFilesExportThenDelete);
}

// Clears the size field, then leaves. When the quick-scan hook returns true, it goes to the
// overall result page without asking. Otherwise it goes to the start page only if the leave box is
// confirmed. The hook may be unset, so it is tested before the call.
void LargeFilesCleanView::showBackViewSlot()
{
    lineEdit_size->clear();
    if (m_takeQuickScan && m_takeQuickScan()) {
        emit onShowBackView(OneKeyPage::OverallResult);
        return;
    }
    if (ScanResultLeaveBox::confirm(this))
        emit onShowBackView(OneKeyPage::Start);
}

// The message follows the check state before the action: with nothing checked, it always asks for
// a selection; otherwise it shows the export or the delete device message.
void LargeFilesCleanView::tellNotStarted(bool exportOnly)
{
    if (!anyRecordChecked())
        tell(tr("Please select at least one file."));
    else if (exportOnly)
        tell(tr("The files could not be exported. Please make sure your device is connected and try again."));
    else
        tell(tr("The files could not be deleted. Please make sure your device is connected and try again."));
}

// Shown modally with exec over the shell's window; the box lives on the stack and is destroyed
// when exec returns.
void LargeFilesCleanView::tell(const QString &text)
{
    ZuMessageBox box(text, tr("Warning"), ZuMessageBox::Ok, Shell::services()->window());
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
}
