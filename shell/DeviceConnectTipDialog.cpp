/*
 * Builds a fixed-width help dialog with a title strip, a white body holding a wrapping headline,
 * and a row of three columns, each with a picture, a caption and a wrapping text. The captions and
 * texts live in parallel arrays indexed by column, so entry i of each array belongs to the same
 * column. Once every widget is placed, the constructor forces a layout pass and raises the minimum
 * height to what the wrapped text needs at the fixed width, so a longer translation still fits.
 */
#include "DeviceConnectTipDialog.h"

#include "AppStyle.h"
#include "ZuStyleWidgetTitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

DeviceConnectTipDialog::DeviceConnectTipDialog(QWidget *parent)
    : ZuStyleDialog(parent)
{
    setObjectName(QStringLiteral("DeviceConnectTipDialog"));
    setFixedWidth(596);
    setMinimumHeight(370);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(10, 10, 10, 10);
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("widget"));
    outer->addWidget(frame);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    auto *title = new ZuStyleWidgetTitle(frame);
    title->setObjectName(QStringLiteral("widgetTitle"));
    title->setFixedHeight(35);
    frameLayout->addWidget(title);

    auto *body = new QWidget(frame);
    body->setObjectName(QStringLiteral("widgetMain"));
    body->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    frameLayout->addWidget(body);
    auto *bodyLayout = new QVBoxLayout(body);

    auto *head = new QWidget(body);
    head->setObjectName(QStringLiteral("widget_4"));
    // At least one line high; a headline that wraps takes the room it needs.
    head->setMinimumHeight(35);
    auto *headLayout = new QHBoxLayout(head);
    headLayout->setContentsMargins(20, 0, 0, 0);
    auto *headline = new QLabel(tr("Your iDevice is not recognized in Tekmaro Vesto Pro. Please try one of the "
                                   "following alternative methods:"),
                                head);
    headline->setObjectName(QStringLiteral("label"));
    headline->setWordWrap(true);
    headLayout->addWidget(headline);
    bodyLayout->addWidget(head);

    // QT_TR_NOOP only marks these strings for extraction; tr(captions[i]) and tr(texts[i]) in the
    // loop translate them at run time, so both must keep the same source text.
    const char *captions[3] = {QT_TR_NOOP("Method 1:"), QT_TR_NOOP("Method 2:"), QT_TR_NOOP("Method 3:")};
    const char *texts[3] = {
        QT_TR_NOOP("Reconnect your device or try another computer's USB port."),
        QT_TR_NOOP("For Desktop computer, please use the USB ports on the back of your computer case."),
        QT_TR_NOOP("Use another USB cable (the original is best, if available)."),
    };
    // Kept parallel to captions and texts: index i names the column that shows caption i and text
    // i.
    const char *columnNames[3] = {"widget_2", "widget_3", "widget_5"};
    const AppStyle &style = AppStyle::instance();
    auto *columns = new QHBoxLayout;
    columns->setSpacing(10);
    headline->setFont(style.fontForStyle(8));
    for (int i = 0; i < 3; ++i) {
        auto *column = new QWidget(body);
        column->setObjectName(QLatin1String(columnNames[i]));
        column->setFixedWidth(140);
        auto *columnLayout = new QVBoxLayout(column);
        columnLayout->setSpacing(10);
        columnLayout->setContentsMargins(10, 10, 10, 10);
        auto *picture = new QLabel(column);
        picture->setObjectName(QStringLiteral("labelDct%1").arg(i + 1));
        picture->setFixedSize(120, 120);
        // The loop index 0..2 selects pictures and object names numbered 1..3 through i + 1.
        picture->setPixmap(QPixmap(style.skinPath() + QStringLiteral("dct%1").arg(i + 1)));
        auto *caption = new QLabel(tr(captions[i]), column);
        caption->setObjectName(QStringLiteral("labelDcttt%1").arg(i + 1));
        caption->setFont(style.fontForStyle(6));
        auto *text = new QLabel(tr(texts[i]), column);
        text->setObjectName(QStringLiteral("labelDctt%1").arg(i + 1));
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setWordWrap(true);
        text->setFont(style.fontForStyle(8));
        columnLayout->addWidget(picture);
        columnLayout->addWidget(caption);
        // Stretch 1 gives any spare height to the text, so pictures and captions keep their size.
        columnLayout->addWidget(text, 1);
        columns->addWidget(column);
    }
    bodyLayout->addLayout(columns);
    title->setMoveTarget(this, 10, 10, true);
    // Activated first so the size hints reflect the labels just added; without it the height below
    // would be measured from stale hints.
    layout()->activate();
    // For example, if the wrapped text needs 412 pixels at width 596, the minimum becomes 412; if
    // it needs only 340, the floor of 370 stays.
    setMinimumHeight(qMax(370, layout()->totalHeightForWidth(596)));
    // Resizes to the new hint now rather than leaving the first show at the older size.
    adjustSize();
}

DeviceConnectTipDialog::~DeviceConnectTipDialog() = default;
