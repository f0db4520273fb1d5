#pragma once

#include "EraseFlow.h"
#include "PageTargets.h"

#include <array>

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class ZuCustomNOButton;

// The last page before anything is erased in "Erase Deleted Files", "Erase Private Data"
// and "Erase Private Fragments". It shows the precautions, the security level (a link to
// the level dialog) and a line edit for the word "delete". Erase Now refuses while Find
// My iPhone is on, checks the word, estimates the duration and asks for consent; a
// consent given while the flow's tab is still shown is handed to the model
// (signalEraseConsented), which starts the run. Cancel asks for the cancel target (the
// results the user picked from). No device work. Built by its model, lives as long as
// it. GUI thread only.
class EraseSafeConfirm : public QWidget
{
    Q_OBJECT

public:
    explicit EraseSafeConfirm(const EraseFlow &flow, QWidget *parent = nullptr);

    void SetTitleText(const QString &title);
    void SetBigImage(const QString &fileName);

    // cancel: the page Cancel goes back to.
    void setTargets(const PageTargets &targets) { m_targets = targets; }
    int level() const { return m_level; }
    int estimatedMinutes() const { return m_estimatedMinutes; }
    QLineEdit *lineEdit() const { return m_lineEdit; }
    QString levelLinkText() const;

    // Fill passes of the confirmed run (2 High, 1 Medium, 0 Low; 1 before the first
    // confirmation): the total and the passes the run still has to make.
    int fillPassesTotal() const { return m_fillPassTotal; }
    int fillPassesLeft() const { return nRemainingFillPasses; }
    void setFillPassesLeft(int passes) { nRemainingFillPasses = passes; }

    // Minutes an erase takes: U + F x passes, U and F the used and free GiB (rounded
    // down) plus 2 each.
    static int estimateMinutes(qint64 totalBytes, qint64 freeBytes, int passes);
    // Whether the typed text is the word to type (blanks around it and letter case
    // do not count).
    static bool isConfirmWord(const QString &typed);

signals:
    // Cancel: the cancel target.
    void SignalSwitchPage(int page);
    // The user consented to the erase (estimatedMinutes() is what the box named).
    void signalEraseConsented();

public slots:
    void onConfirmSettingLevel(int level);

private slots:
    void OnClickedCancelBtn();
    void OnClickedEraseNowBtn();
    void OnLinkLevel();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The labels only the form needs.
    struct Form
    {
        std::array<QLabel *, 3> notes;
        QLabel *levelLabel;
        QLabel *pleaseType;
        QLabel *word;
        QLabel *toConfirm;
        QLabel *separator;
    };
    // The form, in four steps: its widgets, their layout, the skin's pictures and the
    // buttons' wiring, the fonts by language.
    Form buildWidgets();
    void layOut(const Form &form);
    void applySkin();
    void applyFonts(const Form &form);
    void LoadLevelSetting();
    void SetLevelLinkText(int level);
    bool CheckFindMyIPhoneBeforeErase();
    void resetLineEdit();

    const EraseFlow m_flow;
    PageTargets m_targets;
    int m_fillPassTotal = 1;
    int nRemainingFillPasses = 1;
    int m_level = 1;
    int m_estimatedMinutes = 0;
    QLabel *m_bigImage;
    QLabel *m_title;
    QLabel *m_levelLink;
    QLineEdit *m_lineEdit;
    ZuCustomNOButton *m_cancel;
    ZuCustomNOButton *m_eraseNow;
};
