#pragma once

#include "TextFile.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QRadioButton;
class ZuCustomNOButton;
class ZuStyleWidgetTitle;

// The modal security level dialog: High, Medium or Low (ids 0, 1, 2). OK writes the
// chosen id into the "Level" file, stores it in securityLevel, emits onSettingLevel and
// closes; when the file cannot be written, a box says why and the dialog stays open with
// the level in force unchanged. Cancel and the title bar close without touching anything. The opener owns the
// dialog for one exec(). GUI thread only.
class SafeLevelSettingDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SafeLevelSettingDialog(QWidget *parent = nullptr);
    ~SafeLevelSettingDialog() override;

    // The checked option's id (0 to 2).
    int checkedLevel() const;

    // The box's message when the level could not be saved, naming the cause, and its title.
    static QString notSavedText(TextFile::WriteFailure failure);
    static QString notSavedTitle();

signals:
    void onSettingLevel(int level);

public slots:
    void slotSettinLevel();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildForm();
    void styleButtons();
    void styleRadioButtons();
    void preCheckFromFile();
    void setFonts();
    // The box that says the level was not saved, naming the cause.
    void tellNotSaved(TextFile::WriteFailure failure);

    ZuStyleWidgetTitle *m_title = nullptr;
    QRadioButton *m_radio[3] = {nullptr, nullptr, nullptr};
    QLabel *m_description[3] = {nullptr, nullptr, nullptr};
    ZuCustomNOButton *m_okButton = nullptr;
    ZuCustomNOButton *m_cancelButton = nullptr;
    QButtonGroup *m_group = nullptr;
};
