#pragma once

#include "localisation/windowtexts.h"

class QWidget;

// Sets each caption on the control of the window that carries its objectName: a button's or
// check box's text, a label's text, a frame's title, a popup action's text, or, for the
// window's own objectName, its title. A caption whose control does not exist is skipped.
void applyCaptions(QWidget &window, const QList<ControlCaption> &captions);
