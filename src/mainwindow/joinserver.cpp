#include "joinserver.h"

#include "controls/browsedialog.h"
#include "controls/historybox.h"
#include "engine/colourcodes.h"
#include "engine/datafolder.h"
#include "engine/favouritesfile.h"
#include "engine/numbers.h"
#include "engine/protectedtext.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "lists/buttonmemory.h"
#include "listviews/listview.h"
#include "localisation/mainwindowtexts.h"
#include "mainwindow/entryhistories.h"
#include "platform/prompts.h"
#include "query/queryengine.h"

namespace {

constexpr int PlayersTab = 0;
constexpr int ServersTab = 1;
constexpr int LeftButton = 1;

const QString PasswordMark = QStringLiteral("*");

// Refuses a double click made with another button, as well as an empty list or one without a
// selection.
bool listJoinAllowed(const ListView &list)
{
    return tagReads(list.tag(), LeftButton) && list.model().rowCount() > 0
        && list.selectedRow() != 0;
}

} // namespace

JoinServer::JoinServer(Widgets widgets, Services services, const MainWindowTexts &texts,
    std::function<int()> currentTab, std::function<void()> closeProgram)
    : m_widgets(widgets)
    , m_services(services)
    , m_texts(texts)
    , m_currentTab(std::move(currentTab))
    , m_closeProgram(std::move(closeProgram))
{
    m_widgets.cmbPassword.setMasked();
}

void JoinServer::cmdJoin_Click()
{
    // The button counts as Enter in both boxes, so the name and password in use reach the
    // histories even when the join ends early.
    m_widgets.cmbPlayerName.applyEnterRule();
    m_widgets.cmbPassword.applyEnterRule();

    const int tab = m_currentTab();
    ListView *list = tab == ServersTab ? &m_widgets.lstServerList
        : tab == PlayersTab            ? &m_widgets.lstPlayerList
                                       : nullptr;
    // "0": no button went down on the list since start-up or since its last popup menu.
    if (!list || LeadingNumber(list->tag()) == 0)
        return;
    // Lets the double-click handler accept the call. After a right click the tag may hold 2, which
    // passes the test above but would fail listJoinAllowed; written as 1, it passes.
    list->setTag(QString::number(LeftButton));
    if (tab == ServersTab)
        lstServerList_DblClick();
    else
        lstPlayerList_DblClick();
}

void JoinServer::lstServerList_DblClick()
{
    const ListView &list = m_widgets.lstServerList;
    if (!listJoinAllowed(list))
        return;
    const int row = list.selectedRow();
    const ListModel &rows = list.model();
    joinFromList({rows.cell(row, ServerCell::Address),
                     rows.cell(row, ServerCell::Password) == PasswordMark, rows.cell(row, 0)},
        JoinSource::ServerList);
}

void JoinServer::lstPlayerList_DblClick()
{
    const ListView &list = m_widgets.lstPlayerList;
    if (!listJoinAllowed(list))
        return;
    // The shown row only leads to the player: its tag holds the index into the engine's store, and
    // the details are read from there. A tag that does not fit an int32 becomes 0, and validRow
    // decides about every index before a cell is read.
    const RowStore &players = m_services.engine.stores().ltvPlayerList;
    const int index = toInt32(LeadingNumber(list.model().rowTag(list.selectedRow()))).value_or(0);
    if (!players.validRow(index))
        return;
    joinFromList({players.cell(index, PlayerCell::Address),
                     players.cell(index, PlayerCell::Password) == PasswordMark,
                     players.cell(index, PlayerCell::ServerName)},
        JoinSource::PlayerList);
}

void JoinServer::cmdJoinIP_Click()
{
    const std::optional<QString> address
        = m_services.prompts.input(m_texts.JoinIPPrompt, m_texts.JoinIPTitle);
    if (!address || address->isEmpty())
        return;
    // The empty password is final: neither the password box nor the favourites are consulted for a
    // typed address.
    launch(*address, QString(), JoinSource::TypedAddress);
}

void JoinServer::cmbPlayerName_KeyUp(int keyCode, int /*shift*/)
{
    applyHistoryKey(m_widgets.cmbPlayerName, keyCode);
}

void JoinServer::cmbPassword_KeyUp(int keyCode, int /*shift*/)
{
    applyHistoryKey(m_widgets.cmbPassword, keyCode);
}

// The target was read before any box opens: a reply arriving meanwhile may rewrite the rows.
void JoinServer::joinFromList(const JoinTarget &target, JoinSource source)
{
    const std::optional<QString> password = passwordFor(target);
    if (!password)
        return;
    launch(target.address, *password, source);
}

std::optional<QString> JoinServer::passwordFor(const JoinTarget &target)
{
    // Text in the box wins over a password stored with the favourite.
    QString password = m_widgets.cmbPassword.currentText();
    if (password.isEmpty())
        password = favouritesPassword(target.address);
    // A server without the password mark never causes a question, but a password found so far is
    // still passed on.
    if (!target.passworded || !password.isEmpty())
        return password;

    // Cancelling the box counts as an empty password, so both lead to the second question. Yes
    // then returns an empty password and the join goes on; another answer gives nullopt, which
    // stops it.
    password
        = m_services.prompts
              .input(m_texts.PasswordPromptText, CleanServerText(target.title), QString(), true)
              .value_or(QString());
    if (password.isEmpty()
        && m_services.prompts.message(m_texts.JoinAnywayText, Prompts::Buttons::YesNo,
               Prompts::Icon::Question, m_texts.NoPasswordText)
            != Prompts::Answer::Yes)
        return std::nullopt;
    return password;
}

QString JoinServer::favouritesPassword(const QString &address) const
{
    const std::optional<QList<ServerEntry>> favourites
        = readFavouritesFile(dataFilePath(FavouritesFileName));
    // A file that gives no list is treated like an address without an entry: the empty result lets
    // passwordFor go on to ask.
    if (!favourites)
        return {};
    const std::optional<QString> stored = favouritePassword(*favourites, address);
    return stored ? m_services.protectedText.unprotect(*stored) : QString();
}

QString JoinServer::gameExecutable()
{
    const QString stored = MasterQuery::setting(SettingKeys::Path, QString());
    // The stored path is checked at every join, so a game that has since been moved or removed
    // leads to the file dialog again.
    if (isUsableGamePath(stored))
        return stored;

    BrowseDialogRequest request;
    request.title = m_texts.SelectExeTitle;
    // Game programs on Linux have no ".exe": list every file under the same description.
    request.filter = m_texts.ExeFilterText + QStringLiteral("|*");
    // A chosen file has to pass the same check as the stored path, and a cancelled or unusable
    // choice leaves the setting as it was.
    if (ShowOpenDialog(request, m_services.openFileDialog) == 0
        || !isUsableGamePath(request.fileName))
        return {};
    MasterQuery::saveSetting(SettingKeys::Path, request.fileName);
    return request.fileName;
}

void JoinServer::launch(const QString &address, const QString &password, JoinSource source)
{
    if (!isJoinableAddress(address.trimmed()))
        return;
    const QString executable = gameExecutable();
    if (executable.isEmpty())
        return;
    const std::optional<GameCommand> command = buildGameCommand(
        executable, m_widgets.cmbPlayerName.currentText(), address, password, source);
    if (!command || !startGame(m_services.processStart, *command))
        return;
    if (MasterQuery::setting(SettingKeys::CloseAfterJoin, SettingKeys::CloseAfterJoinDefault)
        == QLatin1String("1"))
        m_closeProgram();
}
