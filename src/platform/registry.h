#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A stand-in for the system registry, read-only: the few values the program asks for.
class Registry {
public:
    enum class Root { LocalMachine };
    enum class Type { String = 1, Number = 4, Other = 0 };
    struct Value {
        Type type = Type::Other;
        QByteArray bytes; // as stored; a string with its terminating zero byte
    };

    virtual ~Registry() = default;
    virtual std::optional<Value> value(Root root, const QString &key, const QString &name) = 0;
};

inline const QString SysInfoPathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
inline const QString SysInfoFolderKey
    = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// This machine's answer: the system information tool's "PATH" is the first of a few common
// system information programs found on PATH; nothing else is stored.
class SystemRegistry final : public Registry {
public:
    std::optional<Value> value(Root root, const QString &key, const QString &name) override;
};
