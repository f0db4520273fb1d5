/*
 * Builds the chat-app conversation page on top of ConversationPage. The constructor styles the
 * inherited pane and caption, and InitTable registers the key and row-text callbacks over the
 * shared session list. ReloadData then rebuilds the list and opens the first conversation. Clicks
 * reach showConversation through the base class, which looks the session up by its decimal key and
 * fills the pane in batches through ShowMessages. A box change on a row, or the tree's box
 * arriving through receiveLeftCheckBoxState, ends in checkCheckSignal with the page's overall
 * state.
 */
#include "ZuWhatsappView.h"

#include "MyMessageControl.h"

#include <AppStyle.h>
#include <ZuStyleScrollArea.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTableView>

namespace {

constexpr int kWhatsAppStretchLimit = 402;

const ConversationPage::FormNames kWhatsAppNames = {"roughTWdg", "widget",  "label_2",
                                                    "label_3",   "label_4", "scrollAreaWidgetContents"};

// The row key: the id's 64 bits read as unsigned, in decimal.
QString whatsAppKeyOf(const WhatsAppSessionRecord &session)
{
    // A negative id is sign-extended before the cast, so -1 gives the key 18446744073709551615 and
    // no key ever carries a minus sign.
    return QString::number(static_cast<quint64>(session.m_id));
}

} // namespace

ZuWhatsappView::ZuWhatsappView(int app, int viewMode, QList<WhatsAppSessionRecord> *sessions, QWidget *parent)
    : ConversationPage(viewMode, kWhatsAppNames, parent)
    , m_sessions(sessions)
{
    setObjectName(QStringLiteral("ZuWhatsappView"));
    setWindowTitle(QStringLiteral("ZuWhatsappView"));
    // The 5:2 stretch between the list and the pane is set only when the inherited top layout is a
    // QHBoxLayout; any other layout keeps its own stretch.
    if (auto *top = qobject_cast<QHBoxLayout *>(layout())) {
        top->setStretch(0, 5);
        top->setStretch(1, 2);
    }
    m_pane->setMinimumWidth(360);
    m_pane->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);\nborder-color: rgb(97, 108, 114);\n"));
    m_avatar->setStyleSheet(QStringLiteral("border:noborder;"));
    m_avatar->setFrameShape(QFrame::Panel);
    m_avatar->setPixmap(QPixmap(m_skinPath + QStringLiteral("avatar_def.png")));
    m_toLabel->setStyleSheet(QStringLiteral("color: rgb(97, 108, 114);\n"));
    // Reset here and again in ShowFirstSession, each time before a conversation is shown.
    m_batchStart = 0;
    InitTable();
    switch (app) {
    case 0: m_caption->setText(tr("WhatsApp")); break;
    case 1: m_caption->setText(tr("Viber")); break;
    case 2: m_caption->setText(tr("Kik")); break;
    // An app number outside 0 to 2 still gets a caption, but an untranslated one.
    default: m_caption->setText(QStringLiteral("WhatsApp")); break;
    }
}

void ZuWhatsappView::InitTable()
{
    // Columns: the box, the key (hidden), the conversation.
    setUpCheckedList(
        3, 2, m_sessions, [this](int row) { return whatsAppKeyOf(m_sessions->at(row)); },
        [this](int row) {
            const WhatsAppSessionRecord &session = m_sessions->at(row);
            RowTexts texts;
            // A session with no name shows its second text instead, and one with no messages shows
            // no date or preview.
            texts.name = plainLine(session.m_name.isEmpty() ? session.m_secondText : session.m_name);
            if (!session.m_messages.isEmpty()) {
                texts.date = listDateTime(session.m_messages.first().m_time);
                texts.content = plainLine(session.m_messages.first().m_text);
            }
            return texts;
        });
    // The key column stays in the model but is never shown, so its width of 3 only matters if it
    // is unhidden.
    m_table->hideColumn(1);
    m_table->horizontalHeader()->setFixedHeight(40);
    m_table->horizontalHeader()->hide();
    m_table->setColumnWidth(0, 40);
    m_table->setColumnWidth(1, 3);
    m_table->setColumnWidth(2, 205);
    // View mode 0 hides the box column, so the rows show no box.
    m_table->setColumnHidden(0, viewMode() == 0);
    m_table->verticalHeader()->setDefaultSectionSize(44);
}

void ZuWhatsappView::ReloadData()
{
    // The list is rebuilt first so that the first row exists when ShowFirstSession makes it
    // current.
    reloadList();
    ShowFirstSession();
}

const WhatsAppSessionRecord *ZuWhatsappView::FindSessionById(const QString &key) const
{
    return findByKey(m_sessions, key, whatsAppKeyOf);
}

void ZuWhatsappView::ShowFirstSession()
{
    // With no list, or an empty one, the pane and the title keep whatever they showed before.
    if (!m_sessions || m_sessions->isEmpty())
        return;
    makeFirstRowCurrent();
    m_batchStart = 0;
    const WhatsAppSessionRecord &session = m_sessions->first();
    ShowMessages(session);
    // An empty name gives a title that starts with a space.
    SetTitle(session.m_name + QLatin1Char(' ') + session.m_secondText, false);
}

int ZuWhatsappView::messageCount(const QString &key) const
{
    const WhatsAppSessionRecord *session = FindSessionById(key);
    // Returning -1 tells the base class that the key matched no session, which keeps it apart from
    // a session with 0 messages.
    return session ? session->m_messages.size() : -1;
}

void ZuWhatsappView::showConversation(const QString &key, bool withTitle)
{
    const WhatsAppSessionRecord *session = FindSessionById(key);
    if (!session)
        return;
    ShowMessages(*session);
    // Without withTitle only the messages change; the title keeps its text and its style.
    if (withTitle) {
        m_title->setStyleSheet(QStringLiteral("color: #787878;"));
        SetTitle(session->m_name + QLatin1Char(' ') + session->m_secondText, false);
    }
}

void ZuWhatsappView::ShowMessages(const WhatsAppSessionRecord &session)
{
    fillPaneBatch(session.m_messages.size(), kWhatsAppStretchLimit, [this, &session](int i, QWidget *contents) {
        const WhatsAppMessageRecord &message = session.m_messages.at(i);
        // A message with both an attachment and text gives two bubbles, with the picture first; a
        // message with neither gives no bubble.
        if (message.m_hasAttachment) {
            auto *bubble = new MyMessageControl(message, contents);
            bubble->setDateText(listDateTime(message.m_time));
            // A message flagged as having an attachment but holding no attachment record gets an
            // empty path. The direction is passed to the picture as "1" or "0" and to the text as
            // a bool.
            bubble->setMessageImage(message.m_attachment ? message.m_attachment->m_localFile : QString(),
                                    message.m_outgoing ? QStringLiteral("1") : QStringLiteral("0"), false, 1);
            addPaneWidget(bubble);
        }
        if (!message.m_text.isEmpty()) {
            auto *bubble = new MyMessageControl(message, contents);
            bubble->setDateText(listDateTime(message.m_time));
            bubble->setChatText(message.m_text, message.m_outgoing, false);
            addPaneWidget(bubble);
        }
    });
}

void ZuWhatsappView::rowBoxChanged(int, const QString &)
{
    // The row and the key are not used: any tick reports the state of the whole page.
    emit checkCheckSignal(CheckState());
}

void ZuWhatsappView::receiveLeftCheckBoxState(bool check)
{
    // The call is ignored while the results are hidden or there is no list, and in that case no
    // signal is sent.
    if (!resultsShown() || !m_sessions)
        return;
    setAllRows(check);
    // Only 2 or 0 is sent here, never the partial 1, because every row now has the same state.
    emit checkCheckSignal(check ? 2 : 0);
}
