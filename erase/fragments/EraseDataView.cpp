/*
 * Builds the erase page from the shared progress band and a centred box that lists the picked apps
 * with their mini images. Its public methods restart the running look, switch to the cancelling
 * look or refill the list. The Stop button asks through a RunStopBox and, once the user confirms,
 * emits the start page index for the model to act on.
 */
#include "EraseDataView.h"

#include "CEraseDataWid.h"
#include "DeviceRestartView.h"
#include "EraseProgressBand.h"
#include "EraseRun.h"
#include "EraseTexts.h"
#include "FragmentAppTable.h"
#include "RunStopBox.h"
#include "ShellServices.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuModel.h"
#include "ZuProgressBarGif.h"

#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

EraseDataView::EraseDataView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseDataView"));
    resize(860, 612);
    const EraseProgressBand parts =
        EraseProgressBand::build(this, QSize(24, 42), QSize(60, 24), tr("Erasing data..."), tr("Stop"), true);
    m_picture = parts.imageMini;
    m_progress = parts.progress;
    m_info = parts.info;
    m_stop = parts.stop;
    m_movie = parts.deviceMovie;

    auto *listArea = new QWidget(this);
    listArea->setObjectName(QStringLiteral("widget_2"));
    m_list = new CEraseDataWid(listArea);
    // The list box gets every table app's mini image, keyed by the untranslated app name.
    m_list->addIcons(fragmentAppMiniImages());
    m_list->setObjectName(QStringLiteral("widget_4"));

    auto *grid = new QGridLayout(listArea);
    // A fixed 60 px spacer above the list and an expanding one below keep the list near the top,
    // while the equal-stretch side columns centre it horizontally.
    grid->addItem(new QSpacerItem(20, 60, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addWidget(m_list, 1, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(parts.band);
    page->addWidget(listArea, 1);

    connect(m_stop, &QPushButton::clicked, this, &EraseDataView::OnClickedEraseDataStopBtn);
}

EraseDataView::~EraseDataView()
{
    // The page owns the band's movie, so it stops the movie before deleting it.
    if (m_movie) {
        m_movie->stop();
        delete m_movie;
        m_movie = nullptr;
    }
}

void EraseDataView::StartEraseAnimation()
{
    // Resets the text and shows Stop, undoing showCancelling when the page is reused.
    m_info->setText(tr("Erasing data..."));
    m_stop->show();
    m_movie->start();
    m_progress->setRemainingMinutes(1);
    m_progress->startAnimation();
}

void EraseDataView::showCancelling()
{
    // The erase pages' own text, translated once.
    m_info->setText(DeviceRestartView::tr("Cancelling, please wait a moment ..."));
    m_stop->hide();
}

void EraseDataView::SetEraseList(const QString &title, const QMap<QString, bool> &apps)
{
    m_list->SetEraseList(title, apps);
}

void EraseDataView::OnClickedEraseDataStopBtn()
{
    // Stopping already: a second stop asks nothing and changes nothing.
    if (m_run && m_run->isStopping())
        return;
    const RunStopBox question{EraseTexts::stopErasingQuestion(),
                              tr("Warning"),
                              ZuMessageBox::Yes | ZuMessageBox::No,
                              QStringLiteral("/warning.png"),
                              {tr("Yes"), EraseTexts::stopErasingNo(), EraseTexts::stopErasingOk(), tr("Cancel")}};
    // Once the run has gone on to the restart page the answer changes nothing.
    if (question.confirm(this, m_run ? &m_run->guard() : nullptr, m_stop, int(FeatureModel::EraseFragments)))
        emit signalEraseDataClickedStopBtn(ZuModel::kFirstPage);
}
