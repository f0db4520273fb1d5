#pragma once

#include "ConversationPage.h"

#include <ChatRecords.h>

// The page of the three chat apps (WhatsApp, Viber, Kik): the app's conversations on the
// left, the messages of one conversation as chat bubbles on the right. For WhatsApp the
// list is the store's, for Viber and Kik the results window's converted lists; the page
// reads the records and writes only their checked flags in place.
//
// Reports its state with checkCheckSignal(int) after a tick here or from the tree; takes
// the app's tree box through receiveLeftCheckBoxState(bool) (ignored while the scan's
// results are not shown). GUI thread only; made and deleted by the results window.
class ZuWhatsappView : public ConversationPage
{
    Q_OBJECT
public:
    // app: 0 WhatsApp, 1 Viber, 2 Kik (only the title differs).
    ZuWhatsappView(int app, int viewMode, QList<WhatsAppSessionRecord> *sessions, QWidget *parent = nullptr);

    // Shows the list and the first conversation.
    void ReloadData();

signals:
    void checkCheckSignal(int check);

public slots:
    void receiveLeftCheckBoxState(bool check);

protected:
    int messageCount(const QString &key) const override;
    void showConversation(const QString &key, bool withTitle) override;
    void rowBoxChanged(int row, const QString &key) override;

private:
    void InitTable();
    const WhatsAppSessionRecord *FindSessionById(const QString &key) const;
    void ShowFirstSession();
    void ShowMessages(const WhatsAppSessionRecord &session);

    QList<WhatsAppSessionRecord> *m_sessions;
};
