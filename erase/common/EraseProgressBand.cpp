/*
 * Builds the shared erase page pieces: the progress band, a tip row and the frame of an erase
 * dialog. Each builder creates its widgets as children of the page or dialog it is given and
 * returns pointers for the caller to place and update. Nothing is kept here between calls.
 */
#include "EraseProgressBand.h"

#include "AppStyle.h"
#include "ZuCustomNOButton.h"
#include "ZuMovieGate.h"
#include "ZuProgressBarGif.h"
#include "ZuStyleWidgetTitle.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QMovie>

EraseProgressBand EraseProgressBand::build(QWidget *page, const QSize &miniSize, const QSize &stopSize,
                                           const QString &info, const QString &stop, bool withLine)
{
    const AppStyle &style = AppStyle::instance();
    // Returned by value, but the struct only carries pointers: the widgets belong to the band,
    // which belongs to page.
    EraseProgressBand parts;
    parts.band = new QWidget(page);
    parts.band->setObjectName(QStringLiteral("widget"));
    parts.band->setFixedHeight(85);
    parts.imageMini = new QLabel(parts.band);
    parts.imageMini->setObjectName(QStringLiteral("labelImageMini_2"));
    parts.imageMini->setFixedSize(miniSize);
    parts.imageMini->setAlignment(Qt::AlignCenter);
    parts.info = new QLabel(info, parts.band);
    parts.info->setObjectName(QStringLiteral("labelInfo_2"));
    parts.info->setFont(style.fontForStyle(8));
    parts.progress = new ZuProgressBarGif(parts.band);
    // The panel places its rows itself and gives no size hint: room for both rows.
    parts.progress->setMinimumHeight(59);
    parts.stop = new ZuCustomNOButton(parts.band);
    parts.stop->setObjectName(QStringLiteral("pushButton_2"));
    parts.stop->setText(stop);
    parts.stop->setFixedSize(stopSize);
    const QColor white(255, 255, 255, 255);
    parts.stop->setTextFont(style.fontForStyle(8));
    parts.stop->setStateImages(QStringLiteral("stop_button_normal.png"), QStringLiteral("stop_button_hover.png"),
                               QStringLiteral("stop_button_pressing.png"), QString(), QString());
    parts.stop->setTextAlignment(Qt::AlignCenter);
    // The caption rectangle covers the whole button, so the centred Stop text sits in its middle
    // whatever stopSize is.
    parts.stop->setTextRect(QRect(QPoint(0, 0), stopSize));
    parts.stop->setStateTextColors(white, white, white, white, white);
    parts.deviceMovie = ZuMovieGate::playOnLabel(parts.imageMini, style.skinPath() + QStringLiteral("device_mini.png"));

    auto *middle = new QVBoxLayout;
    middle->setContentsMargins(0, 4, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(parts.info);
    middle->addWidget(parts.progress);
    auto *row = new QHBoxLayout;
    // 50 pixels on the left and 40 on the right. The middle column takes stretch 1, so the text
    // and progress fill all the width between the fixed-size picture and Stop.
    row->setContentsMargins(50, 0, 40, 0);
    row->setSpacing(12);
    row->addWidget(parts.imageMini);
    row->addLayout(middle, 1);
    row->addWidget(parts.stop);
    auto *column = new QVBoxLayout(parts.band);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The row takes all the height of the fixed 85-pixel band, leaving exactly 1 pixel for the
    // line when withLine adds it.
    column->addLayout(row, 1);
    if (withLine) {
        auto *line = new QLabel(parts.band);
        line->setObjectName(QStringLiteral("label_2"));
        line->setFixedHeight(1);
        line->setStyleSheet(QStringLiteral("background-color: rgb(232, 232, 232);"));
        column->addWidget(line);
    }
    return parts;
}

QLabel *addEraseTipRow(QWidget *parent, QBoxLayout *into, const char *imageName, const char *labelName,
                       const QString &text, const QMargins &margins, bool wordWrap)
{
    auto *image = new QLabel(parent);
    image->setObjectName(QLatin1String(imageName));
    image->setFixedSize(20, 18);
    // Each call loads tip_erase.png from the current skin path into a fixed 20 x 18 picture.
    image->setPixmap(QPixmap(AppStyle::instance().skinPath() + QStringLiteral("tip_erase.png")));
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(labelName));
    label->setWordWrap(wordWrap);
    label->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
    label->setFont(AppStyle::instance().fontForStyle(8));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(margins);
    // The picture is pinned to the top, so beside a wrapped label of several lines it stays level
    // with the first line; the label takes all the remaining width.
    row->addWidget(image, 0, Qt::AlignTop);
    row->addWidget(label, 1);
    into->addLayout(row);
    // Returned so the caller can change the note's text later.
    return label;
}

ZuStyleWidgetTitle *setUpEraseDialogFrame(QDialog *dialog, const char *name, const QSize &size, const QSize &minimum,
                                          const QSize &maximum)
{
    dialog->setObjectName(QLatin1String(name));
    // The window title is the object name. The frameless flag is added to the existing flags,
    // together with the system menu and min/max hints.
    dialog->setWindowTitle(QLatin1String(name));
    dialog->resize(size);
    dialog->setMinimumSize(minimum);
    dialog->setMaximumSize(maximum);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinMaxButtonsHint);
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    auto *title = new ZuStyleWidgetTitle(dialog);
    title->setObjectName(QStringLiteral("widget_title"));
    title->setFixedHeight(30);
    title->setMoveTarget(dialog, 5, 5, true);
    // The title bar is not placed in any layout; the caller puts it into the dialog's layout.
    return title;
}
