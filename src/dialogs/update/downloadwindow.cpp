/*
 * Shows the progress of an update download, which consists of two transfers made one after the
 * other by the same Downloader. showEvent starts the installer transfer, and its completion starts
 * the one for the signature. The handlers tell the two apart by the name of the saved file. When
 * both are done the owner's callback runs and the dialog is accepted; an error or a cancel rejects
 * it.
 */
#include "downloadwindow.h"

#include "controls/controlcolours.h"
#include "controls/progressbar.h"
#include "controls/progressbarcolour.h"
#include "controls/windowcaptions.h"
#include "engine/numbers.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "localisation/languageindex.h"
#include "platform/prompts.h"
#include "update/downloader.h"
#include "update/signedinstaller.h"
#include "update/updateserver.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

// Ties an object name to the member that holds its text. "frmDownload" is the name the constructor
// gives the window itself.
const CaptionBinding<DownloadTexts> captionBindings[] = {
    {"frmDownload", &DownloadTexts::frmDownload},
};

} // namespace

DownloadWindow::DownloadWindow(Setup setup, QWidget *parent)
    : QDialog(parent)
    , m_setup(std::move(setup))
{
    setObjectName(QStringLiteral("frmDownload"));
    setModal(true);
    setFixedSize(360, 108);
    prgBar = new ProgressBar(this);
    prgBar->setObjectName(QStringLiteral("prgBar"));
    // Positions are fixed, with no layout. The bar leaves 12 pixels on each side of the 360 (12 +
    // 336 + 12), and the Cancel button ends at the same right edge, 268 + 80 = 348.
    prgBar->setGeometry(12, 12, 336, 20);
    // Hidden until Form_Load has asked for the transfer.
    prgBar->setVisible(false);
    lblProgress = new QLabel(this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    // Keeps QLabel from guessing the format, so characters that look like markup are shown as they
    // are.
    lblProgress->setTextFormat(Qt::PlainText);
    lblProgress->setGeometry(12, 38, 336, 34);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(268, 76, 80, 24);
    // Otherwise Enter would press this button and abandon the transfer.
    cmdCancel->setAutoDefault(false);
    Downloader1 = new Downloader(m_setup.network, this);
    Downloader1->setObjectName(QStringLiteral("Downloader1"));
    connect(cmdCancel, &QPushButton::clicked, this, &DownloadWindow::cmdCancel_Click);
    connect(Downloader1, &Downloader::DownloadProgress, this,
        &DownloadWindow::Downloader1_DownloadProgress);
    connect(
        Downloader1, &Downloader::DownloadError, this, &DownloadWindow::Downloader1_DownloadError);
    connect(Downloader1, &Downloader::DownloadComplete, this,
        &DownloadWindow::Downloader1_DownloadComplete);
    // The design texts, which a stored Language that selects no texts leaves in place.
    ApplyLanguage(BritishEnglish);
    ApplyLanguage(LanguageIndex());
}

DownloadWindow::~DownloadWindow() = default;

// The transfer starts once the window is on the screen, so that its events arrive inside
// the window's own exec().
void DownloadWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can be shown more than once, but the transfer must start only once. The flag is set
    // before Form_Load, so a further show event during that call can't start it again.
    if (!m_started) {
        m_started = true;
        Form_Load();
    }
}

void DownloadWindow::Form_Load()
{
    // The setting is stored as text and counts as "1" when absent, which means smooth. Any other
    // number gives the segmented bar.
    prgBar->setScrolling(
        LeadingNumber(MasterQuery::setting(SettingKeys::prbScrollType, QStringLiteral("1"))) == 1
            ? ProgressBar::SmoothScrolling
            : ProgressBar::SegmentedScrolling);
    lblProgress->setText(m_texts.ConnectingText);
    // The folder may not exist yet, and mkpath creates its missing parents too.
    QDir().mkpath(QFileInfo(m_setup.installerPath).absolutePath());
    Downloader1->BeginDownload(
        updateServerUrl(m_setup.updateServer, InstallerPath), downloadPath(m_setup.installerPath));
    prgBar->setVisible(true);
}

void DownloadWindow::ApplyLanguage(int languageIndex)
{
    // If the index has no texts, the window keeps those it has. The offered version is passed
    // along to the function that supplies them.
    if (const std::optional<DownloadTexts> texts
        = downloadTexts(languageIndex, m_setup.offeredVersion)) {
        m_texts = *texts;
        applyCaptions(*this, captionsOf<DownloadTexts>(m_texts, captionBindings));
    }
}

void DownloadWindow::ApplyThemeColours(uint32_t frmBack, uint32_t prbBack, uint32_t prbFore)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{this, cmdCancel})
        setBackColour(*widget, frmBack);
    SetProgressBarColour(*prgBar, prbFore);
    SetProgressBackColour(*prgBar, prbBack);
}

void DownloadWindow::cmdCancel_Click()
{
    reject();
}

// Cancel and the close box: the transfer is abandoned and raises nothing more.
void DownloadWindow::reject()
{
    // Done before the dialog closes, so no late progress, error or completion reaches a window
    // that has been dismissed.
    Downloader1->abandon();
    QDialog::reject();
}

void DownloadWindow::Downloader1_DownloadProgress(
    qint64 CurBytes, qint64 MaxBytes, const QString &SaveFile)
{
    // The signature transfer reports progress too, under its own file name. Ignoring it leaves the
    // bar and the text at the installer's figures.
    if (SaveFile != downloadPath(m_setup.installerPath))
        return;
    prgBar->setMaximum(static_cast<int>(MaxBytes));
    prgBar->setValue(static_cast<int>(CurBytes));
    // The text's lone CR ends its first line: the label shows it on two lines.
    lblProgress->setText(downloadProgressText(m_texts, m_setup.offeredVersion, CurBytes, MaxBytes)
                             .replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

void DownloadWindow::Downloader1_DownloadError(const QString &)
{
    // Serves both transfers, so a failed signature download also ends the whole update. The
    // message is shown first, while the window is still open behind it.
    m_setup.prompts.message(
        m_texts.ErrorText, Prompts::Buttons::Ok, Prompts::Icon::Critical, m_texts.ErrorTitle);
    // Calls the base class directly and so skips abandon, which is meant for a transfer the user
    // stops.
    QDialog::reject();
}

// The installer first, then its signature beside it; only both make a download, which the
// start-up verifies before it replaces the saved installer.
void DownloadWindow::Downloader1_DownloadComplete(qint64, const QString &SaveFile)
{
    const QString downloaded = downloadPath(m_setup.installerPath);
    // Runs once for each transfer. The installer's own name starts the signature download and
    // returns early; the signature's name, with the suffix added, doesn't match and goes on to the
    // end.
    if (SaveFile == downloaded) {
        Downloader1->BeginDownload(
            updateServerUrl(m_setup.updateServer, InstallerPath + SignatureSuffix),
            downloaded + SignatureSuffix);
        return;
    }
    prgBar->setVisible(false);
    lblProgress->setText(m_texts.CompleteText);
    // The callback runs before accept, so the owner has been told by the time exec() returns.
    m_setup.onDownloaded();
    accept();
}
