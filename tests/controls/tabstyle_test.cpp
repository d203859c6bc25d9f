/*
 * Checks by pixel and by layout that a tab control takes on the solid colour and tab size asked
 * for. Each test builds its own two-tab control with shownTabs, applies SubClassMe or setTabLook
 * to it, then measures the result. The control has to be exposed before anything is measured.
 */
#include "controls/tabstyle.h"

#include <QPointer>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<QTabWidget> shownTabs()
{
    auto tabs = std::make_unique<QTabWidget>();
    tabs->addTab(new QWidget, QStringLiteral("Players"));
    tabs->addTab(new QWidget, QStringLiteral("Servers"));
    tabs->resize(300, 200);
    tabs->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(tabs.get()));
    return tabs;
}

// A pixel inside the second (unselected) tab, away from its caption and outline.
QColor tabPixel(QTabWidget &tabs, int tab)
{
    // The tab's rectangle is in the tab bar's own coordinates, so the bar is grabbed rather than
    // the whole control.
    const QRect rect = tabs.tabBar()->tabRect(tab);
    const QImage image = tabs.tabBar()->grab().toImage();
    return image.pixelColor(rect.left() + 3, rect.bottom() - 3);
}

QColor framePixel(QTabWidget &tabs)
{
    const QImage image = tabs.grab().toImage();
    return image.pixelColor(tabs.width() / 2, tabs.height() - 5);
}

TEST(TabStyle, TabsAndFrameShowTheSolidColourBlackIncluded)
{
    auto tabs = shownTabs();
    // The low byte is red: 0x000080FF reads as red FF, green 80, blue 00. Zero has to be painted
    // as black, not taken for "no colour".
    for (const auto &[stored, shown] : {std::pair{0x000080FFu, QColor(0xFF, 0x80, 0x00)},
             std::pair{0x00000000u, QColor(Qt::black)}}) {
        SubClassMe(*tabs, stored);
        EXPECT_EQ(tabPixel(*tabs, 0), shown);
        EXPECT_EQ(tabPixel(*tabs, 1), shown);
        EXPECT_EQ(framePixel(*tabs), shown);
    }
}

TEST(TabStyle, ASystemColourIsResolvedWhenGiven)
{
    auto tabs = shownTabs();
    // With the top bit set the value names a system colour, here the palette's Button colour.
    SubClassMe(*tabs, 0x8000000F);
    EXPECT_EQ(tabPixel(*tabs, 1), QApplication::palette().color(QPalette::Button));
}

TEST(TabStyle, OneStylePerTabControlGoneWithIt)
{
    auto tabs = shownTabs();
    SubClassMe(*tabs, 0x000000FF);
    SubClassMe(*tabs, 0x0000FF00);
    setTabLook(*tabs, 1);
    const QList<QProxyStyle *> styles
        = tabs->findChildren<QProxyStyle *>(QString(), Qt::FindDirectChildrenOnly);
    // Three calls on one control must still leave one style, so later calls reuse the first one's.
    ASSERT_EQ(styles.size(), 1);
    EXPECT_EQ(tabs->tabBar()->style(), styles[0]);
    QPointer<QProxyStyle> style = styles[0];
    tabs.reset();
    EXPECT_TRUE(style.isNull());
}

TEST(TabStyle, LargeTabsForOneAndSmallForAnythingElse)
{
    auto tabs = shownTabs();
    setTabLook(*tabs, 0);
    const int small = tabs->tabBar()->tabRect(0).height();
    setTabLook(*tabs, 1);
    const int large = tabs->tabBar()->tabRect(0).height();
    EXPECT_GT(large, small);
    setTabLook(*tabs, 7);
    EXPECT_EQ(tabs->tabBar()->tabRect(0).height(), small);
}

} // namespace
