#pragma once

#include <QWidget>

class QLabel;

// One conversation (or note) in a list of the results window: a name and a date on the
// first line, a line of content below. A passive cell widget: the caller sets its texts
// once and hands it to a table, which owns it. Device texts are shown as plain text.
// GUI thread only.
class ZuMessageListShowWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZuMessageListShowWidget(QWidget *parent = nullptr);

    // A conversation row: the name elided to 160 px once it is 160 px wide, the content
    // elided to 180 px once it is 210 px wide, the date's first 10 characters. In a cell
    // narrower than that, name and content are elided further to fit beside the date.
    void setTexts(const QString &name, const QString &date, const QString &content);
    // A note row: the title, and "date body" (or "date title") on the content line, both
    // elided to 220 px; no date label.
    void setNoteTexts(const QString &title, const QString &date, const QString &body);

    QLabel *nameLabel() const { return m_name; }
    QLabel *dateLabel() const { return m_date; }
    QLabel *contentLabel() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Sets the row font on the three labels and returns it.
    QFont listFont();
    // Shows name and content, elided to the room the cell leaves them.
    void fitTexts();

    QString m_nameText;
    QString m_contentText;

    QLabel *m_name;
    QLabel *m_date;
    QLabel *m_content;
};
