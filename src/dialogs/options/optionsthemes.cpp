#include "optionsdialog.h"

#include "colourswatch.h"
#include "controls/appearancehost.h"
#include "dialogs/colourpicker/colourpicker.h"
#include "engine/colourvalue.h"
#include "engine/datafolder.h"
#include "platform/prompts.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// How the progress bar swatches show the bar's own colours.
constexpr uint32_t ShownDefaultBack = 0x8000000F; // button face
constexpr uint32_t ShownDefaultFore = 0x80000008; // window text

// A stored progress-bar type or tab style other than 0 or 1 means 0, as UpdateTheme reads it.
int listChoice(int16_t stored)
{
    return stored == 1 ? 1 : 0;
}

// Selects an item without running its handler; true when the selection changed.
bool selectQuietly(QComboBox &box, int index)
{
    const QSignalBlocker blocker(&box);
    const bool changed = box.currentIndex() != index;
    box.setCurrentIndex(index);
    return changed;
}

} // namespace

// The page's load: every saved name, the current theme shown, and, when none is selected, the
// swatches saved as "Default".
void OptionsDialog::fillThemePage()
{
    ThemeStore &store = m_services.appearance.themes();
    for (const QString &name : store.savedNames())
        insertThemeName(name);
    selectQuietly(*cmbThemes,
        cmbThemes->findText(store.CurrentThemeName, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (!store.CurrentThemeName.isEmpty()) {
        for (const ThemeRecord &theme : store.currentThemes())
            ShowTheme(theme);
    }
    if (cmbThemes->currentIndex() < 0)
        SaveTheme(QStringLiteral("Default"));
}

// The list keeps its names in alphabetical order, ignoring case as the original's sorted
// list did; an equal name goes after the ones already there.
void OptionsDialog::insertThemeName(const QString &name)
{
    int at = 0;
    while (at < cmbThemes->count()
        && QString::compare(cmbThemes->itemText(at), name, Qt::CaseInsensitive) <= 0)
        ++at;
    const QSignalBlocker blocker(cmbThemes);
    cmbThemes->insertItem(at, name);
}

void OptionsDialog::ShowTheme(const ThemeRecord &theme)
{
    frmBackColour->setBackColour(theme.frmBack);
    lstBackColour->setBackColour(theme.lstBack);
    lstForeColour->setBackColour(theme.lstFore);
    txtBackColour->setBackColour(theme.txtBack);
    txtForeColour->setBackColour(theme.txtFore);
    EditPrbBack = theme.prbBack;
    EditPrbFore = theme.prbFore;
    showProgressColours();
    if (selectQuietly(*cmbScroll, listChoice(theme.cmbScrl)) && OptionsLoaded)
        cmbScroll_Click();
    if (selectQuietly(*cmbTab, listChoice(theme.cmbTabS)) && OptionsLoaded)
        cmbTab_Click();
    previewEditedTheme();
}

void OptionsDialog::showProgressColours()
{
    prbBackColour->setBackColour(
        EditPrbBack == ColourValue::DefaultColour ? ShownDefaultBack : EditPrbBack);
    prbForeColour->setBackColour(
        EditPrbFore == ColourValue::DefaultColour ? ShownDefaultFore : EditPrbFore);
}

ThemeRecord OptionsDialog::editedTheme() const
{
    return {QString(), frmBackColour->backColour(), lstBackColour->backColour(),
        lstForeColour->backColour(), txtBackColour->backColour(), txtForeColour->backColour(),
        static_cast<int16_t>(cmbScroll->currentIndex()), EditPrbBack, EditPrbFore,
        static_cast<int16_t>(cmbTab->currentIndex())};
}

void OptionsDialog::previewEditedTheme()
{
    const ThemeRecord theme = editedTheme();
    m_services.appearance.updateTheme(theme);
    ApplyThemeColours(theme.frmBack, theme.txtBack, theme.txtFore, theme.cmbTabS);
}

void OptionsDialog::SaveTheme(QString name)
{
    if (name.isEmpty()) {
        name = m_services.prompts.input(m_texts.ThemeNamePrompt, ProgramTitle, QString())
                   .value_or(QString());
        if (name.isEmpty())
            return;
    }
    name = themeNameForFile(name);
    if (!themeNameFitsFile(name)) {
        m_services.prompts.message(m_texts.ThemeNameCharactersText.arg(name), Prompts::Buttons::Ok,
            Prompts::Icon::Exclamation, windowTitle());
        return;
    }
    ThemeStore &store = m_services.appearance.themes();
    auto record = std::find_if(store.Themes.begin(), store.Themes.end(),
        [&name](const ThemeRecord &theme) { return theme.Name == name; });
    if (record == store.Themes.end()) {
        insertThemeName(name);
        store.Themes.append(ThemeRecord{});
        record = store.Themes.end() - 1;
    }
    selectQuietly(*cmbThemes, cmbThemes->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
    *record = editedTheme();
    record->Name = name;
    store.CurrentThemeName = name;
    WriteThemesFile(dataFilePath(ThemesFileName), store, name);
}

void OptionsDialog::cmbThemes_Click()
{
    if (!OptionsLoaded || cmbThemes->currentIndex() < 0)
        return;
    const QString name = cmbThemes->currentText();
    ThemeStore &store = m_services.appearance.themes();
    const auto record = std::find_if(store.Themes.cbegin(), store.Themes.cend(),
        [&name](const ThemeRecord &theme) { return theme.Name == name; });
    if (record == store.Themes.cend())
        return;
    ShowTheme(*record);
    store.CurrentThemeName = name;
}

// The file keeps naming the removed theme as current until the next save, so the reload
// applies nothing; the first remaining name is then shown and made current in memory.
void OptionsDialog::cmdRemove_Click()
{
    const int selected = cmbThemes->currentIndex();
    if (selected < 0)
        return;
    ThemeStore &store = m_services.appearance.themes();
    const QString name = cmbThemes->currentText();
    if (name == store.CurrentThemeName) {
        for (ThemeRecord &theme : store.Themes) {
            if (theme.Name == name)
                theme.Name.clear();
        }
        WriteThemesFile(dataFilePath(ThemesFileName), store, name);
        m_services.appearance.applyTheme();
    }
    {
        const QSignalBlocker blocker(cmbThemes);
        cmbThemes->removeItem(selected);
        cmbThemes->setCurrentIndex(cmbThemes->count() > 0 ? 0 : -1);
    }
    if (cmbThemes->currentIndex() < 0)
        return;
    cmbThemes_Click();
    store.CurrentThemeName = cmbThemes->currentText();
}

void OptionsDialog::cmbScroll_Click()
{
    if (OptionsLoaded)
        m_services.appearance.updateTheme(editedTheme());
}

void OptionsDialog::cmbTab_Click()
{
    if (!OptionsLoaded)
        return;
    previewEditedTheme();
}

// The picker runs modally over this dialog (which stays shown: hiding it would end its own
// exec()). It gets the colour the swatch shows, so a default bar colour goes in as button
// face or window text; the edited theme is previewed again whether or not a colour came back.
void OptionsDialog::swatch_Click(ColourSwatch &swatch)
{
    if (!m_colourPicker)
        m_colourPicker = new frmColourPicker(m_services.prompts, this);
    const std::optional<uint32_t> picked
        = m_colourPicker->pickColour(swatch.backColour(), cmbLanguage->currentIndex());
    if (picked) {
        swatch.setBackColour(*picked);
        if (&swatch == prbForeColour)
            EditPrbFore = *picked;
        else if (&swatch == prbBackColour)
            EditPrbBack = *picked;
    }
    previewEditedTheme();
}

void OptionsDialog::unloadColourPicker()
{
    if (m_colourPicker && m_colourPicker->isVisible())
        m_colourPicker->reject();
}

void OptionsDialog::resetThemePage()
{
    frmBackColour->setBackColour(0x8000000F);
    lstBackColour->setBackColour(0x80000005);
    lstForeColour->setBackColour(0x80000008);
    txtBackColour->setBackColour(0x80000005);
    txtForeColour->setBackColour(0x80000008);
    EditPrbBack = ColourValue::DefaultColour;
    EditPrbFore = ColourValue::DefaultColour;
    showProgressColours();
    selectQuietly(*cmbScroll, 1);
    selectQuietly(*cmbTab, 0);
    previewEditedTheme();
}
