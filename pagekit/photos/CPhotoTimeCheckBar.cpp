/*
 * Builds one day's header row in the photo grid: a tri-state box, the date, and the photo count
 * with its label, on a tinted background. A user click reaches SlotCheckboxClicked, which turns it
 * into a two-state value, sets the box and emits SignalCheckboxClicked with the bar's date for the
 * grid to apply. SetChecked, SetCheckState and SetCount only change what the bar shows. paintEvent
 * draws the styled background so the style sheet's colour shows on this QWidget subclass.
 */
#include "CPhotoTimeCheckBar.h"

#include "PhotoTile.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

namespace {

QFont barFont(int pointSize)
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(pointSize);
    // Both setBold(false) and Normal weight are set, so the font is never bold.
    font.setBold(false);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

CPhotoTimeCheckBar::CPhotoTimeCheckBar(int mode, const QString &date, QWidget *parent)
    : QWidget(parent)
    , m_date(date)
{
    setObjectName(QStringLiteral("CPhotoTimeCheckBar"));
    setWindowTitle(QStringLiteral("CPhotoTimeCheckBar"));
    resize(483, kHeight);
    // The maximum height holds the bar to one row of kHeight. The grid sets its position and width
    // by geometry.
    setMaximumHeight(kHeight);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(22, 0, 11, 0);
    checkBox_currentDatePhoto = new QCheckBox(this);
    checkBox_currentDatePhoto->setObjectName(QStringLiteral("checkBox_currentDatePhoto"));
    checkBox_currentDatePhoto->setFont(QFont(QStringLiteral("Tahoma")));
    checkBox_currentDatePhoto->setTristate(true);
    label_time = new QLabel(m_date, this);
    label_time->setObjectName(QStringLiteral("label_time"));
    label_time->setFont(barFont(11));
    // The date is shown as plain text, so markup-like characters appear literally.
    label_time->setTextFormat(Qt::PlainText);
    label_time->setStyleSheet(QStringLiteral("color: #787878;"));
    label_num = new QLabel(this);
    label_num->setObjectName(QStringLiteral("label_num"));
    label_num->setFont(barFont(12));
    label_num->setStyleSheet(QStringLiteral("color: #787878;"));
    label_num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_photos = new QLabel(tr("photos"), this);
    label_photos->setObjectName(QStringLiteral("label_photos"));
    // The "photos" label copies the count's font, so both read at the same size.
    label_photos->setFont(label_num->font());
    label_photos->setStyleSheet(QStringLiteral("color: #787878;"));
    label_photos->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalLayout->addWidget(checkBox_currentDatePhoto);
    horizontalLayout->addWidget(label_time);
    horizontalLayout->addStretch(1);
    horizontalLayout->addWidget(label_num);
    horizontalLayout->addWidget(label_photos);

    // Mode 0 hides only the box; the date and count still show.
    if (mode == 0)
        checkBox_currentDatePhoto->hide();
    setStyleSheet(QStringLiteral("background-color: #E5F3FF;"));
    checkBox_currentDatePhoto->setStyleSheet(checkBoxStyleSheet());
    // The bar listens to clicked, not stateChanged, so state changes made in code do not reach
    // SlotCheckboxClicked.
    connect(checkBox_currentDatePhoto, &QCheckBox::clicked, this, &CPhotoTimeCheckBar::SlotCheckboxClicked);
}

CPhotoTimeCheckBar::~CPhotoTimeCheckBar() = default;

QString CPhotoTimeCheckBar::checkBoxStyleSheet()
{
    // The six image names go to PhotoTile::indicatorRules in this order, which decides which state
    // each image belongs to.
    return PhotoTile::indicatorRules(QStringLiteral("QCheckBox"),
                                     {QStringLiteral("checkState1.png"), QStringLiteral("checkState4.png"),
                                      QStringLiteral("checkState5.png"), QStringLiteral("checkState2.png"),
                                      QStringLiteral("checkState3.png"), QStringLiteral("checkState6.png")});
}

void CPhotoTimeCheckBar::SetCount(int count)
{
    label_num->setText(QString::number(count));
    // A count of 1 gives "photo"; 0 and every other count give "photos".
    label_photos->setText(count == 1 ? tr("photo") : tr("photos"));
}

void CPhotoTimeCheckBar::SetChecked(bool check)
{
    checkBox_currentDatePhoto->setCheckState(check ? Qt::Checked : Qt::Unchecked);
}

void CPhotoTimeCheckBar::SetCheckState(int state)
{
    // The state is clamped into 0..2: 5 gives Checked and -1 gives Unchecked.
    checkBox_currentDatePhoto->setCheckState(static_cast<Qt::CheckState>(qBound(0, state, 2)));
}

int CPhotoTimeCheckBar::CheckState() const
{
    return int(checkBox_currentDatePhoto->checkState());
}

bool CPhotoTimeCheckBar::IsChecked() const
{
    return checkBox_currentDatePhoto->checkState() != Qt::Unchecked;
}

void CPhotoTimeCheckBar::EmitCheckboxClicked(bool check)
{
    // This emits the value as given, without changing the box or turning a partial state into a
    // check.
    emit SignalCheckboxClicked(m_date, check);
}

void CPhotoTimeCheckBar::SlotCheckboxClicked(bool check)
{
    // A click on a partly checked box checks the whole day.
    const bool value = check || checkBox_currentDatePhoto->checkState() == Qt::PartiallyChecked;
    // The box is set before the signal, so the grid sees the bar already in its final state.
    SetChecked(value);
    emit SignalCheckboxClicked(m_date, value);
}

void CPhotoTimeCheckBar::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // PE_Widget with the widget's style option draws the style sheet's background, which a plain
    // QWidget subclass would not paint on its own.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
