/*
 * Moves the settings between their stored text form and the controls of the first page.
 * loadSettings fills the controls, SaveOptions checks the start port, writes everything back and
 * saves the theme as well, and resetSettingsPage shows the defaults without writing them. Setting
 * a control in code doesn't raise the signals connected to it, so loading and resetting call the
 * handlers directly. The end port follows from the speed and the start port, so both must be set
 * before the port rule gives its final result.
 */
#include "optionsdialog.h"

#include "controls/appearancehost.h"
#include "controls/browsedialog.h"
#include "controls/checkboxvalue.h"
#include "engine/numbers.h"
#include "engine/optionvalues.h"
#include "engine/startportrule.h"
#include "localisation/languageindex.h"
#include "platform/prompts.h"
#include "update/updatecheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// A stored list index or box state as a whole number; nullopt when it is none or does not
// fit.
std::optional<int16_t> storedNumber(const QString &text)
{
    return toInt16(QStringView(text));
}

void setStoredBox(QCheckBox &box, const QString &text)
{
    // Text that isn't a usable number counts as 0.
    setCheckBoxValue(box, storedNumber(text).value_or(0));
}

// The entry of a stored speed; a speed outside the list selects the default, the fastest.
int speedIndex(const QComboBox &speeds, const QString &text)
{
    // With six entries, "3" selects index 3, while "6", "-1" or plain words fall back to the
    // default. The test for a value comes first because reading an empty optional is not allowed.
    const std::optional<int16_t> speed = storedNumber(text);
    return speed && *speed >= 0 && *speed < speeds.count()
        ? *speed
        : storedNumber(SettingKeys::SpeedDefault).value_or(0);
}

QString boxText(const QCheckBox &box)
{
    return QString::number(checkBoxValue(box));
}

} // namespace

// Each control is set in turn, running the handlers its change runs: the language switch, the
// start-port rule, the proxy box. A stored language outside its list selects the first
// language.
void OptionsDialog::loadSettings()
{
    const OptionValues stored = OptionValues::load();
    const int16_t language = languageIndexFromText(stored.language);
    // The index is checked against the list itself, so -1 or a number past the last language
    // becomes 0.
    cmbLanguage->setCurrentIndex(language >= 0 && language < cmbLanguage->count() ? language : 0);
    cmbLanguage_Click();
    cmbSpeed->setCurrentIndex(speedIndex(*cmbSpeed, stored.speed));
    txtStartPort_Change();
    setStoredBox(*chkAutoUpdate, stored.autoUpdate);
    setStoredBox(*chkCloseAfterJoin, stored.closeAfterJoin);
    txtStartPort->setText(stored.startPort);
    txtStartPort_Change();
    setStoredBox(*chkProxy, stored.proxy);
    chkProxy_Click();
    txtProxy->setText(stored.proxyAddress);
    setStoredBox(*chkRefresh, stored.refreshServers);
    txtPath->setText(stored.path);
}

void OptionsDialog::txtStartPort_Change()
{
    // The rule gets the typed text and the span of the current speed and returns the contents of
    // both boxes, so the two always change together.
    const StartPortBoxes boxes
        = applyStartPortRule(txtStartPort->text(), portSpanOfSpeed(cmbSpeed->currentIndex()));
    // setText moves the cursor to the end, so writing back unchanged text would disturb someone
    // typing in the middle of the number.
    if (boxes.startPort != txtStartPort->text())
        txtStartPort->setText(boxes.startPort);
    txtEndPort->setText(boxes.endPort);
}

void OptionsDialog::chkProxy_Click()
{
    // Only the box is disabled; its address stays in place and is still saved.
    txtProxy->setEnabled(chkProxy->isChecked());
}

void OptionsDialog::cmbLanguage_Click()
{
    const int index = cmbLanguage->currentIndex();
    // The switch takes effect at once, but the choice isn't stored until SaveOptions runs.
    m_services.appearance.applyLanguage(index);
    ApplyLanguage(index);
}

void OptionsDialog::cmdBrowse_Click()
{
    BrowseDialogRequest request;
    request.title = m_texts.SelectExeTitle;
    // Game programs on Linux have no ".exe": list every file under the same description.
    request.filter = m_texts.ExeFilterText + QStringLiteral("|*");
    // A result of 0 leaves the path in the box as it was.
    if (ShowOpenDialog(request, m_services.openFileDialog) != 0)
        txtPath->setText(request.fileName);
}

bool OptionsDialog::SaveOptions()
{
    // This test comes before any writing, so a refused port leaves the stored settings, the proxy
    // and the theme unchanged.
    if (txtStartPort->text().isEmpty() || LeadingNumber(txtStartPort->text()) < LowestStartPort) {
        m_services.prompts.message(
            m_texts.PortRangeText, Prompts::Buttons::Ok, Prompts::Icon::Exclamation, windowTitle());
        return false;
    }
    const OptionValues shown{
        .language = QString::number(cmbLanguage->currentIndex()),
        .speed = QString::number(cmbSpeed->currentIndex()),
        .autoUpdate = boxText(*chkAutoUpdate),
        .closeAfterJoin = boxText(*chkCloseAfterJoin),
        .startPort = txtStartPort->text(),
        .proxy = boxText(*chkProxy),
        .proxyAddress = txtProxy->text(),
        .refreshServers = boxText(*chkRefresh),
        .path = txtPath->text(),
    };
    shown.save();
    m_services.updateCheck.ProxySwitch(chkProxy->isChecked(), txtProxy->text());
    // With no theme selected the edits go to "Default". The name is never empty here, so SaveTheme
    // doesn't ask for one.
    SaveTheme(
        cmbThemes->currentText().isEmpty() ? QStringLiteral("Default") : cmbThemes->currentText());
    return true;
}

void OptionsDialog::resetSettingsPage()
{
    // A default-constructed OptionValues supplies the default texts; nothing is loaded from
    // storage.
    const OptionValues defaults;
    const int16_t language = languageIndexFromText(defaults.language);
    // The handler would apply the language to the windows again, so it is skipped when the default
    // is already selected.
    if (cmbLanguage->currentIndex() != language) {
        cmbLanguage->setCurrentIndex(language);
        cmbLanguage_Click();
    }
    // Set before the start port, so that the rule below works with the default speed's span.
    cmbSpeed->setCurrentIndex(speedIndex(*cmbSpeed, defaults.speed));
    setStoredBox(*chkAutoUpdate, defaults.autoUpdate);
    setStoredBox(*chkCloseAfterJoin, defaults.closeAfterJoin);
    txtStartPort->setText(defaults.startPort);
    txtStartPort_Change();
    setStoredBox(*chkProxy, defaults.proxy);
    chkProxy_Click();
    txtProxy->clear();
    txtPath->clear();
    setStoredBox(*chkRefresh, defaults.refreshServers);
}
