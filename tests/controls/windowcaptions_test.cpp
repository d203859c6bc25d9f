/*
 * Gives one window a control of each captioned kind, runs applyCaptions once, and checks that each
 * text reached the property its kind uses: windowTitle, title or text. Captions are matched by
 * object name, so the names are set before the call.
 */
#include "controls/windowcaptions.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

TEST(WindowCaptions, EachKindOfControlGetsItsCaption)
{
    QWidget window;
    window.setObjectName("frmSample");
    auto *button = new QPushButton(&window);
    button->setObjectName("cmdOK");
    auto *check = new QCheckBox(&window);
    check->setObjectName("chkAskAgain");
    auto *label = new QLabel(&window);
    label->setObjectName("lblName");
    auto *frame = new QGroupBox(&window);
    frame->setObjectName("fraJoin");
    auto *menu = new QMenu(&window);
    QAction *action = menu->addAction(QString());
    // An action is not a widget, so a search through child widgets alone would miss it.
    action->setObjectName("mPopCopyCell");

    // No object is called "missing"; that entry must be passed over without disturbing the others.
    applyCaptions(window,
        {{"frmSample", "Title"}, {"cmdOK", "OK"}, {"chkAskAgain", "Ask"}, {"lblName", "Name:"},
            {"fraJoin", "Join"}, {"mPopCopyCell", "Copy Cell"}, {"missing", "nothing"}});

    EXPECT_EQ(window.windowTitle(), "Title");
    EXPECT_EQ(button->text(), "OK");
    EXPECT_EQ(check->text(), "Ask");
    EXPECT_EQ(label->text(), "Name:");
    EXPECT_EQ(frame->title(), "Join");
    EXPECT_EQ(action->text(), "Copy Cell");
}
