#include "ZuWechatView.h"

#include "WeChatContentShow.h"
#include "WeChatSelection.h"
#include "ZuScanResultView.h"

#include <AppStyle.h>
#include <ZuStyleScrollArea.h>
#include <ZuStyleTabelWidgetCheckBox.h>
#include <ZuStyleTableWidget.h>

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QTableWidgetItem>

namespace {

constexpr int kWeChatStretchLimit = 404;

const ConversationPage::FormNames kWeChatNames = {"roughTWdg", "widget_2", "label_2",
                                                  "label_3",   "label_4",  "scrollAreaWidgetContents"};

bool isRedPacket(const QString &text)
{
    return text.contains(QStringLiteral("微信红包")) || text.contains(QLatin1String("Best wishes"));
}

} // namespace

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
    m_batchStart = 0;
    m_builtRows = 0;
    m_rows.clear();
    m_avatar->setPixmap(QPixmap(m_skinPath + QStringLiteral("avatar_def.png")));
    m_toLabel->setFont(AppStyle::instance().fontForStyle(9));
    m_title->setFont(AppStyle::instance().fontForStyle(8));
    m_caption->setFont(AppStyle::instance().fontForStyle(8));
    m_caption->setText(tr("WeChat"));
    m_pane->setFixedWidth(360);
    InitContactTable();
    connect(m_table, &QTableWidget::cellClicked, this, &ZuWechatView::isCheckedRow);
    connect(m_pane, &ZuStyleScrollArea::signalScrollPoint, this, &ZuWechatView::onSliderChanged);
}

void ZuWechatView::InitContactTable()
{
    m_table->setColumnCount(3);
    m_table->hideColumn(1);
    m_table->horizontalHeader()->setFixedHeight(40);
    m_table->horizontalHeader()->hide();
    m_table->setColumnWidth(0, 60);
    m_table->setColumnWidth(1, 3);
    // Beside the wider box column the list column is narrower, so that the row is as wide
    // as in the other chat lists and its date never reaches past the table's edge.
    m_table->setColumnWidth(2, 185);
    m_table->clear();
    m_table->setRowCount(0);
    m_table->verticalHeader()->setDefaultSectionSize(44);
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, this, &ZuWechatView::LoadData);
}

int ZuWechatView::RecordCount() const
{
    return m_hasAccount ? m_account.m_conversations.size() : 0;
}

void ZuWechatView::InitData()
{
    if (m_table->rowCount() == 0)
        LoadMoreRows();
}

void ZuWechatView::LoadData(int value)
{
    OnTableScrolled(value);
}

void ZuWechatView::AddRow(int row)
{
    const WeChatSessionRecord *session = m_account.m_conversations.at(row).data();
    ZuStyleTabelWidgetCheckBox *box =
        AddRowBoxAndKey(row, session && session->m_checked, session ? session->m_firstText : QString());
    box->setAttribute(Qt::WA_TranslucentBackground);
    if (viewMode() == 0)
        box->hideBox();
    box->setFixedHeight(50);
    box->setIconSize(QSize(32, 32));
    box->setIcon(m_skinPath + QStringLiteral("avatar_def.png"));
    QString name;
    QString date;
    QString summary;
    if (session) {
        name = PlainLine(session->m_text1);
        if (name.isEmpty())
            name = session->m_text2;
        if (!session->m_messages.isEmpty()) {
            const WeChatSMSBase *first = session->m_messages.first().data();
            date = first->m_date;
            if (first->m_type == 1)
                summary = PlainLine(first->m_text);
        }
    }
    AddListCell(row, 2, name, date, summary);
}

WeChatSessionRecord *ZuWechatView::FindSession(const QString &key) const
{
    if (!m_hasAccount)
        return nullptr;
    for (const QSharedPointer<WeChatSessionRecord> &session : m_account.m_conversations) {
        if (session && session->m_firstText == key)
            return session.data();
    }
    return nullptr;
}

void ZuWechatView::isCheckedRow(int row, int column)
{
    ZuStyleTabelWidgetCheckBox *box = rowBox(row);
    if (!box)
        return; // not built yet
    if (!isScanDataLoaded())
        box->setChecked(true);
    QString key;
    if (!rowKey(row, &key))
        return;
    if (column != 0) {
        if (key != m_currentKey)
            ShowCurrentSession();
        return;
    }
    if (!m_hasAccount || m_table->rowCount() == 0)
        return;
    const bool checked = box->checkState() != 0;
    WeChatSessionRecord *session = FindSession(key);
    if (session) {
        writeWeChatSessionChecked(session, checked);
        if (key == m_currentKey) {
            for (WeChatContentShow *shown : qAsConst(m_rows))
                shown->SetChecked(checked);
        }
    }
    EmitCheckState();
}

void ZuWechatView::ShowCurrentSession()
{
    QString key;
    if (!rowKey(m_table->currentRow(), &key))
        return;
    m_currentKey = key;
    WeChatSessionRecord *session = FindSession(key);
    if (!session || (session->m_text1.isEmpty() && session->m_text2.isEmpty()))
        return;
    m_title->setStyleSheet(QStringLiteral("color: #484848;"));
    m_title->setText(PlainLine(session->m_text1));
    m_batchStart = 0;
    FillMessages(session);
}

void ZuWechatView::FillMessages(WeChatSessionRecord *session)
{
    if (m_batchStart == 0)
        m_rows.clear(); // the pane's clearing deletes them
    FillPaneBatch(session->m_messages.size(), kWeChatStretchLimit, [this, session](int i, QWidget *contents) {
        WeChatSMSBase *message = session->m_messages.at(i).data();
        if (!message || message->m_type == 10000)
            return;
        auto *row = new WeChatContentShow(message, this, session->m_firstText, contents);
        row->SetTime(message->m_date);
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
        AddPaneWidget(row);
    });
}

void ZuWechatView::onSliderChanged(int, int y)
{
    if (y == 0)
        return;
    const QTableWidgetItem *item = m_table->item(m_table->currentRow(), 1);
    if (!item)
        return;
    // Keys are compared as the text they are; no 8-bit round trip that would lose a
    // contact whose key is not ASCII.
    m_currentKey = item->text();
    WeChatSessionRecord *session = FindSession(m_currentKey);
    if (!session || session->m_firstText.isEmpty())
        return;
    if (NextPaneBatch(session->m_messages.size()))
        FillMessages(session);
}

int ZuWechatView::CheckedMessageCount() const
{
    return static_cast<int>(
        std::count_if(m_rows.cbegin(), m_rows.cend(), [](const WeChatContentShow *row) { return row->IsChecked(); }));
}

void ZuWechatView::UpdateSessionCheck(const QString &key)
{
    int row = -1;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        QString rowKeyText;
        if (rowKey(r, &rowKeyText) && rowKeyText == key) {
            row = r;
            break;
        }
    }
    if (row < 0 || m_rows.isEmpty())
        return;
    const int c = CheckedMessageCount();
    const int m = m_rows.size();
    if (WeChatSessionRecord *session = FindSession(key))
        session->m_checked = c > 0;
    if (ZuStyleTabelWidgetCheckBox *box = rowBox(row))
        box->setCheckState(c == 0 ? 0 : (c == m ? 2 : 1));
    EmitCheckState();
}

void ZuWechatView::receiveLeftCheckBoxState(bool checked)
{
    SetBuiltBoxes(checked);
    SetAllChecked(checked);
}

void ZuWechatView::receiveLeftCheckBoxState(bool checked, int indexId)
{
    if (indexId != m_accountIndex)
        return;
    receiveLeftCheckBoxState(checked);
}

void ZuWechatView::SetAllChecked(bool checked)
{
    if (!m_hasAccount || m_table->rowCount() == 0)
        return;
    for (const QSharedPointer<WeChatSessionRecord> &session : qAsConst(m_account.m_conversations)) {
        if (session)
            writeWeChatSessionChecked(session.data(), checked);
    }
    for (WeChatContentShow *row : qAsConst(m_rows))
        row->SetChecked(checked);
}

void ZuWechatView::EmitCheckState()
{
    if (!m_hasAccount || m_table->rowCount() == 0)
        return;
    const int state = CountRows([this](int row) {
        const QSharedPointer<WeChatSessionRecord> &session = m_account.m_conversations.at(row);
        return session && session->m_checked;
    });
    emit checkCheckSignal(state, m_accountIndex);
}
