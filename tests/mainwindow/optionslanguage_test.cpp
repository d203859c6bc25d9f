/*
 * Checks that choosing a language in the Options dialog changes the open main window at once,
 * while the stored setting waits. The dialog reports each choice through the host's
 * onApplyLanguage hook, which calls UpdateLanguage on the window. Cancel closes without storing
 * and leaves the window in the language last tried, and the next opening puts the stored one back.
 */
#include "windowfixture.h"

#include "controls/multicolorlabel.h"
#include "dialogs/options/optionsdialog.h"
#include "engine/datafolder.h"
#include "engine/settingkeys.h"
#include "engine/themes.h"
#include "listviews/listview.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

// The Options dialog over a main window whose host passes the live switch on, as the
// program's does.
class OptionsLanguageTest : public WindowTest {
protected:
    // The dialog's load saves a "Default" theme.
    void TearDown() override { QFile::remove(dataFilePath(ThemesFileName)); }

    // The hook is set before Form_Load, because loading selects the stored language and already
    // switches the window. It holds the window by reference, so the window must live as long as
    // the hook may be called.
    std::unique_ptr<OptionsDialog> openOptions(MainWindow &window)
    {
        windows.onApplyLanguage = [&window](int index) { window.UpdateLanguage(index); };
        auto dialog = std::make_unique<OptionsDialog>(
            OptionsDialog::Services{windows, prompts, openFileDialog, updateCheck});
        dialog->Form_Load();
        return dialog;
    }

    static void choose(QComboBox &box, int index)
    {
        // setCurrentIndex in code does not emit activated, the signal for a choice made by the
        // user, so it is sent by hand.
        box.setCurrentIndex(index);
        emit box.activated(index);
    }
};

TEST_F(OptionsLanguageTest, GermanToItalianWithListedServersThenCancelThenReopen)
{
    MasterQuery::saveSetting(SettingKeys::Language, QStringLiteral("0"));
    auto window = openWindow();
    auto &servers = control<QLabel>(*window, "lblServers");
    auto &status = control<QLabel>(*window, "lblStatus");
    auto &serverName = control<QLabel>(*window, "lblSName");
    for (int n = 0; n < 12; ++n)
        control<ListView>(*window, "lstServerList").model().addRow({"a", "b"});
    // Only the number of rows carries over: each switch writes the label again as 12 and the new
    // language's words.
    servers.setText(QStringLiteral("12 servers found"));
    control<MulticolorLabel>(*window, "mclSName").setCaption(QStringLiteral("Some Server"));

    auto dialog = openOptions(*window);
    auto &language = *dialog->findChild<QComboBox *>(QStringLiteral("cmbLanguage"));
    choose(language, 2);
    EXPECT_EQ(servers.text(), QStringLiteral("12 Server gefunden"));
    // Stands for a German status left from an earlier step. The switch to Italian empties it and
    // does not translate it.
    status.setText(QStringLiteral("Fertig"));
    choose(language, 4);
    EXPECT_EQ(servers.text(), QStringLiteral("12 Server Trovato"));
    EXPECT_EQ(status.text(), QString());
    EXPECT_EQ(serverName.text(), QStringLiteral("Nome di Server:"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Opzioni"));

    dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    EXPECT_EQ(control<QPushButton>(*window, "cmdJoin").text(), QStringLiteral("Raggiungi"));
    // The window is still Italian here although the setting never left 0, so the two disagree
    // until the dialog is opened again.
    EXPECT_EQ(stored(SettingKeys::Language), QStringLiteral("0"));

    // The next opening selects the stored language, which switches the window back.
    auto again = openOptions(*window);
    EXPECT_EQ(control<QPushButton>(*window, "cmdJoin").text(), QStringLiteral("Join"));
    EXPECT_EQ(servers.text(), QStringLiteral("12 servers found"));
    EXPECT_EQ(again->windowTitle(), QStringLiteral("Options"));
}

} // namespace
