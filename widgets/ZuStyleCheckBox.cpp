/*
 * Builds the check-box row from its form and forwards the painted box's signals as its own. The
 * constructor leaves a 12 x 12 box with icon and text hidden until a setter gives them content.
 * The box's state changes and its plain click pass straight through. Its click with a flag goes
 * through slotClickedId, which picks clicked(bool) or clickedId by the id flag set with setId.
 * Every setter works on the form's child widgets, so it needs the constructor's setupUi to have
 * run.
 */
#include "ZuStyleCheckBox.h"

#include "AppStyle.h"
#include "ZuStyleCheckBoxSubImageWidget.h"
#include "ui_ZuStyleCheckBox.h"

ZuStyleCheckBox::ZuStyleCheckBox(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::ZuStyleCheckBox)
{
    m_ui->setupUi(this);
    // Equal minimum and maximum sizes pin the box to 12 x 12 until setBoxSize is called again.
    setBoxSize(QSize(12, 12));
    // Empty values hide both labels, so a row shows only its box until an icon or text is set.
    setIcon(QString());
    setText(QString());
    m_ui->labelText->setAttribute(Qt::WA_TranslucentBackground);
    m_ui->labelText->setFont(AppStyle::instance().fontForStyle(8));
    // With the flag off, every click with a flag leaves as clicked(bool) until setId turns it on.
    m_useId = false;

    ZuStyleCheckBoxSubImageWidget *b = m_ui->widgetCheckBoxButton;
    connect(b, &ZuStyleCheckBoxSubImageWidget::stateChanged, this, &ZuStyleCheckBox::stateChanged);
    // Both overloads of the box's click are forwarded, but the one with a flag goes through
    // slotClickedId, which can turn it into clickedId instead.
    connect(b, QOverload<>::of(&ZuStyleCheckBoxSubImageWidget::clicked), this,
            QOverload<>::of(&ZuStyleCheckBox::clicked));
    connect(b, QOverload<bool>::of(&ZuStyleCheckBoxSubImageWidget::clicked), this, &ZuStyleCheckBox::slotClickedId);
}

ZuStyleCheckBox::~ZuStyleCheckBox()
{
    delete m_ui;
}

void ZuStyleCheckBox::setText(const QString &text)
{
    if (text.isEmpty()) {
        m_ui->labelText->hide();
        return;
    }
    m_ui->labelText->setText(text);
    m_ui->labelText->show();
}

void ZuStyleCheckBox::setIcon(const QString &filePath)
{
    if (filePath.isEmpty()) {
        m_ui->labelIcon->hide();
        return;
    }
    // A file that does not load gives a null pixmap, and the label is still shown.
    QPixmap pixmap;
    pixmap.load(filePath);
    m_ui->labelIcon->setPixmap(pixmap);
    m_ui->labelIcon->show();
}

void ZuStyleCheckBox::setStateImages(const QString &normalNone, const QString &normalSome, const QString &normalAll,
                                     const QString &hoverNone, const QString &hoverSome, const QString &hoverAll)
{
    m_ui->widgetCheckBoxButton->setStateImages(normalNone, normalSome, normalAll, hoverNone, hoverSome, hoverAll);
}

void ZuStyleCheckBox::hideBox()
{
    m_ui->widgetCheckBoxButton->hide();
}

void ZuStyleCheckBox::setBoxSize(const QSize &size)
{
    m_ui->widgetCheckBoxButton->setMinimumSize(size);
    m_ui->widgetCheckBoxButton->setMaximumSize(size);
}

void ZuStyleCheckBox::setIconSize(const QSize &size)
{
    m_ui->labelIcon->setMinimumSize(size);
    m_ui->labelIcon->setMaximumSize(size);
    m_ui->labelIcon->setAttribute(Qt::WA_TranslucentBackground);
}

void ZuStyleCheckBox::setTextFont(const QFont &font)
{
    m_ui->labelText->setFont(font);
}

void ZuStyleCheckBox::setTextPalette(const QPalette &palette)
{
    m_ui->labelText->setPalette(palette);
}

int ZuStyleCheckBox::checkState() const
{
    return m_ui->widgetCheckBoxButton->state();
}

void ZuStyleCheckBox::setCheckState(int state)
{
    m_ui->widgetCheckBoxButton->setState(state);
}

void ZuStyleCheckBox::setChecked(bool checked)
{
    // The box's "all" state is 2, so true checks it fully and false clears it; the partial state 1
    // comes only through setCheckState.
    setCheckState(checked ? 2 : 0);
}

void ZuStyleCheckBox::setId(int id, bool useId)
{
    m_id = id;
    m_useId = useId;
}

ZuStyleCheckBoxSubImageWidget *ZuStyleCheckBox::box() const
{
    return m_ui->widgetCheckBoxButton;
}

// Exactly one of the two signals leaves per click: clickedId(true, 7) after setId(7, true),
// otherwise clicked(true).
void ZuStyleCheckBox::slotClickedId(bool checked)
{
    if (m_useId)
        emit clickedId(checked, m_id);
    else
        emit clicked(checked);
}
