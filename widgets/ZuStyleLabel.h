#pragma once

#include <QLabel>
#include <QPixmap>

// A checkable photo or video thumbnail. It keeps a normal and a faded picture;
// with the check mode on (non-zero) the faded one means "checked". The item id
// and size are kept for the owner (the photo grids store a photo's id and byte
// size). GUI thread only.
class ZuStyleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ZuStyleLabel(QWidget *parent = nullptr);

    // Loads the picture (or the default one of the media type: 0 photo, 1 video)
    // at 120 x 110 and keeps id and size; shows nothing by itself.
    void loadThumbnail(const QString &path, int itemId, qint64 itemSize, int type);
    // As loadThumbnail at width x height; useDefault tries the default photo
    // first. Shows the faded picture when checkMode is non-zero, else the normal.
    void showThumbnail(const QString &path, int itemId, qint64 itemSize, int width, int height, bool useDefault,
                       int type, int checkMode);

    void setPath(const QString &path) { m_path = path; }
    QString path() const { return m_path; }
    void setCheckMode(int mode) { m_checkMode = mode; }
    int checkMode() const { return m_checkMode; }
    void setCheckedFlag(bool checked) { m_checked = checked; }
    bool isChecked() const { return m_checked; }
    int itemId() const { return m_itemId; }
    qint64 itemSize() const { return m_itemSize; }
    QPixmap normalPixmap() const { return m_normal; }
    QPixmap fadedPixmap() const { return m_faded; }

    void refreshPixmap(bool checked);

signals:
    void clicked();
    void changeLabelSignal(bool check);
    void cursorEnterSignal();
    void cursorLeaveSignal();

public slots:
    void slotLabelClicked();
    void slotCheckBox(bool check);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void makePixmaps(QImage image, int width, int height, int itemId, qint64 itemSize);

    QString m_path;
    QPixmap m_normal;
    QPixmap m_faded;
    bool m_checked = true;
    int m_itemId = 0;
    qint64 m_itemSize = 0;
    int m_checkMode = -1;
};
