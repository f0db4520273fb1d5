#include "CallLogView.h"

#include "RecordTableModel.h"

#include <AppStyle.h>
#include <DeviceTime.h>
#include <ZuLineDelegate.h>

#include <QEvent>
#include <QFontMetrics>
#include <QtMath>
#include <QIcon>
#include <QHeaderView>
#include <QSet>
#include <QStyleOptionViewItem>
#include <QStyle>
#include <QTableView>

#include <memory>

namespace {
constexpr int kNameWidth = 146;
constexpr int kNameMinWidth = 90;
constexpr int kNameMaxWidth = 200; // a longer name is elided
constexpr int kNumberWidth = 130;
constexpr int kNumberMinWidth = 100;
constexpr int kTypeWidth = 100;
constexpr int kTypePadding = 8; // beyond the style's margins around a cell's text
constexpr int kDurationWidth = 60;

// The width a cell of the view needs to show text whole, beside an icon of the view's icon
// size when withIcon: the style's margins around the text and the icon, as it lays out an
// item (the text's width rounded up, as its layout does).
int cellWidth(const QTableView *view, const QFontMetricsF &metrics, const QString &text, bool withIcon)
{
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int icon = withIcon ? view->iconSize().width() + 2 * margin : 0;
    return qCeil(metrics.horizontalAdvance(text)) + 2 * margin + icon;
}

// The narrowest a text can be on two lines broken at a space (its width on one line when
// it has no space).
int twoLineAdvance(const QFontMetrics &metrics, const QString &text)
{
    int best = metrics.horizontalAdvance(text);
    for (int space = text.indexOf(QLatin1Char(' ')); space >= 0; space = text.indexOf(QLatin1Char(' '), space + 1))
        best = qMin(best,
                    qMax(metrics.horizontalAdvance(text.left(space)), metrics.horizontalAdvance(text.mid(space + 1))));
    return best;
}

// A cell that breaks its text onto a second line when its column is narrower than the
// text (the rows are tall enough for two).
class WrappingLineDelegate : public ZuLineDelegate
{
public:
    using ZuLineDelegate::ZuLineDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        ZuLineDelegate::initStyleOption(option, index);
        option->features |= QStyleOptionViewItem::WrapText;
    }
};
} // namespace

CallLogView::CallLogView(int viewMode, QList<CallLogRecord> *records, QWidget *parent)
    : RecordTablePage(viewMode, QStringLiteral("CallLogView"), parent)
{
    QList<CallLogRecord> &list = *records;
    auto *model = RecordTableModel::overRecords(list, this);
    RecordTableModel::Look name;
    name.icon = QIcon(AppStyle::instance().skinPath() + QStringLiteral("avatar_mini_def.png"));
    model->addRecordColumn(QString(), {});
    model->addRecordColumn(
        QString(), RecordTableModel::cell(list, [](const CallLogRecord &r) { return QString::number(r.m_id); }));
    model->addRecordColumn(
        tr("Name"),
        RecordTableModel::cell(list,
                               [](const CallLogRecord &r) { return r.m_name.isEmpty() ? tr("unknown") : r.m_name; }),
        name);
    model->addRecordColumn(tr("Phone Number"),
                           RecordTableModel::cell(list, [](const CallLogRecord &r) { return r.m_number; }));
    // Written when shown: the records keep the device time. One formatter per page, on the
    // GUI thread; a page is built after its load, so it reads the time zone as a load did.
    auto dates = std::make_shared<DeviceTime::Formatter>();
    model->addRecordColumn(tr("Date"), RecordTableModel::cell(list, [dates](const CallLogRecord &r) {
                               return dates->listDateTime(r.m_time);
                           }));
    model->addRecordColumn(
        tr("Type"), RecordTableModel::cell(list, [](const CallLogRecord &r) { return callTypeText(r.m_callType); }));
    model->addRecordColumn(tr("Time"), RecordTableModel::cell(list, [](const CallLogRecord &r) {
                               return CallLogRecord::durationText(r.m_duration);
                           }));
    setUpTable(model, {24, 10, kNameWidth, kNumberWidth, 130, kTypeWidth, kDurationWidth}, {KeyColumn});
    // The full date and time, whatever the font gives the digits.
    const int dateWidth = QFontMetrics(table()->font()).horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 12;
    table()->setColumnWidth(DateColumn, qMax(130, dateWidth));
    // Every call type of the list whole, in the language shown; the widest name and number.
    QSet<QString> types;
    QSet<QString> names;
    QSet<QString> numbers;
    for (const CallLogRecord &call : list) {
        types.insert(callTypeText(call.m_callType));
        names.insert(call.m_name.isEmpty() ? tr("unknown") : call.m_name);
        numbers.insert(call.m_number);
    }
    const QFontMetrics metrics(table()->font());
    QHeaderView *header = table()->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics titles(header->font());
    m_typeWidth = kTypeWidth;
    m_typeNeed = titles.horizontalAdvance(tr("Type")) + 2 * margin + 4;
    for (const QString &type : qAsConst(types)) {
        m_typeWidth = qMax(m_typeWidth, metrics.horizontalAdvance(type) + kTypePadding);
        m_typeNeed = qMax(m_typeNeed, twoLineAdvance(metrics, type) + kTypePadding);
    }
    table()->setItemDelegateForColumn(TypeColumn, new WrappingLineDelegate(table()));
    const QFontMetricsF exact(table()->font());
    m_nameNeed = kNameMinWidth;
    for (const QString &name : qAsConst(names))
        m_nameNeed = qMax(m_nameNeed, cellWidth(table(), exact, name, true));
    m_nameNeed = qMin(m_nameNeed, kNameMaxWidth);
    // "Numéro de téléphone" is wider than the English title.
    m_numberNeed = qMax(kNumberMinWidth, titles.horizontalAdvance(tr("Phone Number")) + 2 * margin + 4);
    for (const QString &number : qAsConst(numbers))
        m_numberNeed = qMax(m_numberNeed, cellWidth(table(), exact, number, false));
    fitColumns();
    table()->viewport()->installEventFilter(this);
}

bool CallLogView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == table()->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return RecordTablePage::eventFilter(watched, event);
}

void CallLogView::fitColumns()
{
    QTableView *view = table();
    int fixed = kDurationWidth;
    for (int column : {CheckColumn, DateColumn})
        fixed += view->isColumnHidden(column) ? 0 : view->columnWidth(column);
    // Each column wants its designed width, or more for its widest text on one line; it
    // needs that text whole (the types: on two lines at most).
    const int nameWant = qMax(kNameWidth, m_nameNeed);
    const int numberWant = qMax(kNumberWidth, m_numberNeed);
    const int want = nameWant + numberWant + m_typeWidth;
    // Before the table is laid out its viewport says nothing: keep the widths wanted.
    const int room = view->testAttribute(Qt::WA_Resized) ? view->viewport()->width() - fixed : want;
    const int shortfall = want - room;
    const int spare = nameWant - m_nameNeed + numberWant - m_numberNeed;
    int name = nameWant;
    int number = numberWant;
    int type = m_typeWidth;
    if (shortfall > 0 && shortfall <= spare) {
        // Name and number give up what they can spare, in proportion; every text stays on
        // one line.
        name -= shortfall * (nameWant - m_nameNeed) / spare;
        number = room - type - name;
    } else if (shortfall > spare) {
        // Then the longest types go onto two lines, and only then are names elided (device
        // texts); the number column keeps its title longest.
        name = m_nameNeed;
        number = m_numberNeed;
        type = qMax(m_typeNeed, room - name - number);
        name = qBound(kNameMinWidth, room - type - number, name);
        number = qBound(kNumberMinWidth, room - type - name, number);
    }
    view->setColumnWidth(TypeColumn, type);
    view->setColumnWidth(NumberColumn, number);
    view->setColumnWidth(NameColumn, name);
}

QString CallLogView::callTypeText(int callType)
{
    switch (callType) {
    case 0: return tr("incoming");
    case 1:
    case 9: return tr("outgoing");
    case 17: return tr("outgoing facetime");
    case 64: return tr("imcoming facetime missed");
    case 65: return tr("imcoming missed");
    default: return tr("unknown");
    }
}
