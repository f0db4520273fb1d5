#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;
class ZuStyleScrollArea;
class ZuStyleTabelWidgetCheckBox;
class ZuStyleTableWidget;

// What the conversation pages of the results window share (text messages, the chat
// apps, WeChat): a table of conversations on the left whose rows are built lazily, and
// a pane of message widgets on the right filled one batch at a time.
//
//  - The table gets one row per conversation at once, so its scroll bar spans the whole
//    list, but row widgets only in batches of 51, the next batch when the table is
//    scrolled down. A row is built when column 0 holds its widget; column 1 holds the
//    row's key. Built rows are never rebuilt.
//  - The pane shows 20 messages per batch; the page appends the next batch when the
//    pane scrolls. When the widgets of the pane are short, a stretch keeps them at the
//    top.
//  - Rows not yet built count by their records' flags in every check count.
//
// GUI thread only. The page owns its table, pane and the widgets in them (Qt children);
// the records belong to the store (or to the results window), which keeps them
// unchanged while the page exists.
class ConversationPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRowBatch = 51;
    static constexpr int kMessageBatch = 20;

    // The object names of the form's widgets, as the designer named them per page.
    struct FormNames
    {
        const char *table;
        const char *header;
        const char *toLabel;
        const char *title;
        const char *caption;
        const char *paneContents;
    };

    int viewMode() const { return m_viewMode; }
    ZuStyleTableWidget *table() const { return m_table; }
    ZuStyleScrollArea *pane() const { return m_pane; }
    QVBoxLayout *paneLayout() const { return m_paneLayout; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *captionLabel() const { return m_caption; }
    QLabel *avatarLabel() const { return m_avatar; }
    int builtRows() const { return m_builtRows; }
    int lastScrollValue() const { return m_lastScrollValue; }
    int batchStart() const { return m_batchStart; }
    QString currentKey() const { return m_currentKey; }
    // The message widgets now in the pane, top to bottom.
    const QList<QWidget *> &paneWidgets() const { return m_paneWidgets; }
    // Whether the last fill ended the pane with a stretch.
    bool paneHasStretch() const;
    // The check box of a built row, null for a row not built yet.
    ZuStyleTabelWidgetCheckBox *rowBox(int row) const;
    // The key in column 1 of a built row; null when the row has none.
    bool rowKey(int row, QString *key) const;

    // The messages [first, end) of a conversation of n messages in the batch at start:
    // all of them when n is below a batch, else the batch at start.
    static void BatchRange(int n, int start, int *first, int *end);
    // A device text on one line: line breaks removed, white space simplified.
    static QString PlainLine(const QString &text);

public slots:
    // A click on a row's cell (cellClicked) or on its box (clickedTable).
    virtual void isCheckedRow(int row, int column) = 0;

protected:
    ConversationPage(int viewMode, const FormNames &names, QWidget *parent);

    virtual int RecordCount() const = 0;
    virtual void AddRow(int row) = 0;

    // A built row's box in column 0 (state 2 when checked), reporting clicks to
    // isCheckedRow, and its key item in column 1.
    ZuStyleTabelWidgetCheckBox *AddRowBoxAndKey(int row, bool checked, const QString &key);
    // A row's conversation cell (name, date, first message) in the column.
    void AddListCell(int row, int column, const QString &name, const QString &date, const QString &content);
    // The table's vertical scroll bar moved: downward builds the next batch.
    void OnTableScrolled(int value);
    // Sets the row count and builds up to one batch of unbuilt rows from the top.
    void LoadMoreRows();
    // The first row becomes the table's current row and its key the current key, so that
    // scrolling the pane finds the conversation it shows.
    void MakeFirstRowCurrent();
    // Deletes the pane's message widgets and what else the layout holds.
    void ClearPane();
    // Adds a message widget to the batch being filled, fixed to its size hint.
    void AddPaneWidget(QWidget *widget);
    // Appends the batch to the pane, then a stretch when the pane's widgets are at most
    // heightLimit px high together.
    void FinishPaneBatch(int heightLimit);
    // Fills the pane with the batch at m_batchStart of a conversation of n messages
    // (cleared first for batch 0): addMessage(i, contents) adds message i's widgets
    // through AddPaneWidget; then FinishPaneBatch(heightLimit).
    void FillPaneBatch(int n, int heightLimit, const std::function<void(int i, QWidget *contents)> &addMessage);
    // Moves m_batchStart to the next batch; false when a conversation of n messages has
    // no messages there.
    bool NextPaneBatch(int n);
    // 2 when every row counts as checked, 0 when every row counts as unchecked, else 1.
    // A built row counts by its box (state 1 neither way), an unbuilt one by its record.
    int CountRows(const std::function<bool(int row)> &recordChecked) const;
    // Every built row's box to 2 or 0.
    void SetBuiltBoxes(bool checked);
    // The title in the pane's header: plain text, with its tool tip.
    void SetTitle(const QString &text, bool setToolTip);

    // The first record of the list (may be null) whose keyOf(record) is key; null when none.
    template<typename Record, typename KeyOf>
    static Record *FindByKey(QList<Record> *records, const QString &key, KeyOf keyOf)
    {
        if (!records)
            return nullptr;
        for (Record &record : *records) {
            if (keyOf(record) == key)
                return &record;
        }
        return nullptr;
    }

    ZuStyleTableWidget *m_table;
    ZuStyleScrollArea *m_pane;
    QWidget *m_header = nullptr;
    QLabel *m_avatar = nullptr;
    QLabel *m_toLabel = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_caption = nullptr;
    QVBoxLayout *m_column = nullptr;
    QString m_skinPath;
    QString m_currentKey;
    int m_batchStart = 0;
    int m_builtRows = 0;
    int m_lastScrollValue = 0;

private:
    const int m_viewMode;
    QVBoxLayout *m_paneLayout = nullptr;
    QList<QWidget *> m_paneWidgets;
    QWidget *m_batch = nullptr; // the batch being filled, until FinishPaneBatch
};
