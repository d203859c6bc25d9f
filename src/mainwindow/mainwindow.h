#pragma once

#include <QWidget>

// The main window, frmMain. It grows its controls as the program is built up.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
};
