// SCAFFOLD: replaced when this feature is built
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Stand-in for a one-key page whose feature is not built yet: it names the page and
// offers the way back, so the flows around it can be walked. Every page class in this
// folder derives from it and carries the interface the model calls; each is replaced
// when its feature lands.
class OneKeyScaffoldPage : public QWidget
{
    Q_OBJECT

public:
    OneKeyScaffoldPage(QWidget *parent, int page, const QString &title);

    int page() const { return m_page; }
    void setDetail(const QString &text);

signals:
    // Back: the overall result when the quick-scan flag was set (it is cleared), else the
    // start page.
    void backRequested(int page);

protected:
    QPushButton *m_backButton;

private:
    int m_page;
    QLabel *m_detail;
};
