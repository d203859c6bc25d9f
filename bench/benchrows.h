#pragma once

#include <QString>
#include <QStringList>

// The cells of a made-up server of a big query, in the columns of lstServerList: name,
// map, players, ping, password mark, type, game, address.
inline QStringList benchServerCells(int server)
{
    static const char *const maps[] = {"q4dm1", "q4dm2", "q4dm3", "q4ctf1", "q4xdm4"};
    return {QStringLiteral("Server %1 [EU] Fragfest").arg(server * 7919 % 100'003),
        QString::fromLatin1(maps[server % 5]), QStringLiteral("%1/16").arg(server % 17),
        QString::number(20 + server % 300), server % 4 == 0 ? QStringLiteral("*") : QString(),
        QStringLiteral("DM"), QStringLiteral("baseq4"),
        QStringLiteral("10.%1.%2.%3:28004")
            .arg(server / 65536 % 256)
            .arg(server / 256 % 256)
            .arg(server % 256)};
}
