// Precompiled once per build for the test programs (cmake/VestoTest.cmake): the Qt
// headers nearly every test includes. QtTest's own headers change with QT_GUI_LIB and
// QT_WIDGETS_LIB, so programs with and without Qt Widgets use separate copies.
#include <QtCore/QtCore>
#include <QtTest/QtTest>
#ifdef QT_GUI_LIB
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#endif
#ifdef QT_WIDGETS_LIB
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QWidget>
#endif
