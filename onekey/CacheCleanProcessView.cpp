/*
 * Shows the temporary-file clean while it runs and counts down a minute estimate. setupForm()
 * builds a header and a body. The header holds an icon, a warning, an animated bar, the minute
 * text and Stop; the body holds a centred animation. Both animations start as soon as the page is
 * built. The estimate is free GiB plus 5. StartTimeEstimate() recomputes it and starts a timer
 * that ticks once per scaled minute. SlotTimerOut() lowers the estimate by one on each tick and
 * rereads the free space in the last five minutes. Stop asks RunStopBox for confirmation against
 * m_run, and only a yes emits onClickedCancel with OneKeyPage::TempStopped.
 */
#include "CacheCleanProcessView.h"

#include "AppStyle.h"
#include "Controller.h"
#include "OneKeyPage.h"
#include "OneKeySnapshot.h"
#include "TimeScale.h"
#include "ZuCustomNOButton.h"
#include "RunStopBox.h"
#include "ZuMovieGate.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Bytes in one GiB, the unit of both the estimate and the free-space check.
const qint64 kGiB = 1024LL * 1024 * 1024;

// Whole GiB of free space; 0 while the free space is unknown (-1).
qint64 freeGiB()
{
    const qint64 free = deviceInfoSnapshot().m_freeSpace;
    // Integer division drops the fraction, so 3.9 GiB free gives 3 and less than 1 GiB gives 0.
    return free > 0 ? free / kGiB : 0;
}
} // namespace

CacheCleanProcessView::CacheCleanProcessView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CacheCleanProcessView"));
    setWindowTitle(QStringLiteral("CacheCleanProcessView"));
    // setupForm() must run before computeEstimate(), because showEstimate() writes to m_lbTime,
    // which setupForm() creates.
    setupForm();
    m_timer = new QTimer(this);
    // TimeScale scales the minute; StartTimeEstimate() passes the same scaled value when it starts
    // the timer.
    m_timer->setInterval(TimeScale::scaled(60000));
    connect(m_timer, &QTimer::timeout, this, &CacheCleanProcessView::SlotTimerOut);
    connect(m_btnStop, &ZuCustomNOButton::clicked, this, &CacheCleanProcessView::ClickedCancel);
    // The label shows an estimate from construction on, but the countdown waits for
    // StartTimeEstimate().
    computeEstimate();
}

CacheCleanProcessView::~CacheCleanProcessView() = default;

void CacheCleanProcessView::setupForm()
{
    const QString skin = AppStyle::instance().skinPath();
    // Style 8 is shared by the warning text, the minute text and Stop.
    const QFont font = AppStyle::instance().fontForStyle(8);

    auto *pageLayout = new QVBoxLayout(this);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(30, 15, 30, 5);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("widget"));
    header->setMinimumHeight(85);
    header->setAttribute(Qt::WA_TranslucentBackground);
    // Column 0 holds the icon across rows 0–1. Column 1 holds the text, the bar and a gap in rows
    // 0–2. Column 2 holds Stop across rows 0–1, and row 3 is a line across all three columns.
    auto *grid = new QGridLayout(header);
    grid->setHorizontalSpacing(22);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(0, 15, 0, 0);

    m_lbIcon = new QLabel(header);
    m_lbIcon->setObjectName(QStringLiteral("lbIcon"));
    m_lbIcon->setFixedSize(24, 48);
    m_lbIcon->setPixmap(QPixmap(skin + QStringLiteral("device_mini.png")));
    grid->addWidget(m_lbIcon, 0, 0, 2, 1);

    m_labelInfo = new QLabel(header);
    m_labelInfo->setObjectName(QStringLiteral("labelInfo"));
    m_labelInfo->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
    m_labelInfo->setFont(font);
    m_labelInfo->setAttribute(Qt::WA_TranslucentBackground);
    m_labelInfo->setWordWrap(true);
    m_labelInfo->setText(tr("Clearing temporary files. Please do not use the device to avoid any problems."));
    grid->addWidget(m_labelInfo, 0, 1);

    auto *fProcess = new QFrame(header);
    fProcess->setObjectName(QStringLiteral("fProcess"));
    fProcess->setMinimumHeight(24);
    auto *bar = new QHBoxLayout(fProcess);
    bar->setSpacing(10);
    bar->setContentsMargins(0, 0, 0, 0);
    m_lbProcess = new QLabel(fProcess);
    m_lbProcess->setObjectName(QStringLiteral("lbProcess"));
    m_lbProcess->setMinimumSize(540, 8);
    m_lbProcess->setAttribute(Qt::WA_TranslucentBackground);
    bar->addWidget(m_lbProcess);
    m_lbTime = new QLabel(fProcess);
    m_lbTime->setObjectName(QStringLiteral("lbTime"));
    m_lbTime->setAttribute(Qt::WA_TranslucentBackground);
    m_lbTime->setFont(font);
    m_lbTime->setStyleSheet(QStringLiteral("padding-bottom: 10px; color: #2990ff"));
    bar->addWidget(m_lbTime);
    grid->addWidget(fProcess, 1, 1);

    auto *gap = new QFrame(header);
    gap->setObjectName(QStringLiteral("frame_2"));
    gap->setMinimumHeight(12);
    gap->setFrameShape(QFrame::NoFrame); // only a gap: a drawn panel would read as a second bar
    grid->addWidget(gap, 2, 1);

    m_btnStop = new ZuCustomNOButton(header);
    m_btnStop->setObjectName(QStringLiteral("btnStop"));
    m_btnStop->setFixedButtonSize(60, 24);
    m_btnStop->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    m_btnStop->setTextFont(font);
    m_btnStop->setStateImages(QStringLiteral("stop_button_normal.png"), QStringLiteral("stop_button_hover.png"),
                              QStringLiteral("stop_button_pressing.png"), QString(), QString());
    m_btnStop->setTextRect(QRect(0, 0, 60, 24));
    m_btnStop->setStateTextColors(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    m_btnStop->setText(tr("Stop"));
    grid->addWidget(m_btnStop, 0, 2, 2, 1);

    auto *line = new QFrame(header);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230);"));
    grid->addWidget(line, 3, 0, 1, 3);
    pageLayout->addWidget(header);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget_2"));
    body->setAttribute(Qt::WA_TranslucentBackground);
    auto *bodyGrid = new QGridLayout(body);
    bodyGrid->setSpacing(6);
    bodyGrid->setContentsMargins(11, 11, 11, 11);
    // The expanding spacers on all four sides keep the animation label centred in the body
    // whatever its size.
    bodyGrid->addItem(new QSpacerItem(20, 240, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    bodyGrid->addItem(new QSpacerItem(427, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_lbClear = new QLabel(body);
    m_lbClear->setObjectName(QStringLiteral("lbClear"));
    m_lbClear->setAttribute(Qt::WA_TranslucentBackground);
    bodyGrid->addWidget(m_lbClear, 1, 1, Qt::AlignCenter);
    bodyGrid->addItem(new QSpacerItem(411, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    bodyGrid->addItem(new QSpacerItem(20, 240, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    pageLayout->addWidget(body);

    m_clearMovie = new QMovie(skin + QStringLiteral("cache_clean_process.gif"), QByteArray(), this);
    m_lbClear->setMovie(m_clearMovie);
    ZuMovieGate::attach(m_clearMovie, m_lbClear);
    // The movies start here, so they loop whenever the page is shown, not only during a clean.
    m_clearMovie->start();
    m_barMovie = new QMovie(skin + QStringLiteral("cache_clean_processBar.gif"), QByteArray(), this);
    m_lbProcess->setMovie(m_barMovie);
    ZuMovieGate::attach(m_barMovie, m_lbProcess);
    m_barMovie->start();
}

void CacheCleanProcessView::computeEstimate()
{
    // Example: 12 GiB free gives 17 minutes; an unknown or zero free space gives 5.
    m_minutes = freeGiB() + 5;
    showEstimate();
}

void CacheCleanProcessView::showEstimate()
{
    m_lbTime->setText(tr("About %1 Minute(s)").arg(m_minutes));
}

void CacheCleanProcessView::StartTimeEstimate()
{
    computeEstimate();
    // start() restarts a timer that is already running, so a second call begins a full minute
    // again.
    m_timer->start(TimeScale::scaled(60000));
}

void CacheCleanProcessView::StopTimeEstimate()
{
    m_timer->stop();
}

bool CacheCleanProcessView::isCounting() const
{
    return m_timer->isActive();
}

void CacheCleanProcessView::SlotTimerOut()
{
    --m_minutes;
    // Example: the count drops from 6 to 5 and the snapshot then shows 8 GiB free, so the estimate
    // rises to 8. With 3 GiB free it keeps counting down to 0 and is then set to 3.
    if (m_minutes <= 5) {
        // In its last minutes the estimate follows the device's free space, never below 0.
        CController::GetInstance()->ReadDeviceInfo();
        const qint64 g = freeGiB();
        // The estimate may only rise from the free space, or be reset from it once it reaches 0;
        // since freeGiB() is never negative, neither is the estimate.
        if (g > m_minutes || m_minutes <= 0)
            m_minutes = g;
    }
    showEstimate();
}

void CacheCleanProcessView::ClickedCancel()
{
    // The clean may have ended while the question was up: then the answer stops nothing.
    if (!RunStopBox::confirm(this,
                             tr("If you stop clearing, some data won't be deleted. Are you sure you want to stop?"),
                             m_run, QStringLiteral("tip_warning.png")))
        return;
    // The model picks the page to show; this view only names TempStopped.
    emit onClickedCancel(OneKeyPage::TempStopped);
}
