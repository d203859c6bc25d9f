#include "mainwindow.h"

#include "engine/settingsstore.h"

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(MasterQuery::AppName);
    resize(800, 600);
}
