#pragma once

class QCheckBox;

// A check box's state as the settings store it: 0 unticked, 1 ticked.
int checkBoxValue(const QCheckBox &box);
void setCheckBoxValue(QCheckBox &box, int value);
