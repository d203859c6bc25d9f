#include "controls/historybox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A box wired to the history rules the way the main window's key handlers apply them.
class HistoryBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&m_box, &HistoryBox::keyUp, [this](int keyCode, int) {
            if (keyCode == 13)
                m_box.applyEnterRule();
            else if (EntryHistory::isRemovalKey(keyCode))
                m_box.applyRemovalRule();
        });
        m_box.show();
        // setFocus gives a widget real focus only once its window is active, so the order is show,
        // activate, focus.
        QApplication::setActiveWindow(&m_box);
        m_box.setFocus();
    }

    void type(const QString &text) { QTest::keyClicks(&m_box, text); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&m_box, key, modifiers);
    }

    HistoryBox m_box;
};

TEST_F(HistoryBoxTest, FillingTheHistoryKeepsTheEditText)
{
    m_box.setEditText(QStringLiteral("typed"));
    // A plain QComboBox makes the first item added to an empty list current and puts it in the
    // edit field; here the typed text has to survive that.
    m_box.setHistoryItems({"Bob", "Alice"});
    EXPECT_EQ(m_box.currentText(), QStringLiteral("typed"));
    EXPECT_EQ(m_box.historyItems(), (QStringList{"Bob", "Alice"}));
    EXPECT_EQ(m_box.listIndex(), -1);

    m_box.setHistoryItems({});
    EXPECT_EQ(m_box.currentText(), QStringLiteral("typed"));
    EXPECT_EQ(m_box.count(), 0);
}

TEST_F(HistoryBoxTest, NoCompletionWhileTyping)
{
    m_box.setHistoryItems({"Bobby"});
    EXPECT_EQ(m_box.completer(), nullptr);
    type(QStringLiteral("Bo"));
    EXPECT_EQ(m_box.currentText(), QStringLiteral("Bo"));
    EXPECT_EQ(m_box.listIndex(), -1);
}

TEST_F(HistoryBoxTest, EnterAddsANewTextOnceAndKeepsIt)
{
    type(QStringLiteral("Bob"));
    press(Qt::Key_Return); // the first item: Qt would otherwise take over the edit text
    // The second Enter must find the text already in the history and add nothing.
    press(Qt::Key_Return);
    EXPECT_EQ(m_box.historyItems(), QStringList{"Bob"});
    EXPECT_EQ(m_box.currentText(), QStringLiteral("Bob"));
    // Qt selects the item equal to the text when editing finishes; that is no pick.
    EXPECT_EQ(m_box.listIndex(), -1);

    // Without the selection the new text would be appended, giving "Bobbob".
    m_box.lineEdit()->selectAll();
    type(QStringLiteral("bob"));
    press(Qt::Key_Enter);
    // Entries that differ just in case count as different, so both stay.
    EXPECT_EQ(m_box.historyItems(), (QStringList{"Bob", "bob"}));
    EXPECT_EQ(m_box.currentText(), QStringLiteral("bob"));
    EXPECT_EQ(m_box.count(), 2);
}

TEST_F(HistoryBoxTest, FindBoxKeepsItsHistoryInOrder)
{
    m_box.setPlacement(EntryHistory::Placement::Alphabetical);
    m_box.setHistoryItems({"alf", "Carl"});
    type(QStringLiteral("bob"));
    press(Qt::Key_Return);
    // The order ignores case: by character code "Carl" would come before "alf" and "bob".
    EXPECT_EQ(m_box.historyItems(), (QStringList{"alf", "bob", "Carl"}));
    EXPECT_EQ(m_box.currentText(), QStringLiteral("bob"));
}

TEST_F(HistoryBoxTest, BackspaceWhileEditingRemovesNothing)
{
    m_box.setHistoryItems({"Bob", "Bo"});
    type(QStringLiteral("Bob"));
    press(Qt::Key_Backspace); // the text now equals an item, but was typed, not picked
    press(Qt::Key_Delete);
    EXPECT_EQ(m_box.historyItems(), (QStringList{"Bob", "Bo"}));
    EXPECT_EQ(m_box.currentText(), QStringLiteral("Bo"));
}

TEST_F(HistoryBoxTest, DeleteOnAPickedItemRemovesExactlyIt)
{
    m_box.setHistoryItems({"a", "b", "c"});
    // From no pick (-1), the two steps down reach index 0 and then 1.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(m_box.currentText(), QStringLiteral("b"));
    ASSERT_EQ(m_box.listIndex(), 1);

    press(Qt::Key_Delete);
    EXPECT_EQ(m_box.historyItems(), (QStringList{"a", "c"}));
    EXPECT_EQ(m_box.currentText(), QStringLiteral("b")); // not replaced by a neighbour
    EXPECT_EQ(m_box.listIndex(), -1);

    press(Qt::Key_Delete); // nothing is picked any more
    EXPECT_EQ(m_box.historyItems(), (QStringList{"a", "c"}));
}

TEST_F(HistoryBoxTest, DeleteInTheOpenDropDownRemovesTheHighlightedEntry)
{
    m_box.setHistoryItems({"a", "b", "c", "d"});
    m_box.setEditText(QStringLiteral("typed"));
    m_box.showPopup();
    QAbstractItemView &list = *m_box.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
    list.setCurrentIndex(m_box.model()->index(1, 0));

    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(m_box.historyItems(), (QStringList{"a", "c", "d"}));
    EXPECT_EQ(m_box.currentText(), QStringLiteral("typed"));
    // The list stays open on the entry that took its place; Backspace removes that one.
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.currentIndex().row(), 1);
    QTest::keyClick(&list, Qt::Key_Backspace);
    EXPECT_EQ(m_box.historyItems(), (QStringList{"a", "d"}));

    // The last entry, then the one before it, which is now the last.
    list.setCurrentIndex(m_box.model()->index(1, 0));
    QTest::keyClick(&list, Qt::Key_Delete);
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_TRUE(m_box.historyItems().isEmpty());
    QTest::keyClick(&list, Qt::Key_Delete); // nothing left: nothing happens
    EXPECT_EQ(m_box.currentText(), QStringLiteral("typed"));
    m_box.hidePopup();
}

TEST_F(HistoryBoxTest, BackspaceOnAPickedItemRemovesItEvenThoughItEditsTheText)
{
    m_box.setHistoryItems({"a", "b"});
    press(Qt::Key_Down);
    ASSERT_EQ(m_box.currentText(), QStringLiteral("a"));
    // The press already deletes the "a" from the edit field, and the removal rule runs on the
    // release. The pick must therefore outlast the edit, or the rule could not tell which item to
    // remove.
    press(Qt::Key_Backspace);
    EXPECT_EQ(m_box.historyItems(), QStringList{"b"});
    EXPECT_EQ(m_box.currentText(), QString());
}

TEST_F(HistoryBoxTest, KeyUpSpeaksVirtualKeyCodesAndShiftBits)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int keyCode;
        int shift;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 13, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, 13, 0},
        {Qt::Key_Backspace, Qt::ShiftModifier, 8, 1},
        {Qt::Key_Delete, Qt::ControlModifier, 46, 2},
        {Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier, 66, 5},
        {Qt::Key_7, Qt::NoModifier, 55, 0},
    };
    HistoryBox box;
    QSignalSpy spy(&box, &HistoryBox::keyUp);
    for (const auto &c : cases) {
        spy.clear();
        QTest::keyClick(&box, c.key, c.modifiers); // modifier keys are released after the key
        ASSERT_GE(spy.size(), 1) << c.keyCode;
        EXPECT_EQ(spy.at(0).at(0).toInt(), c.keyCode);
        EXPECT_EQ(spy.at(0).at(1).toInt(), c.shift) << c.keyCode;
    }
}

TEST_F(HistoryBoxTest, AutoRepeatedReleasesAreNotReported)
{
    QSignalSpy spy(&m_box, &HistoryBox::keyUp);
    m_box.setHistoryItems({"a", "b"});
    press(Qt::Key_Down);
    ASSERT_EQ(m_box.listIndex(), 0);
    spy.clear();

    // The events are built by hand because keyClick sends a plain press and release. The final
    // argument true marks a release as auto-repeated, as Qt delivers them while a key is held.
    QKeyEvent firstPress(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&m_box, &firstPress);
    QApplication::sendEvent(&m_box, &repeatedRelease);
    EXPECT_EQ(spy.size(), 0);
    EXPECT_EQ(m_box.historyItems(), (QStringList{"a", "b"}));

    // A held key thus runs the removal rule once, not once per repeat: with "a" picked, "a" goes
    // and "b" stays.
    QKeyEvent lastRelease(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&m_box, &lastRelease);
    EXPECT_EQ(spy.size(), 1);
    EXPECT_EQ(m_box.historyItems(), QStringList{"b"});
}

TEST_F(HistoryBoxTest, MaskedBoxShowsNoPasswordAnywhere)
{
    m_box.setMasked();
    m_box.setHistoryItems({"secret", "hunter2"});
    type(QStringLiteral("typed"));
    EXPECT_EQ(m_box.lineEdit()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(m_box.lineEdit()->displayText().contains(QStringLiteral("typed")));
    EXPECT_EQ(m_box.currentText(), QStringLiteral("typed"));

    // The delegate supplies the text drawn in the drop-down list, so the masking has to happen
    // there while itemText keeps the real value.
    auto *delegate = qobject_cast<QStyledItemDelegate *>(m_box.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    for (int i = 0; i < m_box.count(); ++i) {
        const QString shown = delegate->displayText(m_box.itemData(i, Qt::DisplayRole), QLocale());
        EXPECT_EQ(shown.size(), m_box.itemText(i).size());
        EXPECT_FALSE(shown.contains(m_box.itemText(i))) << i;
        // Both passwords contain an 'e', so this also catches masking that hides just part of
        // them.
        EXPECT_FALSE(shown.contains(QLatin1Char('e'))) << i;
    }
    EXPECT_EQ(m_box.historyItems(), (QStringList{"secret", "hunter2"}));
}

}
