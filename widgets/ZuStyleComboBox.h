#pragma once

#include <QComboBox>
#include <QStringList>

class QListWidget;

// The combo box with the program's rounded look and its own styled popup list.
// GUI thread only.
class ZuStyleComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ZuStyleComboBox(QWidget *parent = nullptr);

    // Replaces every entry with the items, in order. The first call creates the
    // popup list (a child of the box) and styles box and list.
    void setItemList(const QStringList &items);

private:
    QListWidget *m_list = nullptr;
};
