#pragma once

#include "engine/entryhistory.h"

#include <QComboBox>
#include <QStringList>

class QStyledItemDelegate;

// An editable combo box holding one of the entry histories (player name, password, find).
// It keeps the edit text whenever the history changes (Qt would replace it when the first
// item is added or an item is removed), has no completer, never inserts on Enter by
// itself, and reports key releases as virtual-key codes and shift bits
// (platform/inputcodes.h).
class HistoryBox final : public QComboBox {
    Q_OBJECT
public:
    explicit HistoryBox(QWidget *parent = nullptr);

    QStringList historyItems() const;
    // The edit text stays; nothing is picked afterwards.
    void setHistoryItems(const QStringList &items);

    void setPlacement(EntryHistory::Placement placement) { m_placement = placement; }

    // The password box: from now on the edit and the drop-down list show bullets.
    void setMasked();
    bool isMasked() const { return m_maskedDelegate != nullptr; }

    // The item the edit text was picked as from the list (by the list, the arrow keys or
    // the wheel) and not edited since, else -1. While keyUp is emitted it is the index as
    // it stood before that key's own edit, so Backspace on a picked item still names it;
    // for a removal key in the open drop-down, the entry highlighted there.
    int listIndex() const;

    // The Enter rule on the edit text; returns whether an item was added.
    bool applyEnterRule();
    // The removal rule: removes the item at listIndex(); returns whether one was removed.
    bool applyRemovalRule();

signals:
    // 13 Enter, 8 Backspace, 46 Delete, letters and digits as their upper-case codes;
    // shift bits 1 Shift, 2 Ctrl, 4 Alt. Auto-repeated releases are not reported. From the
    // open drop-down only the removal keys are reported.
    void keyUp(int keyCode, int shift);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void emitKeyUp(const QKeyEvent &event, int listIndex);
    void replaceItemsKeepingText(const QStringList &items);
    void pick(int index);

    EntryHistory::Placement m_placement = EntryHistory::Placement::Append;
    QStyledItemDelegate *m_maskedDelegate = nullptr;
    int m_pickedIndex = -1;
    int m_indexAtKeyDown = -1;
    bool m_inKeyUp = false;
    // Qt picks the item equal to the text when editing finishes (Enter, focus lost); that
    // is not a choice from the list.
    bool m_editingFinishing = false;
};
