/*
 * Turns the command line into a set of farm options, or into a message and an exit code for a
 * program that is to end at once. One table describes the numeric options and drives their
 * registration, range check and storage; switches and addresses are handled one by one. Single
 * values are checked first and combinations last, and the options go into the result only when
 * everything has passed. Until then the result holds the usage error code, so an early return
 * needs to set just a message, except for the help text, which exits with 0.
 */
#include "farmoptions.h"

#include "wirereplies.h"

#include <QCommandLineParser>
#include <QHostAddress>

namespace {

constexpr int UsageError = 2;
// The help text of --players spells this number out, so the two change together.
constexpr int MaxPlayersPerServer = 128;

// The order promised here, damaged servers before silent ones and refused ports last, is carried
// out by the Farm constructor and Farm::start().
const char *const Description
    = "A loopback server farm: one master server and many game servers answering the\n"
      "master list request and the status request, for tests, benchmarks and the demo.\n"
      "\n"
      "The game servers listen on consecutive ports from the first port, in list order.\n"
      "The last --silent of them never answer; the --malformed before those answer with\n"
      "damaged replies. The --refused extra list entries follow the servers' ports, where\n"
      "nothing listens. Prints \"ready\" on a line of its own once every socket is bound;\n"
      "exits 1 when a socket cannot be bound, 2 on a bad option.";

// One numeric option with its inclusive range. The target points at a local of parseFarmOptions(),
// so an entry must not outlive that call.
struct NumberOption {
    QCommandLineOption option;
    int minimum;
    int maximum;
    int *target;
};

QString failure(const QString &name, const QString &text)
{
    return QStringLiteral("q4farm: --%1: %2").arg(name, text);
}

bool isLoopback(const QString &text)
{
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QHostAddress::IPv4Protocol
        && address.isLoopback();
}

} // namespace

FarmOptionsResult parseFarmOptions(const QStringList &arguments)
{
    FarmOptions options;
    // Lies outside the option's range of 0 to 128 and so means "not given"; 0 is a real request
    // for empty servers.
    int players = -1;
    // The table stores through int pointers, while the option itself is a uint64_t. The detour
    // starts from the default, so leaving out --seed changes nothing.
    int seed = static_cast<int>(options.seed);

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(Description));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this text."));
    const QCommandLineOption master(QStringLiteral("master"),
        QStringLiteral("Loopback address of the master server (default 127.0.0.2)."),
        QStringLiteral("address"));
    const QCommandLineOption masterSilent(
        QStringLiteral("master-silent"), QStringLiteral("The master never answers."));
    const QCommandLineOption serverAddress(QStringLiteral("server-address"),
        QStringLiteral("Loopback address of the game servers (default: the master's)."),
        QStringLiteral("address"));
    const QCommandLineOption vary(QStringLiteral("vary"),
        QStringLiteral("Each further answer of a server has one player more (modulo its "
                       "maximum) and the next map."));
    // The defaults live in FarmOptions and are only repeated in these texts, so a changed default
    // needs both. The row order is also the order of checking: of two bad numbers, the upper row's
    // is reported. The longest lifetime, 604800 seconds, still fits an int after main() turns it
    // into 604800000 milliseconds.
    const NumberOption numbers[] = {
        {{QStringLiteral("master-port"), QStringLiteral("UDP port of the master (default 27650)."),
             QStringLiteral("port")},
            1, 65535, &options.masterPort},
        {{QStringLiteral("master-delay-ms"),
             QStringLiteral("The master answers after this many milliseconds (default 0)."),
             QStringLiteral("ms")},
            0, 3600000, &options.masterDelayMs},
        {{QStringLiteral("master-records"),
             QStringLiteral("Records per master datagram (default 231: full datagrams of 1396 "
                            "bytes; 198 gives the 1198-byte datagrams of today's community "
                            "masters, sent back to back with no end marker)."),
             QStringLiteral("count")},
            1, MaxRecordsPerMasterDatagram, &options.masterRecords},
        {{QStringLiteral("servers"), QStringLiteral("Number of game servers (default 100)."),
             QStringLiteral("count")},
            0, 65535, &options.serverCount},
        {{QStringLiteral("first-port"),
             QStringLiteral("UDP port of the first game server (default 28000)."),
             QStringLiteral("port")},
            1, 65535, &options.firstPort},
        {{QStringLiteral("players"),
             QStringLiteral("Players on every server, at most 128 (default: varied, 0 to the "
                            "server's maximum)."),
             QStringLiteral("count")},
            0, MaxPlayersPerServer, &players},
        {{QStringLiteral("delay-ms"),
             QStringLiteral("Game servers answer after this many milliseconds (default 0)."),
             QStringLiteral("ms")},
            0, 3600000, &options.delayMs},
        {{QStringLiteral("silent"),
             QStringLiteral("The last N listed servers never answer (default 0)."),
             QStringLiteral("N")},
            0, 65535, &options.silentCount},
        {{QStringLiteral("refused"),
             QStringLiteral("N extra list entries on ports where nothing listens (default 0)."),
             QStringLiteral("N")},
            0, 65535, &options.refusedCount},
        {{QStringLiteral("malformed"),
             QStringLiteral("N servers answer with damaged replies: truncated, without the "
                            "three zero bytes, with another challenge, huge garbage, a player "
                            "name without its end (default 0)."),
             QStringLiteral("N")},
            0, 65535, &options.malformedCount},
        {{QStringLiteral("seed"),
             QStringLiteral("Seed of the servers' names, maps and players (default 1)."),
             QStringLiteral("number")},
            0, 2147483647, &seed},
        {{QStringLiteral("lifetime-s"),
             QStringLiteral("Exit by itself after this many seconds (default 600)."),
             QStringLiteral("seconds")},
            1, 86400 * 7, &options.lifetimeSeconds},
    };

    parser.addOption(help);
    parser.addOption(master);
    parser.addOption(masterSilent);
    parser.addOption(serverAddress);
    parser.addOption(vary);
    for (const NumberOption &number : numbers)
        parser.addOption(number.option);

    FarmOptionsResult result;
    result.exitCode = UsageError;
    // Unlike process(), parse() returns on an error instead of ending the program, which leaves
    // the output and the exit code to main().
    if (!parser.parse(arguments)) {
        result.message = QStringLiteral("q4farm: ") + parser.errorText();
        return result;
    }
    // Comes after the parse check and before the value checks: an unknown option beside --help is
    // still an error, a number out of range is not.
    if (parser.isSet(help)) {
        result.message = parser.helpText();
        result.exitCode = 0;
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.message = QStringLiteral("q4farm: unexpected argument: ")
            + parser.positionalArguments().constFirst();
        return result;
    }
    for (const NumberOption &number : numbers) {
        const QString name = number.option.names().constFirst();
        // An option left out keeps the default already in its target.
        if (!parser.isSet(number.option))
            continue;
        bool ok = false;
        // Text, an empty value and a number too large for an int all clear ok, so an overflow
        // cannot slip through the range check.
        const int value = parser.value(number.option).toInt(&ok);
        if (!ok || value < number.minimum || value > number.maximum) {
            result.message = failure(name,
                QStringLiteral("expected a whole number from %1 to %2")
                    .arg(number.minimum)
                    .arg(number.maximum));
            return result;
        }
        *number.target = value;
    }
    if (parser.isSet(master))
        options.masterAddress = parser.value(master);
    options.serverAddress
        = parser.isSet(serverAddress) ? parser.value(serverAddress) : options.masterAddress;
    // The master comes first, so a bad --master that the servers inherit is reported under its own
    // name.
    for (const auto &[name, address] : {std::pair{QStringLiteral("master"), options.masterAddress},
             std::pair{QStringLiteral("server-address"), options.serverAddress}}) {
        if (!isLoopback(address)) {
            result.message
                = failure(name, QStringLiteral("not an IPv4 loopback address: ") + address);
            return result;
        }
    }
    options.masterSilent = parser.isSet(masterSilent);
    options.vary = parser.isSet(vary);
    // The range check has ruled out negative values, so the cast keeps the number.
    options.seed = static_cast<uint64_t>(seed);
    if (players >= 0)
        options.playersPerServer = players;

    // Equality is allowed and leaves no server that answers normally. Farm relies on this check
    // when it counts back from the end of the list.
    if (options.silentCount + options.malformedCount > options.serverCount) {
        result.message
            = QStringLiteral("q4farm: --silent and --malformed together exceed --servers");
        return result;
    }
    // The last port used is first + servers + refused - 1. From 28000, 37536 entries end exactly
    // at 65535 and one more is rejected. Even the largest values add up to far less than an int
    // holds.
    if (options.firstPort + options.serverCount + options.refusedCount - 1 > 65535) {
        result.message = QStringLiteral("q4farm: the servers' and refused ports run past 65535");
        return result;
    }
    result.options = options;
    result.exitCode = 0;
    return result;
}
