// SCAFFOLD: replaced when this feature is built
#pragma once

#include <QWidget>

// Stand-in for the record pages of the results window until they are built: names the
// kind and how many records it holds. It reads no record text.
class KindPlaceholderPage : public QWidget
{
    Q_OBJECT

public:
    KindPlaceholderPage(int kind, const QString &kindName, int records, QWidget *parent = nullptr);

    int kind() const { return m_kind; }
    // The kind box changed; the real pages apply it to their rows.
    void receiveLeftCheckBoxState(bool checked);
    bool lastBoxState() const { return m_lastBoxState; }

private:
    int m_kind;
    bool m_lastBoxState = true;
};
