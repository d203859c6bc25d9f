/*
 * Answers the display rule's questions from the saved settings, reading them anew at each call.
 */
#include "query/filterstore.h"

#include "engine/numbers.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"

namespace {

// A stored value that does not convert to a number counts as the default, just like a missing one.
int switchSetting(const QString &key, int defaultValue)
{
    return toInt32(MasterQuery::setting(key, defaultValue)).value_or(defaultValue);
}

}

int SettingsFilterStore::chkIncludeEmpty() const
{
    return switchSetting(SettingKeys::IncludeEmpty, 1);
}

int SettingsFilterStore::chkIncludeFull() const
{
    return switchSetting(SettingKeys::IncludeFull, 1);
}

int SettingsFilterStore::chkIncludePassworded() const
{
    return switchSetting(SettingKeys::IncludePassworded, 1);
}

int SettingsFilterStore::chkMaxPing() const
{
    return switchSetting(SettingKeys::MaxPing, 0);
}

// Returned as text without a check; the display rule converts it.
QString SettingsFilterStore::txtMaxPing() const
{
    return MasterQuery::setting(SettingKeys::MaxPingValue, QStringLiteral("100"));
}
