#include "mainwindowcaptions.h"

namespace {

using Binding = CaptionBinding<MainWindowTexts>;

const Binding captionBindings[] = {
    {"cmdCancel", &MainWindowTexts::cmdCancel},
    {"cmdGet", &MainWindowTexts::cmdGet},
    {"cmdFav", &MainWindowTexts::cmdFav},
    {"cmdOrganise", &MainWindowTexts::cmdOrganise},
    {"cmdOptions", &MainWindowTexts::cmdOptions},
    {"lblPlayerName", &MainWindowTexts::lblPlayerName},
    {"lblPassword", &MainWindowTexts::lblPassword},
    {"cmdJoin", &MainWindowTexts::cmdJoin},
    {"cmdFind", &MainWindowTexts::cmdFind},
    {"mPopAdd", &MainWindowTexts::mPopAdd},
    {"mPopSelServer", &MainWindowTexts::mPopSelServer},
};

// The copy items exist once in each of the three popup menus; the items of the selected
// server's players and variables carry the suffix P and SI.
const QString popupSuffixes[] = {QString(), QStringLiteral("P"), QStringLiteral("SI")};

} // namespace

QList<ControlCaption> mainWindowCaptions(const MainWindowTexts &texts)
{
    QList<ControlCaption> captions = captionsOf<MainWindowTexts>(texts, captionBindings);
    for (const QString &suffix : popupSuffixes) {
        captions.append({QStringLiteral("mPopCopyCell") + suffix, texts.mPopCopyCell});
        captions.append({QStringLiteral("mPopCopyColumn") + suffix, texts.mPopCopyColumn});
        captions.append({QStringLiteral("mPopCopyRow") + suffix, texts.mPopCopyRow});
        captions.append({QStringLiteral("mPopCopyAll") + suffix, texts.mPopCopyAll});
    }
    return captions;
}
