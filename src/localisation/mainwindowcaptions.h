#pragma once

#include "mainwindowtexts.h"
#include "windowtexts.h"

// The nine button and label captions and the fourteen popup items of the three popup
// menus, each copy text once per menu (mPopCopyCell, mPopCopyCellP, mPopCopyCellSI, ...).
QList<ControlCaption> mainWindowCaptions(const MainWindowTexts &texts);
