/*
 * Checks how the text of a master server address is split into host and port, and that the saved
 * setting is read anew at each call. A missing or unusable part is replaced by its own default
 * without touching the other part.
 */
#include "engine/masterserver.h"

#include "engine/settingkeys.h"
#include "engine/settingsstore.h"

#include <gtest/gtest.h>

namespace {

TEST(MasterServerAddress, HostAndPortFromText)
{
    const QString defaultHost = QStringLiteral("q4master.idsoftware.com");
    // The port counts only as plain decimal digits from 1 to 65535 after trimming, so signs, hex
    // and inner blanks give 27650 while the host is kept. Leading zeros do no harm: 0000000000080
    // is 80.
    const struct {
        QString text;
        QString host;
        int port;
    } cases[] = {
        {"master.example.org", "master.example.org", 27650},
        {"master.example.org:27951", "master.example.org", 27951},
        {"  10.0.0.5 :  1234 ", "10.0.0.5", 1234},
        {"\thost\t", "host", 27650},
        {"host:", "host", 27650},
        {"host:   ", "host", 27650},
        {"host:abc", "host", 27650},
        {"host:12x", "host", 27650},
        {"host:+80", "host", 27650},
        {"host:-80", "host", 27650},
        {"host:0x50", "host", 27650},
        {"host:1 2", "host", 27650},
        {"host:0", "host", 27650},
        {"host:1", "host", 1},
        {"host:65535", "host", 65535},
        {"host:65536", "host", 27650},
        {"host:99999999999999999999", "host", 27650},
        {"host:00080", "host", 80},
        {"host:0000000000080", "host", 80},
        {"host:80:90", "host", 27650},
        {"", defaultHost, 27650},
        {"   ", defaultHost, 27650},
        {":27900", defaultHost, 27900},
        {":", defaultHost, 27650},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.text.toStdString());
        const MasterServerAddress address = parseMasterServerAddress(entry.text);
        EXPECT_EQ(address.host, entry.host);
        EXPECT_EQ(address.port, entry.port);
    }
}

TEST(MasterServerAddress, ReadFromTheSettingAtEveryCall)
{
    MasterQuery::saveSetting(SettingKeys::MasterServer, QStringLiteral("127.0.0.2:27651"));
    const MasterServerAddress saved = masterServerAddress();
    EXPECT_EQ(saved.host, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(saved.port, 27651);

    MasterQuery::saveSetting(SettingKeys::MasterServer, QString());
    EXPECT_EQ(masterServerAddress().host, QStringLiteral("q4master.idsoftware.com"));
}

}
