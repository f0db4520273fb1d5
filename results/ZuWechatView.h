#pragma once

#include "ConversationPage.h"

#include <ChatRecords.h>

#include <QSet>
#include <QVector>

class WeChatContentShow;

// The page of one WeChat account: the account's contacts on the left (one row per chat,
// painted from the records), the messages of the clicked contact on the right (one
// WeChatContentShow per message, 20 at a time). The user picks contacts and single
// messages; every pick is written into the records of the list it was given (and each
// message's pick into the device library's selection), so the erase sees it whether the
// page is open or not.
//
// The account is taken by index from the given list at construction (the results
// window's own copy); an index the list does not hold gives a page with no account,
// whose every slot does nothing. Reports its
// state with checkCheckSignal(int, int) (state, account index) and takes the tree's box
// through receiveLeftCheckBoxState. GUI thread only; made and deleted by the results
// window.
class ZuWechatView : public ConversationPage
{
    Q_OBJECT
public:
    ZuWechatView(int viewMode, QList<WeChatAccountRecord> *accounts, QWidget *parent = nullptr);
    ZuWechatView(int viewMode, QList<WeChatAccountRecord> *accounts, int accountIndex, QWidget *parent = nullptr);

    // Shows the contact list.
    void InitData();
    // A message row's box changed: recount the contact from its built rows (partly
    // picked shows as state 1).
    void UpdateSessionCheck(const QString &key);

    int accountIndex() const { return m_accountIndex; }
    const WeChatAccountRecord *account() const { return m_hasAccount ? &m_account : nullptr; }
    const QVector<WeChatContentShow *> &messageRows() const { return m_rows; }

signals:
    void checkCheckSignal(int check);
    void checkCheckSignal(int check, int indexId);

public slots:
    void receiveLeftCheckBoxState(bool checked);
    void receiveLeftCheckBoxState(bool checked, int indexId);

protected:
    int messageCount(const QString &key) const override;
    void showConversation(const QString &key, bool withTitle) override;
    void rowBoxChanged(int row, const QString &key) override;

private:
    void InitView();
    void InitContactTable();
    int recordCount() const;
    WeChatSessionRecord *FindSession(const QString &key) const;
    void FillMessages(WeChatSessionRecord *session);
    int CheckedMessageCount() const;
    void SetAllChecked(bool checked);
    void EmitCheckState();

    int m_accountIndex;
    // A copy of the list's entry: it shares the contact and message objects with the
    // list, so the flags written here are the list's, and it stays valid whatever the
    // list does.
    bool m_hasAccount = false;
    WeChatAccountRecord m_account;
    QVector<WeChatContentShow *> m_rows;
    // Contacts (by key) whose messages are partly picked: their box shows state 1.
    QSet<QString> m_partial;
    bool m_flagOnly = false; // the row's state is written to the contact's flag alone
};
