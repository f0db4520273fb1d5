/*
 * Builds the one-key result page: a header with the releasable total and the released total, five
 * category rows and a bar with Back and Rescan. Each scan response goes through UpdateResultInfo,
 * which sums that category's lists from the snapshot into its row, and then refreshTotal adds the
 * five rows into the header. setScanFailed records the failed categories, and a row whose category
 * failed shows a failed state with a Rescan button. Clicking such a row emits Rescan, and clicking
 * any other row emits the signal for that category's own page. UpdateClearSize keeps the released
 * total, either replaced or accumulated.
 */
#include "OneKeyCleanResultView.h"

#include "AppStyle.h"
#include "Controller.h"
#include "OneKeyPage.h"
#include "OneKeySnapshot.h"
#include "OneScanResultSubWidget.h"
#include "QuickScanFlag.h"
#include "RecordSums.h"
#include "ReleasableSpace.h"
#include "ScanResultLeaveBox.h"
#include "SeparatorLine.h"
#include "SizeText.h"
#include "ZuCustomNOButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The junk row stands for the five junk kinds and goes by the first of them.
constexpr int kJunkRow = OneKeyStorageFiles;
} // namespace

OneKeyCleanResultView::OneKeyCleanResultView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OneKeyCleanResultView"));
    setWindowTitle(QStringLiteral("OneKeyCleanResultView"));
    resize(866, 595);
    setMinimumSize(866, 0);
    // Fixed width of 866 with a free height; the inner widget below is placed at fixed coordinates
    // for that width.
    setMaximumSize(866, 16777215);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *widget2 = new QWidget(this);
    widget2->setObjectName(QStringLiteral("widget_2"));
    widget2->setMinimumSize(570, 0);
    widget2->setAttribute(Qt::WA_TranslucentBackground);
    grid->addWidget(widget2, 0, 0);
    // widget2 has no layout of its own, so this child is placed by setGeometry alone and does not
    // follow widget2's size.
    auto *widget = new QWidget(widget2);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(1, 8, 868, 581);

    auto *column = new QVBoxLayout(widget);
    column->setObjectName(QStringLiteral("verticalLayout_3"));
    column->setSpacing(24);
    column->setContentsMargins(0, 0, 0, 0);

    column->addLayout(buildHeader(widget));

    // The five category rows.
    auto makeRow = [widget, column](const char *name) {
        auto *row = new OneScanResultSubWidget(widget);
        row->setObjectName(QLatin1String(name));
        column->addWidget(row);
        return row;
    };
    // The creation order is the order of the rows from top to bottom.
    m_widgetJunkClean = makeRow("widgetJunkClean");
    m_widgetCacheClean = makeRow("widgetCacheClean");
    m_widgetImage = makeRow("widgetImage");
    m_widgetLargeFiles = makeRow("widgetLargeFiles");
    m_widgetAppManager = makeRow("widgetAppManager");
    // The expanding spacer keeps the rows at the top and pushes the rule and the bottom bar down.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *label3 = separatorLine(widget, "label_3", QLatin1String(kSeparatorRule));
    label3->setFixedSize(866, 1);
    column->addWidget(label3);

    column->addLayout(buildBottomBar(widget));
    column->addSpacing(8);

    m_pushButton->setText(tr("Back"));
    m_pushButton2->setText(tr("Rescan"));

    // Initial state: nothing scanned yet.
    m_label->setText(formatSize(0, 2));
    m_label5->setText(tr(" More can be freed up."));
    m_labelFreeSize->setText(tr(" has been released!"));
    m_labelFreeSize2->setText(formatSize(0, 2));
    // No category has failed at construction, so each row gets its normal state with 0 bytes, that
    // is Done with a disabled button.
    fillRow(m_widgetJunkClean, kJunkRow, 0);
    fillRow(m_widgetCacheClean, OneKeyTempFiles, 0);
    fillRow(m_widgetImage, OneKeyPhotoExport, 0);
    fillRow(m_widgetLargeFiles, OneKeyLargeFiles, 0);
    fillRow(m_widgetAppManager, OneKeyApps, 0);

    // Each row's click goes to its own slot, which first checks whether that row's scan failed.
    connect(m_widgetJunkClean, &OneScanResultSubWidget::ShowNextView, this, &OneKeyCleanResultView::slotShowJunkView);
    connect(m_widgetCacheClean, &OneScanResultSubWidget::ShowNextView, this, &OneKeyCleanResultView::slotShowCacheView);
    connect(m_widgetImage, &OneScanResultSubWidget::ShowNextView, this, &OneKeyCleanResultView::slotShowImageView);
    connect(m_widgetLargeFiles, &OneScanResultSubWidget::ShowNextView, this,
            &OneKeyCleanResultView::slotShowLargeFilesView);
    connect(m_widgetAppManager, &OneScanResultSubWidget::ShowNextView, this, &OneKeyCleanResultView::slotShowAppView);
    connect(m_pushButton2, &QPushButton::clicked, this, &OneKeyCleanResultView::slotRescan);
    connect(m_pushButton, &QPushButton::clicked, this, &OneKeyCleanResultView::slotBackHome);
}

// Header: device picture, the releasable total and the released total.
QVBoxLayout *OneKeyCleanResultView::buildHeader(QWidget *widget)
{
    const AppStyle &style = AppStyle::instance();
    auto *header = new QVBoxLayout;
    header->setObjectName(QStringLiteral("verticalLayout_2"));
    header->setSpacing(20);
    // The top margin of 54 keeps the header clear of the area above the page.
    header->setContentsMargins(32, 54, 32, 0);
    auto *headerRow = new QHBoxLayout;
    headerRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    headerRow->setSpacing(0);
    headerRow->setContentsMargins(22, 0, 0, 0);
    auto *label4 = new QLabel(widget);
    label4->setObjectName(QStringLiteral("label_4"));
    label4->setFixedSize(21, 42);
    label4->setScaledContents(true);
    label4->setPixmap(QPixmap(style.skinPath() + QStringLiteral("device_mini.png")));
    headerRow->addWidget(label4);
    auto *lines = new QVBoxLayout;
    lines->setObjectName(QStringLiteral("verticalLayout"));
    lines->setSpacing(0);
    lines->setContentsMargins(24, 0, 0, 0);
    auto *line1 = new QHBoxLayout;
    line1->setObjectName(QStringLiteral("horizontalLayout_3"));
    line1->setSpacing(6);
    m_label = new QLabel(widget);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setStyleSheet(QStringLiteral("color: rgb(247, 150, 31);"));
    m_label->setFont(style.fontForStyle(16));
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    m_label5 = new QLabel(widget);
    m_label5->setObjectName(QStringLiteral("label_5"));
    m_label5->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
    m_label5->setFont(style.fontForStyle(16));
    line1->addWidget(m_label);
    line1->addWidget(m_label5);
    line1->addStretch();
    auto *line2 = new QHBoxLayout;
    line2->setObjectName(QStringLiteral("horizontalLayout_2"));
    line2->setSpacing(6);
    m_labelFreeSize2 = new QLabel(widget);
    m_labelFreeSize2->setObjectName(QStringLiteral("labelFreeSize_2"));
    m_labelFreeSize2->setStyleSheet(QStringLiteral("color: rgb(247, 150, 31);"));
    m_labelFreeSize2->setFont(style.fontForStyle(12));
    m_labelFreeSize = new QLabel(widget);
    m_labelFreeSize->setObjectName(QStringLiteral("labelFreeSize"));
    m_labelFreeSize->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
    m_labelFreeSize->setFont(style.fontForStyle(12));
    m_labelFreeSize->setAttribute(Qt::WA_TranslucentBackground);
    line2->addWidget(m_labelFreeSize2);
    line2->addWidget(m_labelFreeSize);
    line2->addStretch();
    lines->addLayout(line1);
    lines->addLayout(line2);
    headerRow->addLayout(lines);
    header->addLayout(headerRow);
    // The rule under the header separates it from the rows.
    header->addWidget(separatorLine(widget, "label_2", QLatin1String(kSeparatorRule)));
    return header;
}

// Bottom bar: Back and Rescan.
QHBoxLayout *OneKeyCleanResultView::buildBottomBar(QWidget *widget)
{
    const AppStyle &style = AppStyle::instance();
    auto *bar = new QHBoxLayout;
    bar->setObjectName(QStringLiteral("horizontalLayout"));
    bar->setSpacing(6);
    bar->setContentsMargins(32, 0, 62, 0);
    const QColor white(255, 255, 255);
    m_pushButton = new ZuCustomNOButton(widget);
    m_pushButton->setObjectName(QStringLiteral("pushButton"));
    m_pushButton->setFixedSize(110, 30);
    m_pushButton->setFlat(true);
    m_pushButton->setFont(style.fontForStyle(8));
    m_pushButton->setTextFont(style.fontForStyle(8));
    // The text box is offset by 10 from the left of the button.
    m_pushButton->setTextRect(QRect(10, 0, 110, 30));
    m_pushButton->setStateTextColors(QColor(41, 144, 255), white, white, white, white);
    m_pushButton->setStateImages(QStringLiteral("back_button_normal.png"), QStringLiteral("back_button_hover.png"),
                                 QStringLiteral("back_button_pressing.png"), QString(), QString());
    m_pushButton2 = new ZuCustomNOButton(widget);
    m_pushButton2->setObjectName(QStringLiteral("pushButton_2"));
    m_pushButton2->setFixedSize(90, 30);
    m_pushButton2->setFlat(true);
    m_pushButton2->setFont(style.fontForStyle(8));
    m_pushButton2->setTextFont(style.fontForStyle(8));
    m_pushButton2->setTextRect(QRect(0, 0, 90, 30));
    m_pushButton2->setStateTextColors(white, white, white, white, white);
    m_pushButton2->setStateImages(QStringLiteral("common1_button_normal.png"),
                                  QStringLiteral("common_button_hover.png"),
                                  QStringLiteral("common_button_pressing.png"), QString(), QString());
    bar->addWidget(m_pushButton);
    bar->addStretch();
    bar->addWidget(m_pushButton2);
    return bar;
}

void OneKeyCleanResultView::setScanFailed(int category, bool failed)
{
    // Removing first keeps at most one entry per code, so calling this twice with true does not
    // double the entry and a single false clears it.
    m_failedCategories.removeAll(category);
    if (failed)
        m_failedCategories.append(category);
}

bool OneKeyCleanResultView::isRowFailed(int rowCategory) const
{
    // The junk row stands for the five junk kinds, the photo row also for the compression list.
    for (int category : qAsConst(m_failedCategories)) {
        // Example: a failed OneKeyPhotoCaches maps to kJunkRow and a failed OneKeyPhotoCompress to
        // OneKeyPhotoExport, so the junk row or the photo row shows failed.
        const int row = isOneKeyJunkCategory(category)    ? kJunkRow
                        : category == OneKeyPhotoCompress ? OneKeyPhotoExport
                                                          : category;
        if (row == rowCategory)
            return true;
    }
    return false;
}

bool OneKeyCleanResultView::rescanFailedRow(int rowCategory)
{
    // A row whose scan did not fail returns false, and its slot goes on to that row's page.
    if (!isRowFailed(rowCategory))
        return false;
    emit Rescan();
    return true;
}

void OneKeyCleanResultView::fillRow(OneScanResultSubWidget *row, int category, quint64 size)
{
    const QString skin = AppStyle::instance().skinPath();
    // A failure outranks the size: the failed state shows whatever size was passed in.
    if (isRowFailed(category)) {
        const QString images[] = {QStringLiteral("/quick_junk_files.png"), QStringLiteral("/quick_temp_files.png"),
                                  QStringLiteral("/quick_photos.png"), QStringLiteral("/quick_large_files.png"),
                                  QStringLiteral("/quick_apps.png")};
        const QString captions[] = {tr("Junk Files:"), tr("Temporary Files:"), tr("Photos:"), tr("Large Files:"),
                                    tr("Apps:")};
        // The picture and the caption are chosen by row; any code other than the first four takes
        // the apps entry.
        const int index = category == kJunkRow            ? 0
                          : category == OneKeyTempFiles   ? 1
                          : category == OneKeyPhotoExport ? 2
                          : category == OneKeyLargeFiles  ? 3
                                                          : 4;
        row->setFailedInfo(skin + images[index], captions[index], tr("Scan failed"), tr("Rescan"));
        return;
    }
    // An empty row shows Done with its button disabled; any non-zero size shows Clean with its
    // button enabled.
    const QString buttonText = size != 0 ? tr("Clean") : tr("Done");
    const bool enabled = size != 0;
    switch (category) {
    case kJunkRow:
        row->SetJunkInfo(skin + QStringLiteral("/quick_junk_files.png"), tr("Junk Files:"), size, buttonText, enabled);
        break;
    case OneKeyTempFiles:
        row->SetCacheInfo(skin + QStringLiteral("/quick_temp_files.png"), tr("Temporary Files:"), size, buttonText,
                          enabled);
        break;
    case OneKeyPhotoExport:
        row->SetSaveInfo(skin + QStringLiteral("/quick_photos.png"), tr("Photos:"), size, buttonText, enabled);
        break;
    case OneKeyLargeFiles:
        row->SetSaveInfo(skin + QStringLiteral("/quick_large_files.png"), tr("Large Files:"), size, buttonText,
                         enabled);
        break;
    case OneKeyApps:
        row->SetSaveInfo(skin + QStringLiteral("/quick_apps.png"), tr("Apps:"), size, buttonText, enabled);
        break;
    // A code without a row is ignored and no row changes.
    default: break;
    }
}

void OneKeyCleanResultView::UpdateResultInfo(int nTaskType)
{
    // Any of the five junk codes recomputes the whole junk row from all five lists, so the order
    // of the responses does not change the sum.
    if (isOneKeyJunkCategory(nTaskType)) {
        const OneKeyScanResult lists = oneKeySnapshot();
        quint64 crashLogs = quint64(sumJunkItemSizes(lists.m_crashLogs));
        // Crash logs below kCrashLogMinimum count as nothing, like the small crash log case on the
        // junk page.
        if (crashLogs < kCrashLogMinimum)
            crashLogs = 0;
        // Example: crash logs under the minimum, 20 MB of downloads and 5 MB of storage files make
        // a junk row of 25 MB.
        const quint64 junk = crashLogs + quint64(sumJunkItemSizes(lists.m_downloadedTemp))
                             + quint64(sumJunkItemSizes(lists.m_iTunesCaches))
                             + quint64(sumJunkItemSizes(lists.m_photoCaches))
                             + quint64(sumJunkItemSizes(lists.m_storageFiles));
        fillRow(m_widgetJunkClean, kJunkRow, junk);
    } else if (nTaskType == OneKeyTempFiles) {
        fillRow(m_widgetCacheClean, OneKeyTempFiles, estimateReleasableSize());
    } else if (nTaskType == OneKeyPhotoExport || nTaskType == OneKeyPhotoCompress) {
        // A compression response refreshes the photo row too, but its size is summed from the
        // export list alone.
        fillRow(m_widgetImage, OneKeyPhotoExport, quint64(sumPhotoItemSizes(oneKeySnapshot().m_photoExport)));
    } else if (nTaskType == OneKeyLargeFiles) {
        fillRow(m_widgetLargeFiles, OneKeyLargeFiles, quint64(sumJunkItemSizes(oneKeySnapshot().m_largeFiles)));
    } else if (nTaskType == OneKeyApps) {
        fillRow(m_widgetAppManager, OneKeyApps, quint64(sumAppItemSizes(oneKeySnapshot().m_apps)));
    }
    // Runs for every code, even one that matched no branch, so the header always equals the sum of
    // the rows.
    refreshTotal();
}

void OneKeyCleanResultView::refreshTotal()
{
    // The rows' own sizes are summed, so the header shows what the rows last received.
    const quint64 sum = m_widgetCacheClean->GetSize() + m_widgetLargeFiles->GetSize() + m_widgetAppManager->GetSize()
                        + m_widgetJunkClean->GetSize() + m_widgetImage->GetSize();
    m_label->setText(formatSize(sum, 2));
    m_label5->setText(tr(" More can be freed up."));
}

void OneKeyCleanResultView::UpdateClearSize(qulonglong size, int nType)
{
    // A type of 0 replaces the released total and any other type adds to it; example: 0 with 10
    // MB, then 1 with 5 MB, shows 15 MB.
    if (nType == 0)
        m_clearSize = size;
    else
        m_clearSize += size;
    m_labelFreeSize2->setText(formatSize(m_clearSize, 2));
}

void OneKeyCleanResultView::slotShowJunkView()
{
    if (rescanFailedRow(kJunkRow))
        return;
    emit ShowJunkView(OneKeyPage::JunkResult);
}

void OneKeyCleanResultView::slotShowCacheView()
{
    if (rescanFailedRow(OneKeyTempFiles))
        return;
    // The clean starts from the device's current free space.
    CController::GetInstance()->ReadDeviceInfo();
    // The flag is set before the page switch is emitted, so it is already in place when the temp
    // cleaning page shows.
    QuickScanFlag::set(true);
    emit ShowCacheView(OneKeyPage::TempCleaning);
}

void OneKeyCleanResultView::slotShowImageView()
{
    if (rescanFailedRow(OneKeyPhotoExport))
        return;
    emit ShowImageView(OneKeyPage::PhotoResult);
}

void OneKeyCleanResultView::slotShowLargeFilesView()
{
    if (rescanFailedRow(OneKeyLargeFiles))
        return;
    emit ShowLargeFilesView(OneKeyPage::LargeFiles);
}

void OneKeyCleanResultView::slotShowAppView()
{
    if (rescanFailedRow(OneKeyApps))
        return;
    emit ShowAppView(OneKeyPage::AppManager);
}

void OneKeyCleanResultView::slotRescan()
{
    emit Rescan();
}

void OneKeyCleanResultView::slotBackHome()
{
    // Home is emitted only when the leave box is confirmed; otherwise the page stays as it was.
    if (ScanResultLeaveBox::confirm(this))
        emit onBackHome(OneKeyPage::Start);
}
