#include "mainwindow.h"

#include "addfavourite.h"
#include "controls/historybox.h"
#include "findbox.h"
#include "listshortcuts.h"
#include "listviews/listcontract.h"
#include "listviews/listcopycommand.h"
#include "listviews/listview.h"
#include "selectedserverpanes.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int PlayersTab = 0;

struct CopyItem {
    const char *name;
    CopyCommand command;
};
constexpr CopyItem CopyItems[]
    = {{"mPopCopyCell", CopyCommand::Cell}, {"mPopCopyColumn", CopyCommand::Column},
        {"mPopCopyRow", CopyCommand::Row}, {"mPopCopyAll", CopyCommand::All}};

}

// The popup items of the three menus, the list keys and the find box.
void MainWindow::connectListCommands()
{
    m_shortcuts = std::make_unique<ListShortcuts>(
        ListShortcuts::Widgets{*tabSelect, *lstServerList, *lstPlayerList}, *m_engine, *m_panes);
    m_find = std::make_unique<FindBox>(
        FindBox::Widgets{*cmbFind, *tabSelect, *lstPlayerList, *lstServerList, *lblStatus},
        *m_panes, m_texts);

    // mPopupAlt acts on the list that opened it: the list of the current view.
    const auto currentList = [this] {
        return tabSelect->currentIndex() == PlayersTab
            ? BoundList{lstPlayerList, ListId::PlayerList}
            : BoundList{lstServerList, ListId::ServerList};
    };
    const auto connectCopyItems
        = [this](QMenu &menu, const QString &suffix, const std::function<BoundList()> &list) {
              for (const CopyItem &item : CopyItems) {
                  auto *action = menu.findChild<QAction *>(QLatin1String(item.name) + suffix);
                  const CopyCommand command = item.command;
                  connect(action, &QAction::triggered, this, [this, list, command] {
                      const BoundList bound = list();
                      runListCopyCommand({*bound.view, bound.list, ColumnJoin::Lines}, command,
                          m_mouseColumn, [this] { SaveColumnOrders(); });
                  });
              }
          };
    connectCopyItems(*mPopupAlt, QString(), currentList);
    connectCopyItems(*mPopupAltPlayers, QStringLiteral("P"), [this] {
        return BoundList{lvwPlayers, ListId::Players};
    });
    connectCopyItems(*mPopupAltServerInfo, QStringLiteral("SI"), [this] {
        return BoundList{lvwServerInfo, ListId::ServerInfo};
    });

    connect(mPopupAlt->findChild<QAction *>(QStringLiteral("mPopAdd")), &QAction::triggered, this,
        [this] {
            mPopAdd_Click({*lstServerList, *lstPlayerList, *m_engine}, tabSelect->currentIndex());
        });
    ListShortcuts *shortcuts = m_shortcuts.get();
    connect(mPopSelServer, &QAction::triggered, this,
        [shortcuts] { shortcuts->mPopSelServer_Click(); });
    connect(lstServerList, &ListView::keyUp, this,
        [shortcuts](int keyCode, int shift) { shortcuts->lstServerList_KeyUp(keyCode, shift); });
    connect(lstPlayerList, &ListView::keyUp, this,
        [shortcuts](int keyCode, int shift) { shortcuts->lstPlayerList_KeyUp(keyCode, shift); });
    connect(lvwPlayers, &ListView::keyUp, this,
        [shortcuts](int keyCode, int shift) { shortcuts->lvwPlayers_KeyUp(keyCode, shift); });

    // A search runs on the user's edits and is run by hand from a pick and from Find, so
    // filling or trimming the history in code never starts one.
    FindBox *find = m_find.get();
    connect(cmbFind->lineEdit(), &QLineEdit::textEdited, this, [find] { find->cmbFind_Change(); });
    connect(cmbFind, &QComboBox::activated, this, [this, find](int index) {
        // Qt also activates the item equal to the text when editing finishes; only a pick
        // from the list is a click.
        if (cmbFind->listIndex() == index)
            find->cmbFind_Click();
    });
    connect(cmdFind, &QPushButton::clicked, this, [find] { find->cmdFind_Click(); });
    connect(cmbFind, &HistoryBox::keyUp, this,
        [find](int keyCode, int shift) { find->cmbFind_KeyUp(keyCode, shift); });
}
