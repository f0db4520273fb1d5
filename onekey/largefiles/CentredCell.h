#pragma once

class QGridLayout;
class QWidget;

// Lays host out as the designer forms of the large-file table cells do: a grid without
// spacing or margins that centres child in row 1, column 1 between expanding spacers.
// Returns the grid, owned by host. GUI thread only.
QGridLayout *centreInCell(QWidget *host, QWidget *child);
