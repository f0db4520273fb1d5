#pragma once

#include <QWidget>

class QLabel;

// The thumbnail in column 1 of a large-file table row: a 47 x 41 picture, stretched
// over its label and centred in the cell. Owned by the table (a cell widget); GUI thread only.
class LargeFilesCleanPhotoIcon : public QWidget
{
    Q_OBJECT

public:
    explicit LargeFilesCleanPhotoIcon(QWidget *parent = nullptr);
    ~LargeFilesCleanPhotoIcon() override;

    // An empty picture leaves the label blank.
    void setThumbnail(const QPixmap &picture);
    QLabel *label() const { return m_label; }

private:
    QLabel *m_label = nullptr;
};
