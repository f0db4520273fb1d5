/*
 * Builds a name tile: buildFrame gives the outer layout and the grey frame around the picture, and
 * buildForm adds a centred name row under it. The constructor that takes a path then sets the name
 * and calls loadImage, which swaps in the white frame style and loads the picture. The default
 * constructor leaves the placeholder text and no picture until setName and loadImage are called.
 * The static helpers are shared with CommonImgCtrl.
 */
#include "CommomImgCtrlLabel.h"

#include "RecordTableModel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

const char kFrameStyle[] = "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: "
                           "rgb(207, 232, 250);gridline-color: rgb(238, 238, 238);border-color: rgb(255, 255, "
                           "255);border: 1px solid #ffffff;";

} // namespace

CommomImgCtrlLabel::CommomImgCtrlLabel(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
}

CommomImgCtrlLabel::CommomImgCtrlLabel(const QString &path, const QString &name, QWidget *parent)
    : QWidget(parent)
    , imagePath(path)
{
    buildForm();
    setName(name);
    loadImage();
}

QFont CommomImgCtrlLabel::nameFont()
{
    // Names are measured with this font in setName and shown in it on the label, so the elision
    // matches what is drawn.
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    return font;
}

QVBoxLayout *CommomImgCtrlLabel::buildFrame(QWidget *tile, const QRect &pictureRect, QWidget **frame, QLabel **picture)
{
    // The runtime class name is used, so each tile class gets its own object name.
    tile->setObjectName(QLatin1String(tile->metaObject()->className()));
    tile->setWindowTitle(tile->objectName());
    tile->resize(116, 131);
    auto *layout = new QVBoxLayout(tile);
    layout->setSpacing(1);
    layout->setContentsMargins(2, 2, 2, 2);
    *frame = new QWidget(tile);
    (*frame)->setObjectName(QStringLiteral("widget"));
    (*frame)->setAttribute(Qt::WA_StyledBackground, true);
    (*frame)->setStyleSheet(
        QStringLiteral("QWidget#widget {background-color: #ffffff; border: 1px solid rgb(180, 180, 180);}"));
    *picture = new QLabel(*frame);
    (*picture)->setObjectName(QStringLiteral("label"));
    (*picture)->setGeometry(pictureRect);
    (*picture)->setStyleSheet(QStringLiteral("border:0px;"));
    // The frame takes the spare height; the rows the caller adds keep fixed heights.
    layout->addWidget(*frame, 1);
    return layout;
}

QString CommomImgCtrlLabel::frameStyleSheet()
{
    return QString::fromLatin1(kFrameStyle);
}

void CommomImgCtrlLabel::showPicture(QLabel *picture, const QString &path)
{
    // An unreadable file gives a null pixmap, and the label then keeps whatever it showed before.
    const QPixmap image(path);
    // With scaled contents, the label then stretches the pixmap to its own rectangle.
    picture->setScaledContents(true);
    if (!image.isNull())
        picture->setPixmap(image.scaled(120, 131, Qt::KeepAspectRatio, Qt::FastTransformation));
}

void CommomImgCtrlLabel::buildForm()
{
    // The picture sits at (5, 5) and is 100 x 100.
    verticalLayout = buildFrame(this, QRect(5, 5, 100, 100), &widget, &label);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(6);
    horizontalLayout->addStretch(1);
    // Placeholder text until setName.
    labelName = new QLabel(QStringLiteral("TextLabel"), this);
    labelName->setObjectName(QStringLiteral("labelName"));
    labelName->setFixedHeight(20);
    labelName->setFont(nameFont());
    labelName->setTextFormat(Qt::PlainText);
    labelName->setStyleSheet(QStringLiteral("color: rgb(76, 76, 76);"));
    labelName->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(labelName);
    horizontalLayout->addStretch(1);
    verticalLayout->addLayout(horizontalLayout);
}

void CommomImgCtrlLabel::setName(const QString &name)
{
    const QFontMetrics metrics(nameFont());
    QString shown = name;
    // Example: a 130 px name is cut with an ellipsis to fit 100 px.
    if (metrics.horizontalAdvance(name) >= kNameWidth)
        shown = metrics.elidedText(name, Qt::ElideRight, kNameWidth);
    labelName->setText(shown);
    // The tool tip keeps the whole name.
    labelName->setToolTip(RecordTableModel::plainToolTip(name)); // device text: never markup
}

void CommomImgCtrlLabel::loadImage()
{
    // Replaces the grey frame from buildFrame with the white style.
    widget->setStyleSheet(frameStyleSheet());
    labelName->setStyleSheet(
        QStringLiteral("color: rgb(76, 76, 76);border-color: rgb(255, 255, 255);border: 1px solid #ffffff;"));
    showPicture(label, imagePath);
}
