/*
 * Drives the filter window against a real filters file and settings store, with fake menus and
 * prompts. Opening only reads: switches and the ping text come from the settings, rows from the
 * file. After that a switch or a typed ping is saved at once, while the rows are written when a
 * cell edit is committed or a row is removed. The window announces which lists need rebuilding
 * through a signal that the fixture collects in a list, so tests can check both what was saved and
 * how often a rebuild was asked for.
 */
#include "dialogs/filters/filterwindow.h"

#include "common/fakeprompts.h"
#include "common/grabbedpixels.h"
#include "common/qstringprinter.h"
#include "common/settingsreset.h"
#include "engine/datafileread.h"
#include "engine/datafolder.h"
#include "engine/filtersfile.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "listviews/editorlist.h"
#include "listviews/fakepopupmenu.h"
#include "listviews/listview.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Holds addresses rather than copies, so building this table does not depend on the strings having
// been constructed yet; they are read only once tests run.
const QString *const SwitchKeys[] = {&SettingKeys::IncludeEmpty, &SettingKeys::IncludeFull,
    &SettingKeys::IncludePassworded, &SettingKeys::MaxPing, &SettingKeys::MaxPingValue};

QString filtersPath()
{
    return dataFilePath(FiltersFileName);
}

// A file saved without rows reads as an empty array, so the marker can only mean that nothing
// could be opened.
QByteArray fileContent()
{
    QFile file(filtersPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every test starts from a first run: no filters.dat, no switch or layout settings.
class FilterWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(filtersPath());
        // Clears a folder that a test put where the file belongs; QFile::remove leaves folders
        // alone.
        QDir(filtersPath()).removeRecursively();
        // The language is forgotten too, because tests compare titles with the English texts.
        QStringList keys{SettingKeys::Language};
        for (const QString *key : SwitchKeys)
            keys.append(*key);
        forgetSettings(keys);
        forgetListSettings(ListId::Filters);
    }

    // Records every filtersChanged of the window, in order.
    std::unique_ptr<FilterWindow> open()
    {
        auto window = std::make_unique<FilterWindow>(FilterWindow::Services{popups, prompts});
        // The window is also the context object, so the connection ends with it. The lambda writes
        // to the fixture, which outlives windows held in a test's local variables.
        QObject::connect(window.get(), &FilterWindow::filtersChanged, window.get(),
            [this](RebuiltLists lists) { changes.append(lists); });
        return window;
    }

    static QCheckBox &box(FilterWindow &w, const char *name)
    {
        return *w.findChild<QCheckBox *>(QString::fromLatin1(name));
    }
    static QLineEdit &maxPing(FilterWindow &w)
    {
        return *w.findChild<QLineEdit *>(QStringLiteral("txtMaxPing"));
    }
    // The fallback text tells a key that was never written from one holding an empty value.
    static QString stored(const QString &key) { return MasterQuery::setting(key, "<unset>"); }

    QList<RebuiltLists> changes;
    FakePopupMenuHost popups;
    FakePrompts prompts;
};

TEST_F(FilterWindowTest, AFirstRunShowsTheDesignValuesAndWritesNothing)
{
    auto w = open();
    EXPECT_EQ(w->filterSettings().includeEmpty, 1);
    EXPECT_EQ(w->filterSettings().includeFull, 1);
    EXPECT_EQ(w->filterSettings().includePassworded, 1);
    EXPECT_EQ(w->filterSettings().maxPing, 0);
    EXPECT_EQ(w->filterSettings().maxPingText, "100");
    EXPECT_TRUE(w->filterSettings().rows.isEmpty());
    EXPECT_EQ(w->objectName(), "frmFilters");
    EXPECT_EQ(w->windowTitle(), "Filters");
    EXPECT_EQ(w->list().model().columnTitle(0), "Variable");
    EXPECT_EQ(w->list().columnWidth(1), 130);
    EXPECT_EQ(changes.size(), 0);
    // Showing the defaults must not store them: a first run leaves the keys unset and creates no
    // file.
    for (const QString *key : SwitchKeys)
        EXPECT_EQ(stored(*key), "<unset>") << qPrintable(*key);
    EXPECT_FALSE(QFile::exists(filtersPath()));
}

TEST_F(FilterWindowTest, LoadsTheStoredStateWithoutRunningAnyHandler)
{
    MasterQuery::saveSetting(SettingKeys::IncludeEmpty, QStringLiteral("0"));
    MasterQuery::saveSetting(SettingKeys::IncludeFull, QStringLiteral("yes"));
    // Neither "0" nor "1", so this too is replaced by the default, 1. The ping text below is not
    // checked as a number and comes through as "25x".
    MasterQuery::saveSetting(SettingKeys::IncludePassworded, QStringLiteral("2"));
    MasterQuery::saveSetting(SettingKeys::MaxPing, QStringLiteral("1"));
    MasterQuery::saveSetting(SettingKeys::MaxPingValue, QStringLiteral("25x"));
    const QByteArray content("si_map\x01"
                             "mp/q4dm5\r\n<New Filter>\x01\r\n");
    // Goes through the same parser and writer as the program. The comparison with the original
    // bytes at the end therefore also shows that a row with an empty value survives the round
    // trip.
    ASSERT_TRUE(writeFiltersFile(filtersPath(), parseFilters(content)));

    auto w = open();
    EXPECT_EQ(w->filterSettings().includeEmpty, 0);
    EXPECT_EQ(w->filterSettings().includeFull, 1); // not "0" or "1": the default
    EXPECT_EQ(w->filterSettings().includePassworded, 1);
    EXPECT_EQ(w->filterSettings().maxPing, 1);
    EXPECT_EQ(w->filterSettings().maxPingText, "25x");
    EXPECT_EQ(w->filterSettings().rows,
        (QList<FilterRow>{{"si_map", "mp/q4dm5"}, {NewFilterText, QString()}}));
    EXPECT_EQ(changes.size(), 0);
    // The unusable value stays in the settings; the load falls back to the default without
    // correcting what is stored.
    EXPECT_EQ(stored(SettingKeys::IncludeFull), "yes");
    EXPECT_EQ(fileContent(), content);
}

TEST_F(FilterWindowTest, EachSwitchSavesItselfAndRebuildsItsLists)
{
    auto w = open();
    // Only the switch for empty servers leaves the player list alone; the other three rebuild both
    // lists.
    const struct {
        const char *box;
        const QString &key;
        RebuiltLists rebuilt;
    } cases[] = {
        {"chkIncludeEmpty", SettingKeys::IncludeEmpty, RebuiltLists::ServerList},
        {"chkIncludeFull", SettingKeys::IncludeFull, RebuiltLists::ServerAndPlayerLists},
        {"chkIncludePassworded", SettingKeys::IncludePassworded,
            RebuiltLists::ServerAndPlayerLists},
        {"chkMaxPing", SettingKeys::MaxPing, RebuiltLists::ServerAndPlayerLists},
    };
    for (const auto &c : cases) {
        QCheckBox &check = box(*w, c.box);
        // Read from the box because the starting states differ: the three include switches begin
        // ticked and store "0" on the first click, the ping switch begins clear and stores "1".
        const QString before = check.isChecked() ? "1" : "0";
        // The second click of the previous round was recorded as well and has to go before this
        // round is counted.
        changes.clear();
        check.click();
        EXPECT_EQ(stored(c.key), before == "1" ? "0" : "1") << c.box;
        EXPECT_EQ(changes, QList<RebuiltLists>{c.rebuilt}) << c.box;
        // Puts the switch back, so each case starts with the others at their design values.
        check.click();
        EXPECT_EQ(stored(c.key), before) << c.box;
    }
}

TEST_F(FilterWindowTest, TypingAMaximumPingRebuildsOnlyWhileItsSwitchIsTicked)
{
    auto w = open();
    w->show();
    QLineEdit &ping = maxPing(*w);
    ping.clear();
    QTest::keyClicks(&ping, QStringLiteral("9999"));
    EXPECT_EQ(ping.text(), "999"); // at most three characters
    EXPECT_EQ(stored(SettingKeys::MaxPingValue), "999");
    // The text was saved while typing, but with the switch off it filters nothing, so no rebuild
    // is asked for.
    EXPECT_EQ(changes.size(), 0);

    box(*w, "chkMaxPing").click();
    // Ticking the switch asked for a rebuild itself; dropping that leaves just the one caused by
    // the key press.
    changes.clear();
    QTest::keyClick(&ping, Qt::Key_Backspace);
    EXPECT_EQ(stored(SettingKeys::MaxPingValue), "99");
    EXPECT_EQ(w->filterSettings().maxPingText, "99");
    EXPECT_EQ(changes, QList<RebuiltLists>{RebuiltLists::ServerAndPlayerLists});
}

TEST_F(FilterWindowTest, NewRowsAreSavedAtTheNextCommitOrRemoval)
{
    auto w = open();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->findChild<QPushButton *>(QStringLiteral("cmdNew"))->click();
    w->findChild<QPushButton *>(QStringLiteral("cmdNew"))->click();
    EXPECT_EQ(w->list().model().rowCount(), 2);
    // Adding rows touches only the list: no file yet, and no rebuild.
    EXPECT_FALSE(QFile::exists(filtersPath()));
    EXPECT_EQ(changes.size(), 0);

    // Remove with nothing selected does nothing.
    w->list().deselectAll();
    w->cmdRemove_Click();
    EXPECT_EQ(w->list().model().rowCount(), 2);
    EXPECT_EQ(changes.size(), 0);

    w->list().selectRow(2);
    w->findChild<QPushButton *>(QStringLiteral("cmdRemove"))->click();
    EXPECT_EQ(w->list().model().rowCount(), 1);
    // Removing row 2 writes all that remains, so row 1, unsaved until now, reaches the disk with
    // it.
    EXPECT_EQ(fileContent(), QByteArray("<New Filter>\x01\r\n"));
    EXPECT_EQ(changes, QList<RebuiltLists>{RebuiltLists::ServerAndPlayerLists});
}

TEST_F(FilterWindowTest, AFileThatCouldNotBeReadIsNeverWrittenOver)
{
    const struct {
        const char *what;
        std::function<void()> make;
    } cases[] = {
        {"a folder in its place", [] { ASSERT_TRUE(QDir().mkpath(filtersPath())); }},
        {"larger than any user's",
            [] {
                QDir().mkpath(dataFolderPath());
                QFile file(filtersPath());
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                // A valid row comes first, so a window that ignored the size limit would show it
                // and fail the check for empty rows.
                ASSERT_TRUE(file.write("si_map\x01mp/q4dm5\r\n") > 0);
                // Growing the file to one byte past the limit is enough for it to be refused.
                ASSERT_TRUE(file.resize(MaxDataFileSize + 1));
            }},
    };
    for (const auto &c : cases) {
        // Both cases run inside one test, so the fixture's reset is called by hand to clear away
        // the previous obstacle. It does not empty the recorded messages or changes, which the
        // loop does itself.
        SetUp();
        prompts.messages.clear();
        c.make();
        const QFileInfo before(filtersPath());
        auto w = open();
        EXPECT_TRUE(w->filterSettings().rows.isEmpty()) << c.what;
        EXPECT_TRUE(prompts.messages.isEmpty()) << c.what; // the load says nothing

        // Tries to save twice: once through the removal and once directly. The row added in
        // between makes sure there is something to write.
        w->cmdNew_Click();
        w->list().selectRow(1);
        w->cmdRemove_Click();
        w->cmdNew_Click();
        w->SaveFiltersFile();
        EXPECT_EQ(QFileInfo(filtersPath()).isDir(), before.isDir()) << c.what;
        EXPECT_EQ(QFileInfo(filtersPath()).size(), before.size()) << c.what;
        // Told once, naming the file; the lists are still rebuilt from the rows shown.
        ASSERT_EQ(prompts.messages.size(), 1) << c.what;
        EXPECT_TRUE(prompts.messages[0].text.contains(filtersPath())) << c.what;
        // The one change comes from the removal. Calling the save directly reports nothing.
        EXPECT_EQ(changes.size(), 1) << c.what;
        changes.clear();
    }
    // Neither the folder nor the oversized file may stay behind for tests outside this fixture.
    QDir(filtersPath()).removeRecursively();
    QFile::remove(filtersPath());
}

TEST_F(FilterWindowTest, ACommitNormalisesSavesAndRebuildsOnce)
{
    auto w = open();
    w->show();
    w->activateWindow();
    // The second edit below is committed by a change of focus, which needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->cmdNew_Click();
    w->list().selectRow(1);

    // The variable cell, through the popup's Edit Cell with the pointer over column 0.
    popups.chooseAction(QStringLiteral("mPopEditCell"));
    emit w->list().mouseDown(2, 0, 0, 0);
    emit w->list().click();
    QLineEdit &txtEdit = w->editorList().cellEditor().txtEdit();
    ASSERT_TRUE(txtEdit.isVisible());
    EXPECT_EQ(txtEdit.text(), NewFilterText);
    txtEdit.setText(QStringLiteral("Password"));
    QTest::keyClick(&txtEdit, Qt::Key_Return);
    // Committing translates the friendly name: "Password" becomes the variable si_usepass, in the
    // list as well as in the file.
    EXPECT_EQ(w->list().model().cell(1, 0), "si_usepass");
    EXPECT_EQ(fileContent(), QByteArray("si_usepass\x01\r\n"));
    EXPECT_EQ(changes, QList<RebuiltLists>{RebuiltLists::ServerAndPlayerLists});

    // The value cell, by a left double click over column 1, committed by leaving the box.
    emit w->list().mouseMove(0, 0, (w->list().columnWidth(0) + 10) * ListView::TwipsPerPixel, 0);
    emit w->list().mouseDown(1, 0, 0, 0);
    emit w->list().dblClick();
    ASSERT_TRUE(txtEdit.isVisible());
    EXPECT_EQ(w->editorList().cellEditor().edit().EditColumn, 1);
    txtEdit.setText(QStringLiteral("No"));
    // Focus leaving the editor commits and hides it; "No" is turned into "0" on the way.
    maxPing(*w).setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(txtEdit.isVisible());
    EXPECT_EQ(w->list().model().cell(1, 1), "0");
    EXPECT_EQ(fileContent(),
        QByteArray("si_usepass\x01"
                   "0\r\n"));
    // The list was not cleared after the first edit, so 2 means exactly one rebuild per commit.
    EXPECT_EQ(changes.size(), 2);

    // A right double click opens no editor.
    emit w->list().mouseDown(2, 0, 0, 0);
    emit w->list().dblClick();
    EXPECT_FALSE(txtEdit.isVisible());
}

TEST_F(FilterWindowTest, ClosingHidesAndOnlyTheUnloadClosesAndSavesTheLayout)
{
    auto w = open();
    w->show();
    w->cmdNew_Click();
    w->list().setColumnWidth(1, 77);
    w->close();
    EXPECT_FALSE(w->isVisible());
    w->show();
    // The row was never saved, so its presence shows that closing kept the window's state instead
    // of reloading it.
    EXPECT_EQ(w->list().model().rowCount(), 1);
    EXPECT_EQ(stored(SettingKeys::columnWidthKey(QStringLiteral("Fi"), 1)), "<unset>");

    w->unload();
    EXPECT_FALSE(w->isVisible());
    // The width set before closing is stored only now, under this list's own prefix "Fi".
    EXPECT_EQ(stored(SettingKeys::columnWidthKey(QStringLiteral("Fi"), 1)), "77");
    EXPECT_EQ(stored(SettingKeys::columnOrderKey(QStringLiteral("Fi"), 0)), "0");
}

TEST_F(FilterWindowTest, ThemeAndLanguageReachTheirControlsOnly)
{
    auto w = open();
    ThemeRecord theme;
    theme.frmBack = 0x0000FF;
    theme.lstBack = 0x00FF00;
    theme.lstFore = 0xFF0000;
    // Three different bytes make a swap visible: red is the lowest byte, so 0x112233 must come out
    // as red 0x33, green 0x22, blue 0x11.
    theme.txtBack = 0x112233;
    theme.txtFore = 0x445566;
    w->UpdateTheme(theme);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(box(*w, "chkMaxPing").palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(
        w->findChild<QLabel *>(QStringLiteral("lblBuiltIn"))->palette().color(QPalette::Window),
        QColor(255, 0, 0));
    EXPECT_EQ(w->list().palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(w->list().palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(maxPing(*w).palette().color(QPalette::Base), QColor(0x33, 0x22, 0x11));
    EXPECT_EQ(maxPing(*w).palette().color(QPalette::Text), QColor(0x66, 0x55, 0x44));
    EXPECT_FALSE(w->findChild<QLabel *>(QStringLiteral("lblExample"))->autoFillBackground());
    // As painted: the check boxes show the window's colour, not a band of the style's grey.
    for (const char *name :
        {"chkIncludeEmpty", "chkIncludeFull", "chkIncludePassworded", "chkMaxPing"})
        EXPECT_EQ(mostPaintedColour(*w, box(*w, name)), QColor(255, 0, 0)) << name;

    w->ApplyLanguage(2);
    EXPECT_EQ(w->windowTitle(), "Filter");
    EXPECT_EQ(box(*w, "chkIncludePassworded").text(), "Pw geschützt");
    EXPECT_EQ(w->list().model().columnTitle(0), "Server Info");
    // The New button and the popup's Remove keep their English texts in this language.
    EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("cmdNew"))->text(), "New");
    EXPECT_EQ(w->findChild<QAction *>(QStringLiteral("mPopRemove"))->text(), "&Remove");
    // A number without texts changes nothing: the German title stays, where a fall back to English
    // would read "Filters".
    w->ApplyLanguage(9);
    EXPECT_EQ(w->windowTitle(), "Filter");
}

} // namespace
