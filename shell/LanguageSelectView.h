#pragma once

#include "TextFile.h"

#include <QDialog>

namespace Ui {
class LanguageSelectView;
}

// The language dialog: nine languages, each under its own name, with the one
// the language file names preselected. OK with a new choice writes its English
// name into the language file and emits LanguageChangeCloseService(); the
// receiver restarts the program, which then loads the translation. The dialog
// never loads a translation itself. A write that fails leaves the dialog open and
// says why (a folder that cannot be written, or a full disk) in place of the
// notice. Modal, GUI thread only; owns its form.
class LanguageSelectView : public QDialog
{
    Q_OBJECT
public:
    explicit LanguageSelectView(QWidget *parent = nullptr);
    ~LanguageSelectView() override;

    // The name shown in the list and the name written to the file, for rows 0..8.
    static int languageCount();
    static QString shownName(int index);
    static QString writtenName(int index);

    int currentIndex() const { return m_currentIndex; }

    // What the notice says when the choice could not be saved, naming the cause; OK
    // shows it in place of the notice when the write fails.
    static QString notSavedText(TextFile::WriteFailure failure);
    void showNotSaved(TextFile::WriteFailure failure);

signals:
    void LanguageChangeCloseService();

public slots:
    void writeText();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void reserveNoticeHeight();
    void initDialog();
    void loadLanguages();
    // Writes the name whole (UTF-8, no line end, no byte-order mark); false leaves
    // the previous file as it was, and failure says why.
    static bool writeLanguageName(const QString &name, TextFile::WriteFailure *failure);

    Ui::LanguageSelectView *ui;
    int m_currentIndex = 0;
};
