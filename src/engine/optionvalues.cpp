#include "optionvalues.h"

#include "settingsstore.h"

#include <array>

namespace {

struct OptionKey {
    const QString &key;
    QString OptionValues::*text;
};

// In the order they are saved.
const std::array<OptionKey, 9> &optionKeys()
{
    static const std::array<OptionKey, 9> keys{{
        {SettingKeys::Language, &OptionValues::language},
        {SettingKeys::AutoUpdate, &OptionValues::autoUpdate},
        {SettingKeys::CloseAfterJoin, &OptionValues::closeAfterJoin},
        {SettingKeys::StartPort, &OptionValues::startPort},
        {SettingKeys::Proxy, &OptionValues::proxy},
        {SettingKeys::ProxyAddress, &OptionValues::proxyAddress},
        {SettingKeys::RefreshServers, &OptionValues::refreshServers},
        {SettingKeys::Path, &OptionValues::path},
        {SettingKeys::Speed, &OptionValues::speed},
    }};
    return keys;
}

} // namespace

OptionValues OptionValues::load()
{
    OptionValues values;
    for (const OptionKey &option : optionKeys())
        values.*option.text = MasterQuery::setting(option.key, values.*option.text);
    return values;
}

void OptionValues::save() const
{
    for (const OptionKey &option : optionKeys())
        MasterQuery::saveSetting(option.key, this->*option.text);
}
