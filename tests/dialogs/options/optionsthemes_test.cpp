/*
 * Checks the theme page of the options dialog: how themes are loaded, shown, previewed, saved,
 * removed and reset. Three places hold theme state and may differ on purpose: the swatches and
 * lists on the page, the store in the fake host, and the themes file. Tests seed the last two with
 * saveThemes, open the dialog, act on the page, and compare the three. The fake host records
 * previews and counts applied themes, which lets a test tell a passing preview from an applied
 * theme.
 */
#include "optionsfixture.h"

#include "common/grabbedpixels.h"

#include "dialogs/options/colourswatch.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Colours are written as signed 32-bit decimals. The form colour 0x8000000F is 2147483663
// unsigned, and subtracting 4294967296 gives -2147483633. In the same way 0xFF000000 becomes
// -16777216. Lines end in CR LF, and tests compare the file byte for byte.
const QByteArray FreshDefaultFile = "CurrentTheme=Default\r\n[Default]\r\n"
                                    "frmBack:-2147483633\r\nlstBack:-2147483643\r\n"
                                    "lstFore:-2147483630\r\ntxtBack:-2147483643\r\n"
                                    "txtFore:-2147483630\r\ncmbScrl:1\r\nprbBack:-16777216\r\n"
                                    "prbFore:-16777216\r\ncmbTabS:0\r\n";

// Colours hold red in the lowest byte, then green, then blue: 0x000000FF is red and 0x0000FFFF,
// red plus green, is yellow. The single digits are the indexes of the scroll and tab lists.
const ThemeRecord Red{QStringLiteral("Red"), 0x000000FF, 0x00FFFF00, 0x00008000, 0x0000FFFF,
    0x00800000, 0, 0x00FF0000, 0x000000FF, 1};
// Differs from Red in both list indexes, so a mix-up of the two themes is noticed. Its bar colours
// are 0xFF000000, the value that the swatches show as system colours instead.
const ThemeRecord Blue{
    QStringLiteral("Blue"), 0x00FF0000, 0x00FFFFFF, 0, 0x00FFFFFF, 0, 1, 0xFF000000, 0xFF000000, 0};

// Returns the entries in the order shown, which is sorted and can differ from the order in the
// store.
QStringList items(QComboBox &box)
{
    QStringList texts;
    for (int n = 0; n < box.count(); ++n)
        texts.append(box.itemText(n));
    return texts;
}

class OptionsThemeTest : public OptionsTest {
protected:
    // Must run before openDialog, since the load reads the themes. The store in memory and the
    // file get the same content. A failed ASSERT leaves this helper alone, and the calling test
    // goes on.
    void saveThemes(const QList<ThemeRecord> &themes, const QString &current)
    {
        appearance.themeStore.Themes = themes;
        appearance.themeStore.CurrentThemeName = current;
        ASSERT_TRUE(WriteThemesFile(themesPath(), appearance.themeStore, current));
    }

    static uint32_t swatchColour(OptionsDialog &dialog, const char *name)
    {
        return control<ColourSwatch>(dialog, name).backColour();
    }
};

TEST_F(OptionsThemeTest, AFreshInstallationSavesTheDesignColoursAsDefault)
{
    auto dialog = openDialog();
    // Opening is enough to write the file; no button has been pressed.
    EXPECT_EQ(themesFile(), FreshDefaultFile);
    EXPECT_EQ(appearance.themeStore.CurrentThemeName, QStringLiteral("Default"));
    EXPECT_EQ(items(control<QComboBox>(*dialog, "cmbThemes")), QStringList{"Default"});
    EXPECT_EQ(control<QComboBox>(*dialog, "cmbThemes").currentIndex(), 0);
    // The progress bar swatches show the bar's own colours as button face and window text.
    EXPECT_EQ(swatchColour(*dialog, "prbBackColour"), 0x8000000Fu);
    EXPECT_EQ(swatchColour(*dialog, "prbForeColour"), 0x80000008u);
    // Creating the default theme sends no preview, unlike loading an existing one.
    EXPECT_TRUE(appearance.previews.isEmpty());
}

TEST_F(OptionsThemeTest, TheLoadShowsTheCurrentThemeAndPreviewsIt)
{
    saveThemes({Red, Blue}, QStringLiteral("Red"));
    auto dialog = openDialog();
    // Blue comes first although Red was saved first: the list is sorted, while the store keeps its
    // own order.
    EXPECT_EQ(items(control<QComboBox>(*dialog, "cmbThemes")), (QStringList{"Blue", "Red"}));
    EXPECT_EQ(control<QComboBox>(*dialog, "cmbThemes").currentText(), QStringLiteral("Red"));
    EXPECT_EQ(swatchColour(*dialog, "frmBackColour"), Red.frmBack);
    EXPECT_EQ(swatchColour(*dialog, "txtForeColour"), Red.txtFore);
    EXPECT_EQ(swatchColour(*dialog, "prbForeColour"), Red.prbFore);
    EXPECT_EQ(control<QComboBox>(*dialog, "cmbScroll").currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>(*dialog, "cmbTab").currentIndex(), 1);
    ASSERT_EQ(appearance.previews.size(), 1);
    // A preview carries the values of the page without a theme name, so the name is cleared before
    // the records are compared.
    ThemeRecord shown = Red;
    shown.Name.clear();
    EXPECT_EQ(appearance.previews[0], shown);
    // The dialog coloured itself too.
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(
        control<QLineEdit>(*dialog, "txtPath").palette().color(QPalette::Base), QColor(Qt::yellow));
    // As painted: the check boxes show the dialog's colour, not a band of the style's grey.
    dialog->show();
    // Compares painted pixels, because a palette can hold the right colour while the style still
    // draws another background.
    for (const char *name : {"chkAutoUpdate", "chkCloseAfterJoin", "chkProxy", "chkRefresh"})
        EXPECT_EQ(mostPaintedColour(*dialog, control<QCheckBox>(*dialog, name)), QColor(Qt::red))
            << name;
}

TEST_F(OptionsThemeTest, AStoredTypeOrStyleOutsideTheListsShowsAsTheFirstItem)
{
    ThemeRecord odd = Red;
    // Neither index has an item in its list. The page shows item 0 instead of an empty selection,
    // and the theme stays current rather than being replaced by "Default".
    odd.cmbScrl = 2;
    odd.cmbTabS = 7;
    saveThemes({odd}, QStringLiteral("Red"));
    auto dialog = openDialog();
    EXPECT_EQ(control<QComboBox>(*dialog, "cmbScroll").currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>(*dialog, "cmbTab").currentIndex(), 0);
    EXPECT_EQ(appearance.themeStore.CurrentThemeName, QStringLiteral("Red"));
}

TEST_F(OptionsThemeTest, ARemovedCurrentThemeSavesTheDesignColoursOverDefault)
{
    ThemeRecord oldDefault = Red;
    oldDefault.Name = QStringLiteral("Default");
    // "Gone" names no saved theme. The load then behaves as in a fresh installation, and the
    // existing "Default" entry in Red's colours is overwritten.
    saveThemes({oldDefault}, QStringLiteral("Gone"));
    auto dialog = openDialog();
    EXPECT_EQ(themesFile(), FreshDefaultFile);
    // Still one entry: the old "Default" was replaced, not joined by a second one.
    EXPECT_EQ(appearance.themeStore.Themes.size(), 1);
}

TEST_F(OptionsThemeTest, SaveAsksForANameAndAddsOverwritesOrKeepsCase)
{
    saveThemes({Red, Blue}, QStringLiteral("Red"));
    auto dialog = openDialog();
    auto &themes = control<QComboBox>(*dialog, "cmbThemes");
    auto &save = control<QPushButton>(*dialog, "cmdSave");

    // The two ways to give no name: nullopt for a cancelled prompt and an empty string for a
    // confirmed but empty one. Both must leave the list and the store as they were.
    prompts.inputAnswers = {std::nullopt, QString()};
    save.click();
    save.click();
    EXPECT_EQ(prompts.inputs.size(), 2);
    EXPECT_EQ(prompts.inputs[0].prompt, QStringLiteral("Please enter a name for this theme"));
    EXPECT_EQ(prompts.inputs[0].title, QStringLiteral("Quake 4 Sentrel"));
    EXPECT_EQ(themes.currentText(), QStringLiteral("Red"));
    EXPECT_EQ(appearance.themeStore.Themes.size(), 2);

    // Red's colours saved over Blue: one entry, now current.
    prompts.inputAnswers = {QStringLiteral("Blue")};
    save.click();
    EXPECT_EQ(items(themes), (QStringList{"Blue", "Red"}));
    EXPECT_EQ(themes.currentText(), QStringLiteral("Blue"));
    EXPECT_EQ(appearance.themeStore.CurrentThemeName, QStringLiteral("Blue"));
    // Blue is the second entry in the store, and it is overwritten in place: it keeps its position
    // and name and takes on Red's colours.
    EXPECT_EQ(appearance.themeStore.Themes[1].frmBack, Red.frmBack);
    EXPECT_EQ(appearance.themeStore.Themes[1].Name, QStringLiteral("Blue"));

    // Names are told apart by case, so "blue" becomes a third theme beside "Blue".
    prompts.inputAnswers = {QStringLiteral("blue")};
    save.click();
    EXPECT_EQ(items(themes), (QStringList{"Blue", "blue", "Red"}));
    EXPECT_EQ(themes.currentText(), QStringLiteral("blue"));

    ThemeStore reread;
    ASSERT_EQ(readThemesFile(themesPath(), reread), ThemesRead::Complete);
    EXPECT_EQ(reread.CurrentThemeName, QStringLiteral("blue"));
    // The file lists themes in the order they were added, while the box above sorts them without
    // regard to case, which puts "blue" before "Red".
    EXPECT_EQ(reread.savedNames(), (QStringList{"Red", "Blue", "blue"}));
}

TEST_F(OptionsThemeTest, ANameThemesIniCannotHoldIsRefusedBeforeAnythingIsWritten)
{
    saveThemes({Red}, QStringLiteral("Red"));
    auto dialog = openDialog();
    auto &themes = control<QComboBox>(*dialog, "cmbThemes");
    // Taken after opening, so the comparison covers the refused saves and nothing the load may
    // have done.
    const QByteArray before = themesFile();
    prompts.messages.clear();

    // Stored 8-bit, each name would be "???? ?" and the two would become one.
    for (const char16_t *name : {u"Тема €", u"Тема ₽"}) {
        prompts.inputAnswers = {QString::fromUtf16(name)};
        control<QPushButton>(*dialog, "cmdSave").click();
    }
    EXPECT_EQ(themesFile(), before);
    EXPECT_EQ(items(themes), QStringList{"Red"});
    EXPECT_EQ(appearance.themeStore.Themes.size(), 1);
    EXPECT_EQ(appearance.themeStore.CurrentThemeName, QStringLiteral("Red"));
    // One message for each refused name. It quotes the name and mentions the encoding, so the user
    // can see why it was turned down.
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[0].text.contains(QString::fromUtf16(u"Тема €")));
    EXPECT_TRUE(prompts.messages[0].text.contains(QLatin1String("Latin-1")));

    // Latin-1 beyond ASCII is what the file holds: saved and read back as typed.
    prompts.inputAnswers = {QString::fromUtf16(u"Thème ÿ")};
    control<QPushButton>(*dialog, "cmdSave").click();
    ThemeStore reread;
    ASSERT_EQ(readThemesFile(themesPath(), reread), ThemesRead::Complete);
    EXPECT_EQ(reread.CurrentThemeName, QString::fromUtf16(u"Thème ÿ"));
    // Still the two earlier messages: the accepted name raised none.
    EXPECT_EQ(prompts.messages.size(), 2);
}

TEST_F(OptionsThemeTest, ChoosingAThemeShowsItAndMakesItCurrentInMemory)
{
    saveThemes({Red, Blue}, QStringLiteral("Red"));
    auto dialog = openDialog();
    // Drops the preview that the load of Red has sent.
    appearance.previews.clear();
    auto &themes = control<QComboBox>(*dialog, "cmbThemes");
    // Item 0 is Blue because the list is sorted. As setCurrentIndex does not emit activated, the
    // signal follows by hand.
    themes.setCurrentIndex(0);
    emit themes.activated(0);
    EXPECT_EQ(appearance.themeStore.CurrentThemeName, QStringLiteral("Blue"));
    EXPECT_EQ(swatchColour(*dialog, "frmBackColour"), Blue.frmBack);
    // Blue stores 0xFF000000 for the bar's background, and the swatch shows it as the button face
    // colour.
    EXPECT_EQ(swatchColour(*dialog, "prbBackColour"), 0x8000000Fu);
    EXPECT_FALSE(appearance.previews.isEmpty());
    // Looks at the last preview, so the test does not depend on how many are sent while the page
    // fills.
    EXPECT_EQ(appearance.previews.last().frmBack, Blue.frmBack);
    EXPECT_EQ(appearance.previews.last().cmbScrl, 1);
    // Only Save, Apply and OK write the file.
    ThemeStore reread;
    readThemesFile(themesPath(), reread);
    EXPECT_EQ(reread.CurrentThemeName, QStringLiteral("Red"));
}

// Removal writes the file at once, without waiting for Apply, and the remaining theme is shown and
// applied.
TEST_F(OptionsThemeTest, RemovingTheSelectedThemeLeavesTheOtherShownAndCurrent)
{
    saveThemes({Red, Blue}, QStringLiteral("Red"));
    auto dialog = openDialog();
    control<QPushButton>(*dialog, "cmdRemove").click();
    auto &themes = control<QComboBox>(*dialog, "cmbThemes");
    EXPECT_EQ(items(themes), QStringList{"Blue"});
    EXPECT_EQ(appearance.themeStore.CurrentThemeName, QStringLiteral("Blue"));
    EXPECT_EQ(swatchColour(*dialog, "frmBackColour"), Blue.frmBack);
    EXPECT_EQ(appearance.themesApplied, 1);
    ThemeStore reread;
    ASSERT_EQ(readThemesFile(themesPath(), reread), ThemesRead::Complete);
    // Memory has moved on to Blue, but the file still names Red as current although Red's entry is
    // gone. Apply or OK writes the current name later.
    EXPECT_EQ(reread.CurrentThemeName, QStringLiteral("Red"));
    EXPECT_EQ(reread.savedNames(), QStringList{"Blue"});
}

// With no theme left to move to, the current name stays and the file shrinks to its first line.
TEST_F(OptionsThemeTest, RemovingTheOnlyThemeKeepsItsNameCurrent)
{
    saveThemes({Red}, QStringLiteral("Red"));
    auto dialog = openDialog();
    control<QPushButton>(*dialog, "cmdRemove").click();
    EXPECT_EQ(control<QComboBox>(*dialog, "cmbThemes").count(), 0);
    EXPECT_EQ(appearance.themeStore.CurrentThemeName, QStringLiteral("Red"));
    EXPECT_EQ(themesFile(), QByteArray("CurrentTheme=Red\r\n"));
    // Cancel reloads a file that applies nothing.
    control<QPushButton>(*dialog, "cmdCancel").click();
    // One for the removal and one for Cancel, which applies the reread file even though it holds
    // no theme.
    EXPECT_EQ(appearance.themesApplied, 2);
    EXPECT_TRUE(appearance.themeStore.currentThemes().isEmpty());
}

// A change in either list is previewed at once but not applied. Cancel goes back to the saved
// theme by applying it, and closing the window does not.
TEST_F(OptionsThemeTest, PreviewsOfTheTwoListsAndCancelOrCloseBox)
{
    saveThemes({Red}, QStringLiteral("Red"));
    auto dialog = openDialog();
    dialog->show();
    appearance.previews.clear();
    auto &scroll = control<QComboBox>(*dialog, "cmbScroll");
    scroll.setCurrentIndex(1);
    emit scroll.activated(1);
    ASSERT_EQ(appearance.previews.size(), 1);
    EXPECT_EQ(appearance.previews[0].cmbScrl, 1);
    // The preview is the whole page, so the colours of the loaded theme come along with the
    // changed index.
    EXPECT_EQ(appearance.previews[0].prbFore, Red.prbFore);
    auto &tab = control<QComboBox>(*dialog, "cmbTab");
    tab.setCurrentIndex(0);
    emit tab.activated(0);
    ASSERT_EQ(appearance.previews.size(), 2);
    EXPECT_EQ(appearance.previews[1].cmbTabS, 0);
    EXPECT_EQ(appearance.themesApplied, 0);

    dialog->close(); // the close box keeps the previews
    EXPECT_EQ(appearance.themesApplied, 0);
    auto again = openDialog();
    control<QPushButton>(*again, "cmdCancel").click();
    EXPECT_EQ(appearance.themesApplied, 1);
}

TEST_F(OptionsThemeTest, DefaultsOnTheThemePage)
{
    for (const Prompts::Answer answer : {Prompts::Answer::No, Prompts::Answer::Yes}) {
        SCOPED_TRACE(static_cast<int>(answer));
        // Seeds the theme in both rounds, so the second does not depend on what the first left
        // behind.
        saveThemes({Red}, QStringLiteral("Red"));
        auto dialog = openDialog();
        // Defaults resets the page in front. With the theme page selected, the language has to
        // stay untouched, which the empty list of switches confirms.
        control<QTabWidget>(*dialog, "tabOptions").setCurrentIndex(1);
        appearance.previews.clear();
        appearance.languages.clear();
        prompts.answers = {answer};
        control<QPushButton>(*dialog, "cmdDefaults").click();
        EXPECT_TRUE(appearance.languages.isEmpty());
        if (answer == Prompts::Answer::No) {
            EXPECT_TRUE(appearance.previews.isEmpty());
            EXPECT_EQ(swatchColour(*dialog, "frmBackColour"), Red.frmBack);
            continue;
        }
        EXPECT_EQ(swatchColour(*dialog, "frmBackColour"), 0x8000000Fu);
        EXPECT_EQ(swatchColour(*dialog, "lstBackColour"), 0x80000005u);
        // The reset uses 0x80000008 for text, while a fresh installation saves -2147483630, which
        // is 0x80000012. They are two separate sets of values, so changing one does not change the
        // other.
        EXPECT_EQ(swatchColour(*dialog, "lstForeColour"), 0x80000008u);
        EXPECT_EQ(swatchColour(*dialog, "txtBackColour"), 0x80000005u);
        EXPECT_EQ(swatchColour(*dialog, "txtForeColour"), 0x80000008u);
        EXPECT_EQ(swatchColour(*dialog, "prbBackColour"), 0x8000000Fu);
        EXPECT_EQ(swatchColour(*dialog, "prbForeColour"), 0x80000008u);
        ASSERT_EQ(appearance.previews.size(), 1);
        // The bar colours go out as 0xFF000000, although the swatches above show them as
        // 0x8000000F and 0x80000008. The scroll index is 1, the tab index 0, and the name is
        // empty.
        EXPECT_EQ(appearance.previews[0],
            (ThemeRecord{{}, 0x8000000F, 0x80000005, 0x80000008, 0x80000005, 0x80000008, 1,
                0xFF000000, 0xFF000000, 0}));
        // Not saved: Apply saves the reset colours under the selected name.
        EXPECT_EQ(appearance.themeStore.Themes[0], Red);
        // Until here the store held Red's old values; Apply overwrites that entry under its
        // existing name.
        control<QPushButton>(*dialog, "cmdApply").click();
        EXPECT_EQ(appearance.themeStore.Themes[0].lstFore, 0x80000008u);
        EXPECT_EQ(appearance.themeStore.Themes[0].Name, QStringLiteral("Red"));
    }
}

} // namespace
