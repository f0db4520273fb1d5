/*
 * Builds the progress page of an erase run in code: a top band with an animated device picture, a
 * status line, a progress bar and a Stop button, above a centred list of what is being erased.
 * StartEraseAnimation restarts the picture and the bar. SetEraseList passes the chosen mode and
 * apps on to the list widget. The Stop button asks for confirmation before the page emits its stop
 * signal with 0.
 */
#include "EraseDataView.h"

#include "AppStyle.h"
#include "CEraseDataWid.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuProgressBarGif.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

EraseDataView::EraseDataView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EraseDataView"));
    resize(860, 612);
    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("widget"));
    band->setFixedHeight(85);
    m_picture = new QLabel(band);
    m_picture->setObjectName(QStringLiteral("labelImageMini_2"));
    m_picture->setFixedSize(24, 42);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFont(QFont(QStringLiteral("Tahoma")));
    auto *info = new QLabel(tr("Erasing data..."), band);
    info->setObjectName(QStringLiteral("labelInfo_2"));
    info->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    m_progress = new ZuProgressBarGif(band);
    m_progress->setObjectName(QStringLiteral("widget_3"));
    m_stop = new ZuCustomNOButton(band);
    m_stop->setObjectName(QStringLiteral("pushButton_2"));
    m_stop->setText(tr("Stop"));
    m_stop->setFixedSize(60, 24);
    // Checkable, so each click also flips the checked state; the slot ignores that state and
    // always asks.
    m_stop->setCheckable(true);
    m_stop->setFont(QFont(QStringLiteral("Segoe UI"), 10, QFont::Bold));
    m_stop->setStyleSheet(QStringLiteral("selection-color: rgb(255, 255, 255);\ncolor: rgb(116, 209, 65);"));
    auto *separator = new QLabel(band);
    separator->setObjectName(QStringLiteral("label_21"));
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
    auto *listArea = new QWidget(this);
    listArea->setObjectName(QStringLiteral("widget_2"));
    m_list = new CEraseDataWid(listArea);
    m_list->setObjectName(QStringLiteral("widget_4"));

    auto *pictureColumn = new QVBoxLayout;
    // The top margins of 14, 10 and 27 stagger the picture, the text and the button vertically
    // within the 85-pixel band.
    pictureColumn->setContentsMargins(0, 14, 0, 0);
    pictureColumn->addWidget(m_picture);
    pictureColumn->addStretch();
    auto *middleColumn = new QVBoxLayout;
    middleColumn->setContentsMargins(0, 10, 0, 10);
    middleColumn->setSpacing(0);
    middleColumn->addWidget(info);
    middleColumn->addWidget(m_progress);
    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->setContentsMargins(0, 27, 0, 0);
    buttonColumn->addWidget(m_stop);
    buttonColumn->addStretch();
    auto *row = new QHBoxLayout;
    row->setContentsMargins(50, 0, 40, 0);
    row->addLayout(pictureColumn);
    // Stretch 1 gives the middle column all spare width, so the progress bar widens with the page
    // while the picture and the button keep their sizes.
    row->addLayout(middleColumn, 1);
    row->addLayout(buttonColumn);
    auto *bandLayout = new QVBoxLayout(band);
    bandLayout->setContentsMargins(0, 0, 0, 0);
    bandLayout->setSpacing(0);
    bandLayout->addLayout(row, 1);
    bandLayout->addWidget(separator);

    auto *grid = new QGridLayout(listArea);
    // A fixed 60-pixel spacer in row 0 pushes the list down from the band.
    grid->addItem(new QSpacerItem(20, 60, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 1);
    // Expanding spacers in columns 0 and 2, each with stretch 1, share the spare width equally and
    // centre the list.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    grid->addWidget(m_list, 1, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    // The expanding spacer in row 2 takes the leftover height, so the list stays near the top
    // instead of stretching.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(band);
    // The list area takes all the height below the fixed band.
    page->addWidget(listArea, 1);

    // The skin folder ends with '/', so the path holds "//", which the file system reads as one.
    m_movie = new QMovie(AppStyle::instance().skinPath() + QStringLiteral("/device_mini.png"), QByteArray(), m_picture);
    m_picture->setMovie(m_movie);
    // The movie runs from construction on; StartEraseAnimation starts it again.
    m_movie->start();
    connect(m_stop, &QPushButton::clicked, this, &EraseDataView::OnClickedEraseDataStopBtn);

    const QFont font = AppStyle::instance().fontForStyle(8);
    info->setFont(font);
    m_stop->setTextFont(font);
    m_stop->setTextRect(QRect(0, 0, 60, 24));
    const QColor white(255, 255, 255);
    // The same white for all five states keeps the text colour fixed through hover and press.
    m_stop->setStateTextColors(white, white, white, white, white);
    // Only the normal, hover and pressing states get images; the last two are left empty.
    m_stop->setStateImages(QStringLiteral("stop_button_normal.png"), QStringLiteral("stop_button_hover.png"),
                           QStringLiteral("stop_button_pressing.png"), QString(), QString());
}

EraseDataView::~EraseDataView()
{
    // Deleting a QObject child removes it from m_picture's children, so the label will not delete
    // the movie a second time.
    if (m_movie) {
        m_movie->stop();
        delete m_movie;
        m_movie = nullptr;
    }
}

void EraseDataView::StartEraseAnimation()
{
    m_movie->start();
    m_progress->setRemainingMinutes(1);
    m_progress->startAnimation();
}

void EraseDataView::SetEraseList(int mode, const QMap<QString, bool> &apps)
{
    m_list->SetEraseList(mode, apps);
}

void EraseDataView::OnClickedEraseDataStopBtn()
{
    ZuMessageBox box(tr("It may damage your data or device if you stop erasing. Are you sure you want to stop now?"),
                     tr("Warning"), ZuMessageBox::Yes | ZuMessageBox::No, this);
    box.setIconImage(QStringLiteral("/warning.png"));
    box.setButtonTexts(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.exec();
    // exec() blocks until the box closes; only Yes emits, while No or closing the box leaves the
    // erase running.
    if (box.getResult() == ZuMessageBox::Yes)
        emit signalEraseDataClickedStopBtn(0);
}
