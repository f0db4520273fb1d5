#pragma once

#include "ZuStyleDialog.h"

#include <QString>

class QScrollArea;

namespace Ui {
class ZuMessageBox;
}

// The program's one modal message box: title bar, icon, rich-text message (or a plain
// one, for device text) and up to four buttons chosen by a mask. Callers build it on the
// stack, run exec() and read getResult(); the box never acts on the answer itself. It
// keeps its usual size (471 x 206) for a short message; a longer one makes it wider, then
// taller, up to the screen; beyond that the message scrolls. GUI thread only.
class ZuMessageBox : public ZuStyleDialog
{
    Q_OBJECT

public:
    // Button mask bits and result codes; 0 means closed any other way.
    enum Button { Yes = 1, No = 2, Ok = 4, Cancel = 8 };

    ZuMessageBox(const QString &text, const QString &title, int buttonMask, QWidget *parent = nullptr);
    ~ZuMessageBox() override;

    // Captions in this argument order, whichever buttons are shown.
    void setButtonTexts(const QString &yes, const QString &no, const QString &ok, const QString &cancel);
    int getResult() const;
    // The skin folder followed directly by the name.
    void setIconImage(const QString &fileName);
    void setText(const QString &text);
    // The whole message is shown as written, never as markup (device text alone).
    void setPlainText(const QString &text);
    QString text() const { return m_text; }
    // Device text (a device's name, a record's text, an app or file name from the device)
    // for a rich message: escaped, line breaks kept. Every such text reaches a box so.
    static QString plain(const QString &deviceText);

    // Test seam: while answers are queued, exec() shows nothing, takes the
    // next answer as the result and returns at once.
    static void setNextAnswer(int result);
    static void clearNextAnswers();
    static int pendingAnswers();
    // The message and the title of the last box answered through the seam.
    static QString lastAnsweredText();
    static QString lastAnsweredTitle();

    int exec() override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void slotClose_yes();
    void slotClose_no();
    void slotClose_ok();
    void slotClose_cancel();

private:
    void closeWith(int result);
    // Sizes the box for its message, when it shows.
    void fitToText();
    // Sizes the message label to the scroll area's viewport (its full text height).
    void fitLabel();

    QString m_title;
    QString m_text;
    int m_buttonMask;
    int m_result = 0;
    Ui::ZuMessageBox *m_ui;
    QScrollArea *m_scroll;
};
