/*
 * Builds the connecting page, a headline over a centered animation, and turns the connect outcomes
 * into requests for the next page. Each outcome slot goes through hideAndEmit, so the page emits
 * at most one of its three signals until it is shown again.
 */
#include "DevConnectView.h"

#include "AppStyle.h"
#include "ZuMovieGate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

DevConnectView::DevConnectView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DevConnectView"));
    setWindowTitle(tr("DevConnectView"));
    // The page is fixed at 866 by 620, and the child column below is placed by geometry inside it.
    setFixedSize(866, 620);
    QFont formFont(QStringLiteral("Segoe UI"));
    formFont.setPointSize(11);
    // The form font is the default for the children; the headline replaces it further down with
    // style font 16.
    setFont(formFont);

    auto *layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(0, 0, 861, 621);
    auto *column = new QVBoxLayout(layoutWidget);
    column->setSpacing(6);
    column->setContentsMargins(0, 100, 0, 70);

    auto *headline = new QLabel(layoutWidget);
    headline->setObjectName(QStringLiteral("label_2"));
    headline->setAlignment(Qt::AlignCenter);
    headline->setLayoutDirection(Qt::LeftToRight);
    headline->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);"));
    headline->setText(tr("Connecting the device, please wait for a moment..."));
    column->addWidget(headline);

    auto *pictureRow = new QHBoxLayout;
    pictureRow->setObjectName(QStringLiteral("horizontalLayout"));
    pictureRow->setSpacing(6);
    pictureRow->setContentsMargins(-1, 30, -1, 0);
    pictureRow->addSpacerItem(new QSpacerItem(81, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *image = new QLabel(layoutWidget);
    image->setObjectName(QStringLiteral("label_ima_top"));
    image->setFixedSize(150, 364);
    image->setScaledContents(true);
    pictureRow->addWidget(image);
    pictureRow->addSpacerItem(new QSpacerItem(81, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Stretch 1 on both spacers, at indices 0 and 2, with the picture at index 1 between them,
    // keeps the picture centered.
    pictureRow->setStretch(0, 1);
    pictureRow->setStretch(2, 1);
    column->addLayout(pictureRow);

    const AppStyle &style = AppStyle::instance();
    // The returned movie is not kept; the animation belongs to the picture label.
    ZuMovieGate::playOnLabel(image, style.skinPath() + QStringLiteral("device_connect.gif"));
    image->setAttribute(Qt::WA_TranslucentBackground);
    headline->setFont(style.fontForStyle(16));
}

DevConnectView::~DevConnectView() = default;

// Takes a pointer to one of the class's own signals and emits it through this object after hiding
// the page.
void DevConnectView::hideAndEmit(void (DevConnectView::*signal)())
{
    // Only a shown page reports: after a success, a later disconnect that reaches the now hidden
    // page emits nothing.
    if (isHidden())
        return;
    hide();
    emit(this->*signal)();
}

void DevConnectView::SLOT_DeviceDisconnect()
{
    hideAndEmit(&DevConnectView::ShowDevConnectNullView);
}

void DevConnectView::SLOT_DeviceConnectSucceed()
{
    hideAndEmit(&DevConnectView::ShowDevConnectSucceedView);
}

void DevConnectView::SLOT_DeviceConnectFailed()
{
    hideAndEmit(&DevConnectView::ShowDevConnectFailedView);
}
