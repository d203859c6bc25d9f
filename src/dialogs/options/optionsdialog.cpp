/*
 * Builds the two-page options window, wires its controls to their handlers, and puts texts and
 * theme colours on it. The constructor creates the widgets with English captions and reads no
 * stored values; Form_Load fills them in and has to run before the window is shown. The connected
 * signals report user actions, not changes made by code, so code that sets a control calls the
 * matching handler itself where its effect is wanted. OptionsLoaded separates filling the theme
 * page from editing it: it turns true at the end of Form_Load and false again in done.
 * ApplyLanguage keeps the current texts in m_texts, where later prompts and dialogs find them.
 */
#include "optionsdialog.h"

#include "colourswatch.h"
#include "controls/appearancehost.h"
#include "controls/controlcolours.h"
#include "controls/namedcontrol.h"
#include "controls/tabstyle.h"
#include "controls/windowcaptions.h"
#include "localisation/languageindex.h"
#include "platform/prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Five characters are enough for the highest port number, 65535.
constexpr int StartPortLength = 5;
constexpr int SwatchWidth = 40;
constexpr int SwatchHeight = 18;

QLabel *label(QWidget *parent, const char *name, const QString &caption)
{
    return plainLabel(namedControl(new QLabel(caption, parent), name));
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *created = namedControl(new QPushButton(caption, parent), name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
    // would then press one of them.
    created->setAutoDefault(false);
    return created;
}

QComboBox *dropDownList(QWidget *parent, const char *name, const QStringList &items)
{
    auto *created = namedControl(new QComboBox(parent), name);
    created->addItems(items);
    // Adding items to an empty combo box selects the first one. Index -1 takes that back, so the
    // list shows no choice until a stored value or a theme sets it.
    created->setCurrentIndex(-1);
    return created;
}

ColourSwatch *swatch(QWidget *parent, const char *name, uint32_t colour)
{
    auto *created = namedControl(new ColourSwatch(parent), name);
    created->setBackColour(colour);
    created->setFixedSize(SwatchWidth, SwatchHeight);
    return created;
}

// Renames the entries in place instead of clearing the list, so the selected index survives a
// language switch. The shorter side sets the limit: with six entries and five texts, the sixth
// entry keeps its old text.
void replaceItems(QComboBox &box, const QStringList &items)
{
    for (int n = 0; n < box.count() && n < items.size(); ++n)
        box.setItemText(n, items[n]);
}

} // namespace

OptionsDialog::OptionsDialog(const Services &services, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    // The controls have to exist before connectControls runs, because it connects through the
    // member pointers, which are null until then.
    createControls();
    connectControls();
    // This size fits the English captions only; fitEveryLanguage replaces it during Form_Load.
    setFixedSize(sizeHint());
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::createControls()
{
    tabOptions = namedControl(new QTabWidget(this), "tabOptions");
    pbxSettings = createSettingsPage();
    pbxTheme = createThemePage();
    // addTab makes the tab widget the parent of the page, which was created without one. The order
    // matters: ApplyLanguage assigns the tab texts by position, and cmdDefaults_Click takes index
    // 0 to be the settings page.
    tabOptions->addTab(pbxSettings, QStringLiteral("Settings"));
    tabOptions->addTab(pbxTheme, QStringLiteral("Theme"));

    cmdDefaults = button(this, "cmdDefaults", QStringLiteral("Defaults"));
    cmdApply = button(this, "cmdApply", QStringLiteral("Apply"));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"));
    cmdOK = button(this, "cmdOK", QStringLiteral("OK"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdDefaults);
    // The stretch keeps Defaults at the left edge and pushes the other three buttons to the right.
    buttons->addStretch();
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOK);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabOptions);
    layout->addLayout(buttons);
}

QWidget *OptionsDialog::createSettingsPage()
{
    auto *page = namedControl(new QWidget, "pbxOptions_0");
    cmbLanguage = dropDownList(page, "cmbLanguage", languageListItems());
    // The position in this list is the stored value: SaveOptions writes the index, so "DSL (256k)"
    // is saved as 3. The same index selects the port span, so moving an entry would change the
    // meaning of settings already saved.
    cmbSpeed = dropDownList(page, "cmbSpeed",
        {QStringLiteral("Dial Up (56k)"), QStringLiteral("ISDN (64k)"),
            QStringLiteral("ISDN (128k)"), QStringLiteral("DSL (256k)"),
            QStringLiteral("DSL (512k)"), QStringLiteral("Maximum")});
    chkAutoUpdate = namedControl(
        new QCheckBox(QStringLiteral("Automatically Check For Updates"), page), "chkAutoUpdate");
    chkCloseAfterJoin = namedControl(
        new QCheckBox(QStringLiteral("Close After Joining"), page), "chkCloseAfterJoin");
    txtStartPort = namedControl(new QLineEdit(page), "txtStartPort");
    txtStartPort->setMaxLength(StartPortLength);
    txtEndPort = namedControl(new QLineEdit(page), "txtEndPort");
    // The user can't type here, because txtStartPort_Change works out the end port from the start
    // port and the query speed.
    txtEndPort->setEnabled(false);
    chkProxy = namedControl(
        new QCheckBox(QStringLiteral("Use Proxy Server for levelshots and updates"), page),
        "chkProxy");
    txtProxy = namedControl(new QLineEdit(page), "txtProxy");
    chkRefresh = namedControl(
        new QCheckBox(QStringLiteral("Refresh Server On Selection"), page), "chkRefresh");
    txtPath = namedControl(new QLineEdit(page), "txtPath");
    cmdBrowse = button(page, "cmdBrowse", QStringLiteral("Browse"));

    auto *ports = new QHBoxLayout;
    ports->addWidget(txtStartPort);
    ports->addWidget(label(page, "lblTo", QStringLiteral("to")));
    ports->addWidget(txtEndPort);
    auto *path = new QHBoxLayout;
    path->addWidget(txtPath, 1);
    path->addWidget(cmdBrowse);

    auto *grid = new QGridLayout(page);
    // Only the last item placed in a row advances the counter. The language label goes to row 0,
    // its list also to row 0 with row++ afterwards, and the speed label then starts row 1.
    int row = 0;
    grid->addWidget(label(page, "lblLanguage", QStringLiteral("Language:")), row, 0);
    grid->addWidget(cmbLanguage, row++, 1);
    grid->addWidget(label(page, "lblSpeed", QStringLiteral("Query Speed:")), row, 0);
    grid->addWidget(cmbSpeed, row++, 1);
    grid->addWidget(chkAutoUpdate, row++, 0, 1, 2);
    grid->addWidget(chkCloseAfterJoin, row++, 0, 1, 2);
    grid->addWidget(chkRefresh, row++, 0, 1, 2);
    grid->addWidget(label(page, "lblPort", QStringLiteral("Port Range:")), row, 0);
    grid->addLayout(ports, row++, 1);
    // Longer in most languages than in English: room for a second line.
    QLabel *portNote = label(
        page, "lblPortDesc", QStringLiteral("Note: Port Range is dependant on the query speed."));
    portNote->setWordWrap(true);
    portNote->setMinimumHeight(2 * portNote->fontMetrics().lineSpacing());
    grid->addWidget(portNote, row++, 0, 1, 2);
    grid->addWidget(chkProxy, row++, 0, 1, 2);
    grid->addWidget(txtProxy, row++, 0, 1, 2);
    grid->addWidget(label(page, "lblPath", QStringLiteral("Quake 4 Executable:")), row++, 0, 1, 2);
    grid->addLayout(path, row++, 0, 1, 2);
    // After the last row++ the counter names an empty row. Giving that row the stretch lets it
    // take the spare height, so the controls stay together at the top.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget *OptionsDialog::createThemePage()
{
    auto *page = namedControl(new QWidget, "pbxOptions_1");
    cmbThemes = dropDownList(page, "cmbThemes", {});
    cmdSave = button(page, "cmdSave", QStringLiteral("Save"));
    cmdRemove = button(page, "cmdRemove", QStringLiteral("Remove"));
    // The design colours: on a fresh installation they become the "Default" theme.
    frmBackColour = swatch(page, "frmBackColour", 0x8000000F);
    lstBackColour = swatch(page, "lstBackColour", 0x80000005);
    lstForeColour = swatch(page, "lstForeColour", 0x80000012);
    txtBackColour = swatch(page, "txtBackColour", 0x80000005);
    txtForeColour = swatch(page, "txtForeColour", 0x80000012);
    prbForeColour = swatch(page, "prbForeColour", 0x80000008);
    prbBackColour = swatch(page, "prbBackColour", 0x8000000F);
    // As with the speeds, the index is the value: editedTheme puts it in the theme record, with 0
    // for segmented and 1 for smooth.
    cmbScroll = dropDownList(page, "cmbScroll",
        {QStringLiteral("Segmented Progress Bar"), QStringLiteral("Smooth Progress Bar")});
    // The index is the theme's tab style: 0 for small tabs, 1 for large ones.
    cmbTab = dropDownList(
        page, "cmbTab", {QStringLiteral("Small Tabs"), QStringLiteral("Large Tabs")});

    auto *saved = new QHBoxLayout;
    saved->addWidget(cmbThemes, 1);
    saved->addWidget(cmdSave);
    saved->addWidget(cmdRemove);

    auto *grid = new QGridLayout(page);
    int row = 0;
    grid->addWidget(label(page, "lblSaved", QStringLiteral("Saved Themes:")), row++, 0, 1, 2);
    grid->addLayout(saved, row++, 0, 1, 2);
    // Each entry holds the label's object name, its caption and its swatch, in the order shown on
    // the page. The pointers are copied here, so the swatches must have been created above.
    const std::pair<const char *, std::pair<const char *, ColourSwatch *>> swatches[] = {
        {"Label2", {"Form Back Colour", frmBackColour}},
        {"Label3", {"List Back Colour", lstBackColour}},
        {"Label4", {"List Text Colour", lstForeColour}},
        {"Label6", {"Text Box Back Colour", txtBackColour}},
        {"Label7", {"Text Box Text Colour", txtForeColour}},
        {"Label9", {"Progress Bar Bar Colour", prbForeColour}},
        {"Label10", {"Progress Bar Back Colour", prbBackColour}},
    };
    for (const auto &[name, captionAndSwatch] : swatches) {
        grid->addWidget(label(page, name, QLatin1String(captionAndSwatch.first)), row, 0);
        grid->addWidget(captionAndSwatch.second, row++, 1);
    }
    grid->addWidget(label(page, "Label8", QStringLiteral("Progress Bar Type:")), row, 0);
    grid->addWidget(cmbScroll, row++, 1);
    grid->addWidget(label(page, "Label1", QStringLiteral("Tab Style:")), row, 0);
    grid->addWidget(cmbTab, row++, 1);
    grid->setRowStretch(row, 1);
    return page;
}

void OptionsDialog::connectControls()
{
    connect(cmdApply, &QPushButton::clicked, this, &OptionsDialog::cmdApply_Click);
    connect(cmdOK, &QPushButton::clicked, this, &OptionsDialog::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &OptionsDialog::cmdCancel_Click);
    connect(cmdDefaults, &QPushButton::clicked, this, &OptionsDialog::cmdDefaults_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &OptionsDialog::cmdBrowse_Click);
    // QCheckBox::clicked isn't raised by setChecked, so loading and resetting call chkProxy_Click
    // themselves.
    connect(chkProxy, &QCheckBox::clicked, this, &OptionsDialog::chkProxy_Click);
    // textEdited reports typing only. With textChanged, the setText inside txtStartPort_Change
    // would call the same handler again.
    connect(txtStartPort, &QLineEdit::textEdited, this, &OptionsDialog::txtStartPort_Change);
    // A new speed changes the port span, so it runs the same rule as a new start port. The slot
    // takes no argument, and Qt drops the index that the signal carries.
    connect(cmbSpeed, &QComboBox::activated, this, &OptionsDialog::txtStartPort_Change);
    connect(cmbLanguage, &QComboBox::activated, this, &OptionsDialog::cmbLanguage_Click);
    connect(cmbThemes, &QComboBox::activated, this, &OptionsDialog::cmbThemes_Click);
    connect(cmbScroll, &QComboBox::activated, this, &OptionsDialog::cmbScroll_Click);
    connect(cmbTab, &QComboBox::activated, this, &OptionsDialog::cmbTab_Click);
    // An empty name makes SaveTheme ask the user for one, whereas SaveOptions passes a name and
    // gets no such question.
    connect(cmdSave, &QPushButton::clicked, this, [this] { SaveTheme(QString()); });
    connect(cmdRemove, &QPushButton::clicked, this, &OptionsDialog::cmdRemove_Click);
    // All seven swatches share one handler, and the captured pointer tells it which was clicked.
    // The two progress bar swatches are treated differently there, because their edited values are
    // kept apart from the colours shown.
    for (ColourSwatch *each : {frmBackColour, lstBackColour, lstForeColour, txtBackColour,
             txtForeColour, prbForeColour, prbBackColour})
        connect(each, &ColourSwatch::clicked, this, [this, each] { swatch_Click(*each); });
}

void OptionsDialog::Form_Load()
{
    loadSettings();
    {
        // The blockers last until the end of this block and keep both lists silent while their
        // starting choices are set.
        const QSignalBlocker tabBlocker(cmbTab);
        const QSignalBlocker scrollBlocker(cmbScroll);
        // Small tabs and the smooth bar are only a starting point, which a shown theme overrides.
        // If no theme is selected, fillThemePage saves the page as "Default", and without these
        // lines the record would get the index -1 from both lists.
        cmbTab->setCurrentIndex(0);
        cmbScroll->setCurrentIndex(1);
    }
    txtStartPort_Change();
    // This runs through the languages and leaves the last one on the dialog, so the chosen
    // language has to be applied again afterwards.
    fitEveryLanguage();
    ApplyLanguage(cmbLanguage->currentIndex());
    // Set before fillThemePage, which may save these two values at once as part of the "Default"
    // theme.
    EditPrbBack = 0xFF000000;
    EditPrbFore = 0xFF000000;
    fillThemePage();
    // Comes last so that cmbThemes_Click, cmbScroll_Click and cmbTab_Click do nothing while the
    // page is being filled.
    OptionsLoaded = true;
}

// Both accept and reject end up here, so the flag is cleared however the dialog is closed, and the
// theme handlers that test it stop reacting.
void OptionsDialog::done(int result)
{
    OptionsLoaded = false;
    QDialog::done(result);
}

void OptionsDialog::ApplyLanguage(int languageIndex)
{
    // An index without texts changes nothing: the captions and m_texts stay as they were.
    const std::optional<OptionsTexts> texts = optionsTexts(languageIndex);
    if (!texts)
        return;
    m_texts = *texts;
    applyCaptions(*this, optionsCaptions(m_texts));
    // Stops at the shorter of the two counts, so a missing tab text leaves the old one in place.
    for (int tab = 0; tab < tabOptions->count() && tab < m_texts.tabOptions.size(); ++tab)
        tabOptions->setTabText(tab, m_texts.tabOptions[tab]);
    replaceItems(*cmbSpeed, m_texts.cmbSpeed);
    replaceItems(*cmbScroll, m_texts.cmbScroll);
    replaceItems(*cmbTab, m_texts.cmbTab);
}

// The dialog keeps one size whatever the language switch chooses: the size its longest
// texts need, page by page.
void OptionsDialog::fitEveryLanguage()
{
    // expandedTo takes the larger width and the larger height separately. Hints of 400 x 300 and
    // 380 x 320 give 400 x 320, which holds both.
    QSize needed = sizeHint();
    for (int language = 0; language < LanguageCount; ++language) {
        // Changes this dialog only. The main window isn't switched, because that goes through
        // appearance.applyLanguage in cmbLanguage_Click.
        ApplyLanguage(language);
        // The pages' layouts keep the sizes of the last texts until they are told.
        for (QLayout *each : findChildren<QLayout *>())
            each->invalidate();
        for (QWidget *page : {pbxSettings, pbxTheme, static_cast<QWidget *>(tabOptions)})
            page->updateGeometry();
        needed = needed.expandedTo(sizeHint());
    }
    setFixedSize(needed);
}

void OptionsDialog::ApplyThemeColours(
    uint32_t frmBack, uint32_t txtBack, uint32_t txtFore, int tabStyle)
{
    setBackColour(*this, frmBack);
    // The casts give the entries one common type, which the braced list needs before the loop can
    // run over it.
    for (QWidget *control : {pbxSettings, pbxTheme, static_cast<QWidget *>(chkAutoUpdate),
             static_cast<QWidget *>(chkCloseAfterJoin), static_cast<QWidget *>(chkProxy),
             static_cast<QWidget *>(chkRefresh), static_cast<QWidget *>(tabOptions)})
        setBackColour(*control, frmBack);
    SubClassMe(*tabOptions, frmBack);
    // Text boxes and drop-down lists share the theme's text-box colours, both background and text,
    // unlike the group above, which gets only the form colour.
    for (QWidget *box : {static_cast<QWidget *>(cmbLanguage), static_cast<QWidget *>(cmbSpeed),
             static_cast<QWidget *>(cmbThemes), static_cast<QWidget *>(txtStartPort),
             static_cast<QWidget *>(txtEndPort), static_cast<QWidget *>(txtProxy),
             static_cast<QWidget *>(txtPath), static_cast<QWidget *>(cmbScroll),
             static_cast<QWidget *>(cmbTab)}) {
        setBackColour(*box, txtBack);
        setForeColour(*box, txtFore);
    }
    setTabLook(*tabOptions, tabStyle);
    update();
}

void OptionsDialog::cmdApply_Click()
{
    // The result isn't needed, since the dialog stays open either way and SaveOptions has already
    // shown the message for a refused port.
    SaveOptions();
}

void OptionsDialog::cmdOK_Click()
{
    // A refused start port returns false and keeps the dialog open, so the user can correct it.
    if (SaveOptions())
        accept();
}

// Undoes every preview since the last save; the language chosen stays for this run.
void OptionsDialog::cmdCancel_Click()
{
    m_services.appearance.applyTheme();
    reject();
}

void OptionsDialog::cmdDefaults_Click()
{
    // Any answer other than Yes leaves both pages untouched.
    if (m_services.prompts.message(m_texts.ResetQuestionText, Prompts::Buttons::YesNo,
            Prompts::Icon::Exclamation, ProgramTitle)
        != Prompts::Answer::Yes)
        return;
    // Only the page in view is reset. The settings reset changes the controls and, where needed,
    // the language, but the values are written only when Apply or OK follows.
    if (tabOptions->currentIndex() == 0)
        resetSettingsPage();
    else
        resetThemePage();
}
