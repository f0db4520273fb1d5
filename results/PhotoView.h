#pragma once

#include <PhotoDayIndex.h>
#include <PhotoGroupOwner.h>

#include <ScanRecords.h>

#include <QList>
#include <QVector>
#include <QWidget>

class ImagePreviewControls;
class QCheckBox;
class QVBoxLayout;
class ZuStyleComboBox;
class ZuStyleScrollArea;

// The picture attachments of one kind of a private-data result (messages, notes,
// WhatsApp, Kik): the pictures grouped by day, newest first, each day a date group of
// erase tiles with its own tri-state box, under a "Select All" box and a current-date
// box with a combo box of the days. Pictures without a time are filed under today.
//
// The picks live in the records' checked flags (the window's attachment lists, which
// the erase reads); every box is counted from them. Thumbnails load lazily: about 20
// when the page opens, then 50 at a time around the scroll position. View mode 0 hides
// the boxes and never changes a pick.
//
// The list belongs to the results window and must not change size while the page
// exists (the window deletes its pages before a new scan). GUI thread only.
class PhotoView : public QWidget, public PhotoGroupOwner
{
    Q_OBJECT

public:
    static constexpr int kFirstFill = 20;

    PhotoView(int viewMode, QList<PhotoRecord> *photoList, QWidget *parent = nullptr);
    ~PhotoView() override;

    // The window's kind box as the page opens: unchecked clears every pick.
    void ApplyCategoryBoxState(bool checked);
    void SyncCurrentDateCheckBox();
    bool IsModeZero() const { return m_viewMode == 0; }
    void OnGroupStateChanged(ImagePreviewControls *group) override;

    int groupCount() const { return m_groups.size(); }
    ImagePreviewControls *group(int day) const { return m_groups.value(day); }
    const PhotoDayIndex &dayIndex() const { return m_days; }
    QCheckBox *selectAllBox() const { return checkBox_selectAll; }
    QCheckBox *currentDateBox() const { return checkBox_currentDatePhoto; }
    ZuStyleComboBox *dayCombo() const { return comboBox; }
    ZuStyleScrollArea *photoScrollArea() const { return scrollArea; }

signals:
    void checkCheckSignal(int check);

public slots:
    void receiveLeftCheckBoxState(bool checked);
    void slotCheckBoxSelectAll(bool checked);
    void slotCheckBoxCurrentDate(bool checked);
    void slotComboBox(int index);
    void onScrollValue(int value);

private:
    void buildForm();
    void BuildDateGroups();
    void CreateDateGroupWidgets();
    void DeleteDateGroupWidgets();
    void UpdateSelectAllState();
    void SetAllGroupsChecked(bool value);

    int m_viewMode;
    QList<PhotoRecord> *m_photoList;
    PhotoDayIndex m_days;
    QVector<ImagePreviewControls *> m_groups;
    int m_lastScrollPos = 0;
    bool m_bulk = false;
    QVBoxLayout *groupLayout = nullptr;

    QWidget *widget_12 = nullptr;
    QCheckBox *checkBox_selectAll = nullptr;
    QWidget *widget_14 = nullptr;
    QCheckBox *checkBox_currentDatePhoto = nullptr;
    ZuStyleComboBox *comboBox = nullptr;
    ZuStyleScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
};
