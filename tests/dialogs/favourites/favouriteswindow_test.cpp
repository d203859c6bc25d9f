/*
 * Drives the favourites window against a file in the data folder, with a fake popup menu host and
 * fake prompts in place of real menus and message boxes. A test usually puts raw bytes on disk,
 * opens the window, works its list and buttons, then compares the list's cells, the file's bytes
 * and the recorded messages. Edits stay in the list until Apply or OK writes the rows out, which
 * is why the file is often checked before and after. The tests share one file path and one
 * settings store, so SetUp clears what an earlier test may have left in them.
 */
#include "dialogs/favourites/favouriteswindow.h"

#include "common/fakeprompts.h"
#include "common/filesizelimit.h"
#include "common/qstringprinter.h"
#include "common/refusedkey.h"
#include "common/settingsreset.h"
#include "engine/datafolder.h"
#include "engine/favouritesfile.h"
#include "engine/protectedtext.h"
#include "listviews/editorlist.h"
#include "listviews/fakepopupmenu.h"
#include "listviews/listsort.h"
#include "listviews/listview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString favouritesPath()
{
    return dataFilePath(FavouritesFileName);
}

// The marker keeps a file that cannot be opened apart from a file without rows, which reads as an
// empty array.
QByteArray fileContent()
{
    QFile file(favouritesPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The file object closes on return, so the bytes are on disk before a window reads them. A failed
// ASSERT leaves only this helper; the calling test carries on.
void writeFile(const QByteArray &content)
{
    QDir().mkpath(dataFolderPath());
    QFile file(favouritesPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

QStringList column(const ListView &list, int c)
{
    QStringList cells;
    // Rows count from 1, so the loop includes rowCount() itself; columns count from 0.
    for (int i = 1; i <= list.model().rowCount(); ++i)
        cells.append(list.model().cell(i, c));
    return cells;
}

class FavouritesWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two removals, because a test may leave either a file or a folder at this path and
        // QFile::remove does not delete folders. The one that does not apply does nothing.
        QFile::remove(favouritesPath());
        QDir(favouritesPath()).removeRecursively();
        forgetListSettings(ListId::Favourites);
        // The window opens in the stored language, which other tests may have left.
        forgetSettings({SettingKeys::Language});
    }

    // Each call builds a new window that reads the file afresh. The fakes belong to the fixture
    // and outlive a window held in a test's local variable.
    std::unique_ptr<FavouritesWindow> open()
    {
        return std::make_unique<FavouritesWindow>(
            FavouritesWindow::Services{popups, prompts, protector});
    }

    // The result of findChild is dereferenced unchecked, so the name must be the object name of an
    // existing button.
    static QPushButton &button(FavouritesWindow &w, const char *name)
    {
        return *w.findChild<QPushButton *>(QString::fromLatin1(name));
    }

    // The popup item chosen over column c of the selected row.
    void choose(FavouritesWindow &w, const char *item, int c)
    {
        // Adds up the widths of the columns to the left, then goes 5 pixels into column c. With
        // column 0 at 225 pixels, c = 1 gives 230, which is scaled to twips for the signal. The
        // sum assumes the columns stand in their original order.
        int x = 0;
        for (int before = 0; before < c; ++before)
            x += w.list().columnWidth(before);
        emit w.list().mouseMove(0, 0, (x + 5) * ListView::TwipsPerPixel, 0);
        // The choice has to be in place before the click that brings up the menu.
        popups.chooseAction(QString::fromLatin1(item));
        // The click signal carries no button, so the right button (2) has to be announced by a
        // mouseDown first.
        emit w.list().mouseDown(2, 0, 0, 0);
        emit w.list().click();
    }

    FakePopupMenuHost popups;
    FakePrompts prompts;
    ProtectedText protector;
};

TEST_F(FavouritesWindowTest, ReadsTheFileByTheRulesOfEveryReaderAndWritesItBack)
{
    // A row is address, password and name, parted by \x01 and ended by CR LF. The literals are
    // split where a name starts with B or C, since a hex escape takes in all hex digits that
    // follow and "\x01B" would be one character. The rows cover a missing port, letters after a
    // port, an address of just a colon, and a last row without a line end.
    writeFile("1.2.3.4\x01\x01Name: with colons\r\n"
              "host:27960abc\x01\x01"
              "B\r\n"
              ":\x01\x01"
              "C\r\n"
              "5.6.7.8:1\x01\x01Last name");
    auto w = open();
    EXPECT_EQ(column(w->list(), 0), (QStringList{"Name: with colons", "B", "C", "Last name"}));
    EXPECT_EQ(column(w->list(), 1), (QStringList{"1.2.3.4:27960", "host:27960", "", "5.6.7.8:1"}));
    EXPECT_EQ(w->list().model().columnTitle(1), "Server IP Address");
    EXPECT_EQ(w->list().columnWidth(0), 225);

    ASSERT_TRUE(w->cmdApply_Click());
    EXPECT_EQ(fileContent(),
        QByteArray("1.2.3.4:27960\x01\x01Name: with colons\r\n"
                   "host:27960\x01\x01"
                   "B\r\n"
                   "\x01\x01"
                   "C\r\n"
                   "5.6.7.8:1\x01\x01Last name\r\n"));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(FavouritesWindowTest, AShortFileIsEmptyAndNewRowsGoInOnlyWithOK)
{
    // Three bytes without a separator give no row at all, yet cancelling must leave them on disk
    // untouched.
    writeFile("abc");
    {
        auto w = open();
        EXPECT_EQ(w->list().model().rowCount(), 0);
        button(*w, "cmdNew").click();
        button(*w, "cmdCancel").click();
        EXPECT_EQ(w->result(), QDialog::Rejected);
    }
    EXPECT_EQ(fileContent(), "abc");

    auto w = open();
    w->cmdNew_Click();
    EXPECT_EQ(column(*&w->list(), 0), QStringList{"New Server"});
    button(*w, "cmdOK").click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // A new row has a name only; its empty address and password still take up their places, hence
    // the two leading separators.
    EXPECT_EQ(fileContent(), "\x01\x01New Server\r\n");

    auto emptied = open();
    emptied->list().selectRow(1);
    button(*emptied, "cmdRemove").click();
    emptied->list().deselectAll();
    emptied->cmdRemove_Click(); // nothing selected: nothing happens
    ASSERT_TRUE(emptied->cmdApply_Click());
    // Applying an empty list leaves an empty file behind rather than deleting it; a deleted one
    // would read as the marker.
    EXPECT_EQ(fileContent(), QByteArray());
}

TEST_F(FavouritesWindowTest, ApplyWritesTheRowsInTheSortedOrder)
{
    writeFile("b:1\x01\x01"
              "Bravo\r\na:1\x01\x01"
              "alpha\r\nc:1\x01\x01"
              "Charlie\r\n");
    auto w = open();
    // The first click sorts the other way round from the ascending start: descending.
    sortByHeaderClick(w->list(), ListId::Favourites, 0);
    ASSERT_TRUE(w->cmdApply_Click());
    // Case is ignored: descending by character code would put lower-case alpha ahead of Charlie.
    EXPECT_EQ(fileContent(),
        "c:1\x01\x01"
        "Charlie\r\nb:1\x01\x01"
        "Bravo\r\na:1\x01\x01"
        "alpha\r\n");
    // Clicking a different column starts with ascending order, so the addresses run a, b, c.
    sortByHeaderClick(w->list(), ListId::Favourites, 1);
    ASSERT_TRUE(w->cmdApply_Click());
    EXPECT_EQ(fileContent(),
        "a:1\x01\x01"
        "alpha\r\nb:1\x01\x01"
        "Bravo\r\nc:1\x01\x01"
        "Charlie\r\n");
}

TEST_F(FavouritesWindowTest, AnUnreadableFileIsNeverOverwritten)
{
    ASSERT_TRUE(QDir().mkpath(favouritesPath())); // exists, and cannot be read as a file
    auto w = open();
    EXPECT_EQ(w->list().model().rowCount(), 0);
    w->cmdNew_Click();
    // Even once the obstacle is gone, the window that could not read it does not write.
    ASSERT_TRUE(QDir(favouritesPath()).removeRecursively());
    // The failed read is remembered from the opening, so OK is refused although the path is now
    // free.
    button(*w, "cmdOK").click();
    EXPECT_FALSE(QFile::exists(favouritesPath()));
    EXPECT_EQ(w->result(), 0); // still open
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].text.contains(favouritesPath()));
}

TEST_F(FavouritesWindowTest, AFailedWriteKeepsTheWindowAndTheOldFile)
{
    const QByteArray before("old:1\x01\x01Old\r\n");
    writeFile(before);
    auto w = open();
    // Each new row takes 14 bytes in the file and the old one 12, so the save needs 292 bytes and
    // runs into the limit of 64.
    for (int i = 0; i < 20; ++i)
        w->cmdNew_Click();
    withFileSizeLimit(64, [&] {
        button(*w, "cmdOK").click();
        return true;
    });

    // The old content survives whole, not cut off at the limit, and the 1 + 20 rows remain in the
    // list for another attempt.
    EXPECT_EQ(fileContent(), before);
    EXPECT_EQ(w->result(), 0);
    EXPECT_EQ(w->list().model().rowCount(), 21);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].title, "Warning");
    EXPECT_TRUE(prompts.messages[0].text.contains(favouritesPath()));
}

TEST_F(FavouritesWindowTest, PasswordsAreMaskedEverywhereAndWrittenProtected)
{
    // Carries the prefix of a protected password but was not made by this protector, which cannot
    // read it.
    const QString foreign = QStringLiteral("S1:bm90IG91cnMgYXQgYWxs");
    writeFile("a:1\x01legacy\x01"
              "A\r\nb:1\x01"
        + foreign.toLatin1()
        + "\x01"
          "B\r\nc:1\x01"
        + protector.protect(QStringLiteral("pw")).toLatin1()
        + "\x01"
          "C\r\n");
    auto w = open();
    // Readable passwords show one star per character: 6 for "legacy", 2 for "pw". The foreign one
    // shows 8 although its stored text has 23 characters.
    EXPECT_EQ(column(w->list(), 2), (QStringList{"******", "********", "**"}));

    w->list().selectRow(1);
    choose(*w, "mPopCopyCell", 2);
    EXPECT_EQ(QApplication::clipboard()->text(), "******");
    choose(*w, "mPopCopyRow", 0);
    EXPECT_EQ(QApplication::clipboard()->text(), "A     a:1     ******");
    choose(*w, "mPopCopyColumn", 2);
    EXPECT_EQ(QApplication::clipboard()->text(), "******     ********     **");
    choose(*w, "mPopCopyAll", 0);
    EXPECT_FALSE(QApplication::clipboard()->text().contains(QLatin1String("legacy")));

    // The in-place editor hides the password it opens with and what is typed.
    w->show();
    w->activateWindow();
    // Key input and focus changes reach the cell editor dependably only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->list().selectRow(3);
    choose(*w, "mPopEditCell", 2);
    // The same line edit serves the later edit of row 2 as well, so this reference stays in use.
    QLineEdit &box = w->editorList().cellEditor().txtEdit();
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(box.echoMode(), QLineEdit::Password);
    EXPECT_EQ(box.text(), "pw");
    box.setText(QStringLiteral("longer"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(w->list().model().cell(3, 2), "******");

    // The foreign value opens empty and, left so, stays as it was on disk.
    w->list().selectRow(2);
    choose(*w, "mPopEditCell", 2);
    EXPECT_EQ(box.text(), QString());
    QTest::keyClick(&box, Qt::Key_Return);

    ASSERT_TRUE(w->cmdApply_Click());
    const QList<ServerEntry> written = parseFavourites(fileContent());
    ASSERT_EQ(written.size(), 3);
    // Row 1 was never edited; saving alone turns its plain password into a protected one.
    EXPECT_TRUE(written[0].Password.startsWith(QLatin1String("S1:")));
    EXPECT_EQ(protector.unprotect(written[0].Password), "legacy");
    EXPECT_EQ(written[1].Password, foreign);
    EXPECT_EQ(protector.unprotect(written[2].Password), "longer");
    EXPECT_FALSE(fileContent().contains("legacy"));
}

TEST_F(FavouritesWindowTest, WithTheKeyFileRefusedPasswordsAreKeptOrTheSaveIsRefused)
{
    // Declared ahead of the windows, so it is destroyed after them; they work with the protector
    // it owns.
    const RefusedKey key(QStringLiteral("pw"));
    const ProtectedText &refused = key.protector;
    const QByteArray before = "a:1\x01" + key.sealed.toLatin1()
        + "\x01"
          "A\r\nb:1\x01legacy\x01"
          "B\r\n";
    writeFile(before);
    const auto openRefused = [&] {
        return std::make_unique<FavouritesWindow>(
            FavouritesWindow::Services{popups, prompts, refused});
    };

    // Passwords left as they read go back exactly as stored.
    auto w = openRefused();
    button(*w, "cmdOK").click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // The plain password of row B also stays as it was, whereas a working key would have had it
    // written in protected form.
    EXPECT_EQ(fileContent(), before);
    EXPECT_TRUE(prompts.messages.isEmpty());

    // A new one that cannot be protected: nothing is written, the window stays open.
    w = openRefused();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->cmdNew_Click();
    // Two rows were loaded, so the new one is row 3.
    w->list().selectRow(3);
    choose(*w, "mPopEditCell", 2);
    QLineEdit &box = w->editorList().cellEditor().txtEdit();
    ASSERT_TRUE(box.isVisible());
    box.setText(QStringLiteral("typed"));
    QTest::keyClick(&box, Qt::Key_Return);
    button(*w, "cmdOK").click();
    EXPECT_EQ(w->result(), 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(fileContent(), before);
    ASSERT_EQ(prompts.messages.size(), 1);
    // The message names the key file as the cause and must not reveal the password just typed.
    EXPECT_TRUE(prompts.messages[0].text.contains(refused.keyFilePath()));
    EXPECT_FALSE(prompts.messages[0].text.contains(QLatin1String("typed")));
}

TEST_F(FavouritesWindowTest, CellEditsGoIntoTheListOnly)
{
    writeFile("a:1\x01\x01Old name\r\n");
    auto w = open();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->list().selectRow(1);
    // Five pixels in lies within column 0, the name; the left button (1) followed by a double
    // click opens the editor there.
    emit w->list().mouseMove(0, 0, 5 * ListView::TwipsPerPixel, 0);
    emit w->list().mouseDown(1, 0, 0, 0);
    emit w->list().dblClick();
    QLineEdit &box = w->editorList().cellEditor().txtEdit();
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(box.echoMode(), QLineEdit::Normal);
    box.setText(QStringLiteral("New\rname"));
    // Moving the focus away commits the edit, as Return does elsewhere.
    button(*w, "cmdApply").setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(w->list().model().cell(1, 0), "New\rname");
    EXPECT_EQ(fileContent(), "a:1\x01\x01Old name\r\n");
    button(*w, "cmdApply").click();
    // A carriage return inside a name would break up the row in the file, so it is written as a
    // space; the list keeps it as typed.
    EXPECT_EQ(fileContent(), "a:1\x01\x01New name\r\n");
}

TEST_F(FavouritesWindowTest, TextsThemeAndLayout)
{
    auto w = open();
    EXPECT_EQ(w->objectName(), "frmFavourites");
    EXPECT_EQ(w->windowTitle(), "Favourites");
    w->ApplyLanguage(1);
    EXPECT_EQ(w->windowTitle(), "Favorites");
    EXPECT_EQ(w->findChild<QAction *>(QStringLiteral("mPopEditCell"))->text(), "Edit Cell");
    w->ApplyLanguage(3);
    EXPECT_EQ(w->list().model().columnTitle(2), "Mot de passe");
    EXPECT_EQ(button(*w, "cmdRemove").text(), "Enlever");

    // Colours carry red in the lowest byte, so 0x0000FF is pure red. The arguments go to the
    // window and its buttons, the list's background, and the list's text, in that order.
    w->colourFromTheme(0x0000FF, 0x00FF00, 0xFF0000);
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(button(*w, "cmdOK").palette().color(QPalette::Button), QColor(255, 0, 0));
    EXPECT_EQ(w->list().palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(w->list().palette().color(QPalette::Text), QColor(0, 0, 255));

    w->list().setColumnOrder({2, 0, 1});
    w->list().setColumnWidth(0, 99);
    // Rejecting the dialog discards row edits but still stores the column layout, which the next
    // window picks up.
    w->reject();
    EXPECT_EQ(MasterQuery::setting(SettingKeys::columnWidthKey(QStringLiteral("F"), 0), 0), "99");
    // The first entry of the order {2, 0, 1} is stored under index 0.
    EXPECT_EQ(MasterQuery::setting(SettingKeys::columnOrderKey(QStringLiteral("F"), 0), 0), "2");
    auto reopened = open();
    EXPECT_EQ(reopened->list().columnOrder(), (QList<int>{2, 0, 1}));
    EXPECT_EQ(reopened->list().columnWidth(0), 99);
}

} // namespace
