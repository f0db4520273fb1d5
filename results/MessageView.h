#pragma once

#include "ConversationPage.h"

#include <ScanRecords.h>

class ZuStyleCheckBoxDH;

// The page of the message kind: the text-message conversations on the left (a check
// box per row in the private-data result), the messages of one conversation as chat
// bubbles on the right, top to bottom.
//
// Works on the store's conversation list in place: reads the records and writes nothing
// but each conversation's checked flag, which the erase hand-off reads. Reports its
// overall state with checkCheckSignal(int) after a user change, takes the kind box of
// the window's tree through receiveLeftCheckBoxState(bool) (nothing emitted back).
// Before the scan's results are shown (ResultsShown false) a clicked row box is
// forced back to checked.
//
// GUI thread only; made and deleted by the results window.
class MessageView : public ConversationPage
{
    Q_OBJECT
public:
    MessageView(int viewMode, QList<SmsConversationRecord> *records, QWidget *parent = nullptr);

    // Shows the list and the first conversation.
    void ReloadData();
    ZuStyleCheckBoxDH *headerBox() const { return m_headerBox; }

signals:
    void checkCheckSignal(int check);

public slots:
    void receiveLeftCheckBoxState(bool checked);
    void headerClicked_Slot(bool checked);

protected:
    int messageCount(const QString &key) const override;
    void showConversation(const QString &key, bool withTitle) override;
    void rowBoxChanged(int row, const QString &key) override;

private:
    void InitTable();
    void UpdateHeaderCheckState();
    const SmsConversationRecord *FindRecordByKey(const QString &key) const;
    void ShowFirstRecordDetail();
    void showTitle(const SmsConversationRecord &record);
    void FillMessagePane(const SmsConversationRecord &record);

    QList<SmsConversationRecord> *m_records;
    ZuStyleCheckBoxDH *m_headerBox = nullptr;
};
