#include "celleditor.h"

#include "engine/twips.h"
#include "listviews/listview.h"
#include "platform/inputcodes.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

constexpr int EnterKeyCode = 13;
// The design puts the box this far right of the columns shown left of its cell.
constexpr int BoxInsetTwips = 50;

} // namespace

class CellEditor::Box final : public QLineEdit {
public:
    Box(QWidget &window, CellEditor &editor)
        : QLineEdit(&window)
        , m_editor(editor)
    {
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            event->accept(); // no cancel, and no closing of a dialog behind the box
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent *event) override
    {
        QLineEdit::keyReleaseEvent(event);
        if (!event->isAutoRepeat() && virtualKeyCode(event->key()) == EnterKeyCode)
            m_editor.commit();
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        // Another window taking the focus, or a popup (the box's own context menu), is no
        // end of the edit: the focus comes back to the box.
        if (event->reason() == Qt::ActiveWindowFocusReason
            || event->reason() == Qt::PopupFocusReason)
            return;
        m_editor.commit();
    }

private:
    CellEditor &m_editor;
};

CellEditor::CellEditor(QWidget &window, ListView &list, const int &mouseColumn,
    std::function<void()> saveColumnOrder, Commit commit)
    : m_window(window)
    , m_list(list)
    , m_mouseColumn(mouseColumn)
    , m_saveColumnOrder(std::move(saveColumnOrder))
    , m_commit(std::move(commit))
    , m_box(new Box(window, *this))
{
    m_box->setObjectName(QStringLiteral("txtEdit"));
    m_box->hide();
    m_box->setEnabled(false);
}

CellEditor::~CellEditor()
{
    m_open = false;
    delete m_box.data();
}

QLineEdit &CellEditor::txtEdit()
{
    return *m_box;
}

void CellEditor::EditCell()
{
    commit();
    if (m_saveColumnOrder)
        m_saveColumnOrder();
    const int column = m_mouseColumn;
    const int row = m_list.selectedRow();
    if (row < 1 || column < 0 || column >= m_list.model().columnCount())
        return;

    m_box->setEchoMode(column == m_passwordColumn ? QLineEdit::Password : QLineEdit::Normal);
    m_box->setText(m_initialText ? m_initialText(row, column) : m_list.model().cell(row, column));

    // The header's live section position follows the user's column moves and the list's
    // horizontal scroll, so the box lands on its cell either way.
    const QHeaderView &header = *m_list.horizontalHeader();
    const QPoint listOrigin = m_list.mapTo(&m_window, QPoint(0, 0));
    const int left
        = listOrigin.x() + header.sectionViewportPosition(column) + twipsToPixels(BoxInsetTwips);
    const int top = listOrigin.y() + m_list.rowTop(row);
    m_box->setGeometry(left, top, m_list.columnWidth(column), m_list.rowHeight(row));

    m_edit = CellEdit{row, column != 0, column != 0 ? column : m_edit.EditColumn};
    m_open = true;
    m_box->setEnabled(true);
    m_box->show();
    m_box->raise();
    m_box->setFocus(Qt::OtherFocusReason);
}

void CellEditor::commit()
{
    if (!m_open)
        return;
    // Closed before the box hides: hiding moves the focus away, which must not commit again.
    m_open = false;
    const QString text = m_box->text();
    m_box->setEnabled(false);
    m_box->hide();
    m_box->clear();
    if (m_commit)
        m_commit(m_edit, text);
}
