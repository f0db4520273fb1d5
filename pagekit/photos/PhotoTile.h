#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class ZuStyleLabel;
struct PhotoRecord;

// Which tile a date group builds: the 122 x 112 export tile (ImageControls) or the
// 102 x 102 erase tile of the scan results (EraseImageControls).
enum class PhotoTileKind { Export, Erase };

// What a date group needs of a photo tile, whatever its size and look. A tile shows,
// and on a click changes, the checked flag of one record; the group loads it lazily.
// GUI thread only.
class PhotoTile : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Reads the picture; the tile shows the record's state after ShowRecordState.
    virtual void LoadThumbnail() = 0;
    virtual void ShowRecordState() = 0;
    // Whether ShowRecordState has run.
    bool IsBuilt() const { return m_built; }
    // The box's state, as shown.
    bool IsChecked() const;
    // Writes the record and shows the state; emits nothing.
    virtual void SetChecked(bool check) = 0;

    bool isHovered() const { return m_hover; }
    ZuStyleLabel *thumbnail() const { return label; }
    QCheckBox *checkBoxWidget() const { return checkBox; }

    // The six check-box indicator rules (unchecked, unchecked:hover, checked,
    // checked:hover, indeterminate, indeterminate:hover) for selector, each with the
    // skin image of the same position in images.
    static QString indicatorRules(const QString &selector, const QStringList &images);

signals:
    // The user checked or unchecked the photo (never SetChecked or ShowRecordState).
    void onCheckBoxStateChange();

public slots:
    // The pointer entered or left the thumbnail: the tile shows or drops its frame.
    void slotCursorEnter();
    void slotCursorLeave();

protected:
    // Makes the thumbnail (thumbSize, one pixel in from the edge, so the hover frame
    // around it shows) and the check box at boxPos, and has the thumbnail report the
    // pointer to slotCursorEnter/Leave.
    void createControls(const QSize &thumbSize, const QPoint &boxPos);
    // Writes check to the record and shows it in the box; a record that left the list
    // (null) can no longer be picked, so it shows unchecked. Returns the check shown.
    bool showPick(PhotoRecord *photo, bool check);
    // Draws the hover frame (a 1 px rectangle of the given colour round the tile).
    void paintHoverFrame(const QColor &color);

    // Qt children, made by CreateControls.
    ZuStyleLabel *label = nullptr;
    QCheckBox *checkBox = nullptr;
    bool m_built = false;

private:
    bool m_hover = false;
};
