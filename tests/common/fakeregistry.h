/*
 * Serves registry values from a hash in memory, keyed by key and name joined with a bar.
 */
#pragma once

#include "platform/registry.h"

#include <QHash>

// A registry holding what a test puts into it.
class FakeRegistry final : public Registry {
public:
    void set(const QString &key, const QString &name, Value value)
    {
        m_values.insert(key + QLatin1Char('|') + name, value);
    }
    // The root is ignored: a value that was set is found under whichever root is asked for.
    std::optional<Value> value(Root, const QString &key, const QString &name) override
    {
        const auto found = m_values.constFind(key + QLatin1Char('|') + name);
        if (found == m_values.constEnd())
            return std::nullopt;
        return *found;
    }

private:
    QHash<QString, Value> m_values;
};
