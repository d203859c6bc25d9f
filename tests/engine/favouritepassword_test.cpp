/*
 * Follows a favourite's password from its stored text through display and editing back to the text
 * to be written. A password object is made with fromStored, may be changed with edit, and
 * storedForm then gives the text for the file or no value if it cannot be protected. The tests run
 * this path with a working protector, with a value it cannot decrypt, and with a protector whose
 * key was refused.
 */
#include "engine/favouritepassword.h"

#include "common/qstringprinter.h"
#include "common/refusedkey.h"
#include "engine/protectedtext.h"

#include <gtest/gtest.h>

namespace {

TEST(FavouritePasswordCell, ShowsAMaskAndWritesProtected)
{
    const ProtectedText protector;
    const QString protectedSecret = protector.protect(QStringLiteral("secret"));
    ASSERT_TRUE(protectedSecret.startsWith(QLatin1String("S1:")));
    // A readable password gets one star per character, so "secret" shows six and "old" three. The
    // value that does not decrypt reads as empty but still shows eight stars, so the user sees
    // that something is stored.
    const struct {
        const char *what;
        QString stored;
        QString plain;
        QString mask;
    } cases[] = {
        {"none", QString(), QString(), QString()},
        {"protected", protectedSecret, QStringLiteral("secret"), QStringLiteral("******")},
        {"plain from an older file", QStringLiteral("old"), QStringLiteral("old"),
            QStringLiteral("***")},
        {"does not decrypt", QStringLiteral("S1:AAAA"), QString(), QStringLiteral("********")},
    };
    for (const auto &c : cases) {
        const FavouritePassword password = FavouritePassword::fromStored(c.stored, protector);
        EXPECT_EQ(password.plain(), c.plain) << c.what;
        EXPECT_EQ(password.mask(), c.mask) << c.what;
        // A refusal turns into a text that is neither empty nor prefixed with S1:, so it fails the
        // last check of the loop.
        const QString written = password.storedForm(protector).value_or("<refused>");
        EXPECT_EQ(protector.unprotect(written), c.plain) << c.what;
        EXPECT_TRUE(written.isEmpty() || written.startsWith(QLatin1String("S1:"))) << c.what;
    }
}

TEST(FavouritePasswordCell, KeepsAValueThatDoesNotDecryptUntilANewOneIsTyped)
{
    const ProtectedText protector;
    const QString foreign = QStringLiteral("S1:bm90IG91cnMgYXQgYWxs");
    FavouritePassword password = FavouritePassword::fromStored(foreign, protector);
    password.edit(QString()); // the box opened empty and was left as it was
    // The empty edit equals what the unreadable value reads as, so it counts as no change and the
    // stored text comes back untouched. Protecting the empty text instead would lose the password.
    EXPECT_EQ(password.storedForm(protector), foreign);
    password.edit(QStringLiteral("new"));
    EXPECT_EQ(password.mask(), "***");
    EXPECT_EQ(protector.unprotect(password.storedForm(protector).value_or("")), "new");
}

TEST(FavouritePasswordCell, WithTheKeyFileRefusedNothingIsWrittenEmptyOrInClear)
{
    const RefusedKey key(QStringLiteral("secret"));
    const ProtectedText &protector = key.protector;
    const QString &sealed = key.sealed;

    // Text that equals what the stored value reads as gives the stored value back, even in clear,
    // and clearing gives an empty text. Other new text needs the key, so the result is no value:
    // "old" retyped stays "old", but "old" changed to "other" is refused.
    const struct {
        const char *what;
        QString stored;
        std::optional<QString> typed; // nullopt: left as it read
        std::optional<QString> written;
    } cases[] = {
        {"protected, left alone", sealed, std::nullopt, sealed},
        {"protected, its empty box left alone", sealed, QString(), sealed},
        {"plain from an older file, left alone", QStringLiteral("old"), std::nullopt,
            QStringLiteral("old")},
        {"plain, retyped the same", QStringLiteral("old"), QStringLiteral("old"),
            QStringLiteral("old")},
        {"none", QString(), std::nullopt, QString()},
        {"changed", sealed, QStringLiteral("new"), std::nullopt},
        {"new", QString(), QStringLiteral("new"), std::nullopt},
        {"plain, changed", QStringLiteral("old"), QStringLiteral("other"), std::nullopt},
        {"cleared", QStringLiteral("old"), QString(), QString()},
    };
    for (const auto &c : cases) {
        FavouritePassword password = FavouritePassword::fromStored(c.stored, protector);
        // Skipping the call differs from an edit with an empty text, and the sealed value has to
        // survive both.
        if (c.typed)
            password.edit(*c.typed);
        EXPECT_EQ(password.storedForm(protector), c.written) << c.what;
    }
}

} // namespace
