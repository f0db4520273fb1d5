#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;

// What a junk row shows: the category's name and description. The icon is kept, not shown.
struct TaskInfo
{
    QString name;
    QString info;
    QPixmap icon;
};

// One row of the junk result page: a check box, the category's name with its description
// below, and a badge with the bytes found. The row keeps the size and item count the page
// gives it and reports both whenever its box becomes checked or stops being checked; it
// knows nothing of categories or the device. Owns its children; GUI thread only.
class TaskWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TaskWidget(QWidget *parent = nullptr);

    void SetInfo(const TaskInfo &info);
    // Shows the size on its badge (the no-item badge for 0) and keeps both figures.
    // Emits nothing.
    void SetSize(const quint64 &size, const quint64 &count);
    quint64 GetSize() const { return m_nSize; }
    quint64 GetCount() const { return m_nCount; }
    // A change of state emits signalAddSize or signalDelSize.
    void SetChecked(bool checked);
    // A disabled box keeps its state and shows the disabled picture.
    void SetCheckEnabled(bool enabled);
    // Enabled and fully checked.
    bool IsSelected() const;
    // Full paths of the box pictures: unchecked, unchecked hovered, checked, checked
    // hovered, disabled.
    void SetIndicatorImages(const QString &unchecked, const QString &uncheckedHover, const QString &checked,
                            const QString &checkedHover, const QString &disabled);

    QCheckBox *checkBox() const { return m_checkBox; }
    QLabel *sizeLabel() const { return m_labelSize; }

signals:
    void signalAddSize(qulonglong size, qulonglong count);
    void signalDelSize(qulonglong size, qulonglong count);

public slots:
    void UpdateView(int nType);

private:
    QCheckBox *m_checkBox = nullptr;
    QLabel *m_labelName = nullptr;
    QLabel *m_labelInfo = nullptr;
    QLabel *m_labelSize = nullptr;
    TaskInfo m_info;
    quint64 m_nSize = 0;
    quint64 m_nCount = 0;
};
