#include "LargeFilesCleanPhotoIcon.h"

#include "CentredCell.h"

#include <QLabel>
#include <QPixmap>

LargeFilesCleanPhotoIcon::LargeFilesCleanPhotoIcon(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LargeFilesCleanPhotoIcon"));
    setWindowTitle(QStringLiteral("LargeFilesCleanPhotoIcon"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignCenter);
    // The picture is 47 x 41 whatever its own size; the spacers centre it in the cell
    // the table gives the widget.
    m_label->setFixedSize(47, 41);
    m_label->setScaledContents(true);
    // The row's own colour (alternate, selected) shows around a picture with transparent
    // parts: the table's style sheet must not give the label a white box.
    m_label->setStyleSheet(QStringLiteral("background: transparent;"));
    centreInCell(this, m_label);
    setMinimumSize(47, 41);
}

LargeFilesCleanPhotoIcon::~LargeFilesCleanPhotoIcon() = default;

void LargeFilesCleanPhotoIcon::setThumbnail(const QPixmap &picture)
{
    if (picture.isNull())
        m_label->clear();
    else
        m_label->setPixmap(picture);
}
