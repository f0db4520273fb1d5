/*
 * Wraps a 12 x 12 QCheckBox centred in a table cell. Every stateChanged is turned into
 * clickedTable carrying the row and column last stored by setPosition, which are 0 and 0 until it
 * is called.
 */
#include "LargeFilesCleanCheckBox.h"

#include "CentredCell.h"
#include "ZuCustomCheckBox.h"

#include <QCheckBox>

LargeFilesCleanCheckBox::LargeFilesCleanCheckBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LargeFilesCleanCheckBox"));
    setWindowTitle(QStringLiteral("LargeFilesCleanCheckBox"));
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setFixedSize(12, 12);
    m_checkBox->setIconSize(QSize(12, 12));
    centreInCell(this, m_checkBox);
    // QCheckBox emits stateChanged for setChecked as well as for clicks, so changes made by code
    // are reported too.
    connect(m_checkBox, &QCheckBox::stateChanged, this, &LargeFilesCleanCheckBox::clickedTableCheckBox);
    m_checkBox->setStyleSheet(indicatorStyleSheet());
}

LargeFilesCleanCheckBox::~LargeFilesCleanCheckBox() = default;

QString LargeFilesCleanCheckBox::indicatorStyleSheet()
{
    // The six images are given in order: normal, hover, selected, selected hover, half selected
    // and half-selected hover.
    return ZuCustomCheckBox::indicatorStyleSheet(
               QStringLiteral("checkbox2_normal.png"), QStringLiteral("checkbox2_hover.png"),
               QStringLiteral("checkbox2_selected.png"), QStringLiteral("checkbox2_selected_hover.png"),
               QStringLiteral("checkbox2_half_selected.png"), QStringLiteral("checkbox2_half_selected_hover.png"))
           // The pictures fill the 12 x 12 box instead of being cut at its edges.
           + QStringLiteral("QCheckBox::indicator {width: 12px; height: 12px;}");
}

void LargeFilesCleanCheckBox::setChecked(bool checked)
{
    m_checkBox->setChecked(checked);
}

Qt::CheckState LargeFilesCleanCheckBox::checkState() const
{
    return m_checkBox->checkState();
}

// The stored position is what clickedTable reports. It has to be set again if the row moves, or
// reports name the old cell.
void LargeFilesCleanCheckBox::setPosition(int row, int column)
{
    m_row = row;
    m_column = column;
}

// The state argument is dropped here. Use checkState to read it.
void LargeFilesCleanCheckBox::clickedTableCheckBox(int)
{
    emit clickedTable(m_row, m_column);
}
