#include "engine/settingsstore.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Fusion honours palette colours on buttons, tabs and check boxes on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(MasterQuery::AppName);
    MainWindow window;
    window.show();
    const int code = app.exec();
    MasterQuery::SyncSettings();
    return code;
}
