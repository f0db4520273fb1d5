// SCAFFOLD: replaced when this feature is built
#pragma once

#include <QWidget>

// Scan result page of the deleted-files and private-data erase flows: the tree of data
// kinds and their record pages. GUI thread only.
class ZuScanResultView : public QWidget
{
    Q_OBJECT

public:
    explicit ZuScanResultView(QWidget *parent = nullptr);

    // Whether the page is on screen (set by its show event, cleared by its hide event).
    bool IsShowing() const { return m_showing; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_showing = false;
};
