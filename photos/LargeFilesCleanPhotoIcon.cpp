#include "LargeFilesCleanPhotoIcon.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>

LargeFilesCleanPhotoIcon::LargeFilesCleanPhotoIcon(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LargeFilesCleanPhotoIcon"));
    setWindowTitle(QStringLiteral("LargeFilesCleanPhotoIcon"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setAlignment(Qt::AlignCenter);
    // The picture is 47 x 41 whatever its own size; the spacers centre it in the cell
    // the table gives the widget.
    m_label->setFixedSize(47, 41);
    m_label->setScaledContents(true);
    grid->addWidget(m_label, 1, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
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
