/*
 * Plays two runs of the program within one test: a first window is changed and closed, then a
 * second one is opened on the settings it left. The stored values are inspected between the two,
 * which separates a mistake in saving from one in loading. Closing ends in a counted exit call
 * instead of ending the process, so the test can go on. The last test makes the key file unusable
 * for one run and checks that the stored passwords survive it.
 */
#include "windowfixture.h"

#include "controls/historybox.h"
#include "controls/resizer.h"
#include "engine/protectedtext.h"
#include "engine/settingkeys.h"
#include "listviews/listview.h"

#include <QFile>
#include <QTabWidget>

#include <functional>
#include <sys/stat.h>

// What one run leaves, the next run shows.
TEST_F(WindowTest, RestartRestoresWhatTheLastRunLeft)
{
    // Declared outside the block because the first window, with its resizers, is gone when the
    // second one is compared.
    int sizeBefore = 0;
    int psiBefore = 0;
    {
        auto first = showWindow();
        first->resize(850, 660);
        control<HistoryBox>(*first, "cmbPlayerName").setEditText("Ranger");
        control<HistoryBox>(*first, "cmbPassword").setEditText("s3cret");
        control<HistoryBox>(*first, "cmbPassword").setHistoryItems({"s3cret", "other"});
        control<QTabWidget>(*first, "tabSelect").setCurrentIndex(1);
        auto &servers = control<ListView>(*first, "lstServerList");
        // Lists the logical columns from left to right, so column 7 is shown first. Widths stay
        // tied to the logical number: 123 belongs to column 7 wherever it is shown.
        servers.setColumnOrder({7, 0, 1, 2, 3, 4, 5, 6});
        servers.setColumnWidth(7, 123);
        control<ListView>(*first, "lvwServerInfo").setColumnWidth(1, 77);
        auto &spsi = control<Resizer>(*first, "rzrSPSI");
        spsi.setControl2Size(3300);
        first->SaveResizers();
        // The size the resizer reports is kept for the comparison, not the 3300 that was asked
        // for.
        sizeBefore = spsi.Control2Size();
        psiBefore = control<Resizer>(*first, "rzrPSI").Control2Size();
        first->close();
        EXPECT_EQ(processExit.calls, 1);
    }
    EXPECT_EQ(stored(SettingKeys::Maximized), "False");
    // The password is stored in protected form, recognisable by its prefix, and the plain text
    // must not appear in the history either.
    EXPECT_TRUE(stored(SettingKeys::Password).startsWith("S1:"));
    EXPECT_FALSE(stored(SettingKeys::Password).contains("s3cret"));
    EXPECT_FALSE(stored(SettingKeys::PasswordBox).contains("s3cret"));

    auto second = showWindow();
    EXPECT_EQ(second->size(), QSize(850, 660));
    EXPECT_EQ(control<HistoryBox>(*second, "cmbPlayerName").currentText(), "Ranger");
    EXPECT_EQ(control<HistoryBox>(*second, "cmbPassword").currentText(), "s3cret");
    EXPECT_EQ(control<HistoryBox>(*second, "cmbPassword").historyItems(),
        QStringList({"s3cret", "other"}));
    EXPECT_EQ(control<QTabWidget>(*second, "tabSelect").currentIndex(), 1);
    auto &servers = control<ListView>(*second, "lstServerList");
    EXPECT_EQ(servers.columnOrder(), QList<int>({7, 0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(servers.columnWidth(7), 123);
    // Moved by the new order but never resized, so it keeps its own width and does not take over
    // the 123.
    EXPECT_EQ(servers.columnWidth(0), 200);
    EXPECT_EQ(control<ListView>(*second, "lvwServerInfo").columnWidth(1), 77);
    EXPECT_EQ(control<Resizer>(*second, "rzrSPSI").Control2Size(), sizeBefore);
    EXPECT_EQ(control<Resizer>(*second, "rzrPSI").Control2Size(), psiBefore);
}

TEST_F(WindowTest, MaximisedWindowKeepsItsNormalSizeForTheNextRun)
{
    {
        auto first = showWindow();
        // The offscreen screen is 800 by 600 pixels.
        first->resize(700, 560);
        first->showMaximized();
        // Waits for the maximised size to arrive, so the close happens while the window is wider
        // than the 700 that must be saved.
        ASSERT_TRUE(QTest::qWaitFor([&] { return first->width() > 700; }, 2000));
        first->close();
    }
    EXPECT_EQ(stored(SettingKeys::Maximized), "True");
    // Sizes are stored at 15 units a pixel: 700 becomes 10500 and 560 becomes 8400. They are the
    // normal size, not the maximised one.
    EXPECT_EQ(stored(SettingKeys::WindowWidth), QString::number(700 * 15));
    EXPECT_EQ(stored(SettingKeys::WindowHeight), QString::number(560 * 15));

    auto second = showWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->isMaximized(); }, 2000));
    second->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->size() == QSize(700, 560); }, 2000));
}

TEST_F(WindowTest, ShutDownRunsOnce)
{
    auto window = showWindow();
    // Unload() saves and exits first. The name typed afterwards must not be stored by close(),
    // which would otherwise shut down a second time.
    window->Unload();
    control<HistoryBox>(*window, "cmbPlayerName").setEditText("later");
    window->close();
    EXPECT_EQ(processExit.calls, 1);
    EXPECT_EQ(stored(SettingKeys::PlayerName), "");
}

// Passwords that could not be read because of the key file come back once it is mended.
TEST_F(WindowTest, PasswordsThatCouldNotBeReadAreKeptAsTheyWere)
{
    const ProtectedText protectedText;
    // Both values are protected while the key is still usable, and the same two strings serve
    // every case.
    const QString password = protectedText.protect(QStringLiteral("s3cret"));
    const QString history = protectedText.protect(QStringLiteral("s3cret\x01other\x01"));
    // chmod() takes the file name as native bytes, while QFile::rename() takes the QString.
    const QByteArray keyPath = QFile::encodeName(protectedText.keyFilePath());
    const QString moved = protectedText.keyFilePath() + QStringLiteral(".away");
    const struct {
        const char *what;
        std::function<void()> spoil;
        std::function<void()> mend;
    } cases[] = {
        {"key group-readable", [&] { ::chmod(keyPath.constData(), 0640); },
            [&] { ::chmod(keyPath.constData(), 0600); }},
        {"key missing", [&] { QFile::rename(protectedText.keyFilePath(), moved); },
            [&] { QFile::rename(moved, protectedText.keyFilePath()); }},
    };
    for (const auto &unusable : cases) {
        SCOPED_TRACE(unusable.what);
        MasterQuery::saveSetting(SettingKeys::Password, password);
        MasterQuery::saveSetting(SettingKeys::PasswordBox, history);
        unusable.spoil();
        {
            // A run without a usable key shows an empty password and history. Its close must not
            // save those over the stored values.
            auto window = showWindow();
            EXPECT_EQ(control<HistoryBox>(*window, "cmbPassword").currentText(), "");
            EXPECT_TRUE(control<HistoryBox>(*window, "cmbPassword").historyItems().isEmpty());
            window->close();
        }
        EXPECT_EQ(stored(SettingKeys::Password), password);
        EXPECT_EQ(stored(SettingKeys::PasswordBox), history);
        // QFile::rename() does not replace an existing file, so the key comes back only if the run
        // has not put a new one in its place.
        unusable.mend();
        // Shows that the kept strings are still readable with the mended key, not merely
        // unchanged.
        auto window = showWindow();
        EXPECT_EQ(control<HistoryBox>(*window, "cmbPassword").currentText(), "s3cret");
        EXPECT_EQ(control<HistoryBox>(*window, "cmbPassword").historyItems(),
            QStringList({"s3cret", "other"}));
    }
}
