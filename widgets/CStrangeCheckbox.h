#pragma once

#include <QWidget>

namespace Ui {
class CStrangeCheckbox;
}

// The check box of a category row of the scan-result tree: a 26 x 26 icon with
// a 12 x 12 box over its lower-right corner. A press anywhere but on the box
// applies the program's click rule (0 or 1 become 2, 2 becomes 0); a click on
// the box itself follows QCheckBox. Only user actions are reported. Owns its
// form. GUI thread only.
class CStrangeCheckbox : public QWidget
{
    Q_OBJECT
public:
    explicit CStrangeCheckbox(QWidget *parent = nullptr);
    ~CStrangeCheckbox() override;

    void setIcon(const QString &filePath); // shown at 23 x 23
    void setText(const QString &text);
    void setCheckState(int state); // 1 makes the box tri-state
    int checkState() const;
    bool isChecked() const; // true for 1 and 2
    void setCheckEnabled(bool enabled);
    void setCheckDisabled(bool disabled);

signals:
    void clicked(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void SlotCheckboxClicked(bool checked);

private:
    Ui::CStrangeCheckbox *m_ui;
};
