/*
 * Turns the master server setting into a host and a port, each falling back to its own default, so
 * a bad port doesn't discard a good host.
 */
#include "masterserver.h"

#include "settingkeys.h"
#include "settingsstore.h"

namespace {

int portOrDefault(QStringView text)
{
    if (text.isEmpty())
        return DefaultMasterPort;
    int port = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return DefaultMasterPort; // no sign, no blanks inside, no hexadecimal
        port = port * 10 + (c.unicode() - u'0');
        // Tested after every digit, so the number never exceeds 655359 and can't overflow however
        // long the text is.
        if (port > 65535)
            return DefaultMasterPort;
    }
    return port >= 1 ? port : DefaultMasterPort;
}

}

MasterServerAddress parseMasterServerAddress(QStringView text)
{
    // The first colon splits, so "host:1:2" keeps its host but gets the default port.
    const qsizetype colon = text.indexOf(u':');
    const QStringView hostPart = (colon < 0 ? text : text.left(colon)).trimmed();
    const QStringView portPart = colon < 0 ? QStringView() : text.mid(colon + 1).trimmed();
    return {hostPart.isEmpty() ? DefaultMasterHost : hostPart.toString(), portOrDefault(portPart)};
}

MasterServerAddress masterServerAddress()
{
    return parseMasterServerAddress(
        MasterQuery::setting(SettingKeys::MasterServer, DefaultMasterHost));
}
