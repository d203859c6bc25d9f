/*
 * An editable combo box that tracks which history entry was picked separately from Qt's current
 * index. A pick sets m_pickedIndex and typing clears it; a key press saves it, and the release
 * emits keyUp with the saved value, so a handler calling applyRemovalRule acts on the entry as it
 * stood before the key edited the text. Every change to the list goes through
 * replaceItemsKeepingText, which also forgets the pick.
 */
#include "historybox.h"

#include "platform/inputcodes.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The drop-down list of the password box shows every item as bullets.
class MaskedItemDelegate final : public QStyledItemDelegate {
public:
    MaskedItemDelegate(QChar bullet, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_bullet(bullet)
    {
    }
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        // Only the displayed text is masked: "abc" shows as three bullets, while itemText still
        // returns "abc".
        return QString(value.toString().size(), m_bullet);
    }

private:
    QChar m_bullet;
};

bool finishesEditing(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

HistoryBox::HistoryBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt emits activated for user choices only, and textEdited for user edits only, so text set by
    // the program neither makes nor clears a pick.
    connect(this, &QComboBox::activated, this, &HistoryBox::pick);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_pickedIndex = -1; });
    view()->installEventFilter(this);
}

QStringList HistoryBox::historyItems() const
{
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void HistoryBox::setHistoryItems(const QStringList &items)
{
    replaceItemsKeepingText(items);
}

void HistoryBox::setMasked()
{
    if (isMasked())
        return;
    const QChar bullet(style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, this));
    // The box is the parent because setItemDelegate does not take ownership.
    m_maskedDelegate = new MaskedItemDelegate(bullet, this);
    setItemDelegate(m_maskedDelegate);
    lineEdit()->setEchoMode(QLineEdit::Password);
}

int HistoryBox::listIndex() const
{
    return m_inKeyUp ? m_indexAtKeyDown : m_pickedIndex;
}

bool HistoryBox::applyEnterRule()
{
    QStringList items = historyItems();
    // When nothing was added the list is not rebuilt, so a picked index stays valid.
    if (!EntryHistory::addEntry(items, currentText(), m_placement))
        return false;
    replaceItemsKeepingText(items);
    return true;
}

bool HistoryBox::applyRemovalRule()
{
    QStringList items = historyItems();
    if (!EntryHistory::removeEntry(items, listIndex()))
        return false;
    replaceItemsKeepingText(items);
    // The next entry has moved into the removed one's place; without this reset, a second call
    // during the same keyUp would name it.
    m_indexAtKeyDown = -1;
    return true;
}

void HistoryBox::keyPressEvent(QKeyEvent *event)
{
    // With Backspace held on picked item 2, the first press saves 2 and its edit clears the pick;
    // a repeat would overwrite the 2 with -1.
    if (!event->isAutoRepeat())
        m_indexAtKeyDown = m_pickedIndex;
    m_editingFinishing = finishesEditing(event);
    QComboBox::keyPressEvent(event);
    m_editingFinishing = false;
}

void HistoryBox::keyReleaseEvent(QKeyEvent *event)
{
    QComboBox::keyReleaseEvent(event);
    if (event->isAutoRepeat())
        return;
    emitKeyUp(*event, m_indexAtKeyDown);
}

bool HistoryBox::eventFilter(QObject *watched, QEvent *event)
{
    // A removal key on the entry highlighted in the open drop-down names that entry.
    if (watched == view() && event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int highlighted = view()->currentIndex().row();
        if (!key->isAutoRepeat() && highlighted >= 0
            && EntryHistory::isRemovalKey(virtualKeyCode(key->key()))) {
            const QPointer<HistoryBox> guard(this);
            emitKeyUp(*key, highlighted);
            // Keeps the highlight near the removed row: with row 2 of three removed, min(2, 1)
            // selects row 1.
            if (guard && count() > 0)
                view()->setCurrentIndex(model()->index(std::min(highlighted, count() - 1), 0));
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void HistoryBox::emitKeyUp(const QKeyEvent &event, int listIndex)
{
    // The handler may remove this box's items or even this box: emit last.
    const QPointer<HistoryBox> guard(this);
    m_indexAtKeyDown = listIndex;
    m_inKeyUp = true;
    emit keyUp(virtualKeyCode(event.key()), shiftBits(event.modifiers()));
    // The handler may have deleted this box, so no member may be touched after that.
    if (!guard)
        return;
    m_inKeyUp = false;
    m_indexAtKeyDown = -1;
}

void HistoryBox::focusOutEvent(QFocusEvent *event)
{
    m_editingFinishing = true;
    QComboBox::focusOutEvent(event);
    m_editingFinishing = false;
}

void HistoryBox::replaceItemsKeepingText(const QStringList &items)
{
    const QString text = currentText();
    const int cursor = lineEdit()->cursorPosition();
    {
        const QSignalBlocker blocker(this);
        clear();
        addItems(items);
        // Adding to an empty box makes Qt select the first item. Deselecting clears the edit text,
        // so the saved text has to be put back after this, and the cursor after the text.
        setCurrentIndex(-1);
        setEditText(text);
    }
    lineEdit()->setCursorPosition(cursor);
    m_pickedIndex = -1;
}

void HistoryBox::pick(int index)
{
    if (!m_editingFinishing)
        m_pickedIndex = index;
}
