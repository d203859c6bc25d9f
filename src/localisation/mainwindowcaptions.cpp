#include "mainwindowcaptions.h"

namespace {

// The copy items exist once in each of the three popup menus; the items of the selected
// server's players and variables carry the suffix P and SI.
const QString popupSuffixes[] = {QString(), QStringLiteral("P"), QStringLiteral("SI")};

} // namespace

QList<ControlCaption> mainWindowCaptions(const MainWindowTexts &texts)
{
    QList<ControlCaption> captions{
        {QStringLiteral("cmdCancel"), texts.cmdCancel},
        {QStringLiteral("cmdGet"), texts.cmdGet},
        {QStringLiteral("cmdFav"), texts.cmdFav},
        {QStringLiteral("cmdOrganise"), texts.cmdOrganise},
        {QStringLiteral("cmdOptions"), texts.cmdOptions},
        {QStringLiteral("lblPlayerName"), texts.lblPlayerName},
        {QStringLiteral("lblPassword"), texts.lblPassword},
        {QStringLiteral("cmdJoin"), texts.cmdJoin},
        {QStringLiteral("cmdFind"), texts.cmdFind},
        {QStringLiteral("mPopAdd"), texts.mPopAdd},
        {QStringLiteral("mPopSelServer"), texts.mPopSelServer},
    };
    for (const QString &suffix : popupSuffixes) {
        captions.append({QStringLiteral("mPopCopyCell") + suffix, texts.mPopCopyCell});
        captions.append({QStringLiteral("mPopCopyColumn") + suffix, texts.mPopCopyColumn});
        captions.append({QStringLiteral("mPopCopyRow") + suffix, texts.mPopCopyRow});
        captions.append({QStringLiteral("mPopCopyAll") + suffix, texts.mPopCopyAll});
    }
    return captions;
}
