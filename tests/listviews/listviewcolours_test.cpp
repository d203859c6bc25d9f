/*
 * Sets a ListView's colours and checks that the raw values read back while the palette gets their
 * translation: 0x000000FF, with red in the low byte, and 0x8000000F, the application's button
 * colour.
 */
#include "listviews/listview.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

TEST(ListViewColours, StoredValuesAndTheirPalette)
{
    ListView list;
    EXPECT_EQ(list.backColour(), 0x80000005u);
    EXPECT_EQ(list.foreColour(), 0x80000008u);
    list.setBackColour(0x000000FF);
    list.setForeColour(0x8000000F);
    EXPECT_EQ(list.backColour(), 0x000000FFu);
    EXPECT_EQ(list.foreColour(), 0x8000000Fu);
    EXPECT_EQ(list.palette().color(QPalette::Base), QColor(0xFF, 0, 0));
    EXPECT_EQ(
        list.palette().color(QPalette::Text), QApplication::palette().color(QPalette::Button));
}

} // namespace
