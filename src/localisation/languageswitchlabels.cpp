/*
 * Works out the main window's labels after a language switch from plain values, without touching a
 * control.
 */
#include "languageswitchlabels.h"

namespace {

QString reformedCounter(const QString &shown, int rows, const QString &suffix)
{
    if (shown.isEmpty())
        return QString();
    // The number comes from the row count, not from the old text: with 12 rows, "12 players found"
    // becomes "12 Spieler gefunden".
    return QString::number(rows) + QLatin1Char(' ') + suffix;
}

} // namespace

LabelsAfterSwitch labelsAfterLanguageSwitch(
    const LabelsBeforeSwitch &before, const MainWindowTexts &textsInEffect)
{
    // lblStatus is left at its default, the empty string.
    LabelsAfterSwitch after;
    after.lblPlayers
        = reformedCounter(before.lblPlayers, before.playerRows, textsInEffect.PlayersFoundText);
    after.lblServers
        = reformedCounter(before.lblServers, before.serverRows, textsInEffect.ServersFoundText);
    after.lblSName = before.serverNameShown ? textsInEffect.ServerNameText : QString();
    after.lblPName = before.playerNameShown ? textsInEffect.PlayerNameText : QString();
    return after;
}
