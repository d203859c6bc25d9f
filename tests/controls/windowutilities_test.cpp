/*
 * Checks two window helpers on real widgets: a hook that holds a window at a minimum size, and a
 * setter that puts named icon groups on a window or its owner. The size test compares the window
 * before, during and after the hook. The icon test loads the groups first, then compares pictures
 * to see where each one landed.
 */
#include "controls/windowicons.h"
#include "controls/windowsize.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace {

TEST(WindowMinimumSize, ShrinkingStopsAtTheMinimumUntilUnhooked)
{
    QWidget window;
    window.setMinimumSize(100, 100);
    window.resize(800, 700);
    window.show();
    const QSize frame = window.frameGeometry().size() - window.size();

    MinimumSizeHook hook;
    hook.HookMinSize(&window);
    // The minimum counts the frame, so the frame geometry is compared here. The 900 by 600 further
    // down is a client size above the minimum and passes through unchanged.
    window.resize(300, 200);
    EXPECT_EQ(window.frameGeometry().width(), MinimumWindowWidth);
    EXPECT_EQ(window.frameGeometry().height(), MinimumWindowHeight);
    window.resize(900, 600);
    EXPECT_EQ(window.size(), QSize(900, 600));

    hook.UnhookMinSize();
    // Unhooking gives back the 100 by 100 set before the hook, so 300 by 200 is allowed again.
    EXPECT_EQ(window.minimumSize(), QSize(100, 100));
    window.resize(300, 200);
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_EQ(frame, window.frameGeometry().size() - window.size());
}

TEST(WindowIcons, TheWindowAndItsTopOwnerGetTheirGroups)
{
    for (const char *name : {"ICB", "ICC"}) {
        const QIcon icon = programIcon(QString::fromLatin1(name));
        EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}})) << name;
    }
    EXPECT_TRUE(programIcon(QStringLiteral("ICX")).isNull());

    QWidget owner;
    QDialog window(&owner);
    const qint64 ownerIconBefore = owner.windowIcon().cacheKey();
    // The flag picks the target: true sets the owner's icon, false the window's own.
    SetWindowIcons(&window, QStringLiteral("ICB"), true);
    SetWindowIcons(&window, QStringLiteral("ICC"), false);
    const QImage icb = programIcon(QStringLiteral("ICB")).pixmap(32).toImage();
    const QImage icc = programIcon(QStringLiteral("ICC")).pixmap(32).toImage();
    // If both groups gave the same picture, a swap of owner and window would pass the checks
    // below.
    ASSERT_NE(icb, icc);
    EXPECT_NE(owner.windowIcon().cacheKey(), ownerIconBefore);
    EXPECT_EQ(owner.windowIcon().pixmap(32).toImage(), icb);
    EXPECT_EQ(window.windowIcon().pixmap(32).toImage(), icc);

    // Without an owner the application stands in for it, as windows without an icon
    // of their own show the application's.
    QWidget ownerless;
    SetWindowIcons(&ownerless, QStringLiteral("ICB"), true);
    SetWindowIcons(&ownerless, QStringLiteral("ICC"), false);
    EXPECT_EQ(QApplication::windowIcon().pixmap(32).toImage(), icb);
    EXPECT_EQ(ownerless.windowIcon().pixmap(32).toImage(), icc);
}

} // namespace
