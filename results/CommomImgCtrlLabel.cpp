#include "CommomImgCtrlLabel.h"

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
    BuildForm();
}

CommomImgCtrlLabel::CommomImgCtrlLabel(const QString &path, const QString &name, QWidget *parent)
    : QWidget(parent)
    , imagePath(path)
{
    BuildForm();
    setName(name);
    loadImage();
}

QFont CommomImgCtrlLabel::nameFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    return font;
}

void CommomImgCtrlLabel::BuildForm()
{
    setObjectName(QStringLiteral("CommomImgCtrlLabel"));
    setWindowTitle(QStringLiteral("CommomImgCtrlLabel"));
    resize(116, 131);
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(1);
    verticalLayout->setContentsMargins(2, 2, 2, 2);
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setAttribute(Qt::WA_StyledBackground, true);
    widget->setStyleSheet(
        QStringLiteral("QWidget#widget {background-color: #ffffff; border: 1px solid rgb(180, 180, 180);}"));
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(5, 5, 100, 100);
    label->setStyleSheet(QStringLiteral("border:0px;"));
    verticalLayout->addWidget(widget, 1);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(6);
    horizontalLayout->addStretch(1);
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
    if (metrics.horizontalAdvance(name) >= kNameWidth)
        shown = metrics.elidedText(name, Qt::ElideRight, kNameWidth);
    labelName->setText(shown);
    labelName->setToolTip(name);
}

void CommomImgCtrlLabel::loadImage()
{
    widget->setStyleSheet(QString::fromLatin1(kFrameStyle));
    labelName->setStyleSheet(
        QStringLiteral("color: rgb(76, 76, 76);border-color: rgb(255, 255, 255);border: 1px solid #ffffff;"));
    const QPixmap picture(imagePath);
    label->setScaledContents(true);
    if (!picture.isNull())
        label->setPixmap(picture.scaled(120, 131, Qt::KeepAspectRatio, Qt::FastTransformation));
}
