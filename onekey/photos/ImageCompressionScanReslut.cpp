/*
 * Builds the photo results page, which shows two ways to free space side by side. The left column
 * estimates the saving from compression and offers Backup & Compress; the right column totals the
 * photos that can be exported and deleted and offers Export & Delete. The constructor creates the
 * widgets, layOutPage places them and SetupView applies the skin pictures and language-specific
 * sizes. UpdateSavingEstimates reads the scan snapshot to fill both saving texts and to enable
 * each button only when it has something to save. Each button answers by emitting the OneKeyPage
 * it leads to; Back either returns to the overall results or, once confirmed, to the start page.
 */
#include "ImageCompressionScanReslut.h"

#include "OneKeyPage.h"
#include "OneKeySnapshot.h"

#include <AppStyle.h>
#include <ScanResultLeaveBox.h>
#include <ShellServices.h>
#include <SizeText.h>
#include <ZuCustomNOButton.h>
#include <ZuStyleButton.h>

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Colour of the amount inside both saving texts, inserted as the %1 of a font tag.
const char *const kHighlight = "#f7961f";
// Top of the "Before / After" caption band in the 345 x 234 compression picture box.
const int kCaptionTop = 190;

// A Segoe UI font at a given point size, used for every fixed-size text of the page.
QFont pointFont(int points, bool bold = false)
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// The object name and style sheet are set here; the caller sets size, alignment and font.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QString &style)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(style);
    return label;
}

// One of the two saving texts over the pictures: rich text, centred, wrapped. Two lines
// of 12 points need more than 40 pixels; longer languages take a third.
QLabel *makeSavingLabel(QWidget *parent, const char *name, const QString &text)
{
    QLabel *label = makeLabel(parent, name, text, QStringLiteral("color: rgb(72, 72, 72);"));
    label->setFixedWidth(345);
    label->setMinimumHeight(40);
    label->setMaximumHeight(66);
    label->setFont(pointFont(12));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    return label;
}

} // namespace

ImageCompressionScanReslut::ImageCompressionScanReslut(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageCompressionScanReslut"));
    setWindowTitle(QStringLiteral("ImageCompressionScanReslut"));
    resize(934, 625);
    const QString greyText = QStringLiteral("color: rgb(120, 120, 120);");
    const QString line = QStringLiteral("background-color: rgb(230, 230, 230);");

    // Compression column.
    label_compress_size = makeSavingLabel(this, "label_compress_size", QStringLiteral("600MB"));
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setFixedSize(345, 234);
    // The picture above, the caption band below: the picture never runs under the band.
    label_image1 = makeLabel(widget, "label_image1", QString(), QString());
    // The picture takes the top 190 pixels of the 234-pixel box, leaving a 44-pixel band for the
    // captions.
    label_image1->setGeometry(0, 0, 345, kCaptionTop);
    label_image1->setAlignment(Qt::AlignCenter);
    auto *band = makeLabel(widget, "label_band", QString(), QStringLiteral("background-color: rgb(60, 60, 60);"));
    band->setGeometry(0, kCaptionTop, 345, 234 - kCaptionTop);
    // Before sits on the left and After on the right of the dark band, each centred vertically in
    // the band's 44 pixels.
    label_7 = makeLabel(widget, "label_7", tr("Before (26MB)"), QStringLiteral("color: rgb(255, 255, 255);"));
    label_7->setGeometry(10, kCaptionTop, 170, 234 - kCaptionTop);
    label_7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_8 = makeLabel(widget, "label_8", tr("After (1.2MB)"), QStringLiteral("color: rgb(247, 150, 31);"));
    label_8->setGeometry(160, kCaptionTop, 175, 234 - kCaptionTop);
    label_8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_3 = makeLabel(this, "label_3",
                        tr("Lossless compression to free up about 75% of your camera\u2019s photo space."), greyText);
    label_3->setFixedWidth(345);
    label_3->setMinimumHeight(32);
    // Three lines in the longer languages.
    label_3->setMaximumHeight(60);
    label_3->setFont(pointFont(10));
    label_3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label_3->setWordWrap(true);
    pushButton_compress = new ZuCustomNOButton(this);
    pushButton_compress->setObjectName(QStringLiteral("pushButton_compress"));
    pushButton_compress->setText(tr("Backup & Compress"));

    // Export column.
    label_export_size = makeSavingLabel(this, "label_export_size", QStringLiteral("0KB"));
    widget_2 = new QWidget(this);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setFixedSize(325, 189);
    label_image2 = makeLabel(widget_2, "label_image2", QString(), QString());
    label_image2->setGeometry(0, 0, 325, 189);
    label_5 =
        makeLabel(this, "label_5",
                  tr("Export selected photos to PC and delete them from iOS device to save more space."), greyText);
    label_5->setFixedWidth(345);
    label_5->setMinimumHeight(32);
    label_5->setMaximumHeight(60);
    label_5->setFont(pointFont(10));
    label_5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label_5->setWordWrap(true);
    pushButton_export = new ZuCustomNOButton(this);
    pushButton_export->setObjectName(QStringLiteral("pushButton_export"));
    pushButton_export->setText(tr("Export & Delete"));

    // label_separate is the vertical rule between the two columns, and label_10 is the horizontal
    // rule above the bottom bar.
    label_separate = makeLabel(this, "label_separate", QString(), line);
    label_separate->setFixedWidth(1);
    label_10 = makeLabel(this, "label_10", QString(), line);
    label_10->setFixedHeight(1);
    pushButton_back = new ZuCustomNOButton(this);
    pushButton_back->setObjectName(QStringLiteral("pushButton_back"));
    // The leading spaces push the text to the right, clear of the back button's picture.
    pushButton_back->setText(tr("       Back"));
    pushButton_back->setFixedSize(110, 30);
    pushButton_back->setFont(pointFont(11));
    pushButton_start = new ZuStyleButton(this);
    pushButton_start->setObjectName(QStringLiteral("pushButton_start"));
    pushButton_start->setText(tr("Start"));
    pushButton_start->setFixedSize(120, 31);
    pushButton_start->setFont(pointFont(11, true));
    for (ZuCustomNOButton *button : {pushButton_compress, pushButton_export}) {
        button->setFixedSize(160, 30);
        button->setFont(pointFont(11));
        button->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    }

    // The layout comes before SetupView, and label_image1 already has its 345 x 190 geometry, so
    // the picture can be scaled to that size.
    layOutPage();

    SetupView();
    // A transparent background lets the dark band show behind the two captions.
    for (QLabel *label : {label_compress_size, label_7, label_8})
        label->setAttribute(Qt::WA_TranslucentBackground);
    // These fonts come after SetupView and are not touched by its language changes.
    label_7->setFont(AppStyle::instance().fontForStyle(6));
    label_8->setFont(AppStyle::instance().fontForStyle(7));
    connect(pushButton_back, &QPushButton::clicked, this, &ImageCompressionScanReslut::SLOT_ShowBackView);
    connect(pushButton_export, &QPushButton::clicked, this, &ImageCompressionScanReslut::SLOT_BrowseView);
    connect(pushButton_compress, &QPushButton::clicked, this, &ImageCompressionScanReslut::SLOT_CompressView);
}

// The two columns side by side, the rule and the bottom bar.
void ImageCompressionScanReslut::layOutPage()
{
    auto *compressColumn = new QVBoxLayout;
    compressColumn->setSpacing(0);
    compressColumn->addWidget(label_compress_size, 0, Qt::AlignHCenter);
    compressColumn->addSpacing(10);
    // The compression column leaves 10 pixels around its picture box and the export column 30 and
    // 25, so the two columns are spaced differently.
    compressColumn->addWidget(widget, 0, Qt::AlignHCenter);
    compressColumn->addSpacing(10);
    compressColumn->addWidget(label_3, 0, Qt::AlignHCenter);
    compressColumn->addStretch(1);
    compressColumn->addWidget(pushButton_compress, 0, Qt::AlignHCenter);
    auto *exportColumn = new QVBoxLayout;
    exportColumn->setSpacing(0);
    exportColumn->addWidget(label_export_size, 0, Qt::AlignHCenter);
    exportColumn->addSpacing(30);
    exportColumn->addWidget(widget_2, 0, Qt::AlignHCenter);
    exportColumn->addSpacing(25);
    exportColumn->addWidget(label_5, 0, Qt::AlignHCenter);
    exportColumn->addStretch(1);
    exportColumn->addWidget(pushButton_export, 0, Qt::AlignHCenter);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(40);
    columns->addStretch(1);
    columns->addLayout(compressColumn);
    columns->addWidget(label_separate);
    columns->addLayout(exportColumn);
    columns->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(30, 0, 30, 0);
    bottom->addWidget(pushButton_back);
    bottom->addStretch(1);
    bottom->addWidget(pushButton_start);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 70, 0, 20);
    page->setSpacing(20);
    page->addLayout(columns, 1);
    page->addWidget(label_10);
    page->addLayout(bottom);
}

void ImageCompressionScanReslut::SetupView()
{
    const QString skin = AppStyle::instance().skinPath();
    // Fitted into the space above the caption band.
    const QPixmap picture(skin + QStringLiteral("/img_compression_bg.png"));
    // A picture that fails to load leaves label_image1 empty rather than scaling a null pixmap.
    if (!picture.isNull())
        label_image1->setPixmap(picture.scaled(label_image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label_image2->setPixmap(QPixmap(skin + QStringLiteral("/img_export.png")));
    const QColor white(Qt::white);
    for (ZuCustomNOButton *button : {pushButton_export, pushButton_compress}) {
        button->setStateImages(QStringLiteral("/compress_button160_normal.png"),
                               QStringLiteral("/compress_button160_hover.png"),
                               QStringLiteral("/compress_button160_pressing.png"), QString(),
                               QStringLiteral("/compress_button160_disable.png"));
        button->setTextRect(QRect(0, 0, 160, 30));
        button->setStateTextColors(white, white, white, white, white);
    }
    pushButton_back->setStateImages(QStringLiteral("back_button_normal.png"), QStringLiteral("back_button_hover.png"),
                                    QStringLiteral("back_button_pressing.png"), QString(), QString());
    pushButton_back->setTextRect(QRect(0, 0, 110, 30));
    pushButton_back->setStateTextColors(QColor(41, 144, 255), white, white, white, white);
    // The Start button is laid out but stays hidden; the two column buttons carry the page's
    // actions.
    pushButton_start->hide();

    QFile languageFile(AppStyle::applicationFolder() + QStringLiteral("/language/language"));
    // When the file cannot be opened, the return also skips the font changes for the other
    // languages below.
    if (!languageFile.open(QIODevice::ReadOnly))
        return;
    // The file's whole content must equal Portuguese exactly, so any extra character in the file
    // leaves the buttons at 160 x 30.
    if (QString::fromUtf8(languageFile.readAll()) == QLatin1String("Portuguese")) {
        for (ZuCustomNOButton *button : {pushButton_export, pushButton_compress}) {
            button->setFixedSize(210, 31);
            button->setTextRect(QRect(0, 0, 210, 31));
            button->setFont(AppStyle::instance().fontForStyle(8));
        }
    }
    const QString language = Shell::services()->currentLanguage();
    // Longer languages get the smaller style 9 font for both saving texts, and Dutch and French
    // get style 6 on both column buttons; French gets both changes.
    if (language == QLatin1String("Japanese") || language == QLatin1String("Spanish")
        || language == QLatin1String("French")) {
        label_export_size->setFont(AppStyle::instance().fontForStyle(9));
        label_compress_size->setFont(AppStyle::instance().fontForStyle(9));
    }
    if (language == QLatin1String("Dutch") || language == QLatin1String("French")) {
        pushButton_export->setFont(AppStyle::instance().fontForStyle(6));
        pushButton_compress->setFont(AppStyle::instance().fontForStyle(6));
    }
}

quint64 ImageCompressionScanReslut::compressSaving(const QList<quint64> &sizes)
{
    quint64 total = 0;
    for (quint64 size : sizes)
        total += static_cast<quint64>(static_cast<qint64>(size) * 75 / 100);
    return total;
}

void ImageCompressionScanReslut::showCompressText(quint64 bytes)
{
    label_compress_size->setText(tr("<font color = '%1'>%2</font> space can be saved by lossless photo compression.")
                                     .arg(QLatin1String(kHighlight), formatSize(bytes, 2)));
}

void ImageCompressionScanReslut::UpdateSavingEstimates()
{
    // Both estimates come from the same snapshot, so the two texts match one scan.
    const OneKeyScanResult lists = oneKeySnapshot();
    QList<quint64> sizes;
    sizes.reserve(lists.m_photoCompress.size());
    for (const OneKeyItemRecord &record : lists.m_photoCompress)
        sizes.append(record.m_size);
    const quint64 compress = compressSaving(sizes);
    showCompressText(compress);
    // A zero estimate disables the button, so compression cannot start with nothing to compress.
    pushButton_compress->setButtonEnabled(compress > 0);

    quint64 exportTotal = 0;
    // The export saving is the full size of each photo, with no reduction as in compression.
    for (const PhotoRecord &record : lists.m_photoExport)
        exportTotal += record.m_size;
    label_export_size->setText(tr("Export and deletion of photos can help you save up to <font color = '%1'>%2</font>")
                                   .arg(QLatin1String(kHighlight), formatSize(exportTotal, 2)));
    pushButton_export->setButtonEnabled(exportTotal > 0);
}

void ImageCompressionScanReslut::SetCompressSavingText(qulonglong bytes)
{
    // Sets the compression text from a given number, without reading the snapshot and without
    // enabling or disabling the button.
    showCompressText(bytes);
}

void ImageCompressionScanReslut::SLOT_ShowBackView()
{
    // When the callback is set and returns true, Back goes straight to the overall results without
    // asking.
    if (m_takeQuickScan && m_takeQuickScan()) {
        emit onShowBackView(OneKeyPage::OverallResult);
        return;
    }
    // Otherwise the page leaves for the start page only when the leave box, shown over the main
    // window, is confirmed.
    if (ScanResultLeaveBox::confirm(Shell::services()->window()))
        emit onShowBackView(OneKeyPage::Start);
}

void ImageCompressionScanReslut::SLOT_CompressView()
{
    // The window's model posts the compression, so it can tell when none started.
    emit onCompressView(OneKeyPage::PhotoBackingUp);
}

void ImageCompressionScanReslut::SLOT_BrowseView()
{
    // Export & Delete opens the photo browser first rather than starting a job.
    emit onExportView(OneKeyPage::PhotoExportBrowser);
}
