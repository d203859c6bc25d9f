/*
 * Turns a list of remembered entries into one string and back, and edits the caller's list in
 * place. Items pass through itemText on reading, writing and adding, which keeps the separator out
 * of them. Nothing is remembered here between calls.
 */
#include "entryhistory.h"

#include <algorithm>

namespace EntryHistory {

namespace {

constexpr QChar ItemEnd = QChar(1);

constexpr int BackspaceKey = 8;
constexpr int DeleteKey = 46;
constexpr int DelCharacterKey = 127;

} // namespace

QStringList parse(const QString &stored)
{
    QStringList items;
    qsizetype from = 0;
    // Two separators in a row give an empty item, which is kept.
    for (qsizetype end = stored.indexOf(ItemEnd); end >= 0; end = stored.indexOf(ItemEnd, from)) {
        items.append(itemText(stored.mid(from, end - from)));
        from = end + 1;
    }
    return items;
}

QString serialise(const QStringList &items)
{
    QString stored;
    for (const QString &item : items) {
        stored += itemText(item);
        stored += ItemEnd;
    }
    return stored;
}

QString itemText(const QString &text)
{
    QString item = text;
    for (QChar &c : item) {
        if (c == ItemEnd || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return item;
}

std::optional<qsizetype> addEntry(QStringList &items, const QString &text, Placement placement)
{
    // Cleaned before the comparison, so a text that differs from an item only by a line break in
    // place of a blank counts as a duplicate.
    const QString item = itemText(text);
    if (items.contains(item, Qt::CaseSensitive))
        return std::nullopt;
    qsizetype at = items.size();
    if (placement == Placement::Alphabetical) {
        const auto before = [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        };
        // Needs a list already sorted without regard to case; an item equal but for case goes
        // after the present one.
        at = std::upper_bound(items.cbegin(), items.cend(), item, before) - items.cbegin();
    }
    items.insert(at, item);
    return at;
}

bool isRemovalKey(int keyCode)
{
    return keyCode == BackspaceKey || keyCode == DeleteKey || keyCode == DelCharacterKey;
}

bool removeEntry(QStringList &items, qsizetype pickedIndex)
{
    if (pickedIndex < 0 || pickedIndex >= items.size())
        return false;
    items.removeAt(pickedIndex);
    return true;
}

}
