/*
 * Checks that the settings-backed filter store reads its values anew at each call. A table pairs
 * four switches with their defaults and getters, and one store is kept while the settings change
 * under it, so a value remembered from an earlier call would fail.
 */
#include "query/filterstore.h"

#include "engine/settingkeys.h"
#include "engine/settingsstore.h"

#include <gtest/gtest.h>

namespace {

struct StoredSwitch {
    const QString &key;
    const char *defaultValue;
    int (SettingsFilterStore::*read)() const;
};

TEST(SettingsFilterStore, ReadsTheSwitchesFromTheSettingsAtEachCall)
{
    const StoredSwitch switches[] = {
        {SettingKeys::IncludeEmpty, "1", &SettingsFilterStore::chkIncludeEmpty},
        {SettingKeys::IncludeFull, "1", &SettingsFilterStore::chkIncludeFull},
        {SettingKeys::IncludePassworded, "1", &SettingsFilterStore::chkIncludePassworded},
        {SettingKeys::MaxPing, "0", &SettingsFilterStore::chkMaxPing},
    };
    const SettingsFilterStore store;
    for (const StoredSwitch &s : switches) {
        const int defaultValue = QString::fromLatin1(s.defaultValue).toInt();
        // The marker tells an absent key from a stored one; the default for an absent key can be
        // checked only in the first case.
        const QString before = MasterQuery::setting(s.key, QStringLiteral("<unset>"));
        if (before == QLatin1String("<unset>")) {
            EXPECT_EQ((store.*s.read)(), defaultValue) << qPrintable(s.key);
        }
        MasterQuery::saveSetting(s.key, QStringLiteral("2"));
        EXPECT_EQ((store.*s.read)(), 2) << qPrintable(s.key);
        MasterQuery::saveSetting(s.key, QStringLiteral("yes"));
        // Text that is no number gives the switch's own default: 1 for IncludeEmpty, 0 for
        // MaxPing.
        EXPECT_EQ((store.*s.read)(), defaultValue) << qPrintable(s.key);
        MasterQuery::saveSetting(s.key, QString::fromLatin1(s.defaultValue));
    }

    MasterQuery::saveSetting(SettingKeys::MaxPingValue, QStringLiteral("abc"));
    // Unlike the switches, the limit comes back as the text it was stored as, number or not.
    EXPECT_EQ(store.txtMaxPing(), QStringLiteral("abc"));
    MasterQuery::saveSetting(SettingKeys::MaxPingValue, QStringLiteral("100"));
    EXPECT_TRUE(store.filterRows().isEmpty());
}

}
