#pragma once

#include <QWidget>

class QLabel;

// Column 1 of an app table row: the app's icon and name. GUI thread only.
class ZuTableSubWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZuTableSubWidget(QWidget *parent = nullptr);

    // Shows the image file at path.
    void SetIcon(const QString &path);
    // The name as plain text: it comes from the device.
    void SetName(const QString &name);

    QLabel *iconLabel() const { return m_labelIcon; }
    QLabel *nameLabel() const { return m_labelAppName; }

private:
    QLabel *m_labelIcon = nullptr;
    QLabel *m_labelAppName = nullptr;
};
