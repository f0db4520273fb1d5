/*
 * A check box with an icon label beside it, built from a designer form. Clicks reach the owner
 * through one clicked(bool) signal, whether they come from the QCheckBox child or from a press on
 * the rest of the widget. setCheckState passes the integer straight to Qt::CheckState. It holds
 * back repaints while the widget is off screen.
 */
#include "CStrangeCheckbox.h"

#include "ui_CStrangeCheckbox.h"

#include <QPixmap>

CStrangeCheckbox::CStrangeCheckbox(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::CStrangeCheckbox)
{
    m_ui->setupUi(this);
    // A fixed width keeps the icon and its box together in a tree row, whatever the text.
    setFixedWidth(30);
    // In the tree, checked is checkState5 and checkState2 under the pointer.
    m_ui->checkBox->setStyleSheet(ZuCustomCheckBox::indicatorStyleSheet(
        QStringLiteral("checkState1.png"), QStringLiteral("checkState4.png"), QStringLiteral("checkState5.png"),
        QStringLiteral("checkState2.png"), QStringLiteral("checkState3.png"), QStringLiteral("checkState6.png")));
    m_ui->checkBox->setFocusPolicy(Qt::NoFocus);
    // The box's own clicked signal is forwarded unchanged, so a click on the box keeps QCheckBox's
    // tri-state cycling.
    connect(m_ui->checkBox, &QCheckBox::clicked, this, &CStrangeCheckbox::SlotCheckboxClicked);
}

CStrangeCheckbox::~CStrangeCheckbox()
{
    delete m_ui;
}

void CStrangeCheckbox::setIcon(const QString &filePath)
{
    QPixmap pixmap;
    pixmap.load(filePath);
    // A path that fails to load leaves a null pixmap, which clears the label instead of showing a
    // stale icon.
    if (!pixmap.isNull())
        pixmap = pixmap.scaled(23, 23, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_ui->label->setPixmap(pixmap);
}

void CStrangeCheckbox::setText(const QString &text)
{
    m_ui->checkBox->setText(text);
}

void CStrangeCheckbox::setCheckState(int state)
{
    // Off screen a repaint is wasted, and in a long tree each one walks every
    // row's widget: setting all the rows one by one was quadratic.
    QCheckBox *box = m_ui->checkBox;
    // A hidden widget, or one scrolled out of the viewport, counts as off screen.
    const bool offScreen = !isVisible() || visibleRegion().isEmpty();
    // The earlier flag is kept so that a caller who had already disabled updates does not find
    // them turned back on.
    const bool updatesWereDisabled = box->testAttribute(Qt::WA_UpdatesDisabled);
    if (offScreen)
        box->setAttribute(Qt::WA_UpdatesDisabled, true);
    box->setCheckState(static_cast<Qt::CheckState>(state));
    if (offScreen)
        box->setAttribute(Qt::WA_UpdatesDisabled, updatesWereDisabled);
}

int CStrangeCheckbox::checkState() const
{
    return m_ui->checkBox->checkState();
}

bool CStrangeCheckbox::isChecked() const
{
    return m_ui->checkBox->isChecked();
}

void CStrangeCheckbox::setCheckEnabled(bool enabled)
{
    m_ui->checkBox->setEnabled(enabled);
}

void CStrangeCheckbox::setCheckDisabled(bool disabled)
{
    m_ui->checkBox->setDisabled(disabled);
}

// Only presses outside the QCheckBox child arrive here, because the child takes its own presses.
// The event is not passed on to QWidget.
void CStrangeCheckbox::mousePressEvent(QMouseEvent *)
{
    if (!m_ui->checkBox->isEnabled())
        return;
    // Unchecked (0) or PartiallyChecked (1) gives true, and Checked (2) gives false.
    const bool nowChecked = m_ui->checkBox->checkState() != Qt::Checked;
    // setChecked emits toggled but not clicked, so the signal below is the only report of this
    // press.
    m_ui->checkBox->setChecked(nowChecked);
    emit clicked(nowChecked);
}

void CStrangeCheckbox::SlotCheckboxClicked(bool checked)
{
    emit clicked(checked);
}
