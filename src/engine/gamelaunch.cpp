/*
 * Checks a join address, builds the game's argument list from it and hands the result to a
 * ProcessStart. buildGameCommand runs isJoinableAddress itself and gives no command when that
 * fails, but it doesn't test the executable path, which is isUsableGamePath's separate job.
 * startGame repeats neither check.
 */
#include "gamelaunch.h"

#include "platform/processstart.h"

#include <QFileInfo>

#include <algorithm>

namespace {

bool isHostCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || c == u'.' || c == u'-';
}

bool isPort(QStringView text)
{
    // At most five digits keep the number below 100000, so it can't overflow; leading zeros count,
    // so "00080" passes as 80.
    if (text.isEmpty() || text.size() > 5)
        return false;
    int port = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        port = port * 10 + (c.unicode() - u'0');
    }
    return port >= 1 && port <= 65535;
}

} // namespace

bool isUsableGamePath(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && info.isExecutable();
}

bool isJoinableAddress(const QString &address)
{
    const qsizetype colon = address.indexOf(u':');
    const QStringView host = QStringView(address).left(colon < 0 ? address.size() : colon);
    // The empty test comes first because front() needs a character.
    if (host.isEmpty() || host.front() == u'-' || host.front() == u'.')
        return false;
    if (!std::all_of(host.begin(), host.end(), isHostCharacter))
        return false;
    // A second colon lands in the port text and fails there as a non-digit; "host:" fails on its
    // empty port.
    return colon < 0 || isPort(QStringView(address).mid(colon + 1));
}

std::optional<GameCommand> buildGameCommand(const QString &executable, const QString &playerName,
    const QString &address, const QString &password, JoinSource source)
{
    // Trimmed before the check, which refuses blanks; the same trimmed text goes into the command.
    const QString target = address.trimmed();
    if (!isJoinableAddress(target))
        return std::nullopt;

    const QFileInfo exe(executable);
    GameCommand command{exe.absoluteFilePath(), {}, exe.absolutePath()};
    if (!playerName.isEmpty())
        command.arguments << QStringLiteral("+set") << QStringLiteral("ui_name") << playerName;
    command.arguments << QStringLiteral("+connect") << target;
    const bool passesPassword = source == JoinSource::ServerList
        || (source == JoinSource::PlayerList && !password.isEmpty());
    if (passesPassword)
        command.arguments << QStringLiteral("+set") << QStringLiteral("password") << password;
    return command;
}

bool startGame(ProcessStart &starter, const GameCommand &command)
{
    return starter.start(command.program, command.arguments, command.workingFolder);
}
