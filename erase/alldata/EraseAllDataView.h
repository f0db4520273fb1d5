#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class ZuCustomNOButton;

// The level page of the erase-all flow, the last one before the device is erased: the
// tips, the security level link (opens the level dialog), the typed word "delete" and
// "Erase Now". On the right word and the user's consent it emits onErase with the progress
// page; the model checks the device's id and starts the run. It holds the fill pass count
// of the level it shows, which the model copies when a run starts. It asks the device
// nothing. Owned by the model's page stack. GUI thread only.
class EraseAllDataView : public QWidget
{
    Q_OBJECT

public:
    explicit EraseAllDataView(QWidget *parent = nullptr);

    // File, images, button looks, line edit and the first level (from the "Level" file).
    void InitPage();
    // Level 0 gives two passes and "High", 2 none and "Low", anything else one and "Medium".
    void SetSecurityLevel(int level);

    int level() const { return m_level; }
    // True when the text, simplified and compared without case, is the word "delete" of
    // the interface language.
    static bool isConfirmWord(const QString &typed);

    // Fill passes of the shown level; both are always written together.
    int nTotalFillPasses = 1;
    int nRemainingFillPasses = 1;

signals:
    void onBackHome(int page);
    void onErase(int page);

public slots:
    void slotSettingLevel(int level);
    void slotSettingEraseLevel();
    void slotBackHome();
    void slotErase();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_image;
    QLabel *m_levelLink;
    QLineEdit *m_lineEdit;
    ZuCustomNOButton *m_home;
    ZuCustomNOButton *m_erase;
    int m_level = 1;
};
