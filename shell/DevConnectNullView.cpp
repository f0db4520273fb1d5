/*
 * Builds the no-device page by hand: a centered headline, a help link beside a small icon, and an
 * animated picture below, all in one fixed column. The link opens the help dialog through
 * slotDeviceTip. slotDeviceConnect hides the page and hands over to the connecting page by
 * emitting ShowDevConnectView. The playing animation is kept in m_movie and can be read through
 * movie().
 */
#include "DevConnectNullView.h"

#include "AppStyle.h"
#include "DeviceConnectNullTipDialog.h"
#include "ZuMovieGate.h"
#include "ZuSkinPixmap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QVBoxLayout>

DevConnectNullView::DevConnectNullView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DevConnectNullView"));
    setWindowTitle(tr("DevConnectNullView"));
    // The width is pinned to 866 by the minimum and the maximum, while the height can grow past
    // 620.
    resize(866, 620);
    setMinimumSize(866, 620);
    setMaximumWidth(866);

    auto *layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    // The column lives in a child placed by geometry rather than by a layout on the page, so it
    // keeps 861 by 621 whatever size the page takes.
    layoutWidget->setGeometry(0, 0, 861, 621);
    auto *column = new QVBoxLayout(layoutWidget);
    column->setSpacing(6);
    // The 106-pixel top margin pushes the headline block down from the page's top edge.
    column->setContentsMargins(0, 106, 0, 0);

    auto *headBlock = new QWidget(layoutWidget);
    headBlock->setObjectName(QStringLiteral("widget"));
    // The block is fixed at 65 pixels; the expanding spacer under the headline takes whatever
    // height the link row leaves.
    headBlock->setFixedHeight(65);
    auto *headLayout = new QVBoxLayout(headBlock);
    headLayout->setSpacing(6);
    headLayout->setContentsMargins(0, 0, 0, 0);

    auto *headline = new QLabel(headBlock);
    headline->setObjectName(QStringLiteral("label"));
    headline->setAlignment(Qt::AlignCenter);
    headline->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120);\nfont: 14pt \"Segoe UI\";"));
    headline->setText(tr("Please Connect Your iOS Device to PC"));
    headLayout->addWidget(headline);
    headLayout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *linkRow = new QHBoxLayout;
    linkRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    linkRow->setSpacing(6);
    linkRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *imageMini = new QLabel(headBlock);
    imageMini->setObjectName(QStringLiteral("labelImageMini"));
    imageMini->setFixedSize(16, 16);
    imageMini->setScaledContents(true);
    linkRow->addWidget(imageMini);
    auto *link = new QLabel(headBlock);
    link->setObjectName(QStringLiteral("labelLink"));
    link->setFixedHeight(25);
    link->setCursor(Qt::PointingHandCursor);
    link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label's own font is the link's (the span below): a font of its own would be
    // loaded for the empty document the label starts with, and nothing shows in it.
    link->setStyleSheet(QStringLiteral("color: rgb(41, 144, 255);\nfont: 10pt \"Segoe UI\";\nfont-weight: 100;"));
    // The href is only a placeholder that lets linkActivated fire: slotDeviceTip ignores it, and
    // nothing is opened as an address.
    link->setText(tr("<html><head/><body><p><a href=\"11\"><span style=\" font-size:10pt; "
                     "font-weight:100; text-decoration: none; color:#2880e4;\">Is your iDevice not "
                     "being recognized?</span></a></p></body></html>"));
    linkRow->addWidget(link);
    linkRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    headLayout->addLayout(linkRow);
    column->addWidget(headBlock);

    auto *pictureRow = new QHBoxLayout;
    pictureRow->setObjectName(QStringLiteral("horizontalLayout"));
    pictureRow->setSpacing(6);
    // The -1 margins keep the layout's defaults on three sides and add 30 pixels above the
    // picture.
    pictureRow->setContentsMargins(-1, 30, -1, -1);
    // Equal stretches on both sides keep the fixed 150 by 364 picture centered.
    pictureRow->addStretch(1);
    auto *image = new QLabel(layoutWidget);
    image->setObjectName(QStringLiteral("label_img"));
    image->setFixedSize(150, 364);
    image->setScaledContents(true);
    pictureRow->addWidget(image);
    pictureRow->addStretch(1);
    column->addLayout(pictureRow);
    column->addSpacerItem(new QSpacerItem(20, 92, QSizePolicy::Minimum, QSizePolicy::Expanding));

    const AppStyle &style = AppStyle::instance();
    imageMini->setPixmap(ZuSkinPixmap::load(style.skinPath() + QStringLiteral("question_mark.png")));
    m_movie = ZuMovieGate::playOnLabel(image, style.skinPath() + QStringLiteral("device_not_connect.gif"));
    connect(link, &QLabel::linkActivated, this, &DevConnectNullView::slotDeviceTip);
    image->setAttribute(Qt::WA_TranslucentBackground);
    headline->setFont(style.fontForStyle(8));
}

DevConnectNullView::~DevConnectNullView() = default;

void DevConnectNullView::slotDeviceConnect()
{
    // A hidden page ignores the call, so repeated connect notifications emit ShowDevConnectView
    // only once each time the page is shown.
    if (isHidden())
        return;
    hide();
    emit ShowDevConnectView();
}

void DevConnectNullView::slotDeviceTip(QString url)
{
    Q_UNUSED(url)
    if (isHidden())
        return;
    // The dialog lives on the stack: exec runs a nested event loop until the dialog closes, and
    // the dialog is destroyed when the slot returns.
    DeviceConnectNullTipDialog dialog(this);
    dialog.exec();
}
