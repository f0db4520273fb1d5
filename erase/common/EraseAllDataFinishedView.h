#pragma once

#include <QWidget>

class QLabel;
class QMovie;
class ZuStyleButton;

// Last page of a successful erase run: the success animation, the message its model sets,
// Done (back to the first page) and three share buttons that open Facebook's, Twitter's
// and Google+'s share pages with the product page's address. Every erase model builds one;
// it lives as long as its model. GUI thread only.
class EraseAllDataFinishedView : public QWidget
{
    Q_OBJECT

public:
    explicit EraseAllDataFinishedView(QWidget *parent = nullptr);

    void SetFinishedText(const QString &text);

    // The share addresses, built from the product page and the tweet's sentence settings.
    static QString facebookShareAddress();
    static QString twitterShareAddress();
    static QString googleShareAddress();

signals:
    void SignalSwitchPage(int page);

private slots:
    void DoneButtonClicked();
    void slotOpenLink();
    void SLOT_twitterShare();
    void SLOT_googleShare();

private:
    QLabel *m_message;
    QMovie *m_movie;
};
