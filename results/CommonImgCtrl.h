#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ZuStyleCheckBoxDH;

// A framed picture with a check box that carries the name, and a delete marker: one
// voice memo of a private-data result, which the user picks. The tile keeps no copy of
// its state: the box is the state. The name is plain text, elided to 70 px. Owned by
// its table cell; GUI thread only.
class CommonImgCtrl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNameWidth = 70;

    CommonImgCtrl(const QString &imagePath, const QString &deletedFlag, const QString &name, bool checked,
                  bool showImage, int index, const QString &id, QWidget *parent = nullptr);

    void setName(const QString &name);
    void initStyle();
    int index() const { return m_index; }
    QString id() const { return m_id; }
    QString name() const { return m_name; }
    int checkState() const;
    // 2 for true, 0 for false; emits nothing.
    void setChecked(bool checked);
    void setImage(const QPixmap &picture);

    ZuStyleCheckBoxDH *checkBoxWidget() const { return checkBox; }
    QLabel *pictureLabel() const { return label; }
    QLabel *deleteMarker() const { return labelDel; }

signals:
    void signalVideoIsChecked(const QString &id, bool state);

public slots:
    void slotCheckBoxChange(bool checked);

private:
    void buildForm();

    QVBoxLayout *verticalLayout = nullptr;
    QWidget *widget = nullptr;
    QLabel *label = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    ZuStyleCheckBoxDH *checkBox = nullptr;
    QLabel *labelDel = nullptr;
    QString m_id;
    QString m_name;
    QString imagePath;
    int m_index = 0;
};
