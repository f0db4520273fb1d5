/*
 * A modal dialog that asks for the password of an encrypted backup and hands it to the controller.
 * A click on the decode button, the Return shortcut and the Return or Enter key all end in one
 * slot. That slot rejects an empty field with a warning box and leaves the dialog open for another
 * try. Any other text is passed on and the dialog closes as accepted. The dialog itself never
 * learns whether the password was right.
 */
#include "CDecodingCheckDig.h"

#include "Controller.h"
#include "EraseProgressBand.h"
#include "ZuCustomNOButton.h"
#include "ZuMessageBox.h"
#include "ZuStyleWidgetTitle.h"
#include "ZuWindowShadow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CDecodingCheckDig::CDecodingCheckDig(QWidget *parent)
    : QDialog(parent)
{
    m_title = setUpEraseDialogFrame(this, "CDecodingCheckDig", QSize(452, 220), QSize(452, 220), QSize(1000, 1000));
    m_title->setTitle(tr("Information"));
    m_title->clearIcon();

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget_content"));
    content->setStyleSheet(QStringLiteral("#widget_content{background-color: rgb(255, 255, 255);}"));
    auto *label = new QLabel(
        tr("Your iTunes backup had been password-encrypted. Please enter your password here to decrypt it. "), content);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(QFont(QStringLiteral("Segoe UI"), 12));
    auto *frame = new QWidget(content);
    frame->setObjectName(QStringLiteral("widget"));
    frame->setMaximumHeight(25);
    frame->setStyleSheet(QStringLiteral("#widget{border: 1px solid  #c6c6c6;}"));
    m_lineEdit = new QLineEdit(frame);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setFixedWidth(150);
    m_lineEdit->setMinimumHeight(21);
    m_lineEdit->setMaximumHeight(28);
    // The typed text is masked; text() still returns it in full for the check below.
    m_lineEdit->setEchoMode(QLineEdit::Password);
    m_lineEdit->setPlaceholderText(tr("  Password"));
    m_lineEdit->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    m_lineEdit->setStyleSheet(QStringLiteral("border:none;\nbackground-color: rgb(255, 255, 255);\ncolor: #c6c6c6;"));
    m_button = new ZuCustomNOButton(frame);
    m_button->setObjectName(QStringLiteral("pushButton"));
    m_button->setFixedSize(20, 20);
    m_button->setStyleSheet(QStringLiteral("border:none;"));
    // The shortcut covers Return only. keyPressEvent also sends the keypad Enter through the same
    // button.
    m_button->setShortcut(QKeySequence(tr("Return")));
    m_button->setStateImages(QStringLiteral("Decode_hover.png"), QStringLiteral("Decode_hover.png"),
                             QStringLiteral("Decode_hover.png"), QStringLiteral("Decode_hover.png"), QString());

    auto *box = new QHBoxLayout(frame);
    box->setContentsMargins(1, 1, 10, 1);
    box->setSpacing(0);
    box->addWidget(m_lineEdit);
    box->addWidget(m_button);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addStretch();
    row->addWidget(frame);
    row->addStretch();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 24, 10, 50);
    column->setSpacing(6);
    column->addWidget(label);
    column->addLayout(row);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    outer->setSpacing(0);
    outer->addWidget(m_title);
    outer->addWidget(content);

    connect(m_button, &QPushButton::clicked, this, &CDecodingCheckDig::SlotButtonClicked);
}

void CDecodingCheckDig::SlotButtonClicked(bool)
{
    const QString password = m_lineEdit->text();
    // The warning box is modal. Returning without accept() keeps this dialog open, so the user can
    // type again.
    if (password.isEmpty()) {
        ZuMessageBox box(tr("Password can not be empty!"), tr("warning"), ZuMessageBox::Ok, this);
        box.setIconImage(QStringLiteral("tip_warning.png"));
        box.exec();
        return;
    }
    // The password goes to the controller before accept(), so the dialog's Accepted result only
    // means a password was submitted.
    CController::GetInstance()->CheckBackupPassword(password);
    accept();
}

void CDecodingCheckDig::keyPressEvent(QKeyEvent *event)
{
    // Both keys become a button click, so the keyboard gets the same empty check as the mouse. The
    // event is accepted and not passed to QDialog's own key handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        m_button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDecodingCheckDig::paintEvent(QPaintEvent *event)
{
    // The shadow is painted first, and the dialog's own painting follows it.
    paintWindowShadow(this);
    QDialog::paintEvent(event);
}
