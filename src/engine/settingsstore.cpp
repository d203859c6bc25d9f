/*
 * Reads and writes settings as text in per-user INI files through QSettings. Every overload ends
 * in the QString version, which finds the store with storeFor and the entry with fullKey. Stores
 * are opened on first use and stay open until the process ends.
 */
#include "settingsstore.h"

#include <QSettings>

#include <map>
#include <memory>

namespace MasterQuery {
namespace {

// One QSettings per application name; in practice there is only "Quake 4 Sentrel".
QSettings &storeFor(const QString &app)
{
    static std::map<QString, std::unique_ptr<QSettings>> stores;
    // The map holds pointers because QSettings cannot be copied or moved; returned references stay
    // valid as entries are added.
    auto &slot = stores[app];
    if (!slot)
        slot = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app, app);
    return *slot;
}

QString fullKey(const QString &section, const QString &key)
{
    // QSettings treats the slash as a group separator, so "Settings/Speed" is key Speed in section
    // [Settings].
    return section + QLatin1Char('/') + key;
}

}

QString GetSettingValue(
    const QString &app, const QString &section, const QString &key, const QString &defaultValue)
{
    const QVariant stored = storeFor(app).value(fullKey(section, key));
    // Only an absent key gives the default; one stored as empty text is returned empty.
    if (!stored.isValid())
        return defaultValue;
    // QSettings reads a comma-separated value back as a list; the store keeps plain text.
    if (stored.metaType().id() == QMetaType::QStringList)
        return stored.toStringList().join(QLatin1Char(','));
    return stored.toString();
}

QString GetSettingValue(
    const QString &app, const QString &section, const QString &key, int defaultValue)
{
    return GetSettingValue(app, section, key, QString::number(defaultValue));
}

void SaveSettingValue(
    const QString &app, const QString &section, const QString &key, const QString &value)
{
    QSettings &store = storeFor(app);
    const QString name = fullKey(section, key);
    const QVariant stored = store.value(name);
    // The isValid test lets an empty value be written to a key that does not exist yet.
    if (stored.isValid() && GetSettingValue(app, section, key, QString()) == value)
        return; // column orders are saved on every mouse move: skip unchanged writes
    store.setValue(name, value);
}

// Without this overload a string literal would choose the bool one, since pointer to bool is a
// built-in conversion and QString a user-defined one.
void SaveSettingValue(
    const QString &app, const QString &section, const QString &key, const char *value)
{
    SaveSettingValue(app, section, key, QString::fromUtf8(value));
}

void SaveSettingValue(const QString &app, const QString &section, const QString &key, int value)
{
    SaveSettingValue(app, section, key, QString::number(value));
}

void SaveSettingValue(const QString &app, const QString &section, const QString &key, bool value)
{
    SaveSettingValue(app, section, key, QString(value ? "True" : "False"));
}

void SyncSettings()
{
    storeFor(AppName).sync();
}

QString SettingsFilePath()
{
    return storeFor(AppName).fileName();
}

}
