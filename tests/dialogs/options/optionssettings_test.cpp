/*
 * Drives the settings page of the options dialog through its widgets and checks what is shown,
 * what reaches the settings store and what the fakes record. Tests fill the store first where they
 * need to, open the dialog, act on the controls, and then compare the store before and after Apply
 * or OK. The fakes live for a whole test, so tests that loop over cases clear the recorded calls
 * between rounds. Many expected end ports follow one rule: the start port's leading number plus an
 * offset that depends on the chosen speed.
 */
#include "optionsfixture.h"

#include "engine/settingkeys.h"

#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QTest>

namespace {

// ApplyWritesAllNineKeysAndSwitchesTheProxy walks this array in step with its list of expected
// values, so a change of order here needs the same change there.
const QString SettingKeysInOrder[] = {SettingKeys::Language, SettingKeys::AutoUpdate,
    SettingKeys::CloseAfterJoin, SettingKeys::StartPort, SettingKeys::Proxy,
    SettingKeys::ProxyAddress, SettingKeys::RefreshServers, SettingKeys::Path, SettingKeys::Speed};

// Acts like a user's choice in a list. In Qt, setCurrentIndex does not emit activated, so a
// handler connected to that signal would not run without the second line. The index is set first
// so that the handler finds the new item already selected.
void choose(QComboBox &box, int index)
{
    box.setCurrentIndex(index);
    emit box.activated(index);
}

TEST_F(OptionsTest, AFirstOpeningShowsTheDefaultsInEnglish)
{
    auto dialog = openDialog();
    EXPECT_EQ(control<QComboBox>(*dialog, "cmbLanguage").currentIndex(), 0);
    // Item 5 is the last of the six speeds. It adds 22 to the start port, which is why the end
    // port below is 9022 for a start port of 9000.
    EXPECT_EQ(control<QComboBox>(*dialog, "cmbSpeed").currentIndex(), 5);
    EXPECT_TRUE(control<QCheckBox>(*dialog, "chkAutoUpdate").isChecked());
    EXPECT_TRUE(control<QCheckBox>(*dialog, "chkCloseAfterJoin").isChecked());
    EXPECT_TRUE(control<QCheckBox>(*dialog, "chkRefresh").isChecked());
    EXPECT_FALSE(control<QCheckBox>(*dialog, "chkProxy").isChecked());
    EXPECT_FALSE(control<QLineEdit>(*dialog, "txtProxy").isEnabled());
    EXPECT_EQ(control<QLineEdit>(*dialog, "txtStartPort").text(), QStringLiteral("9000"));
    EXPECT_EQ(control<QLineEdit>(*dialog, "txtEndPort").text(), QStringLiteral("9022"));
    EXPECT_FALSE(control<QLineEdit>(*dialog, "txtEndPort").isEnabled());
    // With no stored path the box stays empty; no default path is filled in.
    EXPECT_EQ(control<QLineEdit>(*dialog, "txtPath").text(), QString());
    // The load switches the language once, to the stored one.
    EXPECT_EQ(appearance.languages, QList<int>{0});
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(control<QCheckBox>(*dialog, "chkProxy").text(),
        QStringLiteral("Use Proxy Server for updates"));
    EXPECT_EQ(control<QComboBox>(*dialog, "cmbScroll").itemText(0), QStringLiteral("Segmented"));
    EXPECT_EQ(control<QLabel>(*dialog, "lblTo").text(), QStringLiteral("to"));
    EXPECT_EQ(control<QTabWidget>(*dialog, "tabOptions").tabText(1), QStringLiteral("Theme"));
    // Nothing is written but the theme page's "Default".
    for (const QString &key : SettingKeysInOrder)
        EXPECT_EQ(stored(key), QStringLiteral("<missing>")) << key.toStdString();
}

// Stored texts are read as numbers and then checked against the lists. The language falls back to
// item 0 and the speed to item 5, each on its own, so a bad value in one does not reset the other.
TEST_F(OptionsTest, StoredValuesOutsideTheListsAndBoxStates)
{
    struct Case {
        QString language;
        QString speed;
        QString proxy;
        int languageItem;
        int speedItem;
        bool proxyTicked;
    };
    // In the first row both indexes exist and are taken as they are. "9" and "8" lie past the
    // ends, "-1" lies before the start and "abc" is no number, so these rows give 0 and 5. "2.5"
    // selects item 2 in both lists. For the proxy "1" and "1.0" tick the box, while "0", "2" and
    // "x" leave it clear.
    const Case cases[] = {
        {"4", "0", "1", 4, 0, true},
        {"9", "8", "0", 0, 5, false},
        {"-1", "-1", "2", 0, 5, false},
        {"abc", "x", "x", 0, 5, false},
        {"2.5", "2.5", "1.0", 2, 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        MasterQuery::saveSetting(SettingKeys::Language, c.language);
        MasterQuery::saveSetting(SettingKeys::Speed, c.speed);
        MasterQuery::saveSetting(SettingKeys::Proxy, c.proxy);
        // The fake still holds the switch of the previous round. Without the clear, the comparison
        // with a one-element list below would fail from the second round on.
        appearance.languages.clear();
        auto dialog = openDialog();
        EXPECT_EQ(control<QComboBox>(*dialog, "cmbLanguage").currentIndex(), c.languageItem);
        EXPECT_EQ(control<QComboBox>(*dialog, "cmbSpeed").currentIndex(), c.speedItem);
        EXPECT_EQ(control<QCheckBox>(*dialog, "chkProxy").isChecked(), c.proxyTicked);
        EXPECT_EQ(control<QLineEdit>(*dialog, "txtProxy").isEnabled(), c.proxyTicked);
        // The load passes on the corrected index, not the stored text: for "9" the host is told 0.
        EXPECT_EQ(appearance.languages, QList<int>{c.languageItem});
    }
}

// The start port is tidied while it is edited, and the end port follows in the same step. Trailing
// non-digits are cut, a number above 65512 becomes 65512, and the end port is the leading number
// plus the offset of the speed.
TEST_F(OptionsTest, StartPortRuleAsTypedPastedAndWithTheSpeed)
{
    struct Case {
        const char *name;
        int speed;
        const char *typed; // typed key by key
        const char *pasted; // then pasted at the end
        const char *startPort;
        const char *endPort;
    };
    // Worked through: "90a" loses its letter as soon as it is typed, so the two zeros after it
    // complete 9000. "9x01" ends in a digit and stays, but its leading number is 9, so the end
    // port is 9 + 22 = 31. "70000" is cut to 65512, and 65512 + 22 = 65534 still fits a port
    // number. With no number left, both boxes are empty rather than showing the bare offset. At
    // speed 2 the offset is 8, so 1024 gives 1032.
    const Case cases[] = {
        {"typed letter removed at once", 5, "90a00", "", "9000", "9022"},
        {"pasted inner letters kept", 5, "", "9x01", "9x01", "31"},
        {"pasted trailing letters removed", 0, "", "9000ab", "9000", "9004"},
        {"above the highest port", 5, "70000", "", "65512", "65534"},
        {"empty", 3, "", "", "", ""},
        {"only letters", 3, "", "ab", "", ""},
        {"ISDN 128k", 2, "1024", "", "1024", "1032"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = openDialog();
        auto &speed = control<QComboBox>(*dialog, "cmbSpeed");
        auto &startPort = control<QLineEdit>(*dialog, "txtStartPort");
        // The speed is set before the text, so the edits that follow are worked out with this
        // row's offset.
        choose(speed, c.speed);
        startPort.clear();
        // clear() does not emit textEdited, so the signal is sent by hand. In the "empty" row this
        // is the step that blanks the end port, as nothing is typed or pasted after it.
        emit startPort.textEdited(QString());
        // The keys arrive one at a time, so the rule runs on each partial text such as "9", "90"
        // and "90a".
        QTest::keyClicks(&startPort, QLatin1String(c.typed));
        if (*c.pasted) {
            QApplication::clipboard()->setText(QLatin1String(c.pasted));
            startPort.setFocus();
            // The argument false moves the cursor without selecting, so the paste adds to the
            // typed text instead of replacing it.
            startPort.end(false);
            startPort.paste();
            // Hands the handler the whole text as it stands after the paste, which is how "9x01"
            // can arrive with its letter already followed by digits.
            emit startPort.textEdited(startPort.text());
        }
        EXPECT_EQ(startPort.text(), QLatin1String(c.startPort));
        EXPECT_EQ(control<QLineEdit>(*dialog, "txtEndPort").text(), QLatin1String(c.endPort));
    }
}

// The end port also has to follow when the port itself is not touched: from speed 5 to speed 0 the
// offset drops from 22 to 4, so 9022 becomes 9004.
TEST_F(OptionsTest, ChangingTheSpeedMovesTheEndPort)
{
    auto dialog = openDialog();
    auto &end = control<QLineEdit>(*dialog, "txtEndPort");
    EXPECT_EQ(end.text(), QStringLiteral("9022"));
    choose(control<QComboBox>(*dialog, "cmbSpeed"), 0);
    EXPECT_EQ(end.text(), QStringLiteral("9004"));
}

// Saving accepts a leading number from 1024 to 65512, both ends included. "10a24" counts as 10 and
// is refused, although its digits taken together would make 1024.
TEST_F(OptionsTest, SaveOptionsJudgesTheStartPortByItsLeadingNumber)
{
    struct Case {
        const char *startPort;
        bool saved;
    };
    const Case cases[] = {
        {"", false}, {"1023", false}, {"1024", true}, {"65512", true}, {"10a24", false},
        {"1e4", false}, // no exponent: the leading number is 1
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.startPort);
        // Empties the store again for each row. Otherwise the 65512 saved by one row would still
        // be there when the "10a24" row expects the key to be missing.
        SetUp();
        prompts.messages.clear();
        auto dialog = openDialog();
        // setText emits no textEdited, so the tidying done during typing does not step in and the
        // save sees the text exactly as given.
        control<QLineEdit>(*dialog, "txtStartPort").setText(QLatin1String(c.startPort));
        control<QPushButton>(*dialog, "cmdApply").click();
        EXPECT_EQ(stored(SettingKeys::StartPort),
            c.saved ? QString::fromLatin1(c.startPort) : QStringLiteral("<missing>"));
        // A refused port stops the whole save: the proxy is not switched either.
        EXPECT_EQ(updateCheck.proxySwitches, c.saved ? 1 : 0);
        // Set back by hand because SetUp does not touch the fakes; the next row counts from zero
        // again.
        updateCheck.proxySwitches = 0;
        if (c.saved) {
            EXPECT_TRUE(prompts.messages.isEmpty());
            continue;
        }
        // An ASSERT, since the lines below index the first message and must not run on an empty
        // list.
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages[0].text,
            QStringLiteral("You must type a port number between 1024 and 65512! (Default: 9000)"));
        EXPECT_EQ(prompts.messages[0].buttons, Prompts::Buttons::Ok);
        EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::Exclamation);
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Options"));
    }
}

// Moves the controls away from their defaults so that a key left unwritten, or written with its
// default, shows up as a mismatch.
TEST_F(OptionsTest, ApplyWritesAllNineKeysAndSwitchesTheProxy)
{
    auto dialog = openDialog();
    dialog->show();
    choose(control<QComboBox>(*dialog, "cmbLanguage"), 3);
    choose(control<QComboBox>(*dialog, "cmbSpeed"), 1);
    // The check boxes for updates, closing and refreshing start ticked, so one click clears each
    // of them and "0" is expected. The proxy box starts clear, so its click gives "1".
    control<QCheckBox>(*dialog, "chkAutoUpdate").click();
    control<QCheckBox>(*dialog, "chkCloseAfterJoin").click();
    control<QLineEdit>(*dialog, "txtStartPort").setText(QStringLiteral("12000"));
    control<QCheckBox>(*dialog, "chkProxy").click();
    EXPECT_TRUE(control<QLineEdit>(*dialog, "txtProxy").isEnabled());
    control<QLineEdit>(*dialog, "txtProxy").setText(QStringLiteral("proxy.example:3128"));
    control<QCheckBox>(*dialog, "chkRefresh").click();
    control<QLineEdit>(*dialog, "txtPath").setText(QStringLiteral("/games/quake4"));
    control<QPushButton>(*dialog, "cmdApply").click();

    // Same order as SettingKeysInOrder. Lists are saved as their index and check boxes as "0" or
    // "1".
    const QString expected[]
        = {"3", "0", "0", "12000", "1", "proxy.example:3128", "0", "/games/quake4", "1"};
    for (size_t n = 0; n < std::size(SettingKeysInOrder); ++n)
        EXPECT_EQ(stored(SettingKeysInOrder[n]), expected[n]) << n;
    EXPECT_EQ(updateCheck.proxySwitches, 1);
    EXPECT_TRUE(updateCheck.proxyOn);
    EXPECT_EQ(updateCheck.proxyAddress, QStringLiteral("proxy.example:3128"));
    // Apply saves and keeps the dialog open.
    EXPECT_TRUE(dialog->isVisible());
    // QDialog::Rejected is 0 as well, so this line alone could not tell an open dialog from a
    // cancelled one; the visibility check above is needed too.
    EXPECT_EQ(dialog->result(), 0);

    // An unticked proxy keeps and saves its address.
    control<QCheckBox>(*dialog, "chkProxy").click();
    // Clearing the box disables the address field but does not empty it, so the address is still
    // there when the proxy is ticked again.
    EXPECT_FALSE(control<QLineEdit>(*dialog, "txtProxy").isEnabled());
    control<QPushButton>(*dialog, "cmdApply").click();
    EXPECT_EQ(stored(SettingKeys::Proxy), QStringLiteral("0"));
    EXPECT_EQ(stored(SettingKeys::ProxyAddress), QStringLiteral("proxy.example:3128"));
    EXPECT_FALSE(updateCheck.proxyOn);
}

// OK shares the port check with Apply: a refused save leaves the dialog open for a correction, and
// closing as accepted comes after a successful one.
TEST_F(OptionsTest, OkClosesOnlyAfterASave)
{
    auto dialog = openDialog();
    dialog->show();
    control<QLineEdit>(*dialog, "txtStartPort").setText(QStringLiteral("80"));
    // Port 80 is below 1024, so the click raises the message box, and this is the answer prepared
    // for it.
    prompts.answers = {Prompts::Answer::Ok};
    control<QPushButton>(*dialog, "cmdOK").click();
    EXPECT_TRUE(dialog->isVisible());
    control<QLineEdit>(*dialog, "txtStartPort").setText(QStringLiteral("8000"));
    control<QPushButton>(*dialog, "cmdOK").click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(stored(SettingKeys::StartPort), QStringLiteral("8000"));
}

// Both answers run from the same stored values, which differ from the defaults. The answer No must
// leave the controls as loaded, and Yes must change the controls but not the store.
TEST_F(OptionsTest, DefaultsOnTheSettingsPage)
{
    for (const Prompts::Answer answer : {Prompts::Answer::No, Prompts::Answer::Yes}) {
        SCOPED_TRACE(static_cast<int>(answer));
        MasterQuery::saveSetting(SettingKeys::Language, QStringLiteral("2"));
        MasterQuery::saveSetting(SettingKeys::Speed, QStringLiteral("1"));
        MasterQuery::saveSetting(SettingKeys::AutoUpdate, QStringLiteral("0"));
        MasterQuery::saveSetting(SettingKeys::StartPort, QStringLiteral("12000"));
        MasterQuery::saveSetting(SettingKeys::Proxy, QStringLiteral("1"));
        MasterQuery::saveSetting(SettingKeys::ProxyAddress, QStringLiteral("p:1"));
        MasterQuery::saveSetting(SettingKeys::Path, QStringLiteral("/q4"));
        MasterQuery::saveSetting(SettingKeys::RefreshServers, QStringLiteral("0"));
        auto dialog = openDialog();
        // Cleared after opening, because the load itself switches the language once and would
        // otherwise be counted with the reset.
        appearance.languages.clear();
        prompts.messages.clear();
        prompts.answers = {answer};
        control<QPushButton>(*dialog, "cmdDefaults").click();
        ASSERT_EQ(prompts.messages.size(), 1);
        // Language 2 is stored, so the question is asked in German. The reset to language 0
        // happens after the answer, which is why the window title turns to English on Yes alone.
        EXPECT_EQ(prompts.messages[0].text,
            QStringLiteral("Sind Sie sicher dass Sie alle Werte wieder zurücksetzen möchten?"));
        EXPECT_EQ(prompts.messages[0].buttons, Prompts::Buttons::YesNo);
        EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Quake 4 Sentrel"));
        const bool reset = answer == Prompts::Answer::Yes;
        EXPECT_EQ(control<QComboBox>(*dialog, "cmbLanguage").currentIndex(), reset ? 0 : 2);
        // (Empty lists are not compared: Qt's QList<int> equality hands memcmp a null.)
        EXPECT_EQ(appearance.languages.size(), reset ? 1 : 0);
        if (reset) {
            EXPECT_EQ(appearance.languages[0], 0);
        }
        EXPECT_EQ(
            dialog->windowTitle(), reset ? QStringLiteral("Options") : QStringLiteral("Optionen"));
        EXPECT_EQ(control<QComboBox>(*dialog, "cmbSpeed").currentIndex(), reset ? 5 : 1);
        EXPECT_EQ(control<QCheckBox>(*dialog, "chkAutoUpdate").isChecked(), reset);
        EXPECT_EQ(control<QLineEdit>(*dialog, "txtStartPort").text(),
            reset ? QStringLiteral("9000") : QStringLiteral("12000"));
        // Speed 1 adds 5 to the start port, hence 12005. After the reset, speed 5 and port 9000
        // give 9022, so the end port is worked out anew from both.
        EXPECT_EQ(control<QLineEdit>(*dialog, "txtEndPort").text(),
            reset ? QStringLiteral("9022") : QStringLiteral("12005"));
        EXPECT_EQ(control<QCheckBox>(*dialog, "chkProxy").isChecked(), !reset);
        EXPECT_EQ(control<QLineEdit>(*dialog, "txtProxy").isEnabled(), !reset);
        EXPECT_EQ(control<QLineEdit>(*dialog, "txtProxy").text(), reset ? QString() : "p:1");
        EXPECT_EQ(control<QLineEdit>(*dialog, "txtPath").text(), reset ? QString() : "/q4");
        EXPECT_EQ(control<QCheckBox>(*dialog, "chkRefresh").isChecked(), reset);
        // Nothing is saved until Apply or OK.
        EXPECT_EQ(stored(SettingKeys::Language), QStringLiteral("2"));
        EXPECT_EQ(stored(SettingKeys::StartPort), QStringLiteral("12000"));
    }
}

TEST_F(OptionsTest, BrowseShowsEveryFileAndTakesTheChosenPath)
{
    auto dialog = openDialog();
    auto &path = control<QLineEdit>(*dialog, "txtPath");
    path.setText(QStringLiteral("/old"));
    // No answer has been prepared for the first question, which stands for a file dialog left
    // without a choice, so the old path has to survive.
    control<QPushButton>(*dialog, "cmdBrowse").click();
    ASSERT_EQ(openFileDialog.questionCount(), 1);
    EXPECT_EQ(
        openFileDialog.lastQuestion().caption, QStringLiteral("Select your Quake 4 Executable"));
    ASSERT_EQ(openFileDialog.lastQuestion().filters.size(), 1);
    EXPECT_EQ(
        openFileDialog.lastQuestion().filters[0].description, QStringLiteral("Quake 4 Executable"));
    // The one filter lets through names with or without an extension, such as the quake4.x86
    // chosen below.
    EXPECT_EQ(openFileDialog.lastQuestion().filters[0].patterns, QStringList{"*"});
    EXPECT_EQ(path.text(), QStringLiteral("/old"));

    openFileDialog.answerWith(OpenFileAnswer{QStringLiteral("/games/quake4/quake4.x86"), 0});
    control<QPushButton>(*dialog, "cmdBrowse").click();
    EXPECT_EQ(path.text(), QStringLiteral("/games/quake4/quake4.x86"));
}

// Changing the language rewrites the texts of existing list items. Clearing and refilling the
// lists instead would risk losing the selection or doubling the items, which the counts and the
// index check guard against.
TEST_F(OptionsTest, TheLanguageListSwitchesLiveAndRenamesItemsInPlace)
{
    auto dialog = openDialog();
    auto &speed = control<QComboBox>(*dialog, "cmbSpeed");
    // A speed other than the default is picked first; if the switch reset the list, index 2 would
    // be lost.
    choose(speed, 2);
    choose(control<QComboBox>(*dialog, "cmbLanguage"), 4);
    // The 0 comes from the load and the 4 from the choice.
    EXPECT_EQ(appearance.languages, (QList<int>{0, 4}));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Opzioni"));
    EXPECT_EQ(speed.count(), 6);
    EXPECT_EQ(speed.currentIndex(), 2);
    EXPECT_EQ(speed.itemText(5), QStringLiteral("Massimo"));
    auto &tab = control<QComboBox>(*dialog, "cmbTab");
    EXPECT_EQ(tab.count(), 2);
    EXPECT_EQ(tab.itemText(1), QStringLiteral("Scheda Grande"));
    EXPECT_EQ(dialog->texts().ThemeNamePrompt, QStringLiteral("Introduci un Nome per Questa Tema"));
    // The dialog already speaks the new language, but the choice is not stored without Apply or
    // OK.
    EXPECT_EQ(stored(SettingKeys::Language), QStringLiteral("<missing>"));

    // A second switch in the same dialog shows that the texts follow the new choice and do not
    // stick at the first one.
    choose(control<QComboBox>(*dialog, "cmbLanguage"), 1);
    EXPECT_EQ(control<QLabel>(*dialog, "Label2").text(), QStringLiteral("Form Back Color"));
    EXPECT_EQ(control<QLabel>(*dialog, "Label8").text(), QStringLiteral("Progress Bar Type:"));
}

} // namespace
