#pragma once

#include "localisation/updatetexts.h"

#include <QDialog>
#include <QUrl>

class ClickableLabel;
class ProcessStart;
class Prompts;
class QLabel;
class QPushButton;
class Registry;
class SoundPlayer;
class WebPages;

// The outside world as the About box reaches it.
struct AboutServices {
    ProcessStart &processStart;
    Prompts &prompts;
    Registry &registry;
    WebPages &webPages;
    SoundPlayer &sound;
    QUrl updateServer;
};

// frmAbout, modal: the program's name and version, a description, the system information
// tool, the home and donation pages, and a sound when its icon is clicked.
class AboutBox final : public QDialog {
    Q_OBJECT
public:
    AboutBox(const AboutServices &services, QWidget *parent = nullptr);

    void ApplyLanguage(int languageIndex);
    // frmBack of the current theme to the window and its buttons.
    void ApplyThemeColours(uint32_t frmBack);

private:
    void Form_Load();
    void cmdSysInfo_Click();
    void lblTitle_Click();
    void picIcon_Click();
    void picPayPal_Click();

    AboutServices m_services;
    AboutTexts m_texts;
    ClickableLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    ClickableLabel *picIcon = nullptr;
    ClickableLabel *picPayPal = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;
};

// The sound the icon plays: a complete WAVE file, compiled in.
extern const QUrl SentrelSound;
