/*
 * Opens a CellEditor over a list view in a shown window and checks where its box sits, what text
 * it starts with and which events end an edit. EditCell takes no arguments: it works from the
 * list's selected row and the window's mouseColumn, so both have to be set before it. The end of
 * an edit reaches the tests through a callback that appends to commits, where the remembered cell
 * and the text can be compared. The window must be active, because several tests depend on
 * keyboard focus.
 */
#include "listviews/celleditor.h"

#include "engine/twips.h"
#include "listtestviews.h"
#include "listviews/listview.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Committed {
    CellEdit edit;
    QString text;
};

// An editor window: a list of the favourites' three columns at (20, 30) with three rows and
// a button to take the focus, shown and active.
struct ShownWindow {
    ShownWindow()
    {
        window.resize(600, 300);
        // release() gives up the pointer's ownership; once setParent has run, the window deletes
        // the list.
        list = makeListView(ListId::Favourites).release();
        list->setParent(&window);
        list->setGeometry(20, 30, 300, 200);
        for (int row = 1; row <= 3; ++row) {
            list->model().addRow({QStringLiteral("name %1").arg(row),
                QStringLiteral("10.0.0.%1:27960").arg(row), QStringLiteral("secret")});
        }
        other = new QPushButton(QStringLiteral("other"), &window);
        other->setGeometry(400, 30, 80, 20);
        // Shown after its children are in place, since a child added to a visible parent stays
        // hidden until it is shown itself.
        window.show();
        // EXPECT because the ASSERT macros return from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    ListView *list = nullptr;
    QPushButton *other = nullptr;
    int mouseColumn = 0;
    int orderSaves = 0;
    QList<Committed> commits;
};

// The window with its cell editor, recording the commits.
struct EditorWindow : ShownWindow {
    // Selects the row and sets the column first, since EditCell reads both. With an edit still
    // open, EditCell commits that one before it opens the new one.
    void openAt(int row, int column)
    {
        list->selectRow(row);
        mouseColumn = column;
        editor.EditCell();
    }

    // Built after the base, when window and list exist, and destroyed before them. mouseColumn is
    // handed over once but changes later, and EditCell sees the new value. The callbacks hold
    // this, so an EditorWindow must stay where it was built.
    CellEditor editor{window, *list, mouseColumn, [this] { ++orderSaves; },
        [this](const CellEdit &edit, const QString &text) {
            commits.append({edit, text});
        }};
};

// The header's viewport position already has the scroll offset taken off and follows moved
// columns, so the sum holds for both.
int expectedLeft(const EditorWindow &w, int column)
{
    return w.list->x() + w.list->horizontalHeader()->sectionViewportPosition(column)
        + twipsToPixels(50);
}

TEST(CellEditor, OpensOverTheCellUnderThePointerWithItsText)
{
    EditorWindow w;
    w.openAt(2, 1);
    QLineEdit &box = w.editor.txtEdit();
    ASSERT_TRUE(w.editor.isOpen());
    EXPECT_EQ(w.orderSaves, 1);
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(box.isEnabled());
    EXPECT_TRUE(box.hasFocus());
    EXPECT_EQ(box.objectName(), "txtEdit");
    EXPECT_EQ(box.text(), "10.0.0.2:27960");
    // In creation order: the list's left, the width of column 0 and the design's 50 twips.
    EXPECT_EQ(box.x(), w.list->x() + 225 + twipsToPixels(50));
    EXPECT_EQ(box.width(), 120);
    EXPECT_EQ(box.y(), w.list->y() + w.list->rowTop(2));
    EXPECT_EQ(box.height(), w.list->rowHeight(2));
    EXPECT_EQ(w.editor.edit().EditRow, 2);
    EXPECT_TRUE(w.editor.edit().EditingSubItem);
    EXPECT_EQ(w.editor.edit().EditColumn, 1);
    EXPECT_EQ(box.echoMode(), QLineEdit::Normal);
}

TEST(CellEditor, FollowsMovedColumnsAndAHorizontalScroll)
{
    EditorWindow w;
    // Column 2, 60 pixels wide, now stands first, so column 0 starts at 60.
    w.list->setColumnOrder({2, 0, 1});
    w.openAt(1, 0);
    EXPECT_EQ(w.editor.txtEdit().x(), w.list->x() + 60 + twipsToPixels(50));
    EXPECT_EQ(w.editor.txtEdit().width(), 225);
    EXPECT_FALSE(w.editor.edit().EditingSubItem);
    w.editor.commit();

    // The columns now take 60 + 400 + 120 = 580 pixels in a list 300 wide, which gives the scroll
    // bar room for the 100 set below.
    w.list->setColumnWidth(0, 400);
    // Lets pending layout work run before the scroll range is read.
    QApplication::processEvents();
    QScrollBar *bar = w.list->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    bar->setValue(100);
    w.openAt(1, 1);
    EXPECT_EQ(w.editor.txtEdit().x(), w.list->x() + 60 + 400 - 100 + twipsToPixels(50));
    EXPECT_EQ(w.editor.txtEdit().x(), expectedLeft(w, 1));
}

TEST(CellEditor, EnterCommitsOnceAndHidesTheBox)
{
    EditorWindow w;
    w.openAt(3, 1);
    QLineEdit &box = w.editor.txtEdit();
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("1.2.3.4"));
    // Moving the selection away before the commit: the edit goes to the remembered row.
    w.list->selectRow(1);
    QTest::keyClick(&box, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(w.commits.size(), 1);
    EXPECT_EQ(w.commits[0].text, "1.2.3.4");
    EXPECT_EQ(w.commits[0].edit.EditRow, 3);
    EXPECT_EQ(w.commits[0].edit.EditColumn, 1);
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(box.isEnabled());
    EXPECT_FALSE(w.editor.isOpen());

    // Later focus changes and keys reach no closed edit.
    w.other->setFocus(Qt::MouseFocusReason);
    // With no edit open, commit() must not call the callback again.
    w.editor.commit();
    EXPECT_EQ(w.commits.size(), 1);
}

TEST(CellEditor, FocusLostWithinTheWindowCommitsAndOtherLossesDoNot)
{
    EditorWindow w;
    w.openAt(1, 2);
    QLineEdit &box = w.editor.txtEdit();
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent lost(QEvent::FocusOut, reason);
        // Sent straight to the box, so only the reason is tested and the real focus stays where it
        // is.
        QApplication::sendEvent(&box, &lost);
        EXPECT_TRUE(w.editor.isOpen()) << reason;
    }
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(w.editor.isOpen());
    EXPECT_TRUE(w.commits.isEmpty());

    box.clear();
    // A real focus change within the window, which ends the edit.
    w.other->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(w.commits.size(), 1);
    EXPECT_EQ(w.commits[0].text, QString()); // an empty text is committed as it is
    EXPECT_FALSE(box.isVisible());
}

TEST(CellEditor, EditCellCommitsAnOpenEditAndNeedsASelectedRow)
{
    EditorWindow w;
    w.openAt(1, 0);
    w.editor.txtEdit().setText(QStringLiteral("typed"));
    // The selection and mouseColumn already point to the new cell when EditCell commits the old
    // edit. Row 1 in the commit therefore shows that the place was remembered at opening.
    w.openAt(2, 1);
    ASSERT_EQ(w.commits.size(), 1);
    EXPECT_EQ(w.commits[0].text, "typed");
    EXPECT_EQ(w.commits[0].edit.EditRow, 1);
    EXPECT_FALSE(w.commits[0].edit.EditingSubItem);
    EXPECT_TRUE(w.editor.isOpen());
    w.editor.commit();

    w.list->deselectAll();
    w.mouseColumn = 1;
    w.editor.EditCell();
    EXPECT_FALSE(w.editor.isOpen());
    EXPECT_FALSE(w.editor.txtEdit().isVisible());
    // The edit of row 1 and the explicit commit() above make two; EditCell without a selected row
    // adds none.
    EXPECT_EQ(w.commits.size(), 2);
}

TEST(CellEditor, HidesWhatIsTypedInThePasswordColumn)
{
    EditorWindow w;
    w.editor.setPasswordColumn(2);
    // The supplied text takes the place of the cell's: the list holds "secret" in column 2, but
    // the box opens with "plain 2".
    w.editor.setInitialText([](int row, int column) {
        return column == 2 ? QStringLiteral("plain %1").arg(row) : QString();
    });
    w.openAt(2, 2);
    EXPECT_EQ(w.editor.txtEdit().echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.editor.txtEdit().text(), "plain 2");
    w.openAt(2, 1);
    // The echo mode is chosen at each opening, so it does not carry over from the password column.
    EXPECT_EQ(w.editor.txtEdit().echoMode(), QLineEdit::Normal);
}

} // namespace
