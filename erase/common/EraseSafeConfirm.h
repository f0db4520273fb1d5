#pragma once

#include "EraseFlow.h"
#include "PageTargets.h"

#include <array>

#include <QMap>
#include <QString>
#include <QWidget>

class CStrangeCheckbox;
struct EraseCategory;
class QLabel;
class QLineEdit;
class ZuCustomNOButton;
class ZuScanResultView;

// The last page before anything is erased in "Erase Deleted Files", "Erase Private Data"
// and "Erase Private Fragments". It shows the precautions, the security level (a link to
// the level dialog) and a line edit for the word "delete". Erase Now refuses while Find
// My iPhone is on, checks the word, estimates the duration, asks for consent, locks the
// other tabs and then, where the flow's pages run its jobs, posts one erase task per
// category of the flow's list that was picked in its results window, hands the run's
// selection on (signalEraseStarting) and asks for its next target; otherwise it asks
// for its next target at once and leaves the erase to the model. Cancel asks for the
// cancel target (the results the user picked from).
//
// The selection maps the fixed, untranslated category keys ("Message", "WeChat", ...)
// to whether a task was posted. Built by its model, lives as long as it. GUI thread only.
class EraseSafeConfirm : public QWidget
{
    Q_OBJECT

public:
    explicit EraseSafeConfirm(const EraseFlow &flow, QWidget *parent = nullptr);

    void SetTitleText(const QString &title);
    void SetBigImage(const QString &fileName);

    // next: the page a consented erase goes on to; cancel: the page Cancel goes back to.
    void setTargets(const PageTargets &targets) { m_targets = targets; }
    int level() const { return m_level; }
    int estimatedMinutes() const { return m_estimatedMinutes; }
    const QMap<QString, bool> &selection() const { return m_selection; }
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

    // The erase requests by name, one per category; those that take a mode erase the
    // picked records (EraseGivenRecords) or the deleted ones (EraseDeletedRecords). A run
    // posts its flow's kinds the same way (postCategory), as the category's row says.
    using EraseMode = CController::RecordEraseMode;
    void PostEraseMessages(EraseMode mode);
    void PostEraseCallHistory(EraseMode mode);
    void PostEraseSafariCookies();
    void PostEraseSafariCache();
    void PostEraseSafariHistory(EraseMode mode);
    void PostErasePhotosAndVideos(EraseMode mode);
    void PostEraseNotes(EraseMode mode);
    void PostEraseMessageAttachments();
    void PostEraseNoteAttachments();
    void PostEraseWhatsApp();
    void PostEraseWhatsAppAttachments();
    void PostEraseWeChat(EraseMode mode);
    void PostEraseViber();
    void PostEraseKik();
    void PostEraseKikAttachments();
    void PostEraseContacts();
    void PostEraseCalendar();
    void PostEraseBookmarks();
    void PostEraseVoiceMemos();
    static bool IsChecked(CStrangeCheckbox *box);

signals:
    // Cancel in a model-driven flow; SignalSwitchPage in one whose pages run its jobs.
    void signalClickedCancelBtn(int page);
    void SignalSwitchPage(int page);
    // The erase tasks of the run were posted: what was posted of each category (key ->
    // posted) and the minutes the consent box named. Comes before the next target.
    void signalEraseStarting(const QMap<QString, bool> &selection, int estimatedMinutes);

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
    // The request of a kind of the flow's list, with the flow's mode.
    void postKind(int kind);
    // The request of a kind's category, in the way its row of eraseCategory() names.
    void postCategory(int kind, EraseMode mode);
    void postSelective(const EraseCategory &request, EraseMode mode);
    void postWholeKind(const EraseCategory &request);
    void resetLineEdit();
    void startRun();

    const EraseFlow m_flow;
    PageTargets m_targets;
    int m_fillPassTotal = 1;
    int nRemainingFillPasses = 1;
    int m_level = 1;
    int m_estimatedMinutes = 0;
    QMap<QString, bool> m_selection;
    QLabel *m_bigImage;
    QLabel *m_title;
    QLabel *m_levelLink;
    QLineEdit *m_lineEdit;
    ZuCustomNOButton *m_cancel;
    ZuCustomNOButton *m_eraseNow;
};
