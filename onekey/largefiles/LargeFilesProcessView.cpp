/*
 * Runs the progress page of one photo or large-file export or deletion, its kind fixed at
 * construction. The constructor builds the form, then applyKind picks the pictures and text and
 * reports whether the kind is one of the four jobs. The large-file export then moves a percentage
 * bar through SetLargeFileView, once the host has set the total with SetExportTotal. The other
 * three kinds run a timed forecast that starts again on every show. Stop asks for confirmation
 * against the run guard and emits the finished page of the kind.
 */
#include "LargeFilesProcessView.h"

#include "AppStyle.h"
#include "OneKeyPage.h"
#include "ShellServices.h"
#include "ZuCustomNOButton.h"
#include "RunStopBox.h"
#include "ZuMovieGate.h"
#include "ZuProgressBarGif.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// Short names for the four job kinds this page serves, compared against m_kind throughout.
const int kPhotoExport = OneKeyPage::PhotoExporting;
const int kPhotoDelete = OneKeyPage::PhotoExportDeleting;
const int kLargeExport = OneKeyPage::LargeExporting;
const int kLargeDelete = OneKeyPage::LargeDeleting;
} // namespace

LargeFilesProcessView::LargeFilesProcessView(QWidget *parent, int kind)
    : QWidget(parent)
    , m_kind(kind)
{
    // The form must exist before anything below, since labelInfo, widgetPro and btnStop are
    // created there.
    setupForm();
    m_exportTotal = 0;
    // Replaces the Segoe UI 10-point font that setupForm gave labelInfo with the application's
    // style 8 font.
    labelInfo->setFont(AppStyle::instance().fontForStyle(8));
    // An unknown kind gets no progress state at all: neither the percentage nor the forecast
    // starts.
    if (!applyKind())
        return;
    // The export shows a percentage from the start, at 1 % until the first file is reported; the
    // other kinds also restart the forecast in showEvent.
    if (m_kind == kLargeExport)
        widgetPro->setProgressValue(1);
    else
        startForecast();
}

LargeFilesProcessView::~LargeFilesProcessView() = default;

void LargeFilesProcessView::setupForm()
{
    setObjectName(QStringLiteral("LargeFilesProcessView%1").arg(m_kind));
    setWindowTitle(QStringLiteral("LargeFilesProcessView"));
    resize(846, 592);
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(10);
    auto *page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(45, 5, 45, 5);

    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("widget"));
    strip->setFixedHeight(85);
    auto *stripRow = new QHBoxLayout(strip);
    stripRow->setSpacing(10);
    stripRow->setContentsMargins(0, 0, 0, 0);
    labelImageMini = new QLabel(strip);
    labelImageMini->setObjectName(QStringLiteral("labelImageMini"));
    labelImageMini->setFixedSize(21, 42);
    labelImageMini->setAlignment(Qt::AlignCenter);
    labelImageMini->setScaledContents(true);
    stripRow->addWidget(labelImageMini);
    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    labelInfo = new QLabel(strip);
    labelInfo->setObjectName(QStringLiteral("labelInfo"));
    labelInfo->setFont(font);
    labelInfo->setStyleSheet(QStringLiteral("color: #787878;"));
    labelInfo->setWordWrap(true);
    labelInfo->setText(tr("Deleting large files. Please do not use the device to avoid any problems."));
    grid->addWidget(labelInfo, 1, 0);
    widgetPro = new ZuProgressBarGif(strip);
    widgetPro->setObjectName(QStringLiteral("widgetPro"));
    widgetPro->setMinimumHeight(24);
    grid->addWidget(widgetPro, 2, 0);
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    stripRow->addLayout(grid, 1);

    // Stop: every job of the page can be cut off; the model ends it on its stopped page.
    btnStop = new ZuCustomNOButton(strip);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setFixedButtonSize(60, 24);
    btnStop->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    btnStop->setTextFont(AppStyle::instance().fontForStyle(8));
    btnStop->setStateImages(QStringLiteral("stop_button_normal.png"), QStringLiteral("stop_button_hover.png"),
                            QStringLiteral("stop_button_pressing.png"), QString(), QString());
    btnStop->setTextRect(QRect(0, 0, 60, 24));
    btnStop->setStateTextColors(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    btnStop->setText(tr("Stop"));
    stripRow->addWidget(btnStop, 0, Qt::AlignVCenter);
    connect(btnStop, &ZuCustomNOButton::clicked, this, &LargeFilesProcessView::clickedStop);
    page->addWidget(strip);

    auto *line = new QLabel(this);
    line->setObjectName(QStringLiteral("label"));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color: #e6e6e6;"));
    page->addWidget(line);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget_2"));
    auto *bodyGrid = new QGridLayout(body);
    bodyGrid->setSpacing(6);
    bodyGrid->setContentsMargins(11, 11, 11, 11);
    bodyGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    bodyGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    labelImageMax = new QLabel(body);
    labelImageMax->setObjectName(QStringLiteral("labelImageMax"));
    labelImageMax->setFont(font);
    bodyGrid->addWidget(labelImageMax, 1, 1, Qt::AlignCenter);
    bodyGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    bodyGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    page->addWidget(body, 1);

    // All five widgets let the page's background show through.
    for (QWidget *widget : {strip, body, static_cast<QWidget *>(labelInfo), static_cast<QWidget *>(widgetPro),
                            static_cast<QWidget *>(labelImageMax)})
        widget->setAttribute(Qt::WA_TranslucentBackground);
}

// Each job kind sets the same phone picture, its own animation and its own warning text; both
// large-file kinds use the exporting animation.
bool LargeFilesProcessView::applyKind()
{
    const QString phone = QStringLiteral("/device_mini.png");
    switch (m_kind) {
    case kPhotoExport:
        applyViewInfo(phone, QStringLiteral("/photos_exporting.gif"),
                      tr("Exporting photos, please do not use the device to avoid any abnormity."));
        return true;
    case kPhotoDelete:
        applyViewInfo(phone, QStringLiteral("/photos_deleting.gif"),
                      tr("Deleting photos, please do not use the device to avoid any abnormity."));
        return true;
    case kLargeExport:
        applyViewInfo(phone, QStringLiteral("/large_files_exporting.gif"),
                      tr("Exporting large files, please do not use the device to avoid any abnormity."));
        return true;
    case kLargeDelete:
        applyViewInfo(phone, QStringLiteral("/large_files_exporting.gif"),
                      tr("Deleting large files, please do not use the device to avoid any abnormity."));
        return true;
    default:
        // No job of this page: the form's text stays, without pictures or Stop.
        btnStop->hide();
        return false;
    }
}

void LargeFilesProcessView::applyViewInfo(const QString &phone, const QString &gif, const QString &info)
{
    const QString skin = AppStyle::instance().skinPath();
    m_phonePicture = phone;
    m_bigPicture = gif;
    m_infoText = info;
    labelImageMini->setPixmap(QPixmap(skin + phone));
    // The movie is created only on the first call, so a later call changes the picture and text
    // but keeps the first animation.
    if (!m_movie) {
        m_movie = ZuMovieGate::playOnLabel(labelImageMax, skin + gif);
    }
    labelInfo->setText(info);
}

QString LargeFilesProcessView::infoText() const
{
    return labelInfo->text();
}

void LargeFilesProcessView::startForecast()
{
    // Starts the bar's animation with a forecast of five minutes remaining.
    widgetPro->startAnimation();
    widgetPro->setRemainingMinutes(5);
}

void LargeFilesProcessView::showEvent(QShowEvent *event)
{
    // Each job starts with the full forecast, however long the page waited since the last.
    if (m_kind == kPhotoExport || m_kind == kPhotoDelete || m_kind == kLargeDelete)
        startForecast();
    QWidget::showEvent(event);
}

// Puts the bar back at 1 %, the same starting value the constructor gives the export.
void LargeFilesProcessView::ResetProgress()
{
    widgetPro->setProgressValue(1);
}

int LargeFilesProcessView::exportPercent(int n, int total)
{
    if (total == 0)
        return 0;
    // 64-bit product: many files never overflow; the quotient is passed on unclamped.
    return int(qint64(n) * 100 / total);
}

void LargeFilesProcessView::SetLargeFileView(int n)
{
    // With no total set, m_exportTotal is 0, so the bar reads 0 however many files are reported.
    widgetPro->setProgressValue(exportPercent(n, m_exportTotal));
}

int LargeFilesProcessView::resultPageOf(int kind)
{
    // Stop sends the host to the finished page of the same job.
    switch (kind) {
    case kPhotoExport: return OneKeyPage::PhotosExported;
    case kPhotoDelete: return OneKeyPage::PhotosDeleted;
    case kLargeExport: return OneKeyPage::LargeExported;
    case kLargeDelete: return OneKeyPage::LargeDeleted;
    default: return -1;
    }
}

void LargeFilesProcessView::clickedStop()
{
    // Only the two deletion kinds get the deletion question; both exports get the export question.
    const bool deleting = m_kind == kPhotoDelete || m_kind == kLargeDelete;
    const QString text =
        deleting ? tr("If you stop deleting, some files won't be deleted. Are you sure you want to stop?")
                 : tr("If you stop exporting, some files won't be exported. Are you sure you want to stop?");
    // The job may have ended while the box was up: then the answer stops nothing.
    if (!RunStopBox::confirm(this, text, m_run, QStringLiteral("tip_warning.png")))
        return;
    // For a kind outside the four, resultPageOf gives -1, but such a page hid Stop in applyKind.
    emit onClickedCancel(resultPageOf(m_kind));
}
