#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

// One tile of the fragment app grid: the app's picture with a pick box over its lower
// right corner and "Name(figure)" below. The box can be ticked only when the figure is
// above 0. The grid page makes the tiles without parent and hands them to its table,
// which owns them. GUI thread only.
class AppShowWidget : public QWidget
{
    Q_OBJECT

public:
    AppShowWidget(const QString &iconPath, const QString &appName, bool checked, int appId, int figure,
                  QWidget *parent = nullptr);

    int appId() const { return m_appId; }
    QCheckBox *checkBox() const { return m_checkBox; }
    QLabel *iconLabel() const { return m_icon; }
    QLabel *nameLabel() const { return m_name; }

signals:
    // Only a user's click emits, never the state given at construction.
    void signalAppIsChecked(int id, bool state);

public slots:
    void slotCheckBoxChange(bool checked);

private:
    int m_appId;
    QString m_appName;
    QString m_iconPath;
    int m_figure;
    QLabel *m_icon;
    QCheckBox *m_checkBox;
    QLabel *m_name;
};
