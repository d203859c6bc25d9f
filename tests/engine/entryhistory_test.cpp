/*
 * Checks an entry history kept as a list in memory and as one stored string. parse() and
 * serialise() convert between the two, while addEntry() and removeEntry() change the list in place
 * and tell whether anything happened.
 */
#include "engine/entryhistory.h"

#include <gtest/gtest.h>

using namespace EntryHistory;

namespace {

// Ends each item rather than separating items, which is why this mark alone is a list of one empty
// item and text after the last mark is dropped.
const QString One(QChar(1));

TEST(EntryHistory, ParseStoredText)
{
    const struct {
        QString stored;
        QStringList items;
    } cases[] = {
        {"", {}},
        {"no end mark", {}},
        {One, {""}},
        {"Bob" + One, {"Bob"}},
        {"first" + One + One + "second" + One + "trailing", {"first", "", "second"}},
        {"a\r\nb" + One, {"a  b"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parse(c.stored), c.items) << c.stored.toStdString();
}

TEST(EntryHistory, SerialiseEndsEveryItemAndRoundTrips)
{
    EXPECT_EQ(serialise({}), QString());
    EXPECT_EQ(serialise({"", "Bob"}), One + "Bob" + One);
    // Line breaks and the end mark inside an item become blanks; kept as they are, "x" and "y"
    // would read back as two items.
    const QStringList hostile{"pasted\r\nline", "x" + One + "y", ""};
    const QString stored = serialise(hostile);
    EXPECT_EQ(stored, "pasted  line" + One + "x y" + One + One);
    EXPECT_EQ(parse(stored), (QStringList{"pasted  line", "x y", ""}));
}

TEST(EntryHistory, EnterRule)
{
    const struct {
        QStringList before;
        QString text;
        // Alphabetical placement ignores case, so "bob" lands between "alf" and "Carl", but the
        // test for duplicates does not: "BOB" is added after "Bob".
        Placement placement;
        QStringList after;
        int addedAt; // -1: nothing added
    } cases[] = {
        {{}, "Bob", Placement::Append, {"Bob"}, 0},
        {{"Bob"}, "Bob", Placement::Append, {"Bob"}, -1},
        {{"Bob"}, "bob", Placement::Append, {"Bob", "bob"}, 1}, // case-sensitive
        {{"Bob"}, "", Placement::Append, {"Bob", ""}, 1},
        {{"Bob", ""}, "", Placement::Append, {"Bob", ""}, -1},
        {{"zed", "Alf"}, "Bob", Placement::Append, {"zed", "Alf", "Bob"}, 2},
        {{"alf", "Carl"}, "bob", Placement::Alphabetical, {"alf", "bob", "Carl"}, 1},
        {{"alf", "Carl"}, "Zoe", Placement::Alphabetical, {"alf", "Carl", "Zoe"}, 2},
        {{"alf", "Carl"}, "", Placement::Alphabetical, {"", "alf", "Carl"}, 0},
        {{"Bob"}, "BOB", Placement::Alphabetical, {"Bob", "BOB"}, 1}, // after equal keys
        {{"a b"}, "a\nb", Placement::Append, {"a b"}, -1}, // compared as an item holds it
    };
    for (const auto &c : cases) {
        QStringList items = c.before;
        // Returns the index of the new item, or no value if the text is already there.
        const auto added = addEntry(items, c.text, c.placement);
        EXPECT_EQ(items, c.after) << c.text.toStdString();
        EXPECT_EQ(added.value_or(-1), c.addedAt) << c.text.toStdString();
    }
}

TEST(EntryHistory, RemovalRule)
{
    QStringList items{"a", "b", "c"};
    // An index outside the list is refused and leaves the list alone.
    EXPECT_FALSE(removeEntry(items, -1));
    EXPECT_FALSE(removeEntry(items, 3));
    EXPECT_EQ(items.size(), 3);
    EXPECT_TRUE(removeEntry(items, 1));
    EXPECT_EQ(items, (QStringList{"a", "c"}));

    for (const int key : {8, 46, 127})
        EXPECT_TRUE(isRemovalKey(key)) << key;
    for (const int key : {13, 0, 67})
        EXPECT_FALSE(isRemovalKey(key)) << key;
}

}
