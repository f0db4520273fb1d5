#pragma once

#include <NoFocusDelegate.h>

#include <QFont>
#include <QPixmap>

class QAbstractItemView;

// Paints a conversation's cell in a list of the results window as the old row widget
// looked: the name and the date (its first 10 characters) on the first line, the first
// message below, in the list's grey. The cell's display data is {name, date, content}
// (a QStringList); all of it is device text and drawn as plain text, never as markup.
// The row's selection colour shows under the texts. Made with an avatar it paints that
// picture alone instead (32 x 32, 4 px from the left, centred in height), for a box
// column whose boxes are hidden; it then takes no clicks. Parented to its view; GUI
// thread.
class ConversationRowDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit ConversationRowDelegate(QAbstractItemView *view, const QPixmap &avatar = QPixmap());

    // The texts as drawn: the name elided to 160 px once it is 160 px wide, the content
    // elided to 180 px once it is 210 px wide, the date's first 10 characters.
    static QStringList shownTexts(const QStringList &texts, const QFont &font);
    // The shown texts fitted into a cell's text width: the name ends at least 6 px before
    // the date, the content within the width.
    static QStringList fittedTexts(const QStringList &shown, int width, const QFont &font, const QFont &contentFont);
    static QFont listFont();
    static QFont contentFont();

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QPixmap m_avatar;
    QFont m_font;
    QFont m_contentFont;
};
