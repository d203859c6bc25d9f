/*
 * Checks that option texts travel between OptionValues and the settings store under the right
 * keys, unchanged in both directions. One table ties a key to its member and its first-start text,
 * and both tests walk that table, so a new option is covered by adding a row. Both tests begin by
 * forgetting the stored keys, because the store is shared between them.
 */
#include "engine/optionvalues.h"

#include "common/qstringprinter.h"
#include "common/settingsreset.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"

#include <gtest/gtest.h>

namespace {

struct OptionKey {
    const QString &key;
    // A pointer to member, so that one loop can read or write the field of whichever OptionValues
    // object it is applied to.
    QString OptionValues::*text;
    const char *firstStart; // the text read while the key was never written
};

const OptionKey Keys[] = {
    {SettingKeys::Language, &OptionValues::language, "0"},
    {SettingKeys::Speed, &OptionValues::speed, "5"},
    {SettingKeys::AutoUpdate, &OptionValues::autoUpdate, "1"},
    {SettingKeys::CloseAfterJoin, &OptionValues::closeAfterJoin, "1"},
    {SettingKeys::StartPort, &OptionValues::startPort, "9000"},
    {SettingKeys::Proxy, &OptionValues::proxy, "0"},
    {SettingKeys::ProxyAddress, &OptionValues::proxyAddress, ""},
    {SettingKeys::RefreshServers, &OptionValues::refreshServers, "1"},
    {SettingKeys::Path, &OptionValues::path, ""},
};

QStringList allKeys()
{
    QStringList keys;
    for (const OptionKey &option : Keys)
        keys.append(option.key);
    return keys;
}

TEST(OptionValues, AFirstStartReadsEveryDefault)
{
    forgetSettings(allKeys());
    const OptionValues loaded = OptionValues::load();
    // Never loaded: the member initialisers must agree with the defaults that load() falls back
    // on.
    const OptionValues unloaded;
    for (const OptionKey &option : Keys) {
        EXPECT_EQ(loaded.*option.text, QString::fromLatin1(option.firstStart))
            << qPrintable(option.key);
        EXPECT_EQ(unloaded.*option.text, loaded.*option.text) << qPrintable(option.key);
    }
}

// Each value under its own key, both ways, as typed: texts are not converted.
TEST(OptionValues, EachValueIsReadAndSavedUnderItsOwnKey)
{
    forgetSettings(allKeys());
    // The number makes each text unique, so two swapped keys show up. The leading blank and the
    // trailing x would be lost if a text were trimmed or turned into a number on the way.
    for (int i = 0; const OptionKey &option : Keys)
        MasterQuery::saveSetting(option.key, QStringLiteral(" stored %1x").arg(i++));
    const OptionValues loaded = OptionValues::load();
    for (int i = 0; const OptionKey &option : Keys)
        EXPECT_EQ(loaded.*option.text, QStringLiteral(" stored %1x").arg(i++))
            << qPrintable(option.key);

    // Another wording than above, so a key that save() leaves out still holds its old " stored"
    // text and fails.
    OptionValues saved;
    for (int i = 0; const OptionKey &option : Keys)
        saved.*option.text = QStringLiteral("saved %1").arg(i++);
    saved.save();
    for (int i = 0; const OptionKey &option : Keys)
        EXPECT_EQ(MasterQuery::setting(option.key, QStringLiteral("<missing>")),
            QStringLiteral("saved %1").arg(i++))
            << qPrintable(option.key);
}

}
