#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class ProcessStart;

// Where a join came from: it decides whether a password is passed.
enum class JoinSource { ServerList, PlayerList, TypedAddress };

struct GameCommand {
    QString program;
    QStringList arguments;
    QString workingFolder;
};

// The game path must name an existing executable regular file; otherwise the caller asks
// for the file.
bool isUsableGamePath(const QString &path);

// A host name or IPv4 address, optionally followed by ":" and a decimal port 1..65535:
// letters, digits, "." and "-", starting with a letter or digit. Anything else (blanks,
// ";", "+", a second ":") could smuggle commands into the game's command line.
bool isJoinableAddress(const QString &address);

// The game's command line as the game's own parser splits it:
// [+set ui_name <name>] +connect <address> [+set password <password>].
// The name is left out when empty; the password is always passed from the server list
// (also when empty), only when not empty from the players list, never for a typed
// address. A name or password is one argument whatever blanks or quotes it holds.
// nullopt when the address is not joinable (surrounding blanks are ignored).
std::optional<GameCommand> buildGameCommand(const QString &executable, const QString &playerName,
    const QString &address, const QString &password, JoinSource source);

bool startGame(ProcessStart &starter, const GameCommand &command);
