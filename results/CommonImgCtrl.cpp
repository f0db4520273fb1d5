/*
 * Builds a checkable memo tile: the same frame as CommomImgCtrlLabel, with a row under it holding
 * a styled check box that carries the elided name, and a delete marker. Clicking the box emits
 * signalVideoIsChecked with the tile's id. The picture is loaded only when showImage is set;
 * otherwise setImage can supply one later.
 */
#include "CommonImgCtrl.h"

#include "CommomImgCtrlLabel.h"

#include <AppStyle.h>
#include <ZuStyleCheckBoxDH.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

CommonImgCtrl::CommonImgCtrl(const QString &path, const QString &deletedFlag, const QString &name, bool checked,
                             bool showImage, int index, const QString &id, QWidget *parent)
    : QWidget(parent)
    , m_id(id)
    , m_name(name)
    , imagePath(path)
    , m_index(index)
{
    buildForm();
    setName(name);
    setChecked(checked);
    // The delete marker is a skin image like every other picture of the window.
    if (deletedFlag == QLatin1String("1"))
        labelDel->setPixmap(QPixmap(AppStyle::instance().skinPath() + QStringLiteral("delete.png")));
    // Runs after buildForm, so the frame and the marker exist to be styled.
    initStyle();
    // With showImage false the picture stays empty.
    if (showImage)
        CommomImgCtrlLabel::showPicture(label, imagePath);
    // QOverload picks the bool clicked signal.
    connect(checkBox, QOverload<bool>::of(&ZuStyleCheckBox::clicked), this, &CommonImgCtrl::slotCheckBoxChange);
}

void CommonImgCtrl::buildForm()
{
    // The picture is 105 x 93, shorter than the plain tile's, to leave room for the check-box row.
    verticalLayout = CommomImgCtrlLabel::buildFrame(this, QRect(5, 5, 105, 93), &widget, &label);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(5, 0, 0, 0);
    checkBox = new ZuStyleCheckBoxDH(this);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setFixedHeight(20);
    checkBox->setTextFont(CommomImgCtrlLabel::nameFont());
    // Memo names come from the device: never markup.
    if (auto *text = checkBox->findChild<QLabel *>(QStringLiteral("labelText")))
        text->setTextFormat(Qt::PlainText);
    labelDel = new QLabel(this);
    labelDel->setObjectName(QStringLiteral("labelDel"));
    // The marker is at most 20 x 20 and scaled to fit.
    labelDel->setMaximumSize(20, 20);
    labelDel->setScaledContents(true);
    horizontalLayout->addWidget(checkBox);
    horizontalLayout->addWidget(labelDel);
    verticalLayout->addLayout(horizontalLayout);
}

void CommonImgCtrl::setName(const QString &name)
{
    const QFontMetrics metrics(CommomImgCtrlLabel::nameFont());
    QString shown = name;
    // Same elision rule as CommomImgCtrlLabel::setName, but with no tool tip.
    if (metrics.horizontalAdvance(name) >= kNameWidth)
        shown = metrics.elidedText(name, Qt::ElideRight, kNameWidth);
    checkBox->setText(shown);
}

void CommonImgCtrl::initStyle()
{
    widget->setStyleSheet(CommomImgCtrlLabel::frameStyleSheet());
    labelDel->setStyleSheet(QStringLiteral("border-color: rgb(255, 255, 255);border: 1px solid #ffffff;"));
}

int CommonImgCtrl::checkState() const
{
    // Returns the box's Qt::CheckState as an int.
    return checkBox->checkState();
}

void CommonImgCtrl::setChecked(bool checked)
{
    checkBox->setChecked(checked);
}

void CommonImgCtrl::setImage(const QPixmap &picture)
{
    label->setPixmap(picture);
}

void CommonImgCtrl::slotCheckBoxChange(bool checked)
{
    // Only m_id goes out with the state; m_index and m_name are not sent.
    emit signalVideoIsChecked(m_id, checked);
}
