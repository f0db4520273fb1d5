// SCAFFOLD: replaced when this feature is built
#pragma once

#include <QMap>
#include <QWidget>

class ZuModel;

class QLabel;
// A stand-in page of an erase flow that is not built yet: a plain page with a visible
// "not built yet" line. GUI thread only.
class EraseScaffoldPage : public QWidget
{
    Q_OBJECT

public:
    EraseScaffoldPage(const QString &feature, int index, QWidget *parent = nullptr);

    void setDetail(const QString &detail);
    QString text() const;

private:
    QLabel *m_label;
    QString m_heading;
};

// Adds pages 0 to count - 1 to the model: the given page where the map has one, a
// stand-in page elsewhere.
void addScaffoldPages(ZuModel *model, const QString &feature, int count, const QMap<int, QWidget *> &pages);

// The start pages' refresh count (EraseTabPage.h).
int nextEraseRefreshStamp();

// "name: free of total" from the scan data store's device block.
QString eraseDeviceText();
