#pragma once

#include "ScanResultState.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace DeviceTime {
class Formatter;
}

class QLabel;
class QModelIndex;
class ZuCheckableListModel;
class QTableView;
class QVBoxLayout;
class ZuCheckStateDelegate;
class ZuStyleScrollArea;

// What the conversation pages of the results window share (text messages, the chat
// apps, WeChat): a list of conversations on the left, a view over a model of the
// records (no widget per row: a delegate paints the box, another the row's texts), and
// a pane of message widgets on the right filled one batch at a time.
//
//  - The model reads the records row by row: column 0 the box (the record's flag),
//    column 1 the row's key (hidden), the page's cell column the name, date and first
//    message. It keeps the count of ticked rows as rows change, so a click costs O(1).
//  - The pane shows 20 messages per batch; the page appends the next batch when the
//    pane scrolls. When the widgets of the pane are short, a stretch keeps them at the
//    top.
//
// GUI thread only. The page owns its view, model, pane and the widgets in them (Qt
// children); the records belong to the results window, which keeps them unchanged
// while the page exists.
class ConversationPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMessageBatch = 20;
    static constexpr int kKeyColumn = 1;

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

    // What the cell column shows of a conversation (device texts, drawn as plain text).
    struct RowTexts
    {
        QString name;
        QString date;
        QString content;
    };

    ~ConversationPage() override;

    int viewMode() const { return m_viewMode; }
    QTableView *table() const { return m_table; }
    ZuCheckableListModel *model() const { return m_model; }
    ZuCheckStateDelegate *checkDelegate() const { return m_checkDelegate; }
    int cellColumn() const { return m_cellColumn; }
    ZuStyleScrollArea *pane() const { return m_pane; }
    QVBoxLayout *paneLayout() const { return m_paneLayout; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *captionLabel() const { return m_caption; }
    QLabel *avatarLabel() const { return m_avatar; }
    int batchStart() const { return m_batchStart; }
    QString currentKey() const { return m_currentKey; }
    // The message widgets now in the pane, top to bottom.
    const QList<QWidget *> &paneWidgets() const { return m_paneWidgets; }
    // Whether the last fill ended the pane with a stretch.
    bool paneHasStretch() const;
    // The state of the window that made the page (null: used on its own, no results shown).
    void setResultState(const ScanResultState *state) { m_resultState = state; }
    // Whether the window shows its scan's results: until then a page changes no record.
    bool resultsShown() const { return ScanResultState::loaded(m_resultState); }

    // A row's box state (0, 1, 2), -1 for a row the list does not hold.
    int rowState(int row) const;
    // A row's key; false for a row the list does not hold.
    bool rowKey(int row, QString *key) const;
    // What a row's cell shows.
    RowTexts rowTexts(int row) const;

    // The messages [first, end) of a conversation of n messages in the batch at start:
    // all of them when n is below a batch, else the batch at start.
    static void batchRange(int n, int start, int *first, int *end);
    // A device text on one line: line breaks removed, white space simplified.
    static QString plainLine(const QString &text);
    // The texts of a message's device time, written when shown: "MM/dd/yyyy HH:mm:ss"
    // (text messages, the chat apps) and "yyyy-MM-dd hh:mm:ss" (WeChat). The records keep
    // the time; one formatter per page, on the GUI thread.
    QString listDateTime(qint64 deviceTime) const;
    QString isoDateTime(qint64 deviceTime) const;

public slots:
    // A click on a row's cell (column past the box) opens its conversation unless the
    // pane shows it already; a user's change of its box (column 0; the record already
    // holds the new state) goes to rowBoxChanged. Before the scan's results are shown
    // every row stays checked.
    void isCheckedRow(int row, int column);
    // The pane scrolled (y 0: at its top): the next batch of the conversation it shows.
    void onSliderChanged(int x, int y);

protected:
    ConversationPage(int viewMode, const FormNames &names, QWidget *parent);

    // What each page knows of its records, by row key:
    // the number of messages of the conversation, -1 when the page has none to show.
    virtual int messageCount(const QString &key) const = 0;
    // Fills the pane with the batch at m_batchStart of the conversation (anew for batch
    // 0); withTitle: the pane's header shows the conversation too.
    virtual void showConversation(const QString &key, bool withTitle) = 0;
    // The user changed the box of the row: the page reports its state.
    virtual void rowBoxChanged(int row, const QString &key) = 0;

    // Sets up the list: columns in all, the row texts in cellColumn, box states read and
    // written through get and set (set also stores the state), setAll for the whole list.
    void setUpList(int columns, int cellColumn, std::function<int()> rows, std::function<int(int)> get,
                   std::function<void(int, int)> set, std::function<void(int)> setAll,
                   std::function<QString(int)> keyOf, std::function<RowTexts(int)> textsOf);
    // SetUpList over the records of *list (the member holding it, read at each call), whose
    // m_checked flag is the box: 2 or 0.
    template<class Record>
    void setUpCheckedList(int columns, int cellColumn, QList<Record> *const &list, std::function<QString(int)> keyOf,
                          std::function<RowTexts(int)> textsOf)
    {
        setUpList(
            columns, cellColumn, [&list] { return list ? int(list->size()) : 0; },
            [&list](int row) { return list->at(row).m_checked ? 2 : 0; },
            [&list](int row, int state) { (*list)[row].m_checked = state != 0; },
            [&list](int state) {
                for (Record &record : *list)
                    record.m_checked = state != 0;
            },
            std::move(keyOf), std::move(textsOf));
    }
    // The list's records changed as a whole (count or order): the view reads them again.
    void reloadList();
    // The first row becomes the view's current row and its key the current key, so that
    // scrolling the pane finds the conversation it shows.
    void makeFirstRowCurrent();
    // Deletes the pane's message widgets and what else the layout holds.
    void clearPane();
    // Adds a message widget to the batch being filled, fixed to its size hint.
    void addPaneWidget(QWidget *widget);
    // Appends the batch to the pane, then a stretch when the pane's widgets are at most
    // heightLimit px high together.
    void finishPaneBatch(int heightLimit);
    // Fills the pane with the batch at m_batchStart of a conversation of n messages
    // (cleared first for batch 0): addMessage(i, contents) adds message i's widgets
    // through AddPaneWidget; then finishPaneBatch(heightLimit).
    void fillPaneBatch(int n, int heightLimit, const std::function<void(int i, QWidget *contents)> &addMessage);
    // Moves m_batchStart to the next batch; false when a conversation of n messages has
    // no messages there.
    bool nextPaneBatch(int n);
    // 2 when every row is checked, 0 when none is checked or partly checked, else 1
    // (kept counts: no walk over the rows).
    int CheckState() const;
    // Every row's box to 2 or 0 (the records' flags in one loop, one change for the view).
    void setAllRows(bool checked);
    // Sets one row's state as the page decided it (no click reported).
    void setRowState(int row, int state);
    // The title in the pane's header: plain text on one line, cut with an ellipsis where
    // the header ends (a name of one long word never widens the header); setToolTip: the
    // whole text also in its tool tip.
    void SetTitle(const QString &text, bool setToolTip);
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The first record of the list (may be null) whose keyOf(record) is key; null when none.
    template<typename Record, typename KeyOf>
    static Record *findByKey(QList<Record> *records, const QString &key, KeyOf keyOf)
    {
        if (!records)
            return nullptr;
        for (Record &record : *records) {
            if (keyOf(record) == key)
                return &record;
        }
        return nullptr;
    }

    QTableView *m_table;
    ZuStyleScrollArea *m_pane;
    ZuCheckableListModel *m_model = nullptr;
    ZuCheckStateDelegate *m_checkDelegate = nullptr;
    int m_cellColumn = 2;
    QWidget *m_header = nullptr;
    QLabel *m_avatar = nullptr;
    QLabel *m_toLabel = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_caption = nullptr;
    QVBoxLayout *m_column = nullptr;
    QString m_skinPath;
    QString m_currentKey;
    int m_batchStart = 0;
    QString m_titleText; // the whole title; the label shows as much as fits

private:
    void onViewClicked(const QModelIndex &index);
    // The view's current row's conversation from its first batch.
    void showCurrentRow();
    // The title's text cut to the label's width once it is laid out; whole until then.
    void fitTitle();

    const int m_viewMode;
    QVBoxLayout *m_paneLayout = nullptr;
    QList<QWidget *> m_paneWidgets;
    QWidget *m_batch = nullptr; // the batch being filled, until FinishPaneBatch
    const std::unique_ptr<DeviceTime::Formatter> m_dates;
    const ScanResultState *m_resultState = nullptr; // the window's
};
