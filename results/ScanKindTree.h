#pragma once

#include "ScanKinds.h"

#include <QList>
#include <QMap>
#include <QString>

class CStrangeCheckbox;
class QTreeWidgetItem;
class ZuStyleTreeWidget;

// The kind column of the scan results window: one item with a box per kind of the view
// mode, and one per extra WeChat account. Each item carries the kind's key in column 3
// and its name with the record count in column 2; a kind without records is greyed.
//
// The items and boxes belong to the tree (the form's, owned by the window); this keeps
// them by kind. The window connects the boxes' clicks and decides the counts.
// GUI thread only.
class ScanKindTree
{
public:
    // The tree to fill, for view mode 0 (deleted data) or 1 (private data).
    void setup(ZuStyleTreeWidget *tree, int viewMode, const QString &skinFolder);

    // Adds the item of a kind (greyed, count 0) and returns its box.
    CStrangeCheckbox *addKind(const ScanKindInfo &info);
    // Adds the item of WeChat account entry account (1 ..) holding conversations, checked.
    CStrangeCheckbox *addWeChatAccount(int account, int conversations);
    // Deletes the WeChat account items and their boxes (a new scan).
    void removeWeChatAccounts();

    // Shows count on the kind's item: with records the box is checked and enabled,
    // without the item and its box are greyed.
    void showCount(QTreeWidgetItem *item, const ScanKindInfo &info, int count);
    // Every item but clicked takes selected; clicked is selected when it has records.
    void selectOnly(QTreeWidgetItem *clicked, bool selected);
    // The first item that is not greyed, or null.
    QTreeWidgetItem *firstEnabled() const;
    // Whether any box (a kind's or an account's) is checked or partly checked.
    bool anyChecked() const;

    CStrangeCheckbox *box(int kind) const { return m_boxes.value(kind); }
    QTreeWidgetItem *item(int kind) const { return m_items.value(kind); }
    // The box of WeChat account entry account (1 ..), or null.
    CStrangeCheckbox *accountBox(int account) const { return m_accountBoxes.value(account - 1); }
    // The account entry (1 ..) of an account box; 0 for any other box.
    int accountOfBox(CStrangeCheckbox *box) const { return m_accountBoxes.indexOf(box) + 1; }
    const QMap<int, CStrangeCheckbox *> &boxes() const { return m_boxes; }

    // Whether key (column 3) is a WeChat account item's; *account is its entry (1 ..).
    static bool accountOfKey(const QString &key, int *account);

private:
    ZuStyleTreeWidget *m_tree = nullptr;
    int m_viewMode = 0;
    QString m_skin;
    QMap<int, CStrangeCheckbox *> m_boxes;    // tree kind -> its box
    QMap<int, QTreeWidgetItem *> m_items;     // tree kind -> its item
    QList<CStrangeCheckbox *> m_accountBoxes; // account n at n - 1
    QList<QTreeWidgetItem *> m_accountItems;
};
