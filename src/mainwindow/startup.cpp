#include "mainwindow.h"

#include "controls/historybox.h"
#include "controls/windowicons.h"
#include "controls/windowopener.h"
#include "designlayout.h"
#include "engine/datafolder.h"
#include "engine/numbers.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "entryhistories.h"
#include "listviews/listcontract.h"
#include "listviews/listsort.h"
#include "listviews/listview.h"
#include "localisation/languageindex.h"
#include "platform/installer.h"
#include "update/updatecheck.h"

#include <QLabel>
#include <QTabWidget>

namespace {

constexpr int32_t CounterDrop = 50; // twips

}

void MainWindow::start()
{
    Form_Load();
}

void MainWindow::Form_Load()
{
    m_minimumSize.HookMinSize(this);
    SetWindowIcons(this, QStringLiteral("ICB"), true);
    SetWindowIcons(this, QStringLiteral("ICC"), false);
    for (ListView *list : {lstPlayerList, lstServerList, lvwPlayers, lvwServerInfo})
        list->setTag(NoButtonTag);
    restoreJoinFields();
    const bool playersTab
        = LeadingNumber(MasterQuery::setting(SettingKeys::Tab, QStringLiteral("1"))) == 0;
    tabSelect->setCurrentIndex(playersTab ? 0 : 1);
    // The counters never change size; fixed, a new count asks their frame for no new layout.
    for (QLabel *counter : {lblPlayers, lblServers}) {
        const QRect place = designRect(counter->objectName())->movedDown(CounterDrop).pixels();
        counter->setFixedSize(place.size());
        counter->move(place.topLeft());
    }
    buildColumns();
    restoreListColumnLayouts(mainLists());
    UpdateLanguage(LanguageIndex());
    restoreSort(*lstServerList, ListId::ServerList);
    restoreSort(*lstPlayerList, ListId::PlayerList);
    m_storedPasswordBox
        = restoreEntryHistories({*cmbPlayerName, *cmbPassword, *cmbFind}, m_protectedText);
    LoadThemesFromFile();
    const bool proxyOn
        = LeadingNumber(MasterQuery::setting(SettingKeys::Proxy, SettingKeys::ProxyDefault)) != 0;
    m_services.updateCheck.ProxySwitch(
        proxyOn, MasterQuery::setting(SettingKeys::ProxyAddress, QString()));
    if (MasterQuery::setting(SettingKeys::AutoUpdate, SettingKeys::AutoUpdateDefault)
        == QLatin1String("1"))
        runUpdateStep();
}

void MainWindow::restoreJoinFields()
{
    cmbPlayerName->setEditText(MasterQuery::setting(SettingKeys::PlayerName, QString()));
    // The whole ProtectedValue is kept, not just its plain text, because saveJoinFields() asks it
    // for the stored form of whatever the box holds at exit.
    m_storedPassword
        = ProtectedValue(m_protectedText, MasterQuery::setting(SettingKeys::Password, QString()));
    cmbPassword->setEditText(m_storedPassword.plain());
}

void MainWindow::runUpdateStep()
{
    if (m_services.updateCheck.CheckForUpdate())
        m_services.windows.showWindow(WindowId::UpdateOffer);
    if (m_downloadedUpdate)
        startDownloadedInstaller();
}

// Only an installer that verified is started, and only a started one ends the program;
// otherwise start-up goes on as if nothing had been downloaded.
void MainWindow::startDownloadedInstaller()
{
    if (m_services.installerStart.startVerified(dataFilePath(InstallerFileName)))
        Unload();
}
