#include "AppStyle.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    initAppStyle();
    QWidget window;
    window.resize(1013, 673);
    window.show();
    return app.exec();
}
