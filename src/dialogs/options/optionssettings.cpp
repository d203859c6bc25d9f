#include "optionsdialog.h"

#include "controls/appearancehost.h"
#include "controls/browsedialog.h"
#include "controls/checkboxvalue.h"
#include "engine/numbers.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "engine/startportrule.h"
#include "localisation/languageindex.h"
#include "platform/prompts.h"
#include "update/updatecheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int DefaultSpeedIndex = 5;

// A stored number as a whole number; nullopt when it is none or does not fit.
std::optional<int16_t> storedNumber(const QString &key, const QString &defaultValue)
{
    return toInt16(QStringView(MasterQuery::setting(key, defaultValue)));
}

void setStoredBox(QCheckBox &box, const QString &key, const QString &defaultValue)
{
    setCheckBoxValue(box, storedNumber(key, defaultValue).value_or(0));
}

QString boxText(const QCheckBox &box)
{
    return QString::number(checkBoxValue(box));
}

} // namespace

// Each control is set in turn, running the handlers its change runs: the language switch, the
// start-port rule, the proxy box. A stored language or speed outside its list selects the
// first language and the fastest speed.
void OptionsDialog::loadSettings()
{
    const int16_t language
        = languageIndexFromText(MasterQuery::setting(SettingKeys::Language, QStringLiteral("0")));
    cmbLanguage->setCurrentIndex(language >= 0 && language < cmbLanguage->count() ? language : 0);
    cmbLanguage_Click();
    const std::optional<int16_t> speed = storedNumber(SettingKeys::Speed, QStringLiteral("5"));
    cmbSpeed->setCurrentIndex(
        speed && *speed >= 0 && *speed < cmbSpeed->count() ? *speed : DefaultSpeedIndex);
    txtStartPort_Change();
    setStoredBox(*chkAutoUpdate, SettingKeys::AutoUpdate, QStringLiteral("1"));
    setStoredBox(*chkCloseAfterJoin, SettingKeys::CloseAfterJoin, QStringLiteral("1"));
    txtStartPort->setText(MasterQuery::setting(SettingKeys::StartPort, QStringLiteral("9000")));
    txtStartPort_Change();
    setStoredBox(*chkProxy, SettingKeys::Proxy, QStringLiteral("0"));
    chkProxy_Click();
    txtProxy->setText(MasterQuery::setting(SettingKeys::ProxyAddress, QString()));
    setStoredBox(*chkRefresh, SettingKeys::RefreshServers, QStringLiteral("1"));
    txtPath->setText(MasterQuery::setting(SettingKeys::Path, QString()));
}

void OptionsDialog::txtStartPort_Change()
{
    const StartPortBoxes boxes
        = applyStartPortRule(txtStartPort->text(), portSpanOfSpeed(cmbSpeed->currentIndex()));
    if (boxes.startPort != txtStartPort->text())
        txtStartPort->setText(boxes.startPort);
    txtEndPort->setText(boxes.endPort);
}

void OptionsDialog::chkProxy_Click()
{
    txtProxy->setEnabled(chkProxy->isChecked());
}

void OptionsDialog::cmbLanguage_Click()
{
    const int index = cmbLanguage->currentIndex();
    m_services.appearance.applyLanguage(index);
    ApplyLanguage(index);
}

void OptionsDialog::cmdBrowse_Click()
{
    BrowseDialogRequest request;
    request.title = m_texts.SelectExeTitle;
    // Game programs on Linux have no ".exe": list every file under the same description.
    request.filter = m_texts.ExeFilterText + QStringLiteral("|*");
    if (ShowOpenDialog(request, m_services.openFileDialog) != 0)
        txtPath->setText(request.fileName);
}

bool OptionsDialog::SaveOptions()
{
    if (txtStartPort->text().isEmpty() || LeadingNumber(txtStartPort->text()) < LowestStartPort) {
        m_services.prompts.message(
            m_texts.PortRangeText, Prompts::Buttons::Ok, Prompts::Icon::Exclamation, windowTitle());
        return false;
    }
    MasterQuery::saveSetting(SettingKeys::Language, QString::number(cmbLanguage->currentIndex()));
    MasterQuery::saveSetting(SettingKeys::AutoUpdate, boxText(*chkAutoUpdate));
    MasterQuery::saveSetting(SettingKeys::CloseAfterJoin, boxText(*chkCloseAfterJoin));
    MasterQuery::saveSetting(SettingKeys::StartPort, txtStartPort->text());
    MasterQuery::saveSetting(SettingKeys::Proxy, boxText(*chkProxy));
    MasterQuery::saveSetting(SettingKeys::ProxyAddress, txtProxy->text());
    MasterQuery::saveSetting(SettingKeys::RefreshServers, boxText(*chkRefresh));
    MasterQuery::saveSetting(SettingKeys::Path, txtPath->text());
    MasterQuery::saveSetting(SettingKeys::Speed, QString::number(cmbSpeed->currentIndex()));
    m_services.updateCheck.ProxySwitch(chkProxy->isChecked(), txtProxy->text());
    SaveTheme(
        cmbThemes->currentText().isEmpty() ? QStringLiteral("Default") : cmbThemes->currentText());
    return true;
}

void OptionsDialog::resetSettingsPage()
{
    if (cmbLanguage->currentIndex() != 0) {
        cmbLanguage->setCurrentIndex(0);
        cmbLanguage_Click();
    }
    cmbSpeed->setCurrentIndex(DefaultSpeedIndex);
    setCheckBoxValue(*chkAutoUpdate, 1);
    setCheckBoxValue(*chkCloseAfterJoin, 1);
    txtStartPort->setText(QStringLiteral("9000"));
    txtStartPort_Change();
    setCheckBoxValue(*chkProxy, 0);
    chkProxy_Click();
    txtProxy->clear();
    txtPath->clear();
    setCheckBoxValue(*chkRefresh, 1);
}
