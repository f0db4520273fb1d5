/*
 * Adds a Look per column (alignment, icon, tool-tip switch) on top of ZuCheckableListModel's
 * columns. data answers those three roles from the Look and passes every other role, and every
 * column without a Look, to the base model.
 */
#include "RecordTableModel.h"

#include <QTextDocument>

int RecordTableModel::addRecordColumn(const QString &title, CellData text, const Look &look)
{
    const int column = addColumn(title, std::move(text));
    // m_looks is padded with default Looks, so its index stays equal to the column index even when
    // earlier columns were added without a Look.
    while (m_looks.size() <= column)
        m_looks.append(Look());
    m_looks[column] = look;
    return column;
}

int RecordTableModel::addRecordColumn(const QString &title, CellData text)
{
    return addRecordColumn(title, std::move(text), Look());
}

// Example: "a<b>c" may be taken as rich text, so it is escaped and wrapped in a pre-wrap
// paragraph; that shows it as typed, line breaks included.
QString RecordTableModel::plainToolTip(const QString &text)
{
    // A tool tip that looks like markup would be rendered as rich text.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped());
}

QVariant RecordTableModel::data(const QModelIndex &index, int role) const
{
    // Columns without a Look and rows past rowCount fall through to the base model.
    if (!index.isValid() || index.column() >= m_looks.size() || index.row() >= rowCount())
        return ZuCheckableListModel::data(index, role);
    const Look &look = m_looks.at(index.column());
    switch (role) {
    case Qt::TextAlignmentRole: return QVariant(int(look.alignment));
    case Qt::DecorationRole: return look.icon.isNull() ? QVariant() : QVariant(look.icon);
    case Qt::ToolTipRole:
        // The tool tip repeats the cell's display text, only for columns whose Look enables it.
        return look.toolTip ? QVariant(plainToolTip(ZuCheckableListModel::data(index, Qt::DisplayRole).toString()))
                            : QVariant();
    default: return ZuCheckableListModel::data(index, role);
    }
}
