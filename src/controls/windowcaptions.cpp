/*
 * Tries each caption on the window, then on buttons, labels, group boxes and actions, and stops at
 * the first match, so one caption changes at most one object.
 */
#include "windowcaptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

void applyCaptions(QWidget &window, const QList<ControlCaption> &captions)
{
    for (const ControlCaption &caption : captions) {
        // Tested first because findChild looks only at descendants and would not return the window
        // itself.
        if (caption.objectName == window.objectName())
            window.setWindowTitle(caption.text);
        else if (auto *button = window.findChild<QAbstractButton *>(caption.objectName))
            button->setText(caption.text);
        else if (auto *label = window.findChild<QLabel *>(caption.objectName))
            label->setText(caption.text);
        else if (auto *frame = window.findChild<QGroupBox *>(caption.objectName))
            frame->setTitle(caption.text);
        else if (auto *action = window.findChild<QAction *>(caption.objectName))
            action->setText(caption.text);
    }
}
