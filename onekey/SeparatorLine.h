#pragma once

class QLabel;
class QString;
class QWidget;

// The one-pixel grey rule between the blocks of the one-key pages: a label of height 1
// with the given background style sheet, named for the form.
QLabel *separatorLine(QWidget *parent, const char *objectName, const QString &styleSheet);

// The rule's usual colour.
inline constexpr char kSeparatorRule[] = "background-color: rgb(230, 230, 230);";
