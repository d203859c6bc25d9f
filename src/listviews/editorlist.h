#pragma once

#include "lists/listid.h"
#include "listviews/celleditor.h"

#include <QMenu>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class ListContract;
class ListView;
class PopupMenuHost;

// The list of an editor window (favourites, filters) with what both editors share: the
// window's MouseColumn and SaveColumnOrder, the list contract with the editors' popup
// rule, the popup menu mPopupAlt ("&Copy Cell", "&Copy Column", "&Copy Row", "&Copy All",
// "&Edit Cell", "&New", "&Remove"), the copy commands with Copy Column on one line, and the
// in-place cell editor opened by Edit Cell and by a double click after a left press.
class EditorList final {
public:
    struct Commands {
        CellEditor::Commit commit; // the window's txtEdit_LostFocus
        std::function<void()> newRow; // cmdNew_Click
        std::function<void()> removeRow; // cmdRemove_Click
    };

    // maskedColumns are copied masked, never as their text.
    EditorList(QWidget &window, ListView &list, ListId id, PopupMenuHost &popupMenus,
        Commands commands, std::vector<int> maskedColumns = {});
    ~EditorList();
    EditorList(const EditorList &) = delete;
    EditorList &operator=(const EditorList &) = delete;

    // When the window opens, after its columns exist: widths, the two styles, the order.
    void restoreColumnLayout();
    // The display order into the <k>ColumnOrder<n> keys.
    void SaveColumnOrder();
    // When the window closes: every width, then the order.
    void saveColumnLayout();

    QMenu &mPopupAlt() { return *m_menu; }
    CellEditor &cellEditor() { return *m_cellEditor; }
    int mouseColumn() const { return m_mouseColumn; }

private:
    void connectMenu(const Commands &commands);

    ListView &m_list;
    ListId m_id;
    std::vector<int> m_maskedColumns;
    QPointer<QMenu> m_menu; // a child of the window, taking the list's connections with it
    int m_mouseColumn = 0;
    std::unique_ptr<ListContract> m_contract;
    std::unique_ptr<CellEditor> m_cellEditor;
};
