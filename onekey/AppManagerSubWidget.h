#pragma once

#include "AppResultInfo.h"

#include <QWidget>

class QCheckBox;

// Column 0 of an app table row: the row's tick box, with a copy of the row's app record.
// GUI thread only.
class AppManagerSubWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AppManagerSubWidget(QWidget *parent = nullptr);

    bool isChecked() const;
    // Sets the box without a clicked signal.
    void setChecked(bool checked);
    void SetInfo(const AppResultInfo &info) { m_info = info; }
    AppResultInfo info() const { return m_info; }
    QCheckBox *checkBox() const { return m_checkBox; }

    // The six indicator rules of the app table's boxes, pictures from the skin folder.
    static QString indicatorStyleSheet();

signals:
    void onCheckedState(bool check);

private:
    QCheckBox *m_checkBox = nullptr;
    AppResultInfo m_info;
};
