#include "mainwindow.h"

#include "controls/designfont.h"
#include "controls/resizer.h"
#include "controls/windowopener.h"
#include "designlayout.h"
#include "engine/settingsstore.h"
#include "findbox.h"
#include "joinserver.h"
#include "listshortcuts.h"
#include "listviews/listcontract.h"
#include "listviews/listview.h"
#include "query/queryengine.h"
#include "selectedserverpanes.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

MainWindow::MainWindow(const MainWindowServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(MasterQuery::AppName);
    // Set before the controls exist, so that every one of them inherits it.
    setFont(designFont(font()));
    createControls();
    createMenus();
    placeDesignLayout();
    resize(TwipsRect::toPixels(DesignClientWidth), TwipsRect::toPixels(DesignClientHeight));
    // The engine is given the models of the four lists, so createControls must have run;
    // connectControls in turn dereferences m_engine.
    m_engine = std::make_unique<QueryEngine>(
        QueryEngine::DisplayedLists{lstServerList->model(), lstPlayerList->model(),
            lvwPlayers->model(), lvwServerInfo->model()},
        m_queryTexts, m_services.prompts);
    connectControls();
    mirrorQueryState();
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
MainWindow::~MainWindow() = default;

void MainWindow::connectControls()
{
    createComponents();
    connectQueryButtons();
    connectListHandlers();
    connectJoin();
    // Binds references to *m_engine and *m_panes, so both must exist by this step.
    connectListCommands();
    connect(tabSelect, &QTabWidget::currentChanged, this, &MainWindow::tabSelect_Click);
    connect(rzrSPSI, &Resizer::dragged, this, &MainWindow::SaveResizers);
    connect(rzrPSI, &Resizer::dragged, this, &MainWindow::SaveResizers);
    connect(cmdExit, &QPushButton::clicked, this, &MainWindow::Unload);
    const auto showOnClick = [this](QPushButton *button, WindowId window) {
        // The window id is captured by value, because the parameter is gone by the time of the
        // click.
        connect(button, &QPushButton::clicked, this,
            [this, window] { m_services.windows.showWindow(window); });
    };
    showOnClick(cmdFilters, WindowId::Filters);
    showOnClick(cmdOrganise, WindowId::Favourites);
    showOnClick(cmdOptions, WindowId::Options);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A filter sees the release before the label does, even on a disabled label, so the enabled
    // state is tested here. Returning true keeps the event from the label.
    if (watched == lblAbout && event->type() == QEvent::MouseButtonRelease
        && lblAbout->isEnabled()) {
        m_services.windows.showWindow(WindowId::About);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
