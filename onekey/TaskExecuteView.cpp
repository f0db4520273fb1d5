/*
 * Shows a one-key run's progress page: device picture, status line, a GIF progress panel with a
 * Stop button, and a large animation below a grey rule. The constructor builds the form, then
 * chooses texts and animations by page (junk cleaning, photo export, photo compression). The run
 * feeds it through SetViewData, which counts finished items or adds up their sizes, or through
 * SetExportData and SetExpressionData, which show a counter and a percent of m_totalCount.
 * ShowResultView hides the page and emits the signals that lead to the result, and Stop emits the
 * matching stopped page through onClickedCancel.
 */
#include "TaskExecuteView.h"

#include "AppStyle.h"
#include "OneKeyPage.h"
#include "SizeText.h"
#include "ZuCustomNOButton.h"
#include "ZuMovieGate.h"
#include "ZuProgressBarGif.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

TaskExecuteView::TaskExecuteView(QWidget *parent, int page)
    : QWidget(parent)
    , m_page(page)
{
    setObjectName(QStringLiteral("TaskExecuteView"));
    setWindowTitle(QStringLiteral("TaskExecuteView"));
    resize(780, 595);
    setupForm();
    connect(m_pushButton, &ZuCustomNOButton::clicked, this, &TaskExecuteView::ClickedCancel);
    InitStopButton();
    ResetView();
    // These four let the page's background show through their unpainted areas.
    for (QWidget *w : {m_widget2, static_cast<QWidget *>(m_labelInfo), static_cast<QWidget *>(m_widgetPro),
                       static_cast<QWidget *>(m_labelImageMax)})
        w->setAttribute(Qt::WA_TranslucentBackground);
    const AppStyle &style = AppStyle::instance();
    // ApplyPageTexts later replaces this with fontForStyle(0), so only a page without texts keeps
    // it.
    m_labelInfo->setFont(style.fontForStyle(16));
    m_pushButton->setTextFont(style.fontForStyle(8));

    const QString skin = style.skinPath();
    TaskPageTexts texts;
    texts.devicePicture = skin + QStringLiteral("/device_mini.png");
    texts.buttonText = tr("Stop");
    // Only these three pages set an info text and animation; the default case sets nothing.
    switch (page) {
    case OneKeyPage::JunkCleaning:
        texts.infoText = tr("Clearing junk files. Please wait. ");
        texts.gifPath = skin + QStringLiteral("/cache_clean_process.gif");
        break;
    case OneKeyPage::PhotoBackingUp:
        texts.infoText = tr("Exporting photos ");
        texts.gifPath = skin + QStringLiteral("/photos_exporting.gif");
        break;
    case OneKeyPage::PhotoCompressing:
        texts.infoText = tr("You are saving ");
        texts.gifPath = skin + QStringLiteral("/photos_compressed.gif");
        break;
    default: break;
    }
    if (!texts.infoText.isEmpty())
        ApplyPageTexts(texts);
    if (page != OneKeyPage::JunkCleaning)
        m_widgetPro->setProgressValue(1);
    m_widgetPro->startAnimation();
    m_widgetPro->startWithGif(skin + QStringLiteral("/cache_clean_processBar.gif"));
}

TaskExecuteView::~TaskExecuteView() = default;

void TaskExecuteView::setupForm()
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(32, 5, 32, 5);
    page->setSpacing(0);
    page->addSpacing(30);

    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    m_labelImageMini = new QLabel(this);
    m_labelImageMini->setObjectName(QStringLiteral("labelImageMini"));
    m_labelImageMini->setFixedSize(21, 42);
    m_labelImageMini->setAlignment(Qt::AlignCenter);
    top->addWidget(m_labelImageMini, 0, Qt::AlignTop);
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    m_labelInfo = new QLabel(this);
    m_labelInfo->setObjectName(QStringLiteral("labelInfo"));
    // Text colour only: the page's white shows through.
    m_labelInfo->setStyleSheet(QStringLiteral("color: #484848;"));
    m_labelInfo->setMinimumHeight(24); // the counters are a size larger than the plain text
    right->addWidget(m_labelInfo);
    auto *bar = new QHBoxLayout;
    bar->setSpacing(10);
    m_widgetPro = new ZuProgressBarGif(this);
    m_widgetPro->setObjectName(QStringLiteral("widgetPro"));
    m_widgetPro->setFixedSize(620, 59); // the panel places its parts at fixed positions
    bar->addWidget(m_widgetPro);
    m_pushButton = new ZuCustomNOButton(this);
    m_pushButton->setObjectName(QStringLiteral("pushButton"));
    m_pushButton->setFixedButtonSize(60, 24);
    m_pushButton->setStyleSheet(QStringLiteral("color: rgb(85, 179, 104);"));
    bar->addWidget(m_pushButton, 0, Qt::AlignTop);
    bar->addStretch();
    right->addLayout(bar);
    top->addLayout(right);
    page->addLayout(top);
    page->addSpacing(18);

    // Same colour as kSeparatorRule (230 is e6 in hex).
    auto *rule = new QLabel(this);
    rule->setObjectName(QStringLiteral("label"));
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background-color: #e6e6e6;"));
    page->addWidget(rule);

    m_widget2 = new QWidget(this);
    m_widget2->setObjectName(QStringLiteral("widget_2"));
    auto *grid = new QGridLayout(m_widget2);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    // Spacers on all four sides keep the animation label centred in m_widget2, which takes the
    // page's stretch (factor 1).
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_labelImageMax = new QLabel(m_widget2);
    m_labelImageMax->setObjectName(QStringLiteral("labelImageMax"));
    m_labelImageMax->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_labelImageMax, 1, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    page->addWidget(m_widget2, 1);
}

void TaskExecuteView::InitStopButton()
{
    // The last two states get no image, and the text is white in all five.
    m_pushButton->setStateImages(QStringLiteral("stop_button_normal.png"), QStringLiteral("stop_button_hover.png"),
                                 QStringLiteral("stop_button_pressing.png"), QString(), QString());
    m_pushButton->setStateTextColors(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    // The text rectangle covers the whole 60 by 24 button set in setupForm.
    m_pushButton->setTextRect(QRect(0, 0, 60, 24));
}

void TaskExecuteView::ResetView()
{
    // m_totalCount, m_pageTexts and the movie are kept; only the run's counters and cancel state
    // restart.
    m_maxValue = 0;
    m_doneCount = 0;
    m_accumulated = 0;
    m_resultCode = 0;
    m_cancelled = false;
    m_labelInfo->setTextFormat(Qt::PlainText);
    // Back to plain text, since the counters switch the label to rich text.
    m_labelInfo->setText(m_pageTexts.infoText);
    m_pushButton->setText(tr("Stop"));
}

void TaskExecuteView::ApplyPageTexts(const TaskPageTexts &texts)
{
    m_pageTexts = texts;
    m_labelInfo->setTextFormat(Qt::PlainText);
    m_labelInfo->setText(texts.infoText);
    m_pushButton->setText(texts.buttonText);
    m_labelInfo->setFont(AppStyle::instance().fontForStyle(0));
    m_labelImageMini->setPixmap(QPixmap(texts.devicePicture));
    // The large animation starts once; a later call keeps the first movie even with another
    // gifPath.
    if (!m_movie) {
        m_movie = ZuMovieGate::playOnLabel(m_labelImageMax, texts.gifPath);
    }
}

void TaskExecuteView::StartPercentPhase()
{
    m_widgetPro->setProgressValue(1);
}

void TaskExecuteView::HideStopButton()
{
    m_pushButton->hide();
}

void TaskExecuteView::DisableStopButton()
{
    m_pushButton->setButtonEnabled(false);
}

void TaskExecuteView::SetMaxValue(qulonglong value)
{
    m_maxValue = value;
}

void TaskExecuteView::SetMaxSize(int nCount)
{
    // m_totalCount is the total for the export counter and the base of the export and compression
    // percents.
    m_totalCount = nCount;
}

int TaskExecuteView::percentOf(qint64 done, qint64 total)
{
    // A total or done of 0 or less gives 0, so there is no division by zero, and the result is
    // capped at 100. E.g. 3 of 8 gives 300 / 8 = 37.
    if (total <= 0 || done <= 0)
        return 0;
    return int(qMin<qint64>(100, done * 100 / total));
}

void TaskExecuteView::showCounter(const QString &lead, const QString &leadStyle, const QString &figure)
{
    // lead and figure are HTML-escaped; leadStyle goes into the markup as given.
    m_labelInfo->setTextFormat(Qt::RichText);
    m_labelInfo->setText(QStringLiteral("<html><head/><body><p><font size=4><span style=\"%1\">").arg(leadStyle)
                         + lead.toHtmlEscaped()
                         + QStringLiteral("</span><span style=\" font-weight:400; color:#f7961f;\"> ")
                         + figure.toHtmlEscaped() + QStringLiteral("</span></font></p></body></html>"));
}

void TaskExecuteView::SetExportData(int nCountNum)
{
    // The counter shows the photos finished before the one now being copied.
    const QString counter = QStringLiteral("%1/%2").arg(qMax(0, nCountNum - 1)).arg(m_totalCount);
    showCounter(tr("Exporting photos "), QStringLiteral(" color:#484848;"), counter);
    m_widgetPro->setProgressValue(percentOf(nCountNum, m_totalCount));
}

void TaskExecuteView::SetExpressionData(int times, qulonglong value)
{
    m_labelInfo->show();
    // The counter shows the saved size to two places, and the bar the share of m_totalCount done.
    showCounter(tr("You are saving "), QStringLiteral(" font-size=14; color:#484848;"), formatSize(value, 2));
    m_widgetPro->setProgressValue(percentOf(times, m_totalCount));
}

void TaskExecuteView::SetViewData(int, qulonglong value)
{
    // While m_ignoreData is set, a report changes neither the total nor the count.
    if (m_ignoreData)
        return;
    // Each value is scaled by m_valueRate percent; e.g. 1000 at rate 50 adds 500.
    m_accumulated += value * m_valueRate / 100;
    ++m_doneCount;
    // Without a maximum the totals still grow, but the page does not change.
    if (m_maxValue == 0)
        return;
    // With auto-finish, the report that brings the count to exactly the maximum goes straight to
    // the result and draws no last figure.
    if (m_autoFinish && m_doneCount == m_maxValue) {
        ShowResultView();
        return;
    }
    m_widgetPro->update();
    // Either done of maximum items, e.g. 3/10, or the accumulated size.
    const QString text =
        m_showCount ? QStringLiteral("%1/%2").arg(m_doneCount).arg(m_maxValue) : formatSize(m_accumulated, 2);
    m_labelInfo->setTextFormat(Qt::RichText);
    m_labelInfo->setText(QStringLiteral("<html><head/><body><p>") + m_pageTexts.infoText.toHtmlEscaped()
                         + QStringLiteral("<span style=\" font-weight:600; color:#f7961f;\"> ") + text
                         + QStringLiteral("</span></p></body></html>"));
}

void TaskExecuteView::ShowResultView()
{
    // A hidden view returns at once, so finishing again emits nothing more.
    if (isHidden())
        return;
    hide();
    // The next-view signal goes first, then the result with the accumulated total.
    emit onShowNextView();
    emit onShowResultView(m_accumulated);
}

void TaskExecuteView::ClickedCancel()
{
    // Records the cancel and names the stopped page to show: junk cleaning leads to JunkStopped,
    // any other page to CompressStopped.
    m_resultCode = -1;
    m_cancelled = true;
    // The run stops its jobs.
    emit onClickedCancel(m_page == OneKeyPage::JunkCleaning ? OneKeyPage::JunkStopped : OneKeyPage::CompressStopped);
}
