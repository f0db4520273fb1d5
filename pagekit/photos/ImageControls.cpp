/*
 * Builds the export-page photo tile. The constructor lays out the picture label and check box
 * through PhotoTile, adds a play marker for videos and wires both click paths. The group then
 * calls LoadThumbnail and ShowRecordState, in that order. Every click goes through
 * ApplyCheckState, which writes the record via showPick, then emits onCheckBoxStateChange so the
 * group recounts its date box.
 */
#include "ImageControls.h"

#include <ZuStyleLabel.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>

namespace {

// The one-key photo list carries no media kind; its device names carry the suffix.
bool isVideoRecord(const PhotoRecord &photo)
{
    // A media kind of 1 marks a video; otherwise the lower-cased suffix decides, so a name ending
    // in ".MOV" gives "mov" and counts as a video.
    if (photo.m_mediaKind == 1)
        return true;
    const QString suffix = QFileInfo(photo.m_deviceName).suffix().toLower();
    return suffix == QLatin1String("mov") || suffix == QLatin1String("mp4") || suffix == QLatin1String("m4v");
}

} // namespace

ImageControls::ImageControls(const PhotoRecordRef &record, QWidget *parent)
    : PhotoTile(parent)
    , m_record(record)
{
    setObjectName(QStringLiteral("ImageControls"));
    setFixedSize(kWidth, kHeight);
    // The 120 x 110 label at (1, 1) leaves a one-pixel rim inside the 122 x 112 tile for the hover
    // frame; the box at (90, 80) ends at (110, 100), inside the picture's lower right.
    createControls(QSize(120, 110), QPoint(90, 80));
    checkBox->setFixedSize(20, 20);
    checkBox->setIconSize(QSize(20, 20));
    // With no record left at construction, m_video stays false and no marker is added.
    if (const PhotoRecord *photo = m_record.get())
        m_video = isVideoRecord(*photo);
    if (m_video) {
        auto *marker = new QLabel(QStringLiteral("\u25B6"), this);
        marker->setObjectName(QStringLiteral("videoMarker"));
        marker->setGeometry(6, 84, 22, 20);
        marker->setAlignment(Qt::AlignCenter);
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        marker->setStyleSheet(QStringLiteral("color: #ffffff; background-color: rgba(0, 0, 0, 110); "
                                             "border-radius: 3px;"));
    }
    InitControls();
}

ImageControls::~ImageControls() = default;

void ImageControls::InitControls()
{
    connect(checkBox, &QCheckBox::clicked, this, &ImageControls::slotCheckBoxClicked);
    connect(label, &ZuStyleLabel::changeLabelSignal, this, &ImageControls::slotLabelClicked);
    checkBox->setChecked(true);
}

void ImageControls::LoadThumbnail()
{
    const PhotoRecord *photo = m_record.get();
    if (!photo) {
        label->loadThumbnail(QString(), 0, 0, m_video ? 1 : 0);
        return;
    }
    label->loadThumbnail(photo->m_thumbnail, static_cast<int>(photo->m_id), static_cast<qint64>(photo->m_size),
                         m_video ? 1 : 0);
}

void ImageControls::ShowRecordState()
{
    const PhotoRecord *photo = m_record.get();
    const bool check = photo && photo->m_checked;
    label->slotCheckBox(check);
    checkBox->setChecked(check);
    checkBox->setVisible(check);
    m_built = true;
}

void ImageControls::SetChecked(bool check)
{
    ApplyCheckState(check);
    label->slotCheckBox(check);
}

void ImageControls::ApplyCheckState(bool check)
{
    // A record that left the list (exported and deleted) can no longer be picked.
    showPick(m_record.get(), check);
}

void ImageControls::slotLabelClicked(bool check)
{
    ApplyCheckState(check);
    // When the record is gone, showPick forces the box off, so a click asking for true leaves it
    // unchecked; the label is then set back to match the box.
    if (checkBox->isChecked() != check)
        label->slotCheckBox(checkBox->isChecked());
    emit onCheckBoxStateChange();
}

void ImageControls::slotCheckBoxClicked(bool check)
{
    ApplyCheckState(check);
    label->slotCheckBox(checkBox->isChecked());
    emit onCheckBoxStateChange();
}

void ImageControls::paintEvent(QPaintEvent *event)
{
    paintHoverFrame(QColor(QStringLiteral("#2990ff")));
    QWidget::paintEvent(event);
}
