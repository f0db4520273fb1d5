/*
 * Builds one photo tile: a fixed square from PhotoTile with a thumbnail label, a checkbox and a
 * small badge label for videos. The tile reaches its record through PhotoRecordRef. LoadThumbnail
 * fills the label and shows the record's checked flag through SetChecked. Clicks on the box or the
 * label pass through ApplyCheckState, then emit onCheckBoxStateChange and onCheckBoxStateChangeAdd
 * with the record's date, which the grid uses to recount its day. In mode 0 clicks are ignored and
 * SetChecked only writes the record.
 */
#include "EraseImageControls.h"

#include <AppStyle.h>
#include <ZuStyleLabel.h>

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

EraseImageControls::EraseImageControls(const PhotoRecordRef &record, int mode, QWidget *parent)
    : PhotoTile(parent)
    , m_record(record)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("EraseImageControls"));
    setWindowTitle(QStringLiteral("EraseImageControls"));
    setFixedSize(kSize, kSize);
    createControls(QSize(100, 100), QPoint(70, 70));
    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(10, 75, 24, 15);
    label_2->setFixedSize(24, 15);
    // The badge lets mouse events through to the tile under it, so clicking a video's corner still
    // picks it.
    label_2->setAttribute(Qt::WA_TransparentForMouseEvents);
    // InitControls connects the checkbox and label that createControls made, so it must come after
    // that call.
    InitControls();
}

EraseImageControls::~EraseImageControls() = default;

QString EraseImageControls::tileStyleSheet()
{
    return indicatorRules(QStringLiteral("EraseImageControls QCheckBox"),
                          {QStringLiteral("checkbox1_normal.png"), QStringLiteral("checkbox1_hover.png"),
                           QStringLiteral("checkbox1_selected.png"), QStringLiteral("checkbox1_selected_hover.png"),
                           QStringLiteral("checkbox1_half_selected.png"),
                           QStringLiteral("checkbox1_half_selected_hover.png")})
           + QStringLiteral("EraseImageControls QCheckBox {background-color: transparent;}")
           + QStringLiteral("EraseImageControls QLabel#label_2 {background-color: transparent;}");
}

void EraseImageControls::InitControls()
{
    m_built = false;
    label->setCheckMode(m_mode);
    connect(checkBox, &QCheckBox::clicked, this, &EraseImageControls::slotCheckBoxClicked);
    connect(label, &ZuStyleLabel::changeLabelSignal, this, &EraseImageControls::slotLabelClicked);
    // The box starts checked until LoadThumbnail applies the record's own flag.
    checkBox->setChecked(true);
    if (m_mode == 0)
        checkBox->hide();
}

bool EraseImageControls::isVideo() const
{
    const PhotoRecord *photo = m_record.get();
    // A null record or any media kind other than 1 is not a video.
    return photo && photo->m_mediaKind == 1;
}

QString EraseImageControls::dateText() const
{
    const PhotoRecord *photo = m_record.get();
    return photo ? photo->m_date : QString();
}

void EraseImageControls::LoadThumbnail()
{
    const PhotoRecord *photo = m_record.get();
    const bool video = isVideo();
    // A null record still gets an empty 100 by 100 thumbnail with id and size 0.
    if (photo)
        label->showThumbnail(photo->m_thumbnail, static_cast<int>(photo->m_id), static_cast<qint64>(photo->m_size), 100,
                             100, false, video ? 1 : 0, m_mode);
    else
        label->showThumbnail(QString(), 0, 0, 100, 100, false, 0, m_mode);
    if (video)
        label_2->setPixmap(QPixmap(AppStyle::instance().skinPath() + QStringLiteral("photo_video.png")));
    // A null record shows as unchecked.
    SetChecked(photo && photo->m_checked);
}

void EraseImageControls::ShowRecordState()
{
    const PhotoRecord *photo = m_record.get();
    const bool check = photo && photo->m_checked;
    label->slotCheckBox(check);
    checkBox->setChecked(check);
    // The box stays visible only while checked and outside mode 0.
    checkBox->setVisible(check && m_mode != 0);
    m_built = true;
}

void EraseImageControls::SetChecked(bool check)
{
    // In mode 0 the tile shows no pick; the value goes only into the record.
    if (m_mode == 0) {
        if (PhotoRecord *photo = m_record.get())
            photo->m_checked = check;
        return;
    }
    ApplyCheckState(check);
    // The label follows the checkbox's state after ApplyCheckState rather than the argument.
    label->setCheckedFlag(checkBox->isChecked());
    label->slotCheckBox(checkBox->isChecked());
}

void EraseImageControls::ApplyCheckState(bool check)
{
    // In modes other than 0, showPick's result replaces the value; the pixmap is refreshed with
    // whatever value results.
    if (m_mode != 0)
        check = showPick(m_record.get(), check);
    label->refreshPixmap(check);
}

void EraseImageControls::emitUserChange()
{
    emit onCheckBoxStateChange();
    emit onCheckBoxStateChangeAdd(dateText());
}

void EraseImageControls::slotLabelClicked(bool check)
{
    if (m_mode == 0)
        return;
    ApplyCheckState(check);
    // The label is resynced only when the checkbox disagrees with the label's click.
    if (checkBox->isChecked() != check)
        label->slotCheckBox(checkBox->isChecked());
    emitUserChange();
}

void EraseImageControls::slotCheckBoxClicked(bool check)
{
    if (m_mode == 0)
        return;
    ApplyCheckState(check);
    label->slotCheckBox(checkBox->isChecked());
    emitUserChange();
}

void EraseImageControls::paintEvent(QPaintEvent *event)
{
    // The blue hover frame is painted before the base paint.
    paintHoverFrame(QColor(Qt::blue));
    QWidget::paintEvent(event);
}
