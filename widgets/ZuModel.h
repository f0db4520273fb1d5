#pragma once

#include <QWidget>

class QStackedWidget;

// Page host of every page model of the main window: one widget that shows
// exactly one of its pages. Pages are owned by the stack (Qt children).
// GUI thread only.
class ZuModel : public QWidget
{
    Q_OBJECT

public:
    explicit ZuModel(QWidget *parent = nullptr);
    ~ZuModel() override;

    // Inserts the page at index; an index past the end appends it. A negative
    // index or a null page adds nothing.
    void addPage(int index, QWidget *page);

    QStackedWidget *stackedWidget() const { return m_stackedWidget; }

public slots:
    // Shows page nIndex. Connected by name as SwitchPage(int).
    void SwitchPage(int nIndex);

protected:
    // Derived models read pages and the current index from here.
    QStackedWidget *m_stackedWidget;
};
