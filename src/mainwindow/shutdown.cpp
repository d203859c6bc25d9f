#include "mainwindow.h"

#include "controls/historybox.h"
#include "controls/windowopener.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "entryhistories.h"
#include "listviews/listcontract.h"
#include "platform/processexit.h"
#include "query/queryengine.h"

#include <QCloseEvent>
#include <QTabWidget>

void MainWindow::closeEvent(QCloseEvent *event)
{
    Unload();
    event->accept();
}

// Can start inside a yield of the engine (a click on Exit or the close box while a query
// waits): it cancels the query, saves everything and ends the process from here, never
// returning into the frames that yielded.
void MainWindow::Unload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    m_engine->cmdCancel_Click();
    m_minimumSize.UnhookMinSize();
    m_services.windows.unloadOtherWindows();
    // A window never shown (the update step ended the start-up) keeps the stored state.
    if (m_wasShown)
        MasterQuery::saveSetting(SettingKeys::Maximized, bool(windowState() & Qt::WindowMaximized));
    saveJoinFields();
    MasterQuery::saveSetting(SettingKeys::Tab, QString::number(tabSelect->currentIndex()));
    saveEntryHistories(
        {*cmbPlayerName, *cmbPassword, *cmbFind}, m_protectedText, m_storedPasswordBox);
    saveListColumnWidths(mainLists());
    SaveColumnOrders();
    MasterQuery::SyncSettings();
    m_services.processExit.exitProcess();
}

void MainWindow::saveJoinFields()
{
    MasterQuery::saveSetting(SettingKeys::PlayerName, cmbPlayerName->currentText());
    MasterQuery::saveSetting(SettingKeys::Password,
        m_storedPassword.storedForm(m_protectedText, cmbPassword->currentText()));
}
