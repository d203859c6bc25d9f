/*
 * Builds a fixed-size modal dialog and turns clicks on its labels and buttons into calls on the
 * services in m_services. Those are held by reference, so they must outlive the box. The
 * constructor creates and connects the controls before Form_Load fills in the texts, because
 * captions are matched to controls by object name. ApplyLanguage can run again later to change the
 * language of an open box.
 */
#include "aboutbox.h"

#include "controls/clickablelabel.h"
#include "controls/controlcolours.h"
#include "controls/namedcontrol.h"
#include "controls/windowcaptions.h"
#include "controls/windowicons.h"
#include "donationpicture.h"
#include "localisation/languageindex.h"
#include "platform/prompts.h"
#include "platform/ui/soundplayer.h"
#include "platform/ui/webpages.h"
#include "update/programversion.h"
#include "update/systeminfo.h"
#include "update/updateserver.h"

#include <QPushButton>

namespace {

// The names must equal the object names given in the constructor; a caption without a matching
// control is skipped silently.
const CaptionBinding<AboutTexts> captionBindings[] = {
    {"frmAbout", &AboutTexts::frmAbout},
    {"lblVersion", &AboutTexts::lblVersion},
    {"cmdSysInfo", &AboutTexts::cmdSysInfo},
    {"cmdOK", &AboutTexts::cmdOK},
    {"lblDescription", &AboutTexts::lblDescription},
};

} // namespace

// The extern declaration in the header gives this constant external linkage; a namespace-level
// const would otherwise stay local to its source file.
const QUrl SentrelSound(QStringLiteral("qrc:/sounds/SentrelSound.wav"));

AboutBox::AboutBox(const AboutServices &services, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    // The layout keeps a 12-pixel margin: the right edges lie at 56 + 316 = 296 + 76 = 372, and
    // the bottom row ends at 132 + 24 = 156.
    setFixedSize(384, 168);
    picIcon = placedControl<ClickableLabel>(this, "picIcon", {12, 12, 32, 32});
    picIcon->setPixmap(programIcon(QStringLiteral("ICB")).pixmap(32, 32));
    lblTitle = placedControl<ClickableLabel>(this, "lblTitle", {56, 10, 316, 20});
    plainLabel(lblTitle)->setCursor(Qt::PointingHandCursor);
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    lblTitle->setFont(titleFont);
    lblVersion = plainLabel(placedControl<QLabel>(this, "lblVersion", {56, 34, 316, 16}));
    lblDescription = plainLabel(placedControl<QLabel>(this, "lblDescription", {56, 58, 316, 56}));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picPayPal = placedControl<ClickableLabel>(this, "picPayPal", {12, 132, 74, 24});
    picPayPal->setPixmap(donationPicture());
    picPayPal->setCursor(Qt::PointingHandCursor);
    cmdSysInfo = placedControl<QPushButton>(this, "cmdSysInfo", {118, 132, 170, 24});
    cmdOK = placedControl<QPushButton>(this, "cmdOK", {296, 132, 76, 24});
    // QDialog would otherwise let one of these buttons answer Enter as the default button.
    for (QPushButton *button : {cmdSysInfo, cmdOK})
        button->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutBox::cmdSysInfo_Click);
    connect(lblTitle, &ClickableLabel::clicked, this, &AboutBox::lblTitle_Click);
    connect(picIcon, &ClickableLabel::clicked, this, &AboutBox::picIcon_Click);
    connect(picPayPal, &ClickableLabel::clicked, this, &AboutBox::picPayPal_Click);
    Form_Load();
}

void AboutBox::Form_Load()
{
    lblTitle->setText(ProgramTitle);
    // The design texts, which a stored Language that selects no texts leaves in place.
    ApplyLanguage(BritishEnglish);
    ApplyLanguage(LanguageIndex());
}

void AboutBox::ApplyLanguage(int languageIndex)
{
    // An index without texts leaves both the captions and m_texts as they were, so the two stay in
    // the same language.
    if (std::optional<AboutTexts> texts
        = aboutTexts(languageIndex, ProgramTitle, runningVersionText())) {
        m_texts = *texts;
        applyCaptions(*this, captionsOf<AboutTexts>(m_texts, captionBindings));
    }
}

void AboutBox::ApplyThemeColours(uint32_t frmBack)
{
    // The list type is spelled out because the pointers have different types and could not be
    // deduced as one.
    for (QWidget *widget : std::initializer_list<QWidget *>{this, cmdOK, cmdSysInfo})
        setBackColour(*widget, frmBack);
}

void AboutBox::cmdSysInfo_Click()
{
    // The message text comes from m_texts and so follows the language applied last.
    StartSysInfo(m_services.registry, m_services.processStart, m_services.prompts,
        m_texts.SysInfoUnavailableText);
}

void AboutBox::lblTitle_Click()
{
    m_services.webPages.open(updateServerUrl(m_services.updateServer, QStringLiteral("/")));
}

void AboutBox::picIcon_Click()
{
    m_services.sound.play(SentrelSound);
}

void AboutBox::picPayPal_Click()
{
    m_services.webPages.open(updateServerUrl(m_services.updateServer, DonationPath));
}
