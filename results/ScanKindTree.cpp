/*
 * Fills and updates the results window's kind column. Each kind's item gets a box widget in column
 * 0, its translated name and count in column 2 and its key in column 3, and is tracked by kind in
 * m_boxes and m_items; WeChat account items go to parallel lists indexed by account. setup must
 * come first, because every other method uses the tree it stores. showCount later rewrites an
 * item's count and greys or enables the item, and anyChecked reads the box states.
 */
#include "ScanKindTree.h"

#include <AppStyle.h>
#include <CStrangeCheckbox.h>
#include <ZuStyleTreeWidget.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidgetItem>

namespace {

// The texts keep the window's translation context.
QString countSuffix(int count)
{
    // The count suffix, for example " (0)" for a new kind.
    return QCoreApplication::translate("ZuScanResultView", " (%1)").arg(count);
}

// Column 3 of a WeChat account item: the prefix and the entry number.
const QString kWeChatAccountPrefix = QStringLiteral("WeChat_");

} // namespace

bool ScanKindTree::accountOfKey(const QString &key, int *account)
{
    // Any key with the prefix counts as an account key; toInt gives 0 for a tail that is not a
    // number, and "WeChat_3" gives 3.
    if (!key.startsWith(kWeChatAccountPrefix))
        return false;
    *account = key.mid(kWeChatAccountPrefix.size()).toInt();
    return true;
}

void ScanKindTree::setup(ZuStyleTreeWidget *tree, int viewMode, const QString &skinFolder)
{
    m_tree = tree;
    m_viewMode = viewMode;
    m_skin = skinFolder;
}

CStrangeCheckbox *ScanKindTree::addKind(const ScanKindInfo &info)
{
    auto *box = new CStrangeCheckbox(m_tree);
    box->setObjectName(QStringLiteral("kindBox_%1").arg(info.kind));
    box->setText(QString());
    // A new kind starts unchecked and disabled until showCount finds records for it.
    box->setCheckState(0);
    box->setCheckEnabled(false);
    box->setIcon(m_skin + QLatin1String(info.icon));
    auto *item = new QTreeWidgetItem(0);
    item->setDisabled(true);
    item->setText(2, QCoreApplication::translate("ZuScanResultView", info.display) + countSuffix(0));
    item->setText(3, QLatin1String(info.key));
    item->setFont(2, AppStyle::instance().fontForStyle(4));
    // The view mode picks the kind's position among the top-level items.
    m_tree->insertTopLevelItem(m_viewMode == 0 ? info.deletedPosition : info.privatePosition, item);
    m_tree->setItemWidget(item, 0, box);
    m_boxes.insert(info.kind, box);
    m_items.insert(info.kind, item);
    return box;
}

CStrangeCheckbox *ScanKindTree::addWeChatAccount(int account, int conversations)
{
    auto *box = new CStrangeCheckbox(m_tree);
    box->setObjectName(QStringLiteral("wechatAccountBox_%1").arg(account));
    box->setText(QString());
    // Unlike kinds, account items start checked and enabled.
    box->setCheckState(2);
    box->setCheckEnabled(true);
    box->setIcon(m_skin + QStringLiteral("erase_scan_wechat.png"));
    m_accountBoxes << box;
    auto *item = new QTreeWidgetItem(0);
    item->setDisabled(false);
    item->setText(2, QCoreApplication::translate("ZuScanResultView", "WeChat_%1").arg(account)
                         + countSuffix(conversations));
    // The key names the account for the click dispatch: never translated.
    item->setText(3, kWeChatAccountPrefix + QString::number(account));
    item->setFont(2, AppStyle::instance().fontForStyle(4));
    // In view mode 0 the item goes in at position account + 9; otherwise it is appended.
    if (m_viewMode == 0)
        m_tree->insertTopLevelItem(account + 9, item);
    else
        m_tree->addTopLevelItem(item);
    m_tree->setItemWidget(item, 0, box);
    m_accountItems << item;
    m_tree->header()->setStretchLastSection(false);
    m_tree->setColumnWidth(0, 20);
    m_tree->setColumnWidth(1, 20);
    m_tree->setColumnWidth(2, 110);
    return box;
}

void ScanKindTree::removeWeChatAccounts()
{
    // Each account item is taken out of the tree and deleted, then its box; value(i) yields null
    // when there are fewer boxes than items.
    for (int i = m_accountItems.size() - 1; i >= 0; --i) {
        QTreeWidgetItem *item = m_accountItems.at(i);
        delete m_tree->takeTopLevelItem(m_tree->indexOfTopLevelItem(item));
        delete m_accountBoxes.value(i);
    }
    m_accountItems.clear();
    m_accountBoxes.clear();
}

void ScanKindTree::showCount(QTreeWidgetItem *item, const ScanKindInfo &info, int count)
{
    CStrangeCheckbox *box = m_boxes.value(info.kind);
    QString name = item->text(2);
    // The old count is cut off together with the one character before the last "(", which is a
    // space or a line break. In "Cookies (12)" the "(" is at 8, so the first 7 characters,
    // "Cookies", remain; qMax keeps the length at 0 when "(" opens the text.
    const int paren = name.lastIndexOf(QLatin1Char('('));
    if (paren >= 0)
        name = name.left(qMax(0, paren - 1));
    if (count > 0) {
        item->setDisabled(false);
        box->setCheckState(2);
        box->setCheckEnabled(true);
        box->setIcon(m_skin + QLatin1String(info.icon));
    } else {
        box->setCheckState(0);
        box->setCheckEnabled(false);
        box->setIcon(m_skin + QLatin1String(info.noDataIcon));
        item->setDisabled(true);
    }
    QString text = QStringLiteral("%1 (%2)").arg(name).arg(count);
    // A last line too long for the name column puts the count on a line of its own.
    const QFontMetrics metrics(item->font(2));
    // room is the column width, or the part of column 2 still visible when that part is narrower,
    // less 8 pixels. When no part is visible, the full column width is used.
    const int visible = m_tree->viewport()->width() - m_tree->header()->sectionViewportPosition(2);
    const int room = qMin(m_tree->columnWidth(2), visible > 0 ? visible : m_tree->columnWidth(2)) - 8;
    // Only the last line is measured, so a name that already holds a line break is judged by its
    // tail.
    if (metrics.horizontalAdvance(text.section(QLatin1Char('\n'), -1)) > room)
        text = QStringLiteral("%1\n(%2)").arg(name).arg(count);
    item->setText(2, text);
    if (info.tooltip)
        item->setToolTip(2, text);
}

void ScanKindTree::selectOnly(QTreeWidgetItem *clicked, bool selected)
{
    const QString text = clicked->text(2);
    const int open = text.indexOf(QLatin1Char('('));
    const int close = text.indexOf(QLatin1Char(')'));
    // The count is read between the first "(" and the first ")" after it, so "Cookies\n(12)" gives
    // 12; a text without both gives 0.
    const int count = open >= 0 && close > open ? text.mid(open + 1, close - open - 1).toInt() : 0;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_tree->topLevelItem(i);
        if (item != clicked) {
            if (item->isSelected() != selected)
                item->setSelected(selected);
        } else if (count > 0) {
            item->setSelected(true);
        }
    }
}

QTreeWidgetItem *ScanKindTree::firstEnabled() const
{
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_tree->topLevelItem(i);
        if (!item->isDisabled())
            return item;
    }
    return nullptr;
}

bool ScanKindTree::anyChecked() const
{
    for (CStrangeCheckbox *box : qAsConst(m_boxes)) {
        if (box->checkState() != 0)
            return true;
    }
    for (CStrangeCheckbox *box : qAsConst(m_accountBoxes)) {
        if (box && box->checkState() != 0)
            return true;
    }
    return false;
}
