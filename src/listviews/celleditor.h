#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ListView;
class QLineEdit;
class QWidget;

// Where an in-place edit goes: the row remembered when the edit opened (1-based) and,
// when a cell other than the row text is edited, that cell's column index.
struct CellEdit {
    int EditRow = 0;
    bool EditingSubItem = false;
    int EditColumn = 0;
};

// The in-place cell editor of an editor window: its own text box txtEdit, a child of the
// window raised over the list, hidden and disabled while no edit is open. Edit Cell opens
// it over the cell under the pointer (the window's MouseColumn) of the selected row; the
// release of Enter, or a loss of focus within the window, closes it and hands the text to
// the window's commit, once per edit. Focus lost to another window or to a popup (the
// box's own context menu) leaves the edit open. Escape means nothing in the box.
class CellEditor final {
public:
    using Commit = std::function<void(const CellEdit &edit, const QString &text)>;

    // mouseColumn is the window's MouseColumn; saveColumnOrder its SaveColumnOrder.
    CellEditor(QWidget &window, ListView &list, const int &mouseColumn,
        std::function<void()> saveColumnOrder, Commit commit);
    ~CellEditor();
    CellEditor(const CellEditor &) = delete;
    CellEditor &operator=(const CellEditor &) = delete;

    // The column whose text the box hides as it is typed (the favourites' passwords).
    void setPasswordColumn(int column) { m_passwordColumn = column; }
    // The text the box opens with for a column; the cell's own text when not set.
    void setInitialText(std::function<QString(int row, int column)> initialText)
    {
        m_initialText = std::move(initialText);
    }

    // Edit Cell (mPopEditCell_Click, and the list's double click after a left press). An
    // edit still open is committed first. Without a selected row nothing opens.
    void EditCell();
    // The release of Enter or a loss of focus: commits the open edit, if any.
    void commit();

    bool isOpen() const { return m_open; }
    const CellEdit &edit() const { return m_edit; }
    QLineEdit &txtEdit();

private:
    class Box;

    QWidget &m_window;
    ListView &m_list;
    const int &m_mouseColumn;
    std::function<void()> m_saveColumnOrder;
    Commit m_commit;
    std::function<QString(int, int)> m_initialText;
    int m_passwordColumn = -1;
    QPointer<Box> m_box; // a child of the window, which may go first
    CellEdit m_edit;
    bool m_open = false;
};
