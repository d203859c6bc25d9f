#include "mainwindow.h"

#include "controls/controlcolours.h"
#include "controls/historybox.h"
#include "controls/multicolorlabel.h"
#include "controls/progressbar.h"
#include "controls/progressbarcolour.h"
#include "controls/tabstyle.h"
#include "controls/windowopener.h"
#include "engine/datafolder.h"
#include "findbox.h"
#include "listviews/listview.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

// Reads Themes.ini and applies every record of the current theme, in file order. A missing
// file or one that fails part-way applies nothing.
void MainWindow::LoadThemesFromFile()
{
    ThemeStore &store = m_services.windows.themes();
    if (readThemesFile(dataFilePath(ThemesFileName), store) != ThemesRead::Complete)
        return;
    for (const ThemeRecord &theme : store.currentThemes())
        UpdateTheme(theme);
}

void MainWindow::UpdateTheme(const ThemeRecord &theme)
{
    setBackColour(*this, theme.frmBack);
    // cmdExit, cmdJoinIP and cmdFilters keep their colours.
    for (QWidget *control : {static_cast<QWidget *>(fraQuery), static_cast<QWidget *>(cmdGet),
             static_cast<QWidget *>(cmdFav), static_cast<QWidget *>(cmdOrganise),
             static_cast<QWidget *>(cmdOptions), static_cast<QWidget *>(cmdCancel),
             static_cast<QWidget *>(cmdFind), static_cast<QWidget *>(fraJoin),
             static_cast<QWidget *>(cmdJoin)})
        setBackColour(*control, theme.frmBack);
    mclPName->setBackColour(theme.frmBack);
    mclSName->setBackColour(theme.frmBack);
    setBackColour(*tabSelect, theme.frmBack);

    SubClassMe(*tabSelect, theme.frmBack);

    for (ListView *list : {lstPlayerList, lstServerList, lvwPlayers, lvwServerInfo}) {
        list->setBackColour(theme.lstBack);
        list->setForeColour(theme.lstFore);
    }

    for (HistoryBox *box : {cmbFind, cmbPlayerName, cmbPassword}) {
        setBackColour(*box, theme.txtBack);
        setForeColour(*box, theme.txtFore);
    }
    m_find->setThemeTextBack(theme.txtBack);

    prbProgress->setScrolling(theme.cmbScrl == ProgressBar::SmoothScrolling
            ? ProgressBar::SmoothScrolling
            : ProgressBar::SegmentedScrolling);
    SetProgressBarColour(*prbProgress, theme.prbFore);
    SetProgressBackColour(*prbProgress, theme.prbBack);

    setTabLook(*tabSelect, theme.cmbTabS);

    m_services.windows.updateFilterTheme(theme);
}

uint32_t MainWindow::themeTextBack() const
{
    return m_find->themeTextBack();
}
