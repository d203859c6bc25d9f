#pragma once

#include "settingkeys.h"

#include <QString>

// The nine settings the Options dialog edits, as the texts the store holds; each reader
// converts a text by its own rule. A value not loaded holds every key's default: what a
// first start reads and what the dialog's Defaults shows.
struct OptionValues {
    QString language = SettingKeys::LanguageDefault;
    QString speed = SettingKeys::SpeedDefault;
    QString autoUpdate = SettingKeys::AutoUpdateDefault;
    QString closeAfterJoin = SettingKeys::CloseAfterJoinDefault;
    QString startPort = SettingKeys::StartPortDefault;
    QString proxy = SettingKeys::ProxyDefault;
    QString proxyAddress;
    QString refreshServers = SettingKeys::RefreshServersDefault;
    QString path;

    // The stored texts, each key's default where it was never written.
    static OptionValues load();
    // Writes all nine: Language, AutoUpdate, CloseAfterJoin, StartPort, Proxy, ProxyAddress,
    // RefreshServers, Path, then Speed.
    void save() const;
};
