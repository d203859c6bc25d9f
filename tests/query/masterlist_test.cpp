#include "enginefixture.h"

using Loopback::masterRecord;

namespace {

// Server n of a made-up list: 10.0.x.y, port 0, so no status request ever leaves.
QByteArray listedRecord(int n)
{
    return masterRecord(QStringLiteral("10.0.%1.%2").arg(n >> 8).arg(n & 0xFF), 0);
}

}

// Full datagrams say "more follow"; masters in use today send 1198-byte ones back to back
// with no end marker. Both lists are taken whole, also one that ends exactly on a datagram.
TEST_F(EngineTest, MasterListsOfFullOrSmallDatagramsAreTakenWhole)
{
    const QString address = QStringLiteral("127.0.8.10");
    useMaster(address);
    struct Case {
        int perDatagram;
        int servers;
    };
    const Case cases[] = {
        {198, 500}, {198, 396}, // ends exactly on a 1198-byte datagram
        {198, 198}, {231, 240},
        {231, 462}, // ends exactly on a full datagram, then the header alone
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.servers << " in datagrams of " << c.perDatagram);
        QList<QByteArray> records;
        for (int n = 0; n < c.servers; ++n)
            records.append(listedRecord(n));
        auto master = Loopback::master(address, records, c.perDatagram);
        ASSERT_TRUE(master->bound());

        engine.cmdGet_Click();
        ASSERT_TRUE(waitForStatus("Done")) << engine.state().lblStatus.toStdString();
        ASSERT_EQ(engine.ServerCount(), c.servers);
        for (int n = 0; n < c.servers; ++n)
            ASSERT_EQ(engine.ServerTable()[n].Address,
                QStringLiteral("10.0.%1.%2").arg(n >> 8).arg(n & 0xFF));
        EXPECT_EQ(engine.state().prbMaximum, c.servers);
        EXPECT_EQ(master->requests(), 1);
    }
}

TEST_F(EngineTest, CancelDuringTheGraceBuildsNoList)
{
    const QString address = QStringLiteral("127.0.8.11");
    useMaster(address);
    auto master = Loopback::master(address, {listedRecord(1), listedRecord(2)});
    ASSERT_TRUE(master->bound());
    QueryEngine::Config config = engine.config();
    config.masterGraceMs = 400;
    engine.setConfig(config);

    engine.cmdGet_Click();
    ASSERT_TRUE(waitForStatus(texts.RequestingListText + "\n" + address));
    engine.cmdCancel_Click();
    EXPECT_EQ(engine.state().lblStatus, "Cancelled");
    QTest::qWait(600);
    EXPECT_EQ(engine.state().lblStatus, "Cancelled");
    EXPECT_EQ(engine.ServerCount(), 0);
    EXPECT_TRUE(prompts.messages.isEmpty());

    // The next query takes the list as ever.
    engine.cmdGet_Click();
    ASSERT_TRUE(waitForStatus("Done"));
    EXPECT_EQ(engine.ServerCount(), 2);
}
