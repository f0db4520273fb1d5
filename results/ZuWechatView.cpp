/*
 * Shows one WeChat account's conversations as a contact list and, for the opened contact, its
 * messages as rows in a scrolling pane, and keeps the checked state of contacts and messages in
 * step. The list's state callbacks read and write each conversation's checked flag, with m_partial
 * marking contacts where only some messages are picked. Message rows report back through
 * UpdateSessionCheck, which derives the contact's state from the checked rows. Each check change
 * made through rowBoxChanged or UpdateSessionCheck ends in EmitCheckState, which reports the
 * page's overall state together with its account index.
 */
#include "ZuWechatView.h"

#include "ConversationRowDelegate.h"
#include "WeChatContentShow.h"
#include "WeChatSelection.h"

#include <AppStyle.h>
#include <ZuCheckableListModel.h>
#include <ZuStyleScrollArea.h>

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTableView>

namespace {

constexpr int kWeChatStretchLimit = 404;

const ConversationPage::FormNames kWeChatNames = {"roughTWdg", "widget_2", "label_2",
                                                  "label_3",   "label_4",  "scrollAreaWidgetContents"};

// A type-49 message counts as a red packet when its text holds either marker; any other type-49
// text is shown as plain text.
bool isRedPacket(const QString &text)
{
    return text.contains(QStringLiteral("微信红包")) || text.contains(QLatin1String("Best wishes"));
}

} // namespace

// Without an index, the page shows account entry 0.
ZuWechatView::ZuWechatView(int viewMode, QList<WeChatAccountRecord> *accounts, QWidget *parent)
    : ZuWechatView(viewMode, accounts, 0, parent)
{ }

ZuWechatView::ZuWechatView(int viewMode, QList<WeChatAccountRecord> *accounts, int accountIndex, QWidget *parent)
    : ConversationPage(viewMode, kWeChatNames, parent)
    , m_accountIndex(accountIndex)
{
    setObjectName(QStringLiteral("ZuWechatView"));
    setWindowTitle(QStringLiteral("ZuWechatView"));
    // An index the list does not hold leaves the page without an account.
    if (accounts && accountIndex >= 0 && accountIndex < accounts->size()) {
        m_account = accounts->at(accountIndex);
        m_hasAccount = true;
    }
    InitView();
}

void ZuWechatView::InitView()
{
    // No batch is filled yet and no message rows exist, so the next FillMessages starts from a
    // fresh pane.
    m_batchStart = 0;
    m_rows.clear();
    m_avatar->setPixmap(QPixmap(m_skinPath + QStringLiteral("avatar_def.png")));
    m_toLabel->setFont(AppStyle::instance().fontForStyle(9));
    m_title->setFont(AppStyle::instance().fontForStyle(8));
    m_caption->setFont(AppStyle::instance().fontForStyle(8));
    m_caption->setText(tr("WeChat"));
    m_pane->setFixedWidth(360);
    InitContactTable();
}

void ZuWechatView::InitContactTable()
{
    const auto session = [this](int row) {
        return m_account.m_conversations.at(row).data();
    };
    // Columns: the box with the avatar, the key (hidden), the contact. In view mode 0
    // the boxes are not shown (the states still count).
    setUpList(
        3, 2, [this] { return recordCount(); },
        [this, session](int row) {
            // State getter: 0 for an unchecked contact, 1 when its key is in m_partial, else 2.
            // For example, a checked contact with 2 of 5 messages picked reads 1.
            const WeChatSessionRecord *record = session(row);
            if (!record || !record->m_checked)
                return 0;
            return m_partial.contains(record->m_firstText) ? 1 : 2;
        },
        [this, session](int row, int state) {
            if (WeChatSessionRecord *record = session(row)) {
                // With m_flagOnly set, only the contact's flag changes. Otherwise
                // writeWeChatSessionChecked also sets every message and passes each changed
                // message flag with a nonzero id to the controller, which would overwrite
                // per-message picks.
                if (m_flagOnly)
                    record->m_checked = state != 0;
                else
                    writeWeChatSessionChecked(record, state != 0);
                // State 1 is remembered by the contact's key; any other state clears that mark.
                if (state == 1)
                    m_partial.insert(record->m_firstText);
                else
                    m_partial.remove(record->m_firstText);
            }
        },
        [this](int state) {
            // Setting all rows clears every partial mark and writes each non-null conversation
            // together with all its messages.
            m_partial.clear();
            for (const QSharedPointer<WeChatSessionRecord> &record : qAsConst(m_account.m_conversations)) {
                if (record)
                    writeWeChatSessionChecked(record.data(), state != 0);
            }
        },
        [session](int row) {
            // m_firstText is the key that rows, m_partial and FindSession all match contacts by.
            const WeChatSessionRecord *record = session(row);
            return record ? record->m_firstText : QString();
        },
        [this, session](int row) {
            RowTexts texts;
            const WeChatSessionRecord *record = session(row);
            if (!record)
                return texts;
            // The name is m_text1 on one line, or m_text2 when that is empty; the date comes from
            // the first message, and the content only when that message's type is 1.
            texts.name = plainLine(record->m_text1);
            if (texts.name.isEmpty())
                texts.name = record->m_text2;
            if (!record->m_messages.isEmpty()) {
                const WeChatSMSBase *first = record->m_messages.first().data();
                texts.date = isoDateTime(static_cast<quint32>(first->m_time));
                if (first->m_type == 1)
                    texts.content = plainLine(first->m_text);
            }
            return texts;
        });
    model()->setColumnIcon(0, QIcon(m_skinPath + QStringLiteral("avatar_def.png")));
    m_table->setIconSize(QSize(32, 32));
    // In view mode 0, column 0 is drawn by a ConversationRowDelegate given the default avatar.
    if (viewMode() == 0)
        m_table->setItemDelegateForColumn(
            0, new ConversationRowDelegate(m_table, QPixmap(m_skinPath + QStringLiteral("avatar_def.png"))));
    m_table->hideColumn(1);
    m_table->horizontalHeader()->setFixedHeight(40);
    m_table->horizontalHeader()->hide();
    m_table->setColumnWidth(0, 60);
    m_table->setColumnWidth(1, 3);
    // Beside the wider box column the list column is narrower, so that the row is as wide
    // as in the other chat lists and its date never reaches past the table's edge.
    m_table->setColumnWidth(2, 185);
    m_table->verticalHeader()->setDefaultSectionSize(44);
}

int ZuWechatView::recordCount() const
{
    // A page without an account lists no contacts, so the row callbacks only ever index
    // m_account's conversations.
    return m_hasAccount ? m_account.m_conversations.size() : 0;
}

void ZuWechatView::InitData()
{
    reloadList();
}

WeChatSessionRecord *ZuWechatView::FindSession(const QString &key) const
{
    if (!m_hasAccount)
        return nullptr;
    // Linear search by key: the first match wins and null entries are skipped.
    for (const QSharedPointer<WeChatSessionRecord> &session : m_account.m_conversations) {
        if (session && session->m_firstText == key)
            return session.data();
    }
    return nullptr;
}

void ZuWechatView::rowBoxChanged(int row, const QString &key)
{
    if (!m_hasAccount)
        return;
    // Only the opened conversation has message rows; when its contact box changes, each shown row
    // follows, with state 1 or 2 counting as checked.
    if (key == m_currentKey) {
        const bool checked = rowState(row) != 0;
        for (WeChatContentShow *shown : qAsConst(m_rows))
            shown->SetChecked(checked);
    }
    EmitCheckState();
}

int ZuWechatView::messageCount(const QString &key) const
{
    // A contact with neither text is never opened.
    const WeChatSessionRecord *session = FindSession(key);
    if (!session || (session->m_text1.isEmpty() && session->m_text2.isEmpty()))
        return -1;
    // Also -1 for a key that no contact holds. The count includes messages that FillMessages
    // skips.
    return session->m_messages.size();
}

void ZuWechatView::showConversation(const QString &key, bool withTitle)
{
    WeChatSessionRecord *session = FindSession(key);
    if (!session)
        return;
    if (withTitle) {
        m_title->setStyleSheet(QStringLiteral("color: #484848;"));
        SetTitle(plainLine(session->m_text1), false);
    }
    FillMessages(session);
}

void ZuWechatView::FillMessages(WeChatSessionRecord *session)
{
    if (m_batchStart == 0)
        m_rows.clear(); // the pane's clearing deletes them
    // Each row built here is also kept in m_rows, which the check methods walk.
    fillPaneBatch(session->m_messages.size(), kWeChatStretchLimit, [this, session](int i, QWidget *contents) {
        WeChatSMSBase *message = session->m_messages.at(i).data();
        // Null messages and type 10000 get no row, so m_rows can be shorter than m_messages.
        if (!message || message->m_type == 10000)
            return;
        auto *row = new WeChatContentShow(message, this, session->m_firstText, contents);
        row->SetTime(isoDateTime(static_cast<quint32>(message->m_time)));
        const QString direction = QString::number(message->m_direction);
        switch (message->m_type) {
        case 3: row->ShowImage(message); break;
        case 43:
        case 62: row->ShowVideo(message); break;
        case 47: row->ShowEmoji(direction); break;
        case 34: row->ShowVoice(direction); break;
        case 42: row->ShowBusinessCard(direction); break;
        case 48: row->ShowLocation(direction); break;
        case 49:
            if (isRedPacket(message->m_text))
                row->ShowRedPacket(direction);
            else
                row->ShowText(message->m_text, direction);
            break;
        case 50: row->ShowVoiceCall(direction); break;
        default: row->ShowText(message->m_text, direction); break;
        }
        m_rows << row;
        addPaneWidget(row);
    });
}

int ZuWechatView::CheckedMessageCount() const
{
    // Counts only the rows built so far, not every message of the conversation.
    return static_cast<int>(
        std::count_if(m_rows.cbegin(), m_rows.cend(), [](const WeChatContentShow *row) { return row->IsChecked(); }));
}

void ZuWechatView::UpdateSessionCheck(const QString &key)
{
    int row = -1;
    for (int r = 0, rows = recordCount(); r < rows; ++r) {
        const WeChatSessionRecord *session = m_account.m_conversations.at(r).data();
        if (session && session->m_firstText == key) {
            row = r;
            break;
        }
    }
    if (row < 0 || m_rows.isEmpty())
        return;
    // Example: c = 2 of m = 5 gives state 1, 5 of 5 gives 2, and 0 gives 0.
    const int c = CheckedMessageCount();
    const int m = m_rows.size();
    if (rowState(row) >= 0) {
        // The messages already hold their picks: only the contact's flag follows.
        m_flagOnly = true;
        setRowState(row, c == 0 ? 0 : (c == m ? 2 : 1));
        m_flagOnly = false;
    } else if (WeChatSessionRecord *session = FindSession(key)) {
        writeWeChatSessionChecked(session, c > 0);
    }
    EmitCheckState();
}

void ZuWechatView::receiveLeftCheckBoxState(bool checked)
{
    SetAllChecked(checked);
}

void ZuWechatView::receiveLeftCheckBoxState(bool checked, int indexId)
{
    // Only the page of the account named by indexId follows the change; other accounts' pages
    // ignore it.
    if (indexId != m_accountIndex)
        return;
    receiveLeftCheckBoxState(checked);
}

void ZuWechatView::SetAllChecked(bool checked)
{
    if (!m_hasAccount || recordCount() == 0)
        return;
    // The contact list is set first, then the shown message rows follow it.
    setAllRows(checked);
    for (WeChatContentShow *row : qAsConst(m_rows))
        row->SetChecked(checked);
}

void ZuWechatView::EmitCheckState()
{
    // A page without an account, or with no contacts, reports nothing.
    if (!m_hasAccount || recordCount() == 0)
        return;
    emit checkCheckSignal(CheckState(), m_accountIndex);
}
