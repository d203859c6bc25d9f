#include "updateoffer.h"

#include "controls/checkboxvalue.h"
#include "controls/controlcolours.h"
#include "controls/namedcontrol.h"
#include "controls/windowcaptions.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "localisation/languageindex.h"
#include "update/programversion.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// lblCVersion2 and lblLVersion2 are absent because Form_Load fills them with version numbers,
// which no language changes.
const CaptionBinding<UpdateOfferTexts> captionBindings[] = {
    {"frmUpdate", &UpdateOfferTexts::frmUpdate},
    {"lblUpdate", &UpdateOfferTexts::lblUpdate},
    {"lblCVersion", &UpdateOfferTexts::lblCVersion},
    {"lblLVersion", &UpdateOfferTexts::lblLVersion},
    {"chkAskAgain", &UpdateOfferTexts::chkAskAgain},
    {"cmdYes", &UpdateOfferTexts::cmdYes},
    {"cmdNo", &UpdateOfferTexts::cmdNo},
};

QLabel *label(QWidget *parent, const char *name, const QRect &rect)
{
    return plainLabel(placedControl<QLabel>(parent, name, rect));
}

} // namespace

UpdateOffer::UpdateOffer(
    const QString &offeredVersion, std::function<void()> showDownload, QWidget *parent)
    : QDialog(parent)
    , m_offeredVersion(offeredVersion)
    , m_showDownload(std::move(showDownload))
{
    setObjectName(QStringLiteral("frmUpdate"));
    setModal(true);
    setFixedSize(400, 164);
    lblUpdate = label(this, "lblUpdate", {12, 10, 376, 44});
    lblUpdate->setWordWrap(true);
    lblCVersion = label(this, "lblCVersion", {12, 60, 150, 18});
    lblCVersion2 = label(this, "lblCVersion2", {168, 60, 220, 18});
    lblLVersion = label(this, "lblLVersion", {12, 80, 150, 18});
    lblLVersion2 = label(this, "lblLVersion2", {168, 80, 220, 18});
    chkAskAgain = placedControl<QCheckBox>(this, "chkAskAgain", {12, 104, 376, 20});
    // Starts checked without reading AutoUpdate, so answering without touching the box stores the
    // checked state.
    chkAskAgain->setChecked(true);
    cmdYes = placedControl<QPushButton>(this, "cmdYes", {220, 132, 80, 24});
    cmdNo = placedControl<QPushButton>(this, "cmdNo", {308, 132, 80, 24});
    // Push buttons in a QDialog are auto-default, so Enter on the check box would press one of
    // them and answer the offer.
    for (QPushButton *button : {cmdYes, cmdNo})
        button->setAutoDefault(false);
    connect(cmdYes, &QPushButton::clicked, this, &UpdateOffer::cmdYes_Click);
    connect(cmdNo, &QPushButton::clicked, this, &UpdateOffer::cmdNo_Click);
    // Must come last: it writes to labels that are null until created above.
    Form_Load();
}

void UpdateOffer::Form_Load()
{
    // The design texts, which a stored Language that selects no texts leaves in place.
    ApplyLanguage(BritishEnglish);
    ApplyLanguage(LanguageIndex());
    lblCVersion2->setText(runningVersionText());
    lblLVersion2->setText(m_offeredVersion);
}

void UpdateOffer::ApplyLanguage(int languageIndex)
{
    // Without texts for the index, the captions stay as they are.
    if (const std::optional<UpdateOfferTexts> texts = updateOfferTexts(languageIndex))
        applyCaptions(*this, captionsOf<UpdateOfferTexts>(*texts, captionBindings));
}

void UpdateOffer::ApplyThemeColours(uint32_t frmBack)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{this, cmdYes, cmdNo, chkAskAgain})
        setBackColour(*widget, frmBack);
}

void UpdateOffer::storeAutoUpdate()
{
    MasterQuery::saveSetting(SettingKeys::AutoUpdate, QString::number(checkBoxValue(*chkAskAgain)));
}

// The offer stays open beneath the download window, its owner: hiding a dialog inside its
// own exec() would end it.
void UpdateOffer::cmdYes_Click()
{
    // Stored first, so the choice does not wait for the download window to close.
    storeAutoUpdate();
    // The function must not be empty: calling an empty std::function throws.
    m_showDownload();
    accept();
}

void UpdateOffer::cmdNo_Click()
{
    storeAutoUpdate();
    reject();
}
