#pragma once

#include <QWidget>

namespace Ui {
class ZuStyleCheckBox;
}
class ZuStyleCheckBoxSubImageWidget;

// A row of the painted box, an optional icon and an optional text. It passes
// the box's signals on; with an id set (and its flag true) a click is reported
// as clickedId instead of clicked(bool). Owns its form. GUI thread only.
class ZuStyleCheckBox : public QWidget
{
    Q_OBJECT
public:
    explicit ZuStyleCheckBox(QWidget *parent = nullptr);
    ~ZuStyleCheckBox() override;

    void setText(const QString &text);     // empty hides the text label
    void setIcon(const QString &filePath); // empty hides the icon label
    void setStateImages(const QString &normalNone, const QString &normalSome, const QString &normalAll,
                        const QString &hoverNone, const QString &hoverSome, const QString &hoverAll);
    void hideBox();
    void setBoxSize(const QSize &size);
    void setIconSize(const QSize &size);
    void setTextFont(const QFont &font);
    void setTextPalette(const QPalette &palette);

    int checkState() const;
    void setCheckState(int state); // emits stateChanged, never a click
    void setChecked(bool checked); // 2 for true, 0 for false
    void setId(int id, bool useId);

    ZuStyleCheckBoxSubImageWidget *box() const;

signals:
    void stateChanged(int state);
    void clicked();
    void clicked(bool checked);
    void clickedId(bool checked, int id);

public slots:
    void slotClickedId(bool checked);

private:
    Ui::ZuStyleCheckBox *m_ui;
    int m_id = 0;
    bool m_useId = false;
};
