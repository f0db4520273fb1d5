/*
 * Shows the junk scan's five kinds as checkable rows with their sizes, keeps the total of the
 * checked rows in the header and turns Clean into a request for those kinds. The three tables in
 * the anonymous namespace are indexed by Row, so a row's category, object name and image prefix
 * share one index. Each scan response goes through UpdateResult, which reads the row's list from
 * the snapshot, sets its size, check and enabled state, then recounts. A row's check toggles
 * arrive through slotAddSize or slotDelSize, which recount from the rows themselves. Clean emits
 * cleanRequested with the checked kinds in row order, and Back asks resultPageBackTarget for the
 * page to return to.
 */
#include "JunkCleanScanResultView.h"

#include "AppStyle.h"
#include "OneKeyPage.h"
#include "OneKeySnapshot.h"
#include "ResultPageBack.h"
#include "RecordSums.h"
#include "SizeText.h"
#include "TaskWidget.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuStyleScrollArea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// Row order: entry i is the category of row i, so it must follow the Row enum; Clean posts the
// kinds in this order.
const int kCategories[JunkCleanScanResultView::RowCount] = {OneKeyCrashLogs, OneKeyPhotoCaches, OneKeyDownloadedTemp,
                                                            OneKeyStorageFiles, OneKeyITunesCaches};
const char *const kRowNames[JunkCleanScanResultView::RowCount] = {"wCrashLogs", "wPhotoCaches", "wDownloadedTemp",
                                                                  "wStorageFiles", "wiTunesCaches"};
const char *const kImagePrefixes[JunkCleanScanResultView::RowCount] = {"crash_logs_", "photo_caches_", "download_",
                                                                       "storage_files_", "itunes_caches_"};
// Crash logs below 5 MiB are not worth a clean.
const quint64 kCrashLogFloor = 0x500000;

// Linear search of kCategories; -1 for a code that has no row, which UpdateResult then skips.
int rowOfCategory(int category)
{
    for (int i = 0; i < JunkCleanScanResultView::RowCount; ++i) {
        if (kCategories[i] == category)
            return i;
    }
    return -1;
}
} // namespace

// A row outside 0..RowCount-1 gives 0 instead of reading past the table.
int JunkCleanScanResultView::categoryOf(int row)
{
    return row >= 0 && row < RowCount ? kCategories[row] : 0;
}

JunkCleanScanResultView::JunkCleanScanResultView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("JunkCleanScanResultView"));
    resize(866, 610);
    // The order matters: setupForm creates the widgets that InitControls and InitRowImages style,
    // and InitControls finds the device label by its object name.
    setupForm();
    InitControls();
    InitRowImages();
    connect(m_pushButtonCleanJunk, &ZuCustomNOButton::clicked, this,
            &JunkCleanScanResultView::SLOT_ShowJunkCleanProess);
    connect(m_pushButtonBack, &ZuCustomNOButton::clicked, this, &JunkCleanScanResultView::slotBack);
    for (TaskWidget *row : m_rows) {
        connect(row, &TaskWidget::signalAddSize, this, &JunkCleanScanResultView::slotAddSize);
        connect(row, &TaskWidget::signalDelSize, this, &JunkCleanScanResultView::slotDelSize);
    }
    // The vertical bar is turned off in setupForm, so the list area shows no scroll bars at all.
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Replaces the placeholder size text with the formatted zero total and disables Clean until a
    // scan response brings a size.
    showSelected();
}

void JunkCleanScanResultView::setupForm()
{
    auto *page = new QVBoxLayout(this);
    page->setSpacing(5);
    // The header keeps off the title bar, as on the overall result page.
    page->setContentsMargins(32, 24, 32, 0);

    auto *header = new QHBoxLayout;
    header->setSpacing(24);
    header->setContentsMargins(8, 0, 0, 0);
    auto *device = new QLabel(this);
    device->setObjectName(QStringLiteral("label_3"));
    device->setFixedSize(21, 42);
    header->addWidget(device);
    auto *total = new QHBoxLayout;
    total->setSpacing(6);
    m_labelCleanSize = new QLabel(QStringLiteral("39.43MB"), this);
    m_labelCleanSize->setObjectName(QStringLiteral("label_clean_size"));
    m_labelCleanSize->setStyleSheet(QStringLiteral("color: rgb(247, 150, 31);"));
    total->addWidget(m_labelCleanSize);
    m_labelSizeAfterText = new QLabel(tr("can be released."), this);
    m_labelSizeAfterText->setObjectName(QStringLiteral("label_size_after_text"));
    m_labelSizeAfterText->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
    total->addWidget(m_labelSizeAfterText);
    header->addLayout(total);
    header->addStretch();
    page->addLayout(header);

    auto *rule = new QLabel(this);
    rule->setObjectName(QStringLiteral("label"));
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
    page->addWidget(rule);

    auto *listHolder = new QWidget(this);
    listHolder->setObjectName(QStringLiteral("widget_6"));
    // The five rows of 78 plus four gaps of 5 plus the 5 and 10 margins make 390 + 20 + 15 = 425,
    // the height the contents are sized to.
    listHolder->setFixedHeight(420);
    auto *holderLayout = new QVBoxLayout(listHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new ZuStyleScrollArea(listHolder);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->resize(800, 425);
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    auto *rows = new QWidget(contents);
    rows->setObjectName(QStringLiteral("widget_3"));
    auto *rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setSpacing(5);
    rowsLayout->setContentsMargins(0, 5, 0, 10);
    for (int i = 0; i < RowCount; ++i) {
        m_rows[i] = new TaskWidget(rows);
        m_rows[i]->setObjectName(QLatin1String(kRowNames[i]));
        m_rows[i]->setFixedHeight(78);
        m_rows[i]->setAttribute(Qt::WA_TranslucentBackground);
        rowsLayout->addWidget(m_rows[i]);
    }
    contentsLayout->addWidget(rows);
    m_scrollArea->setWidget(contents);
    holderLayout->addWidget(m_scrollArea);
    page->addWidget(listHolder);
    // Every layer between the page and the rows is translucent, so the page background shows
    // behind the list.
    for (QWidget *w : {static_cast<QWidget *>(listHolder), static_cast<QWidget *>(m_scrollArea), contents, rows})
        w->setAttribute(Qt::WA_TranslucentBackground);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 18, 0, 24);
    m_pushButtonBack = new ZuCustomNOButton(this);
    m_pushButtonBack->setObjectName(QStringLiteral("pushButton_back"));
    m_pushButtonBack->setFixedButtonSize(110, 30);
    m_pushButtonBack->setText(tr("      Back"));
    buttons->addWidget(m_pushButtonBack);
    buttons->addStretch();
    m_pushButtonCleanJunk = new ZuCustomNOButton(this);
    m_pushButtonCleanJunk->setObjectName(QStringLiteral("pushButton_clean_junk"));
    m_pushButtonCleanJunk->setFixedButtonSize(90, 30);
    m_pushButtonCleanJunk->setText(tr("Clean"));
    buttons->addWidget(m_pushButtonCleanJunk);
    buttons->addSpacing(13);
    page->addLayout(buttons);
    page->addStretch();
}

void JunkCleanScanResultView::InitControls()
{
    const AppStyle &style = AppStyle::instance();
    // Found by the object name set in setupForm; renaming that label there makes findChild return
    // null here.
    findChild<QLabel *>(QStringLiteral("label_3"))
        ->setPixmap(QPixmap(style.skinPath() + QStringLiteral("device_mini.png")));

    m_pushButtonBack->setTextFont(style.fontForStyle(8));
    m_pushButtonBack->setTextRect(QRect(0, 0, 110, 30));
    m_pushButtonBack->setStateTextColors(QColor(0x29, 0x90, 0xff), Qt::white, Qt::white, Qt::white, Qt::white);
    m_pushButtonBack->setStateImages(QStringLiteral("back_button_normal.png"), QStringLiteral("back_button_hover.png"),
                                     QStringLiteral("back_button_pressing.png"), QString(), QString());

    m_pushButtonCleanJunk->setTextFont(style.fontForStyle(8));
    m_pushButtonCleanJunk->setTextRect(QRect(0, 0, 90, 30));
    m_pushButtonCleanJunk->setStateTextColors(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    m_pushButtonCleanJunk->setStateImages(
        QStringLiteral("common1_button_normal.png"), QStringLiteral("common_button_hover.png"),
        QStringLiteral("common_button_pressing.png"), QString(), QStringLiteral("common_button_disable.png"));

    // One title and one description per row, in Row order.
    const QString texts[RowCount][2] = {
        {tr("Crash Logs"),
         tr("Clear redundant system usage reports and application crash logs which are generated by iOS.")},
        {tr("Photo Caches"),
         tr("Delete Camera Roll, Photo Stream and Photo Library cache files which are created by third-party apps.")},
        {tr("Downloaded Temp Files"),
         tr("Remove those corrupted files which are produced due to the interruption whilst downloading and still "
            "remain in the temp file folder.")},
        {tr("User Storage Files"),
         tr("Eliminate the temp files in User Storage Directory which were generated by third-party apps.")},
        {tr("iTunes Caches"), tr("Clear up the incomplete files and traces produced when iTunes failed to sync.")},
    };
    const QPixmap avatar(style.skinPath() + QStringLiteral("avatar_def.png"));
    for (int i = 0; i < RowCount; ++i) {
        // Every row gets the same default avatar; the row's own pictures come from InitRowImages.
        m_rows[i]->SetInfo(TaskInfo{texts[i][0], texts[i][1], avatar});
        // The rows start checked but disabled: nothing counts before the scan answers.
        m_rows[i]->SetCheckEnabled(false);
    }
    // The totals start at zero; showSelected in the constructor then shows that zero.
    m_nSelectedSize = 0;
    m_nSelectedCount = 0;
    m_labelCleanSize->setFont(style.fontForStyle(20));
    m_labelSizeAfterText->setFont(style.fontForStyle(20));
}

void JunkCleanScanResultView::InitRowImages()
{
    const QString skin = AppStyle::instance().skinPath();
    for (int i = 0; i < RowCount; ++i) {
        // Each row's five indicator pictures share its prefix, for example crash_logs_normal.png
        // and crash_logs_hover.png for the crash log row.
        const QString prefix = skin + QLatin1String(kImagePrefixes[i]);
        m_rows[i]->SetIndicatorImages(prefix + QStringLiteral("normal.png"), prefix + QStringLiteral("hover.png"),
                                      prefix + QStringLiteral("selected.png"), prefix + QStringLiteral("pressing.png"),
                                      prefix + QStringLiteral("no_item.png"));
    }
}

void JunkCleanScanResultView::UpdateResult(int category)
{
    // Codes without the junk bit belong to other pages and change nothing here, not even the
    // totals.
    if (!(category & OneKeyJunk))
        return;
    const int index = rowOfCategory(category);
    if (index >= 0) {
        OneKeyScanResult lists = oneKeySnapshot();
        // The list pointer is dereferenced without a check, so the snapshot must hold a list for
        // each of the five junk codes.
        const QList<OneKeyItemRecord> items = *lists.itemList(category);
        quint64 size = quint64(sumJunkItemSizes(items));
        // Example: crash logs of 3 MiB in 12 items show size 0 with count 12, and the row ends up
        // unchecked and disabled.
        if (category == OneKeyCrashLogs && size < kCrashLogFloor)
            size = 0;
        TaskWidget *row = m_rows[index];
        row->SetSize(size, quint64(items.size()));
        // The check follows the size on every response, so a row the user unchecked is checked
        // again when its kind's response arrives.
        row->SetChecked(size > 0);
        row->SetCheckEnabled(size > 0);
    }
    // Runs even for a junk code without a row, so the totals always match the rows after a
    // response.
    recountSelected();
}

void JunkCleanScanResultView::recountSelected()
{
    // Only the checked rows count: an unchecked or empty row releases nothing.
    m_nSelectedSize = 0;
    m_nSelectedCount = 0;
    for (TaskWidget *row : m_rows) {
        // Example: rows of 10 MB in 4 items and 2 MB in 1 item, the second unchecked, give a total
        // of 10 MB in 4 items.
        if (!row->IsSelected())
            continue;
        m_nSelectedSize += row->GetSize();
        m_nSelectedCount += row->GetCount();
    }
    showSelected();
}

void JunkCleanScanResultView::showSelected()
{
    m_labelCleanSize->setText(formatSize(m_nSelectedSize, 2));
    bool anySelected = false;
    for (TaskWidget *row : m_rows)
        anySelected = anySelected || (row->IsSelected() && row->GetSize() > 0);
    // Clean needs both a sized checked row and a non-zero total; with every row empty or unchecked
    // it stays disabled.
    m_pushButtonCleanJunk->setButtonEnabled(anySelected && m_nSelectedSize > 0);
}

// The arguments are ignored: the totals are summed from the rows again, so they cannot drift from
// what the rows show.
void JunkCleanScanResultView::slotAddSize(qulonglong, qulonglong)
{
    recountSelected();
}

// As for slotAddSize: the totals are summed from the rows again rather than reduced by the given
// size.
void JunkCleanScanResultView::slotDelSize(qulonglong, qulonglong)
{
    recountSelected();
}

void JunkCleanScanResultView::SLOT_ShowJunkCleanProess()
{
    // The checked rows in display order: the worker cleans them in that order.
    QList<int> categories;
    for (int i = 0; i < RowCount; ++i) {
        // Only checked rows are posted; a row unchecked and disabled by a zero size is never among
        // them.
        if (m_rows[i]->IsSelected())
            categories.append(kCategories[i]);
    }
    emit cleanRequested(categories);
}

void JunkCleanScanResultView::tellNotStarted()
{
    // The box is modal: exec returns only when the user closes it, and the page stays as it was.
    ZuMessageBox box(tr("The device is not ready, so the clean could not start. Please connect your device and try "
                        "again."),
                     QString(), ZuMessageBox::Ok, this);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
}

void JunkCleanScanResultView::slotBack()
{
    // A negative target means there is no page to go back to, and nothing is emitted.
    const int target = resultPageBackTarget(this);
    if (target >= 0)
        emit onBack(target);
}
