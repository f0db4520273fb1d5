/*
 * Builds the page shown while a scan runs and handles its Stop button. The constructor styles the
 * form, plays the given GIF on the image label and connects Stop to StopScan. startGif and
 * startGifWithForecast both start the progress panel with the skin's progress-bar GIF; only the
 * second sets a minute forecast. StopScan asks for confirmation against the run guard. If
 * confirmed, it re-enables the other tabs, stops every controller job and emits ShowNextView with
 * the page to show next.
 */
#include "ZuStyleScanProcessView.h"

#include "AppStyle.h"
#include "Controller.h"
#include "ShellServices.h"
#include "ui_ZuStyleScanProcessView.h"
#include "RunStopBox.h"
#include "ZuModel.h"
#include "ZuMovieGate.h"

#include <QMovie>
#include <QPixmap>

ZuStyleScanProcessView::ZuStyleScanProcessView(const QString &gifFile, QWidget *parent, int pageIndex)
    : QWidget(parent)
    , m_ui(new Ui::ZuStyleScanProcessView)
    , m_pageIndex(pageIndex)
{
    m_ui->setupUi(this);
    const AppStyle &style = AppStyle::instance();
    const QFont font = style.fontForStyle(8);

    m_ui->widget->setAttribute(Qt::WA_TranslucentBackground);
    // The mini device image comes from the skin folder, so it changes with AppStyle's skinPath.
    m_ui->labelImageMini->setPixmap(QPixmap(style.skinPath() + QStringLiteral("device_mini.png")));
    m_ui->labelInfo->setFont(font);
    m_ui->labelInfo->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->label->setFont(font);
    m_ui->label->hide();
    m_ui->labelImage->setAttribute(Qt::WA_TranslucentBackground);

    ZuCustomNOButton *stop = m_ui->btnStop;
    stop->setFont(font);
    stop->setTextFont(font);
    stop->setTextRect(QRect(0, 0, 60, 24));
    const QColor white(255, 255, 255, 255);
    stop->setStateTextColors(white, white, white, white, white);
    stop->setStateImages(QStringLiteral("stop_button_normal.png"), QStringLiteral("stop_button_hover.png"),
                         QStringLiteral("stop_button_pressing.png"), QString(), QString());

    // m_movie keeps the movie that ZuMovieGate starts on labelImage.
    m_movie = ZuMovieGate::playOnLabel(m_ui->labelImage, gifFile);

    connect(stop, &QPushButton::clicked, this, &ZuStyleScanProcessView::StopScan);
}

ZuStyleScanProcessView::~ZuStyleScanProcessView()
{
    delete m_ui;
}

void ZuStyleScanProcessView::startGif()
{
    m_ui->widgetPro->startWithGif(AppStyle::instance().skinPath() + QStringLiteral("/cache_clean_processBar.gif"));
}

void ZuStyleScanProcessView::startGifWithForecast()
{
    m_ui->widgetPro->startGifProgress(AppStyle::instance().skinPath() + QStringLiteral("/cache_clean_processBar.gif"));
    // The forecast grows one minute per whole 3 GiB in use, plus two: 10 GiB in use gives 10 / 3 +
    // 2 = 5 minutes.
    m_ui->widgetPro->setForecastMinutes(ZuProgressBarGif::usedGiBOfDevice() / 3 + 2);
}

void ZuStyleScanProcessView::setLabelText(const QString &text)
{
    m_ui->label->setText(text);
}

void ZuStyleScanProcessView::showStopButton()
{
    m_ui->btnStop->show();
}

void ZuStyleScanProcessView::StartScan(int type)
{
    // A hidden page ignores StartScan. A visible one only counts the calls in m_startCalls and
    // adds each type to m_startTypeSum.
    if (isHidden())
        return;
    ++m_startCalls;
    m_startTypeSum += type;
}

void ZuStyleScanProcessView::StopScan()
{
    // The scan may have ended while the box was open and the model moved on.
    if (!RunStopBox::confirm(
            this, tr("If you stop scanning, some data won't be detected. Are you sure you want to stop?"), m_run))
        return;
    // These steps run only after a confirmed box. A refusal leaves the tabs locked and the jobs
    // running.
    Shell::services()->setOtherTabsEnabled(true);
    CController::GetInstance()->StopAll();
    // A stopped target of kNone falls back to the model's first page.
    emit ShowNextView(m_targets.stopped == PageTargets::kNone ? ZuModel::kFirstPage : m_targets.stopped);
}
