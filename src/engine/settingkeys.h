#pragma once

#include <QString>

// The name of every key in section "Settings". Readers and writers use these names only,
// so a misspelt key cannot quietly read its default forever. A key read in more than one
// place has its default, the text read while it was never written, beside it as
// <key>Default; the nine Options settings are read and saved together as OptionValues.
namespace SettingKeys {

inline const QString Speed = QStringLiteral("Speed");
inline const QString SpeedDefault = QStringLiteral("5");
inline const QString StartPort = QStringLiteral("StartPort");
inline const QString StartPortDefault = QStringLiteral("9000");
inline const QString MasterServer = QStringLiteral("MasterServer");

inline const QString PlayerName = QStringLiteral("PlayerName");
inline const QString Password = QStringLiteral("Password"); // stored protected
inline const QString Tab = QStringLiteral("Tab");
inline const QString Maximized = QStringLiteral("Maximized");
inline const QString WindowHeight = QStringLiteral("WindowHeight");
inline const QString WindowWidth = QStringLiteral("WindowWidth");
inline const QString rzrSPSISize = QStringLiteral("rzrSPSISize");
inline const QString rzrPSISize = QStringLiteral("rzrPSISize");

// Histories: every item followed by character 1.
inline const QString FindBox = QStringLiteral("FindBox");
inline const QString PlayerNameBox = QStringLiteral("PlayerNameBox");
inline const QString PasswordBox = QStringLiteral("PasswordBox"); // stored protected

inline const QString Path = QStringLiteral("Path");
inline const QString CloseAfterJoin = QStringLiteral("CloseAfterJoin");
inline const QString CloseAfterJoinDefault = QStringLiteral("1");
inline const QString RefreshServers = QStringLiteral("RefreshServers");
inline const QString RefreshServersDefault = QStringLiteral("1");

inline const QString IncludeEmpty = QStringLiteral("IncludeEmpty");
inline const QString IncludeFull = QStringLiteral("IncludeFull");
inline const QString IncludePassworded = QStringLiteral("IncludePassworded");
inline const QString MaxPing = QStringLiteral("MaxPing");
inline const QString MaxPingValue = QStringLiteral("MaxPingValue");

inline const QString ColourPickerOption = QStringLiteral("ColourPickerOption");
inline const QString Language = QStringLiteral("Language");
inline const QString LanguageDefault = QStringLiteral("0");
inline const QString AutoUpdate = QStringLiteral("AutoUpdate");
inline const QString AutoUpdateDefault = QStringLiteral("1");
inline const QString Proxy = QStringLiteral("Proxy");
inline const QString ProxyDefault = QStringLiteral("0");
inline const QString ProxyAddress = QStringLiteral("ProxyAddress");
inline const QString prbScrollType = QStringLiteral("prbScrollType");

// Prefixes of the per-list key families.
inline const QString ServerListPrefix = QStringLiteral("S");
inline const QString PlayerListPrefix = QStringLiteral("P");
// Some prefixes begin with another one, as "SP" and "SI" do with "S", "PL" with "P" and "Fi" with
// "F". The built keys still differ because the fixed word follows the prefix directly, but a
// search for keys starting with "S" would also find those of "SP".
inline const QString ServerPlayersPrefix = QStringLiteral("SP");
inline const QString ServerVarsPrefix = QStringLiteral("SI");
inline const QString PlayersPaneSortPrefix = QStringLiteral("PL");
inline const QString FavouritesPrefix = QStringLiteral("F");
inline const QString FiltersPrefix = QStringLiteral("Fi");

// The column shown at display position n.
inline QString columnOrderKey(const QString &prefix, int position)
{
    return prefix + QStringLiteral("ColumnOrder") + QString::number(position);
}

// The width in pixels of column c.
inline QString columnWidthKey(const QString &prefix, int column)
{
    return prefix + QStringLiteral("ColumnWidth") + QString::number(column);
}

// One key per list, without a number: prefix "F" gives "FSortOrder".
inline QString sortOrderKey(const QString &prefix)
{
    return prefix + QStringLiteral("SortOrder");
}
// The companion of sortOrderKey; prefix "Fi" gives "FiSortKey".
inline QString sortKeyKey(const QString &prefix)
{
    return prefix + QStringLiteral("SortKey");
}

}
