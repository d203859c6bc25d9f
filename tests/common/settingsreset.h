#pragma once

#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "lists/listid.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

// How every test puts settings back to never written. They go through a second QSettings
// on the program's settings file, which shares the store's state within the process, so
// what is removed here reads as its default through MasterQuery at once.

inline std::unique_ptr<QSettings> programSettingsFile()
{
    return std::make_unique<QSettings>(
        QSettings::IniFormat, QSettings::UserScope, MasterQuery::AppName, MasterQuery::AppName);
}

// The whole store, as at a first start.
inline void forgetAllSettings()
{
    programSettingsFile()->clear();
}

// The given keys of section "Settings".
inline void forgetSettings(const QStringList &keys)
{
    const std::unique_ptr<QSettings> settings = programSettingsFile();
    settings->beginGroup(MasterQuery::SettingsSection);
    for (const QString &key : keys)
        settings->remove(key);
}

// A list's column order, column width and sort keys.
inline void forgetListSettings(ListId list)
{
    QStringList keys;
    for (int n = 0; n < columnCount(list); ++n) {
        keys.append(SettingKeys::columnOrderKey(layoutPrefix(list), n));
        keys.append(SettingKeys::columnWidthKey(layoutPrefix(list), n));
    }
    keys.append(SettingKeys::sortOrderKey(sortPrefix(list)));
    keys.append(SettingKeys::sortKeyKey(sortPrefix(list)));
    forgetSettings(keys);
}
