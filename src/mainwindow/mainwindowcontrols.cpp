/*
 * Builds the window's widgets and popup menus and gives them the object names by which other code
 * finds them. createControls makes the frames, tabs, buttons and fields and ends with createLists,
 * which nests one splitter inside another for the servers view; createMenus makes the three
 * popups. Creation order sets what lies on top, and a control's parent decides what its position
 * is relative to. Positions are not set here: placeDesignLayout looks the controls up by name
 * afterwards, and connectListCommands finds most menu items the same way.
 */
#include "mainwindow.h"

#include "captionbutton.h"
#include "controls/controlcolours.h"
#include "controls/historybox.h"
#include "controls/multicolorlabel.h"
#include "controls/progressbar.h"
#include "controls/resizer.h"
#include "designlayout.h"
#include "engine/settingsstore.h"
#include "listviews/listcontract.h"
#include "listviews/listview.h"
#include "query/queryengine.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Shared by both splitters, so their separators stay equally wide.
constexpr int SplitterSeparator = 60;

QGroupBox *createFrame(QWidget *parent, const QString &name)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(name);
    return frame;
}

// The object name is what connectListCommands searches for, so a name changed in one place must
// change in the other. The menu owns the action.
QAction *createAction(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

}

// The parent is the window, not a frame, so a button's geometry is in window coordinates even
// where it is drawn over a frame.
QPushButton *MainWindow::createButton(const QString &name, const QString &caption)
{
    auto *button = new CaptionButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel *MainWindow::createLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    // Left at its default, a QLabel guesses the format, and a text containing something like <b>
    // would be shown as rich text instead of as it stands.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void MainWindow::createControls()
{
    // Created back to front: the frames and the tab control lie behind the controls
    // drawn over them.
    fraQuery = createFrame(this, QStringLiteral("fraQuery"));
    // Children of a frame are placed relative to that frame, and hiding or disabling the frame
    // affects them too.
    lblAbout = createLabel(fraQuery, QStringLiteral("lblAbout"), MasterQuery::AppName);
    lblAbout->setAlignment(Qt::AlignCenter);
    lblAbout->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so MainWindow::eventFilter watches for the mouse release and
    // opens the About window.
    lblAbout->installEventFilter(this);
    lblStatus = createLabel(fraQuery, QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblStatus->setWordWrap(true);
    lblPlayers = createLabel(fraQuery, QStringLiteral("lblPlayers"));
    lblServers = createLabel(fraQuery, QStringLiteral("lblServers"));
    for (QLabel *counter : {lblPlayers, lblServers}) {
        counter->setAlignment(Qt::AlignCenter);
        // The colour value keeps blue in its third byte and red in its lowest, so 0x00FF0000 is
        // blue where an RGB value would be red.
        setForeColour(*counter, 0x00FF0000); // blue
    }

    fraJoin = createFrame(this, QStringLiteral("fraJoin"));
    lblPlayerName = createLabel(fraJoin, QStringLiteral("lblPlayerName"), QStringLiteral("Name:"));
    cmbPlayerName = new HistoryBox(fraJoin);
    cmbPlayerName->setObjectName(QStringLiteral("cmbPlayerName"));
    lblPassword = createLabel(fraJoin, QStringLiteral("lblPassword"), QStringLiteral("Password:"));
    cmbPassword = new HistoryBox(fraJoin);
    cmbPassword->setObjectName(QStringLiteral("cmbPassword"));
    cmbPassword->setMasked();

    tabSelect = new QTabWidget(this);
    tabSelect->setObjectName(QStringLiteral("tabSelect"));
    // The order of the tabs is a contract: index 0 is the players view and 1 the servers view, and
    // tabSelect_Click, the copy commands and Select Server compare or set these numbers. The pages
    // stay empty; the lists are not their children, and tabSelect_Click shows or hides them
    // instead.
    tabSelect->addTab(new QWidget, QStringLiteral("Players"));
    tabSelect->addTab(new QWidget, QStringLiteral("Servers"));

    cmdCancel = createButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel Query"));
    cmdGet = createButton(QStringLiteral("cmdGet"), QStringLiteral("Query Masters"));
    cmdFav = createButton(QStringLiteral("cmdFav"), QStringLiteral("Query Favourites"));
    cmdOrganise = createButton(QStringLiteral("cmdOrganise"), QStringLiteral("Favourites"));
    cmdOptions = createButton(QStringLiteral("cmdOptions"), QStringLiteral("Options"));
    cmdFilters = createButton(QStringLiteral("cmdFilters"), QStringLiteral("Filters"));
    cmbFind = new HistoryBox(this);
    cmbFind->setObjectName(QStringLiteral("cmbFind"));
    // Set for this history box only; the name and password boxes keep their default placement.
    cmbFind->setPlacement(EntryHistory::Placement::Alphabetical);
    cmdFind = createButton(QStringLiteral("cmdFind"), QStringLiteral("Find"));
    cmdJoin = createButton(QStringLiteral("cmdJoin"), QStringLiteral("Join"));
    cmdJoinIP = createButton(QStringLiteral("cmdJoinIP"), QStringLiteral("..."));
    cmdExit = createButton(QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    prbProgress = new ProgressBar(this);
    prbProgress->setObjectName(QStringLiteral("prbProgress"));

    lblPName = createLabel(this, QStringLiteral("lblPName"));
    mclPName = new MulticolorLabel(this);
    mclPName->setObjectName(QStringLiteral("mclPName"));
    lblSName = createLabel(this, QStringLiteral("lblSName"));
    mclSName = new MulticolorLabel(this);
    mclSName->setObjectName(QStringLiteral("mclSName"));

    // Comes last so that the lists, as newer siblings, lie above the tab control whose pages they
    // appear to fill.
    createLists();
}

void MainWindow::createLists()
{
    const auto createList = [](QWidget *parent, const QString &name) {
        auto *list = new ListView(parent);
        list->setObjectName(name);
        return list;
    };
    // A direct child of the window, outside the splitters, because it fills the players view
    // alone.
    lstPlayerList = createList(this, QStringLiteral("lstPlayerList"));

    // The first pane added is slot A; InvertControls puts slot B at position 1, so the
    // server list (left) and the players pane (top) go in second.
    rzrSPSI = new Resizer(this);
    rzrSPSI->setObjectName(QStringLiteral("rzrSPSI"));
    rzrSPSI->setBorderStyle(0);
    rzrSPSI->setSeparatorSize(SplitterSeparator);
    rzrSPSI->setInvertControls(true);
    // Created without a parent, like the three lists below; addPane hands each of them to its
    // splitter.
    rzrPSI = new Resizer;
    rzrPSI->setObjectName(QStringLiteral("rzrPSI"));
    rzrPSI->setOrientation(Resizer::StackedOrientation);
    rzrPSI->setSeparatorSize(SplitterSeparator);
    rzrPSI->setInvertControls(true);
    lstServerList = createList(nullptr, QStringLiteral("lstServerList"));
    // The nested splitter takes slot A and the server list slot B. With the slots inverted, the
    // server list is on the left and the nested splitter, with the players above the server info,
    // on the right. Swapping the two calls would swap the sides.
    rzrSPSI->addPane(rzrPSI);
    rzrSPSI->addPane(lstServerList);
    lvwServerInfo = createList(nullptr, QStringLiteral("lvwServerInfo"));
    lvwPlayers = createList(nullptr, QStringLiteral("lvwPlayers"));
    rzrPSI->addPane(lvwServerInfo);
    rzrPSI->addPane(lvwPlayers);
    // The window is designed with the players view showing.
    rzrSPSI->hide();
}

// Must run before connectListCommands, which dereferences the menus and the actions it finds in
// them.
void MainWindow::createMenus()
{
    mPopupAlt = new QMenu(QStringLiteral("&AltClick"), this);
    mPopupAlt->setObjectName(QStringLiteral("mPopupAlt"));
    createAction(mPopupAlt, QStringLiteral("mPopAdd"), QStringLiteral("&Add To Favourites"));
    createAction(mPopupAlt, QStringLiteral("mPopCopyCell"), QStringLiteral("&Copy Cell"));
    createAction(mPopupAlt, QStringLiteral("mPopCopyColumn"), QStringLiteral("&Copy Column"));
    createAction(mPopupAlt, QStringLiteral("mPopCopyRow"), QStringLiteral("&Copy Row"));
    createAction(mPopupAlt, QStringLiteral("mPopCopyAll"), QStringLiteral("&Copy All"));
    // Kept in a member, unlike the other items, because tabSelect_Click shows it in the players
    // view only.
    mPopSelServer = createAction(
        mPopupAlt, QStringLiteral("mPopSelServer"), QStringLiteral("&Select Server"));

    // The suffix keeps the names distinct between menus: with "P" the first item is mPopCopyCellP,
    // with "SI" it is mPopCopyCellSI. connectListCommands builds the same names from the same
    // suffixes, while mPopupAlt uses none.
    const auto createCopyMenu = [this](const QString &name, const QString &caption,
                                    const QString &suffix) {
        auto *menu = new QMenu(caption, this);
        menu->setObjectName(name);
        createAction(menu, QStringLiteral("mPopCopyCell") + suffix, QStringLiteral("&Copy Cell"));
        createAction(
            menu, QStringLiteral("mPopCopyColumn") + suffix, QStringLiteral("&Copy Column"));
        createAction(menu, QStringLiteral("mPopCopyRow") + suffix, QStringLiteral("&Copy Row"));
        createAction(menu, QStringLiteral("mPopCopyAll") + suffix, QStringLiteral("&Copy All"));
        return menu;
    };
    mPopupAltPlayers = createCopyMenu(QStringLiteral("mPopupAltPlayers"),
        QStringLiteral("&AltClickPlayers"), QStringLiteral("P"));
    mPopupAltServerInfo = createCopyMenu(QStringLiteral("mPopupAltServerInfo"),
        QStringLiteral("&AltClickServerInfo"), QStringLiteral("SI"));
}
