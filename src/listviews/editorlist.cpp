/*
 * Puts together an editor window's list: the constructor builds the menu, then the contract and
 * the cell editor, and connects the list's clicks to them. Contract, cell editor and copy commands
 * share m_mouseColumn, which pointer moves over the list update and a later menu choice reads. The
 * layout functions pass this one list to the shared save and restore helpers.
 */
#include "editorlist.h"

#include "listviews/listcontract.h"
#include "listviews/listcopycommand.h"
#include "listviews/listview.h"

#include <QAction>
#include <QMenu>

#include <array>

namespace {

struct CopyItem {
    const char *name;
    const char *caption;
    CopyCommand command;
};
constexpr std::array<CopyItem, 4> CopyItems = {{
    {"mPopCopyCell", "&Copy Cell", CopyCommand::Cell},
    {"mPopCopyColumn", "&Copy Column", CopyCommand::Column},
    {"mPopCopyRow", "&Copy Row", CopyCommand::Row},
    {"mPopCopyAll", "&Copy All", CopyCommand::All},
}};

QAction *addItem(QMenu &menu, const char *name, const char *caption)
{
    QAction *action = menu.addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

EditorList::EditorList(QWidget &window, ListView &list, ListId id, PopupMenuHost &popupMenus,
    Commands commands, std::vector<int> maskedColumns)
    : m_list(list)
    , m_id(id)
    , m_maskedColumns(std::move(maskedColumns))
    , m_menu(new QMenu(&window))
{
    m_menu->setObjectName(QStringLiteral("mPopupAlt"));
    // The contract receives m_mouseColumn by reference and writes to it, so the field has to
    // outlive it.
    m_contract = std::make_unique<ListContract>(m_list, PopupRule::Editor, *m_menu, popupMenus,
        m_mouseColumn, [this] { SaveColumnOrder(); });
    m_cellEditor = std::make_unique<CellEditor>(
        window, m_list, m_mouseColumn, [this] { SaveColumnOrder(); }, commands.commit);
    // The menu is the context object of these connections: their lambdas use this, and deleting
    // the menu cuts them.
    QObject::connect(&m_list, &ListView::click, m_menu, [this] { m_contract->popupStep(); });
    QObject::connect(&m_list, &ListView::dblClick, m_menu, [this] {
        if (m_contract->doubleClickActs())
            m_cellEditor->EditCell();
    });
    connectMenu(commands);
}

EditorList::~EditorList()
{
    // The pointer is null if the window has already deleted its child menu, and the delete then
    // does nothing. Otherwise the menu goes before the members its handlers use.
    delete m_menu.data();
}

void EditorList::connectMenu(const Commands &commands)
{
    for (const CopyItem &item : CopyItems) {
        const CopyCommand command = item.command;
        QObject::connect(addItem(*m_menu, item.name, item.caption), &QAction::triggered, m_menu,
            [this, command] {
                // The row and the mouse column are read when the item is triggered, not when the
                // menu is built.
                runListCopyCommand({m_list, m_id, ColumnJoin::Blanks, m_maskedColumns}, command,
                    m_mouseColumn, [this] { SaveColumnOrder(); });
            });
    }
    QObject::connect(addItem(*m_menu, "mPopEditCell", "&Edit Cell"), &QAction::triggered, m_menu,
        [this] { m_cellEditor->EditCell(); });
    QObject::connect(
        addItem(*m_menu, "mPopNew", "&New"), &QAction::triggered, m_menu, commands.newRow);
    QObject::connect(
        addItem(*m_menu, "mPopRemove", "&Remove"), &QAction::triggered, m_menu, commands.removeRow);
}

void EditorList::restoreColumnLayout()
{
    const BoundList bound[] = {{&m_list, m_id}};
    restoreListColumnLayouts(bound);
}

void EditorList::SaveColumnOrder()
{
    const BoundList bound[] = {{&m_list, m_id}};
    saveListColumnOrders(bound);
}

void EditorList::saveColumnLayout()
{
    const BoundList bound[] = {{&m_list, m_id}};
    saveListColumnWidths(bound);
    SaveColumnOrder();
}
