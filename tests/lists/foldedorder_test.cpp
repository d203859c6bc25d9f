/*
 * Checks case-insensitive ordering against a slow reference that folds both strings in full and
 * compares the results. One test runs compareFolded over all pairs from a small set of awkward
 * strings; the other compares stableFoldedOrder with std::stable_sort on random lists.
 */
#include "lists/foldedorder.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

std::string codeUnits(const QString &text)
{
    // Hexadecimal UTF-16 units, so that NUL and look-alike characters can be told apart in a
    // failure message.
    std::string units;
    for (const QChar c : text)
        units += QString::number(c.unicode(), 16).toStdString() + ' ';
    return units;
}

int sign(int value)
{
    // Comparisons promise only the sign of their result, so both sides are reduced to -1, 0 or 1.
    return (value > 0) - (value < 0);
}

int referenceCompare(const QString &a, const QString &b)
{
    return sign(QStringView(a.toCaseFolded()).compare(QStringView(b.toCaseFolded())));
}

// Every pair of short strings over an alphabet with the characters whose folding is not
// a plain one-to-one lower-casing: the fast path must give the folded forms' order.
// Surrogates come only in pairs: Qt replaces a lone one while folding a changed text.
TEST(FoldedOrder, CompareAgreesWithTheFoldedFormsOnTrickyCharacters)
{
    QStringList alphabet;
    // The characters _ and ^ lie between Z and a, so folding to upper case would order them
    // differently. The micro sign folds to Greek mu, and U+0178 folds down to U+00FF.
    for (const QChar c :
        QStringLiteral("aAzZ09 _^\u00DF\u00B5\u03BC\u00FF\u0178\u0130\u00C0\u00E0"))
        alphabet.append(QString(c));
    alphabet << QString(QChar(0)) << QString::fromUcs4(U"\U00010400")
             << QString::fromUcs4(U"\U00010428");
    QStringList texts{QString()};
    for (int length = 1; length <= 2; ++length) {
        // A copy, because the loop appends to texts while walking it. The 20 characters give 1 +
        // 20 + 420 = 441 texts, with the single characters in twice.
        const QStringList shorter = texts;
        for (const QString &prefix : shorter)
            for (const QString &c : alphabet)
                texts.append(prefix + c);
    }
    for (const QString &a : texts)
        for (const QString &b : texts)
            ASSERT_EQ(sign(compareFolded(a, b)), referenceCompare(a, b))
                << codeUnits(a) << " vs " << codeUnits(b);
}

TEST(FoldedOrder, StableOrderMatchesAStableSortOfTheFoldedKeys)
{
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(11);
    const QString alphabet = QStringLiteral("aAbB0\u00E9\u00C9");
    for (int round = 0; round < 50; ++round) {
        QStringList texts;
        const int count = 1 + int(random() % 300);
        for (int i = 0; i < count; ++i) {
            // Odd rounds share an 11-character prefix, so the order is decided only after it; even
            // rounds can also yield empty strings.
            QString text = round % 2 ? QStringLiteral("1000000000/") : QString();
            for (int n = int(random() % 12); n > 0; --n)
                text.append(alphabet[int(random() % alphabet.size())]);
            texts.append(text);
        }
        // The views point into texts, which must stay unchanged while they are in use.
        std::vector<QStringView> keys(texts.begin(), texts.end());
        for (const bool descending : {false, true}) {
            std::vector<int> expected(keys.size());
            for (size_t i = 0; i < expected.size(); ++i)
                expected[i] = int(i);
            std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
                const int order = referenceCompare(texts[a], texts[b]);
                // Descending flips the comparison instead of reversing the result, so equal keys
                // such as "ab" and "AB" keep their input order both ways.
                return descending ? order > 0 : order < 0;
            });
            EXPECT_EQ(stableFoldedOrder(keys, descending), expected) << "round " << round;
        }
    }
}

}
