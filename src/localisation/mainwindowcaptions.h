#pragma once

#include "mainwindowtexts.h"

#include <QList>
#include <QString>

// One caption the main window's language switch sets: the objectName of a button, label or
// popup action, and its text.
struct ControlCaption {
    QString objectName;
    QString text;
};

// The nine button and label captions and the fourteen popup items of the three popup
// menus, each copy text once per menu (mPopCopyCell, mPopCopyCellP, mPopCopyCellSI, ...).
QList<ControlCaption> mainWindowCaptions(const MainWindowTexts &texts);
