#pragma once

#include "engine/themes.h"
#include "localisation/optionstexts.h"

#include <QDialog>

#include <cstdint>

class AppearanceHost;
class ColourSwatch;
class frmColourPicker;
class OpenFileDialog;
class Prompts;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class UpdateCheck;

// The Options dialog, frmOptions: the nine settings on its first page, the colour themes on
// its second. Settings are written only by Apply and OK; the language list switches the main
// window and the dialog at once; the theme page previews on the windows, and its Save and
// Remove write Themes.ini. Construct it, run Form_Load, then exec(); one dialog per opening.
class OptionsDialog final : public QDialog {
    Q_OBJECT
public:
    struct Services {
        AppearanceHost &appearance;
        Prompts &prompts;
        OpenFileDialog &openFileDialog;
        UpdateCheck &updateCheck;
    };

    explicit OptionsDialog(const Services &services, QWidget *parent = nullptr);
    ~OptionsDialog() override;

    void Form_Load();

    // The message fields of the language set last (empty before any).
    const OptionsTexts &texts() const { return m_texts; }

    // Colours the dialog with a theme's form and text-box colours and tab look; the swatches
    // are not touched.
    void ApplyThemeColours(uint32_t frmBack, uint32_t txtBack, uint32_t txtFore, int tabStyle);

    // The shut-down's unload of the colour picker, when one of this dialog's is open.
    void unloadColourPicker();

protected:
    void done(int result) override;

private:
    // Assembly (optionsdialog.cpp).
    void createControls();
    QWidget *createSettingsPage();
    QWidget *createThemePage();
    void connectControls();
    void ApplyLanguage(int languageIndex);
    void fitEveryLanguage();

    // Settings page (optionssettings.cpp).
    void loadSettings();
    void txtStartPort_Change();
    void chkProxy_Click();
    void cmbLanguage_Click();
    void cmdBrowse_Click();
    bool SaveOptions();
    void resetSettingsPage();

    // Buttons below the pages (optionsdialog.cpp).
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdDefaults_Click();

    // Theme page (optionsthemes.cpp).
    void fillThemePage();
    void ShowTheme(const ThemeRecord &theme);
    void SaveTheme(QString name);
    void cmbThemes_Click();
    void cmdRemove_Click();
    void cmbScroll_Click();
    void cmbTab_Click();
    void swatch_Click(ColourSwatch &swatch);
    void resetThemePage();
    ThemeRecord editedTheme() const;
    void previewEditedTheme();
    void showProgressColours();
    void insertThemeName(const QString &name);

    Services m_services;
    OptionsTexts m_texts;
    bool OptionsLoaded = false;
    uint32_t EditPrbBack = 0xFF000000;
    uint32_t EditPrbFore = 0xFF000000;
    // Created on the first swatch click and kept with the dialog.
    frmColourPicker *m_colourPicker = nullptr;

    QTabWidget *tabOptions = nullptr;
    QWidget *pbxSettings = nullptr;
    QWidget *pbxTheme = nullptr;
    QPushButton *cmdDefaults = nullptr;
    QPushButton *cmdApply = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdOK = nullptr;

    QComboBox *cmbLanguage = nullptr;
    QComboBox *cmbSpeed = nullptr;
    QCheckBox *chkAutoUpdate = nullptr;
    QCheckBox *chkCloseAfterJoin = nullptr;
    QLineEdit *txtStartPort = nullptr;
    QLineEdit *txtEndPort = nullptr;
    QCheckBox *chkProxy = nullptr;
    QLineEdit *txtProxy = nullptr;
    QCheckBox *chkRefresh = nullptr;
    QLineEdit *txtPath = nullptr;
    QPushButton *cmdBrowse = nullptr;

    QComboBox *cmbThemes = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdRemove = nullptr;
    ColourSwatch *frmBackColour = nullptr;
    ColourSwatch *lstBackColour = nullptr;
    ColourSwatch *lstForeColour = nullptr;
    ColourSwatch *txtBackColour = nullptr;
    ColourSwatch *txtForeColour = nullptr;
    ColourSwatch *prbForeColour = nullptr;
    ColourSwatch *prbBackColour = nullptr;
    QComboBox *cmbScroll = nullptr;
    QComboBox *cmbTab = nullptr;
};
