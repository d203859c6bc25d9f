#pragma once

#include <QString>

#include <cstdint>

// One server to query, from the master's list or from the favourites.
struct ServerEntry {
    QString Address;
    int32_t Port = 0;
    QString Name;
    QString Password;
};
