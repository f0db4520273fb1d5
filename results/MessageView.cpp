/*
 * Fills the SMS conversation page from the store's conversation list. The left table gives each
 * conversation a box, a hidden key holding its id, an avatar and name, date and first-message
 * texts; the right pane shows one conversation's messages as bubbles. ConversationPage calls
 * messageCount, showConversation and rowBoxChanged by key, and this file finds records by id and
 * builds the bubbles. A hidden header box mirrors the rows' overall state, checkCheckSignal
 * carries that state to the window, and receiveLeftCheckBoxState applies the tree's box to every
 * row.
 */
#include "MessageView.h"

#include "MyMessageControl.h"

#include <AppStyle.h>
#include <ZuStyleCheckBoxDH.h>
#include <ZuCheckableListModel.h>
#include <ZuStyleScrollArea.h>

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTableView>

namespace {

constexpr int kSmsStretchLimit = 403;

// Object names handed to ConversationPage for its table, panes and labels, in the order FormNames
// expects.
const ConversationPage::FormNames kSmsNames = {"table_Rough", "widget",  "label_6",
                                               "label",       "label_2", "scrollAreaWidgetContents_2"};

// A row's key is its record id as decimal text, so id 42 gives "42". Lookups go through this same
// function, so both sides always agree.
QString smsKeyOf(const SmsConversationRecord &record)
{
    return QString::number(record.m_id);
}

} // namespace

MessageView::MessageView(int viewMode, QList<SmsConversationRecord> *records, QWidget *parent)
    : ConversationPage(viewMode, kSmsNames, parent)
    , m_records(records)
{
    setObjectName(QStringLiteral("MessageView"));
    setWindowTitle(QStringLiteral("MessageView"));
    // Of the fixed 314 px, the box column takes 28 and the avatar column 40, which leaves the rest
    // for the conversation column.
    m_table->setFixedWidth(314);
    m_table->setIconSize(QSize(32, 32));
    m_avatar->setPixmap(QPixmap(m_skinPath + QStringLiteral("avatar_def.png")));
    m_caption->setText(tr("Text Message"));
    // One palette colours all three labels alike. The style sheets set next override the text
    // colour of m_toLabel and m_title.
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, AppStyle::instance().colorForIndex(1));
    for (QLabel *label : {m_toLabel, m_title, m_caption})
        label->setPalette(palette);
    m_toLabel->setFont(AppStyle::instance().fontForStyle(9));
    m_title->setFont(AppStyle::instance().fontForStyle(9));
    m_toLabel->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    m_title->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);"));
    m_pane->setFont(AppStyle::instance().fontForStyle(8));
    InitTable();
}

void MessageView::InitTable()
{
    // Columns: the box, the key (hidden), the avatar, the conversation.
    setUpCheckedList(
        4, 3, m_records, [this](int row) { return smsKeyOf(m_records->at(row)); },
        [this](int row) {
            const SmsConversationRecord &record = m_records->at(row);
            RowTexts texts;
            // Names win over addresses. simplified() folds line breaks and runs of spaces into
            // single spaces, so the name fits on one line.
            texts.name = (record.m_names.isEmpty() ? record.m_addresses : record.m_names).simplified();
            // A conversation without messages keeps an empty date and content. Otherwise the row
            // shows the first message in the record's list.
            if (!record.m_messages.isEmpty()) {
                texts.date = listDateTime(record.m_messages.first().m_time);
                texts.content = plainLine(record.m_messages.first().m_text);
            }
            return texts;
        });
    m_table->hideColumn(1);
    m_table->setFont(AppStyle::instance().fontForStyle(6));
    m_table->setColumnWidth(0, 28);
    m_table->setColumnWidth(2, 40);
    m_table->verticalHeader()->setDefaultSectionSize(56);
    m_table->horizontalHeader()->hide();
    // Every row gets the same default avatar in column 2.
    model()->setColumnIcon(2, QIcon(m_skinPath + QStringLiteral("avatar_def.png")), Qt::AlignCenter);

    m_headerBox = new ZuStyleCheckBoxDH(m_table);
    m_headerBox->setObjectName(QStringLiteral("headerBox"));
    // With no list the box starts checked, and with an empty list unchecked. Otherwise it is
    // checked only when CheckState() gives 2, all rows checked.
    m_headerBox->setChecked(!m_records || (!m_records->isEmpty() && CheckState() == 2));
    m_headerBox->setGeometry(4, 10, 15, 15);
    // Column 0 holds the row boxes and is hidden in view mode 0.
    m_table->setColumnHidden(0, viewMode() == 0);
    connect(m_headerBox, QOverload<bool>::of(&ZuStyleCheckBoxDH::clicked), this, &MessageView::headerClicked_Slot);
    m_headerBox->hide(); // the header is hidden: the box only keeps the rows' state
}

void MessageView::ReloadData()
{
    // A missing or empty list reloads nothing, so the table keeps what it showed before.
    if (!m_records || m_records->isEmpty())
        return;
    reloadList();
    ShowFirstRecordDetail();
}

const SmsConversationRecord *MessageView::FindRecordByKey(const QString &key) const
{
    return findByKey(m_records, key, smsKeyOf);
}

void MessageView::showTitle(const SmsConversationRecord &record)
{
    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, QColor(241, 105, 45));
    m_title->setPalette(palette);
    if (!record.m_names.isEmpty())
        SetTitle(record.m_names, true);
    else if (!record.m_addresses.isEmpty())
        SetTitle(record.m_addresses, true);
    else
        SetTitle(QString(), false);
}

void MessageView::ShowFirstRecordDetail()
{
    if (!m_records || m_records->isEmpty())
        return;
    const SmsConversationRecord &record = m_records->first();
    makeFirstRowCurrent();
    // Reset before filling, so fillPaneBatch does not carry over a batch position left by an
    // earlier conversation.
    m_batchStart = 0;
    FillMessagePane(record);
    showTitle(record);
}

int MessageView::messageCount(const QString &key) const
{
    const SmsConversationRecord *record = FindRecordByKey(key);
    // Returns -1 for an unknown key, which keeps it apart from a conversation with no messages
    // (0).
    return record ? record->m_messages.size() : -1;
}

void MessageView::showConversation(const QString &key, bool withTitle)
{
    const SmsConversationRecord *record = FindRecordByKey(key);
    // An unknown key leaves the pane and the title as they are.
    if (!record)
        return;
    FillMessagePane(*record);
    if (withTitle)
        showTitle(*record);
}

void MessageView::FillMessagePane(const SmsConversationRecord &record)
{
    m_caption->setText(tr("Text Messages"));
    // Each message adds one bubble per attachment, then one for its text if it has any. With two
    // pictures and text that makes three bubbles; the first picture and the text bubble show the
    // date, the second picture none.
    fillPaneBatch(record.m_messages.size(), kSmsStretchLimit, [this, &record](int i, QWidget *contents) {
        const SmsMessageRecord &message = record.m_messages.at(i);
        // "1" means sent and places the bubble on the right. "0" places it on the left.
        const QString direction = message.m_outgoing ? QStringLiteral("1") : QStringLiteral("0");
        for (int j = 0; j < message.m_attachments.size(); ++j) {
            auto *bubble = new MyMessageControl(message, contents);
            bubble->setDateText(j == 0 ? listDateTime(message.m_time) : QString());
            bubble->setMessageImage(message.m_attachments.at(j).m_path, direction, false, 1);
            addPaneWidget(bubble);
        }
        if (!message.m_text.isEmpty()) {
            auto *bubble = new MyMessageControl(message, contents);
            bubble->setDateText(listDateTime(message.m_time));
            bubble->setMessageText(message.m_text, direction, false, 0);
            addPaneWidget(bubble);
        }
    });
}

void MessageView::receiveLeftCheckBoxState(bool checked)
{
    // Applies the tree's box to the rows without emitting checkCheckSignal, so the box is not told
    // its own change back.
    m_headerBox->setChecked(checked);
    if (m_records)
        setAllRows(checked);
}

void MessageView::headerClicked_Slot(bool checked)
{
    m_headerBox->setChecked(checked);
    // Reports 2 when checked and 0 when unchecked.
    emit checkCheckSignal(checked ? 2 : 0);
    if (m_records)
        setAllRows(checked);
}

void MessageView::rowBoxChanged(int, const QString &)
{
    // Any row box change recomputes the overall state, whichever row or key it came from.
    UpdateHeaderCheckState();
}

void MessageView::UpdateHeaderCheckState()
{
    // One value goes to the hidden header box and to the window. It is 0 for none checked, 2 for
    // all, and a value between them when only some rows are checked.
    const int state = CheckState();
    m_headerBox->setCheckState(state);
    emit checkCheckSignal(state);
}
