/*
 * Checks the rules that tie a click to the button pressed before it: a mouse press leaves a text
 * tag, and that tag later decides whether a popup menu shows or a double click acts.
 */
#include "lists/buttonmemory.h"

#include <gtest/gtest.h>

namespace {

TEST(ButtonMemory, MouseDownRecordsTheButton)
{
    EXPECT_EQ(tagAfterMouseDown(1), "1");
    EXPECT_EQ(tagAfterMouseDown(2), "2");
    EXPECT_EQ(tagAfterMouseDown(4), "4");
}

TEST(ButtonMemory, PopupStep)
{
    struct Case {
        PopupRule rule;
        const char *tag;
        int rows;
        bool shows;
        bool resets;
    };
    // MainWindow needs both tag "2" and at least one row, and resets the tag exactly when it shows
    // the menu. Editor looks at the tag alone, so 0 and 5 rows give the same answer, and it leaves
    // the tag as it is.
    const Case cases[] = {
        {PopupRule::MainWindow, "2", 3, true, true},
        {PopupRule::MainWindow, "2", 0, false, false}, // Tag stays "2" for a later click
        {PopupRule::MainWindow, "1", 3, false, false},
        {PopupRule::MainWindow, "4", 3, false, false},
        {PopupRule::MainWindow, "0", 3, false, false},
        {PopupRule::Editor, "2", 0, true, false},
        {PopupRule::Editor, "2", 5, true, false},
        {PopupRule::Editor, "1", 5, false, false},
        {PopupRule::Editor, "0", 0, false, false},
    };
    for (const Case &c : cases) {
        const PopupDecision decision = popupDecision(c.rule, c.tag, c.rows);
        // Printed in a failure message as 1 for Editor and 0 for MainWindow.
        const bool editor = c.rule == PopupRule::Editor;
        EXPECT_EQ(decision.showMenu, c.shows) << editor << " " << c.tag << " " << c.rows;
        EXPECT_EQ(decision.resetTag, c.resets) << editor << " " << c.tag << " " << c.rows;
    }
}

TEST(ButtonMemory, DoubleClickActsOnlyAfterALeftPress)
{
    EXPECT_TRUE(doubleClickActs("1"));
    EXPECT_FALSE(doubleClickActs("0"));
    EXPECT_FALSE(doubleClickActs("2"));
    EXPECT_FALSE(doubleClickActs("4"));
    // An empty tag counts as no left press.
    EXPECT_FALSE(doubleClickActs(""));
}

}
