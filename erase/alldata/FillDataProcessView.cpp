/*
 * Builds and drives the erase-all overwrite page: a title, a fixed 153x306 picture with a percent
 * label and a thin bar placed over it, two tips and a Stop button. SetFillPercent clamps the pass
 * progress and shows it in both the label and the bar. showRun reads the linked EraseRun: while it
 * is stopping, the title becomes the cancelling text and the Stop, percent and bar are hidden, and
 * otherwise all come back. slotStop asks for consent through RunStopBox and emits
 * signalStopConfirmed only when the run is not already stopping.
 */
#include "FillDataProcessView.h"

#include "AppStyle.h"
#include "EraseButtonLooks.h"
#include "EraseProgressBand.h"
#include "EraseRun.h"
#include "EraseTexts.h"
#include "RunStopBox.h"
#include "ShellServices.h"
#include "ZuCustomNOButton.h"
#include "ZuFillDataProgressBar.h"
#include "ZuMessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Shared by the constructor and showRun, so the title returns exactly as built once the run is no
// longer stopping.
QString overwritingTitle()
{
    return FillDataProcessView::tr("<html><head/><body><p>Overwriting all personal data</p></body></html>");
}
} // namespace

FillDataProcessView::FillDataProcessView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FillDataProcessView"));
    auto *title = new QLabel(overwritingTitle(), this);
    m_title = title;
    title->setObjectName(QStringLiteral("label_title"));
    title->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    auto *picture = new QWidget(this);
    picture->setObjectName(QStringLiteral("widget"));
    picture->setFixedSize(153, 306);
    auto *image = new QLabel(picture);
    image->setObjectName(QStringLiteral("label_image"));
    // The picture's children are placed by fixed geometry, not a layout, so they sit on the
    // 153x306 background image.
    image->setGeometry(0, 0, 153, 306);
    image->setPixmap(QPixmap(AppStyle::instance().skinPath() + QStringLiteral("erasing_all_the free_bg.png")));
    m_percent = new QLabel(QStringLiteral("0 %"), picture);
    m_percent->setObjectName(QStringLiteral("label_percent"));
    // The percent label (54x12 at 50,130) and the bar (132x6 at 10,150) both lie inside the 153 px
    // width.
    m_percent->setGeometry(50, 130, 54, 12);
    m_percent->setAlignment(Qt::AlignCenter);
    m_percent->setStyleSheet(QStringLiteral("color: rgb(65, 153, 248);"));
    m_bar = new ZuFillDataProgressBar(picture);
    m_bar->setObjectName(QStringLiteral("widget_ProgressBar"));
    m_bar->setGeometry(10, 150, 132, 6);
    auto *stop = new ZuCustomNOButton(this);
    m_stop = stop;
    stop->setObjectName(QStringLiteral("pushButton_stop"));
    stop->setText(tr("Stop"));
    stop->setFixedSize(90, 30);
    auto *separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("label_spe1"));
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));

    connect(stop, &QPushButton::clicked, this, &FillDataProcessView::slotStop);
    const AppStyle &style = AppStyle::instance();
    styleEraseActionButton(stop, style.fontForStyle(10), 90);
    const QString language = Shell::services()->currentLanguage();
    // Spanish, Italian and Portuguese get title font style 23 instead of 27.
    const bool narrow = language == QLatin1String("Spanish") || language == QLatin1String("Italian")
                        || language == QLatin1String("Portuguese");
    title->setFont(style.fontForStyle(narrow ? 23 : 27));
    m_percent->setFont(style.fontForStyle(9));

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 30, 0, 20);
    page->setSpacing(12);
    page->addWidget(title, 0, Qt::AlignHCenter);
    page->addWidget(picture, 0, Qt::AlignHCenter);
    addEraseTipRow(this, page, "label_image1", "label_warnning1",
                   // The opening quote ends its literal, or lupdate takes the "D" into the escape.
                   tr("1. You may see a \"Storage Almost Full\" prompt on the device. Please don't worry, tap \u201c"
                      "Done\u201d to continue."),
                   QMargins(120, 0, 120, 0), true);
    addEraseTipRow(this, page, "label_image2", "label_warnning2", tr("2. Please don\u2019t disconnect the device."),
                   QMargins(120, 0, 120, 0), true);
    // The stretch pushes the rule and the Stop row to the bottom of the page.
    page->addStretch();
    page->addWidget(separator);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 30, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(stop);
    page->addLayout(buttonRow);
}

void FillDataProcessView::SetFillPercent(int percent)
{
    // Out-of-range values are clamped. For example, 130 shows "100 %" and -5 shows "0 %", and the
    // bar gets the same value.
    percent = qBound(0, percent, 100);
    m_percent->setText(QStringLiteral("%1 %").arg(percent));
    m_bar->setValue(percent);
}

void FillDataProcessView::showRun()
{
    // While the stopped pass is awaited no figure holds: the page shows no percentage and
    // says it cancels, as the other flows' fill pages do.
    const bool stopping = m_run && m_run->isStopping();
    // Without a run this counts as not stopping, and the running look is shown.
    m_title->setText(stopping ? EraseTexts::cancelling() : overwritingTitle());
    m_stop->setVisible(!stopping);
    m_percent->setVisible(!stopping);
    m_bar->setVisible(!stopping);
}

void FillDataProcessView::slotStop()
{
    // The stopped pass is awaited: a second stop changes nothing.
    if (m_run && m_run->isStopping())
        return;
    const RunStopBox question{tr("It may damage your data or device if you stop the unrecoverable erasing process. "
                                 "Are you sure you want to stop now?"),
                              tr("Warning"),
                              ZuMessageBox::Ok | ZuMessageBox::Cancel,
                              QStringLiteral("tip_warning.png"),
                              {tr("Yes"), tr("No"), tr("OK"), tr("Cancel")}};
    // The last pass may have ended while the box was open: the run then stays finished.
    if (!question.confirm(this, m_run ? &m_run->guard() : nullptr, m_stop, int(FeatureModel::EraseAllData))
        || (m_run && m_run->isStopping()))
        return;
    // Emitted only after consent while the run is not stopping. showRun then shows the run's new
    // state, such as the cancelling look once it is stopping.
    emit signalStopConfirmed();
    showRun();
}
