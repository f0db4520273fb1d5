#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class QGridLayout;
class QLabel;

// The box an erase progress page shows while an erase runs: a warning not to
// disconnect the device, a title naming the kind of erase and one icon and name per
// category or app being erased, three to a row, in the icon map's key order. It knows
// the erase categories' icons; the host adds its flow's others (the apps), then hands it
// the title and the run's selection. It is emptied when hidden and before it is filled,
// so every run shows only its own items. Keys are the fixed, untranslated category keys
// and app names; the shown names are translated. Owned by its host page. GUI thread only.
class CEraseDataWid : public QWidget
{
    Q_OBJECT

public:
    explicit CEraseDataWid(QWidget *parent = nullptr);

    // Icons of keys that are no erase category (an app of the fragment erase): key ->
    // skin file. The host adds those of its flow before the first list.
    void addIcons(const QMap<QString, QString> &icons);

    // Shows the picked keys of selection under title (the flow's words for what it erases).
    void SetEraseList(const QString &title, const QMap<QString, bool> &selection);
    // The shown names, in grid order.
    QStringList shownItems() const;
    QString title() const;
    QGridLayout *grid() const { return m_grid; }
    // The text a key is shown with.
    static QString shownText(const QString &key);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void clearList();

    QMap<QString, QString> m_icons; // key -> icon file
    QLabel *m_title;
    QGridLayout *m_grid;
};
