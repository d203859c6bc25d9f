#pragma once

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

// The order of list keys: their QString::toCaseFolded() forms compared code unit by code
// unit, so case-insensitive and the same under every locale. Latin-1 text is compared
// without building the folded forms; anything else falls back to them.
int compareFolded(QStringView a, QStringView b);

// A stable permutation ordering the keys by compareFolded, ascending or descending:
// element n is the index of the key that goes to place n.
std::vector<int> stableFoldedOrder(std::span<const QStringView> keys, bool descending);
