#include "ConversationRowDelegate.h"

#include "MyMessageControl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Where the old row widget put its texts: 9 px from the cell's left, 7 px from its
// right, two lines 16 px high from 6 px below the top; a row higher than 44 px gives
// 5/12 of the spare height above each line.
constexpr int kMarginLeft = 9;
constexpr int kMarginRight = 7;
constexpr int kMarginTop = 6;
constexpr int kLineHeight = 16;
constexpr int kNameDateGap = 6;

} // namespace

ConversationRowDelegate::ConversationRowDelegate(QAbstractItemView *view, const QPixmap &avatar)
    : NoFocusDelegate(view)
    , m_avatar(avatar)
    , m_font(listFont())
    , m_contentFont(contentFont())
{ }

QFont ConversationRowDelegate::listFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setPixelSize(12);
    return font;
}

QFont ConversationRowDelegate::contentFont()
{
    return MyMessageControl::withEmojiFallback(listFont());
}

QStringList ConversationRowDelegate::shownTexts(const QStringList &texts, const QFont &font)
{
    const QFontMetrics metrics(font);
    QString name = texts.value(0);
    QString content = texts.value(2);
    if (metrics.horizontalAdvance(content) >= 210)
        content = metrics.elidedText(content, Qt::ElideRight, 180);
    if (metrics.horizontalAdvance(name) >= 160)
        name = metrics.elidedText(name, Qt::ElideRight, 160);
    return {name, texts.value(1).left(10), content};
}

QStringList ConversationRowDelegate::fittedTexts(const QStringList &shown, int width, const QFont &font,
                                                 const QFont &contentFont)
{
    // A narrow list (WeChat's) shortens the name before it reaches the date, and the
    // content before the cell's edge.
    const QFontMetrics metrics(font);
    const int nameWidth = qMax(0, width - metrics.horizontalAdvance(shown.value(1)) - kNameDateGap);
    return {metrics.elidedText(shown.value(0), Qt::ElideRight, nameWidth), shown.value(1),
            QFontMetrics(contentFont).elidedText(shown.value(2), Qt::ElideRight, width)};
}

void ConversationRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.state &= ~QStyle::State_HasFocus;
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    if (!m_avatar.isNull()) {
        const QRect target(option.rect.left() + 4, option.rect.center().y() - 15, 32, 32);
        painter->drawPixmap(target, m_avatar);
        return;
    }

    const QStringList shown = shownTexts(index.data().toStringList(), m_font);
    QRect cell = option.rect;
    // A cell wider than the list's visible part keeps its date in view.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        cell.setRight(qMin(cell.right(), view->viewport()->rect().right()));
    cell.adjust(kMarginLeft, 0, -kMarginRight, 0);
    const int spare = qMax(0, option.rect.height() - 2 * kMarginTop - 2 * kLineHeight);
    const int top = option.rect.top() + kMarginTop + spare * 5 / 12;
    const QRect first(cell.left(), top, cell.width(), kLineHeight);
    const QRect second(cell.left(), top + kLineHeight + spare * 5 / 12, cell.width(), kLineHeight);

    painter->save();
    painter->setPen(QColor(97, 108, 114));
    painter->setFont(m_font);
    const QFontMetrics metrics(m_font);
    const int dateWidth = metrics.horizontalAdvance(shown.at(1));
    painter->drawText(QRect(first.right() - dateWidth + 1, first.top(), dateWidth, first.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown.at(1));
    const QStringList fitted = fittedTexts(shown, cell.width(), m_font, m_contentFont);
    painter->drawText(QRect(first.left(), first.top(), first.width() - dateWidth, first.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fitted.at(0));
    painter->setFont(m_contentFont);
    painter->drawText(second, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fitted.at(2));
    painter->restore();
}

bool ConversationRowDelegate::editorEvent(QEvent *, QAbstractItemModel *, const QStyleOptionViewItem &,
                                          const QModelIndex &)
{
    return false; // no check indicator of Qt's own: the list's boxes are the box delegate's
}
