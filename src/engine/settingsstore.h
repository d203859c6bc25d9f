#pragma once

#include <QString>

class QSettings;

// The per-user settings store: the only way the program reads or writes a setting.
// Values are text; numbers are written as plain decimal text, truth values as
// "True"/"False". A key stored as "" reads back as "".
namespace MasterQuery {

inline const QString AppName = QStringLiteral("Quake 4 Sentrel");
inline const QString SettingsSection = QStringLiteral("Settings");

QString GetSettingValue(
    const QString &app, const QString &section, const QString &key, const QString &defaultValue);
QString GetSettingValue(
    const QString &app, const QString &section, const QString &key, int defaultValue);

void SaveSettingValue(
    const QString &app, const QString &section, const QString &key, const QString &value);
void SaveSettingValue(
    const QString &app, const QString &section, const QString &key, const char *value);
void SaveSettingValue(const QString &app, const QString &section, const QString &key, int value);
void SaveSettingValue(const QString &app, const QString &section, const QString &key, bool value);

// The program's own application name and section, for the many callers that need no other.
inline QString setting(const QString &key, const QString &defaultValue)
{
    return GetSettingValue(AppName, SettingsSection, key, defaultValue);
}
inline QString setting(const QString &key, int defaultValue)
{
    return GetSettingValue(AppName, SettingsSection, key, defaultValue);
}
template<typename T> void saveSetting(const QString &key, const T &value)
{
    SaveSettingValue(AppName, SettingsSection, key, value);
}

// Writes pending changes to disk; called before the process ends.
void SyncSettings();

// The file the store lives in (for tests and the protected-text key beside it).
QString SettingsFilePath();

}
