#include "engine/settingsstore.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(MasterQuery::AppName);
    MainWindow window;
    window.show();
    const int code = app.exec();
    MasterQuery::SyncSettings();
    return code;
}
