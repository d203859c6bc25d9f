/*
 * Converts a tick to a number and back; partly checked and values other than 1 count as unticked.
 */
#include "checkboxvalue.h"

#include <QCheckBox>

int checkBoxValue(const QCheckBox &box)
{
    return box.checkState() == Qt::Checked ? 1 : 0;
}

void setCheckBoxValue(QCheckBox &box, int value)
{
    box.setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
}
