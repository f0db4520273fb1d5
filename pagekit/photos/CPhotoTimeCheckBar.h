#pragma once

#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;

// The header bar of one day in the scan-result photo grid: a tri-state box, the day,
// and on the right the day's number of photos followed by "photos". The bar changes
// no tile itself: a click on its box is reported through SignalCheckboxClicked and the
// grid applies it. Mode 0 (a view without picking) hides the box. GUI thread only.
class CPhotoTimeCheckBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 42;

    CPhotoTimeCheckBar(int mode, const QString &date, QWidget *parent = nullptr);
    ~CPhotoTimeCheckBar() override;

    // The six tri-state indicator rules of the grid's boxes (checkState1 .. 6).
    static QString checkBoxStyleSheet();

    void SetCount(int count);
    // Neither emits SignalCheckboxClicked.
    void SetChecked(bool check);
    void SetCheckState(int state); // 0 none, 1 some, 2 all
    int CheckState() const;
    // Checked or partly checked.
    bool IsChecked() const;
    QString GetDate() const { return m_date; }
    void EmitCheckboxClicked(bool check);

    QCheckBox *checkBox() const { return checkBox_currentDatePhoto; }
    QLabel *countLabel() const { return label_num; }

signals:
    void SignalCheckboxClicked(const QString &date, bool check);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void SlotCheckboxClicked(bool check);

private:
    QHBoxLayout *horizontalLayout = nullptr;
    QCheckBox *checkBox_currentDatePhoto = nullptr;
    QLabel *label_time = nullptr;
    QLabel *label_num = nullptr;
    QLabel *label_photos = nullptr;
    QString m_date;
};
