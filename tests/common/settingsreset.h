#pragma once

#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "lists/listid.h"

#include <QSettings>
#include <QString>

// Removes one key from the program's store, so a test sees it as never written.
inline void forgetSetting(const QString &key)
{
    QSettings settings(
        QSettings::IniFormat, QSettings::UserScope, MasterQuery::AppName, MasterQuery::AppName);
    settings.beginGroup(MasterQuery::SettingsSection);
    settings.remove(key);
}

// Removes a list's keys from the program's store so a test sees them as never written;
// a second QSettings on the same file shares the store's state within the process.
inline void forgetListSettings(ListId list)
{
    QSettings settings(
        QSettings::IniFormat, QSettings::UserScope, MasterQuery::AppName, MasterQuery::AppName);
    settings.beginGroup(MasterQuery::SettingsSection);
    for (int n = 0; n < columnCount(list); ++n) {
        settings.remove(SettingKeys::columnOrderKey(layoutPrefix(list), n));
        settings.remove(SettingKeys::columnWidthKey(layoutPrefix(list), n));
    }
    settings.remove(SettingKeys::sortOrderKey(sortPrefix(list)));
    settings.remove(SettingKeys::sortKeyKey(sortPrefix(list)));
}
