#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The drop-down histories of the player-name, password and find boxes, and their stored
// form: every item followed by character 1. An item never carries character 1, CR or LF
// (each becomes a blank), so the stored form always reads back as it was written.
namespace EntryHistory {

// How Enter places a new item: the name and password boxes append it, the find box keeps
// its list in alphabetical order without regard to case.
enum class Placement { Append, Alphabetical };

// Items up to each character 1; text after the last one is dropped.
QStringList parse(const QString &stored);
QString serialise(const QStringList &items);

// The text as an item can hold it.
QString itemText(const QString &text);

// The Enter rule: adds the text (also an empty one) unless an item equals it exactly
// (case-sensitive). Returns the index of the new item, nullopt when nothing was added.
std::optional<qsizetype> addEntry(QStringList &items, const QString &text, Placement placement);

// The keys whose release removes the picked item: Backspace, Delete and 127.
bool isRemovalKey(int keyCode);

// The removal rule: removes the picked item; -1 (nothing picked) or an index out of range
// removes nothing. Returns whether an item was removed.
bool removeEntry(QStringList &items, qsizetype pickedIndex);

}
