#pragma once

#include "RecordTablePage.h"

#include <ScanRecords.h>

#include <QList>

#include <memory>

namespace DeviceTime {
class Formatter;
}

class QLabel;
class QScrollArea;
class QVBoxLayout;

// The note page: the notes in a table, one two-line summary per row (title; date and
// text), and beside it the note picked last: its time, its title and its body as a
// column of bubbles, text pieces and pictures in the note's order. The page works on the
// store's own note list, so a box ticked or unticked here is the flag the erase reads.
//
// GUI thread only; see RecordTablePage. The bubbles are children of the detail pane and
// are deleted whenever another note is shown.
class Note : public RecordTablePage
{
    Q_OBJECT
public:
    enum Column { CheckColumn, KeyColumn, SummaryColumn };
    static constexpr int TitleWidth = 250;  // the pane's title is cut to this many pixels
    static constexpr int BubbleWidth = 310; // text bubbles wrap at this width
    static constexpr int PictureWidth = 90; // pictures fit in this box
    static constexpr int PictureHeight = 120;
    static constexpr const char *TextBubbleColor = "rgb(230,242,255)";

    Note(int viewMode, QList<NoteRecord> *records, QWidget *parent = nullptr);

    // Reads the list and shows the first note in the pane (no row selected).
    void ReloadData() override;

    QLabel *timeLabel() const { return m_time; }
    QLabel *titleLabel() const { return m_title; }
    QScrollArea *detailArea() const { return m_detail; }
    // The bubbles now in the pane, in order: a QLabel with text or with a picture.
    QList<QLabel *> bubbles() const { return m_bubbles; }
    // The key of the note the last row click showed; empty before the first click.
    QString currentNoteId() const { return m_currentNoteId; }

    // The two lines of a note's row: its title, then the date part of its time and its
    // text (its title when it has none) on one line; the date written by dates.
    static QString summaryText(const NoteRecord &note, DeviceTime::Formatter &dates);

public slots:
    // Shows the note of the table's current row, unless it is already shown.
    void UpdateDetailForClicked(int row, int column);

private:
    void showNote(const NoteRecord &note);
    void clearPane();
    QLabel *textBubble(const QString &text);
    QLabel *pictureBubble(const QString &path);

    QList<NoteRecord> *m_records;
    QString m_currentNoteId;
    QLabel *m_time;
    QLabel *m_title;
    QScrollArea *m_detail;
    QVBoxLayout *m_bubbleLayout;
    QList<QLabel *> m_bubbles;
    std::shared_ptr<DeviceTime::Formatter> m_dates; // the pane's and the rows' dates, GUI thread
};
