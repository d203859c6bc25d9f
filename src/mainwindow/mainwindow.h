#pragma once

#include "controls/windowsize.h"
#include "engine/protectedtext.h"
#include "engine/themes.h"
#include "localisation/mainwindowtexts.h"
#include "mainwindowservices.h"
#include "query/querystate.h"
#include "query/querytexts.h"
#include "twipsrect.h"

#include <QWidget>

#include <array>
#include <memory>

class FindBox;
class HistoryBox;
class JoinServer;
class ListShortcuts;
class SelectedServerPanes;
class ListContract;
class ListView;
class MulticolorLabel;
class ProgressBar;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QueryEngine;
class RepaintThrottle;
class Resizer;
struct BoundList;

// The main window, frmMain: the program's start-up object, whose lifetime is the
// program's. Constructing it builds the controls; start() runs the start-up (Form_Load); the
// first show restores the window and splitter sizes; closing it in any way runs the one
// shut-down, which ends the process. Every control carries its control name as its
// objectName.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const MainWindowServices &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The start-up (Form_Load); may end the process when the update step starts an installer.
    void start();

    // Called by the download window when an installer has been saved; the end of the
    // start-up reads it once.
    void setDownloadedUpdate() { m_downloadedUpdate = true; }

    // The text-box background the last theme handed to the find box (FindBox).
    uint32_t themeTextBack() const;

    QueryEngine &engine() { return *m_engine; }
    // Speed and StartPort from the settings into the engine's configuration, which the next
    // query takes; run at construction and whenever those settings change.
    void applyQuerySettings();
    // The message fields of the language set last (empty before any).
    const MainWindowTexts &texts() const { return m_texts; }

    void UpdateLanguage(int languageIndex);
    // Colours the window with a theme's nine values (its name is not used) and hands the
    // theme on to the filter window (theme.cpp).
    void UpdateTheme(const ThemeRecord &theme);
    // Reads Themes.ini into the program's themes and applies the current one.
    void LoadThemesFromFile();
    // Both splitters' pane sizes into the settings; run after every drag step.
    void SaveResizers();
    // The shut-down (Form_QueryUnload, Form_Unload): runs once, whoever asks first.
    void Unload();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Assembly (mainwindowcontrols.cpp).
    void createControls();
    void createLists();
    void createMenus();
    QPushButton *createButton(const QString &name, const QString &caption);
    QLabel *createLabel(QWidget *parent, const QString &name, const QString &caption = {});
    void connectControls();
    void placeDesignLayout();

    // Layout (mainwindowlayout.cpp).
    void Form_Resize();
    void firstLayoutPass();
    void imposeStoredPaneSizes();
    void tabSelect_Click();
    TwipsRect clientTwips() const;

    // Start-up and shut-down (startup.cpp, shutdown.cpp).
    void Form_Load();
    void restoreJoinFields();
    void runUpdateStep();
    void startDownloadedInstaller();
    void saveJoinFields();

    // Lists (columns.cpp).
    void buildColumns();
    std::array<BoundList, 4> mainLists() const;
    void SaveColumnOrders();
    void createComponents();
    void connectListHandlers();
    void connectJoin();
    // Popup items, list keys and the find box (listcommands.cpp).
    void connectListCommands();

    // Query state (querywiring.cpp).
    void connectQueryButtons();
    void mirrorQueryState();

    MainWindowServices m_services;
    MainWindowTexts m_texts;
    QueryTexts m_queryTexts;

    QGroupBox *fraQuery = nullptr;
    QLabel *lblAbout = nullptr;
    QLabel *lblStatus = nullptr;
    QLabel *lblPlayers = nullptr;
    QLabel *lblServers = nullptr;
    QPushButton *cmdGet = nullptr;
    QPushButton *cmdFav = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdOrganise = nullptr;
    QPushButton *cmdOptions = nullptr;
    QPushButton *cmdFilters = nullptr;
    HistoryBox *cmbFind = nullptr;
    QPushButton *cmdFind = nullptr;
    QGroupBox *fraJoin = nullptr;
    QLabel *lblPlayerName = nullptr;
    HistoryBox *cmbPlayerName = nullptr;
    QLabel *lblPassword = nullptr;
    HistoryBox *cmbPassword = nullptr;
    QPushButton *cmdJoin = nullptr;
    QPushButton *cmdJoinIP = nullptr;
    QPushButton *cmdExit = nullptr;
    ProgressBar *prbProgress = nullptr;
    QTabWidget *tabSelect = nullptr;
    ListView *lstPlayerList = nullptr;
    Resizer *rzrSPSI = nullptr;
    ListView *lstServerList = nullptr;
    Resizer *rzrPSI = nullptr;
    ListView *lvwPlayers = nullptr;
    ListView *lvwServerInfo = nullptr;
    QLabel *lblPName = nullptr;
    MulticolorLabel *mclPName = nullptr;
    QLabel *lblSName = nullptr;
    MulticolorLabel *mclSName = nullptr;
    QMenu *mPopupAlt = nullptr;
    QMenu *mPopupAltPlayers = nullptr;
    QMenu *mPopupAltServerInfo = nullptr;
    QAction *mPopSelServer = nullptr;

    std::unique_ptr<QueryEngine> m_engine;
    QueryState m_shownState; // the engine state as last mirrored into the controls
    bool m_stateMirrored = false;
    // The status line, the counters and the progress bar, painted some 20 times a second.
    RepaintThrottle *m_queryPanelPaints = nullptr;
    std::array<std::unique_ptr<ListContract>, 4> m_listContracts;
    ProtectedText m_protectedText;
    // Password and PasswordBox as start-up read them.
    ProtectedValue m_storedPassword;
    ProtectedValue m_storedPasswordBox;
    std::unique_ptr<SelectedServerPanes> m_panes;
    std::unique_ptr<JoinServer> m_join;
    std::unique_ptr<ListShortcuts> m_shortcuts;
    std::unique_ptr<FindBox> m_find;
    int m_mouseColumn = 0;

    // Layout state.
    MinimumSizeHook m_minimumSize;
    bool m_windowSizeRestored = false;
    bool m_restoringSize = false;
    bool m_wasShown = false;

    bool m_unloading = false;
    bool m_downloadedUpdate = false;
};
