/*
 * Runs the real Options dialog over the real main window and follows one language change through
 * both. The dialog blocks showWindow(), so the steps inside it are handed to whenModal()
 * beforehand and run while it is open. The test covers previewing two languages, cancelling, and
 * what a second opening does with the stored language.
 */
#include "programwindowsfixture.h"

#include "controls/multicolorlabel.h"
#include "engine/settingkeys.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The Options dialog as the program opens it: its language list switches the main window
// through the program's own windows.
class OptionsLanguageTest : public ProgramWindowsTest {
protected:
    static void choose(QWidget &dialog, int index)
    {
        // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so it
        // is emitted by hand.
        auto &box = *dialog.findChild<QComboBox *>(QStringLiteral("cmbLanguage"));
        box.setCurrentIndex(index);
        emit box.activated(index);
    }
};

TEST_F(OptionsLanguageTest, GermanToItalianWithListedServersThenCancelThenReopen)
{
    MasterQuery::saveSetting(SettingKeys::Language, QStringLiteral("0"));
    ProgramWindows programWindows(programServices());
    auto window = openProgram(programWindows);
    auto &servers = control<QLabel>(*window, "lblServers");
    auto &status = control<QLabel>(*window, "lblStatus");
    auto &serverName = control<QLabel>(*window, "lblSName");
    // Twelve rows agree with the count in the caption set below; each translated caption must keep
    // that 12.
    for (int n = 0; n < 12; ++n)
        control<ListView>(*window, "lstServerList").model().addRow({"a", "b"});
    servers.setText(QStringLiteral("12 servers found"));
    control<MulticolorLabel>(*window, "mclSName").setCaption(QStringLiteral("Some Server"));

    bool opened = false;
    whenModal([&](QWidget &dialog) {
        opened = true;
        choose(dialog, 2);
        EXPECT_EQ(servers.text(), QStringLiteral("12 Server gefunden"));
        // A status text left from the German stage; the switch to Italian must clear it, as
        // checked below.
        status.setText(QStringLiteral("Fertig"));
        choose(dialog, 4);
        EXPECT_EQ(servers.text(), QStringLiteral("12 Server Trovato"));
        EXPECT_EQ(status.text(), QString());
        EXPECT_EQ(serverName.text(), QStringLiteral("Nome di Server:"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Opzioni"));
        dialog.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    });
    programWindows.showWindow(WindowId::Options);
    // Without this, a dialog that did not open would skip every expectation in the lambda
    // unnoticed.
    ASSERT_TRUE(opened);
    // Cancel stores nothing but does not undo the preview either: the main window stays Italian
    // while the setting is still 0.
    EXPECT_EQ(control<QPushButton>(*window, "cmdJoin").text(), QStringLiteral("Raggiungi"));
    EXPECT_EQ(stored(SettingKeys::Language), QStringLiteral("0"));

    // The next opening selects the stored language, which switches the window back.
    QString againTitle;
    // Nothing is chosen this time, so the English texts seen here come from the opening alone.
    whenModal([&](QWidget &dialog) {
        againTitle = dialog.windowTitle();
        EXPECT_EQ(control<QPushButton>(*window, "cmdJoin").text(), QStringLiteral("Join"));
        EXPECT_EQ(servers.text(), QStringLiteral("12 servers found"));
    });
    programWindows.showWindow(WindowId::Options);
    EXPECT_EQ(againTitle, QStringLiteral("Options"));
}

} // namespace
