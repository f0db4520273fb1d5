/*
 * Wraps the standard check-box row for a table cell. It forwards the row's setters and state and
 * re-emits its signals. Every plain click also emits clickedTable with the row and column stored
 * by setCell. The form's child must be a ZuStyleCheckBoxDH, so it loads the skin's check-state
 * pictures on its first paint.
 */
#include "ZuStyleTabelWidgetCheckBox.h"

#include "ZuStyleCheckBoxDH.h"
#include "ui_ZuStyleTabelWidgetCheckBox.h"

ZuStyleTabelWidgetCheckBox::ZuStyleTabelWidgetCheckBox(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::ZuStyleTabelWidgetCheckBox)
{
    m_ui->setupUi(this);
    // Our own slot first, so clickedTable precedes any owner's slot on clicked().
    connect(this, QOverload<>::of(&ZuStyleTabelWidgetCheckBox::clicked), this,
            &ZuStyleTabelWidgetCheckBox::ClickedTable);
    ZuStyleCheckBoxDH *box = m_ui->widget;
    // The row's plain click is forwarded to this widget's own clicked(), which runs ClickedTable
    // through the earlier connection.
    connect(box, QOverload<>::of(&ZuStyleCheckBox::clicked), this,
            QOverload<>::of(&ZuStyleTabelWidgetCheckBox::clicked));
    connect(box, &ZuStyleCheckBox::stateChanged, this, &ZuStyleTabelWidgetCheckBox::stateChanged);
    // This only fires while no id is set on the inner row; with an id set, the row emits
    // clickedId, which is not forwarded.
    connect(box, QOverload<bool>::of(&ZuStyleCheckBox::clicked), this,
            QOverload<bool>::of(&ZuStyleTabelWidgetCheckBox::clicked));
}

ZuStyleTabelWidgetCheckBox::~ZuStyleTabelWidgetCheckBox()
{
    delete m_ui;
}

void ZuStyleTabelWidgetCheckBox::setIcon(const QString &filePath)
{
    m_ui->widget->setIcon(filePath);
}

void ZuStyleTabelWidgetCheckBox::setBoxSize(const QSize &size)
{
    m_ui->widget->setBoxSize(size);
}

void ZuStyleTabelWidgetCheckBox::setIconSize(const QSize &size)
{
    m_ui->widget->setIconSize(size);
}

void ZuStyleTabelWidgetCheckBox::setTextFont(const QFont &font)
{
    m_ui->widget->setTextFont(font);
}

void ZuStyleTabelWidgetCheckBox::setTextPalette(const QPalette &palette)
{
    m_ui->widget->setTextPalette(palette);
}

void ZuStyleTabelWidgetCheckBox::hideBox()
{
    m_ui->widget->hideBox();
}

int ZuStyleTabelWidgetCheckBox::checkState() const
{
    return m_ui->widget->checkState();
}

void ZuStyleTabelWidgetCheckBox::setCheckState(int state)
{
    m_ui->widget->setCheckState(state);
}

void ZuStyleTabelWidgetCheckBox::setChecked(bool checked)
{
    m_ui->widget->setChecked(checked);
}

// Row and column are only stored and reported; nothing here checks them against a table, and both
// start uninitialised unless the class gives them defaults.
void ZuStyleTabelWidgetCheckBox::setCell(int row, int column)
{
    m_row = row;
    m_column = column;
}

ZuStyleCheckBoxDH *ZuStyleTabelWidgetCheckBox::checkBox() const
{
    return m_ui->widget;
}

void ZuStyleTabelWidgetCheckBox::ClickedTable()
{
    emit clickedTable(m_row, m_column);
}
