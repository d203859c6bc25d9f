/*
 * Opens the dialogs one after another from a table, switches each through the languages and tab
 * pages, and measures how tightly the captions fit their controls. A table entry knows how to
 * build its window, how to change its language and how many controls must be measured. The test
 * loop gathers the tightest fit per control over all languages and pages, adds texts that the
 * download entry measured by itself, and judges the result once per window.
 */
#include "common/captionfit.h"
#include "common/fakeappearancehost.h"
#include "common/fakeoutside.h"
#include "common/fakeprompts.h"
#include "common/fakeregistry.h"
#include "common/fakeupdatecheck.h"
#include "dialogs/about/aboutbox.h"
#include "dialogs/colourpicker/colourpicker.h"
#include "dialogs/favourites/favouriteswindow.h"
#include "dialogs/filters/filterwindow.h"
#include "dialogs/options/optionsdialog.h"
#include "dialogs/update/downloadwindow.h"
#include "dialogs/update/updateoffer.h"
#include "engine/fakeprocessstart.h"
#include "engine/protectedtext.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"
#include "listviews/fakepopupmenu.h"
#include "localisation/languageindex.h"
#include "platform/ui/fakeopenfiledialog.h"
#include "update/scriptedhttpserver.h"

#include <QApplication>
#include <QLayout>
#include <QNetworkAccessManager>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString OfferedVersion = QStringLiteral("1.2.0");

// Every window other than the main one, each in the seven languages, every page of it in
// front in turn: the tightest caption of each control fits the place the window gives it.
class DialogCaptionTest : public ::testing::Test {
protected:
    // The scripted server must be told to stay silent before a download window opens, as an answer
    // would move that window on from its first text.
    void SetUp() override
    {
        MasterQuery::saveSetting(SettingKeys::Language, QStringLiteral("0"));
        ScriptedHttpServer::Response silent;
        silent.silent = true; // the download window waits at "Connecting"
        server.answerEveryPath(silent);
    }

    struct Window {
        const char *name;
        // The factories capture the fixture, so an entry may be used only while the fixture lives.
        std::function<std::unique_ptr<QWidget>()> open;
        std::function<void(QWidget &, int)> applyLanguage;
        int controls; // the captioned controls measured, so none goes unmeasured
    };

    // The cast is unchecked: W must be the type that the same entry's open function creates.
    template<typename W> static std::function<void(QWidget &, int)> byApplyLanguage()
    {
        return
            [](QWidget &window, int language) { static_cast<W &>(window).ApplyLanguage(language); };
    }

    std::vector<Window> windows()
    {
        return {
            {"frmOptions",
                [this] {
                    auto options = std::make_unique<OptionsDialog>(
                        OptionsDialog::Services{appearance, prompts, openFileDialog, updateCheck});
                    options->Form_Load();
                    return options;
                },
                // The language list switches the dialog as the user does.
                [](QWidget &window, int language) {
                    auto *list = window.findChild<QComboBox *>(QStringLiteral("cmbLanguage"));
                    list->setCurrentIndex(language);
                    // Qt emits activated only when the user picks an entry, not on
                    // setCurrentIndex, so the signal is sent by hand to trigger the switch.
                    emit list->activated(language);
                },
                32},
            {"frmFilters",
                [this] {
                    return std::make_unique<FilterWindow>(FilterWindow::Services{popups, prompts});
                },
                byApplyLanguage<FilterWindow>(), 8},
            {"frmFavourites",
                [this] {
                    return std::make_unique<FavouritesWindow>(
                        FavouritesWindow::Services{popups, prompts, protector});
                },
                byApplyLanguage<FavouritesWindow>(), 5},
            {"frmColourPicker",
                [this] {
                    auto picker = std::make_unique<frmColourPicker>(prompts, nullptr);
                    picker->Form_Load(0x00336699, 0);
                    return picker;
                },
                byApplyLanguage<frmColourPicker>(), 13},
            {"frmAbout",
                [this] {
                    return std::make_unique<AboutBox>(AboutServices{starts, prompts, registry,
                        webPages, sound, QUrl(QStringLiteral("https://updates.example/q4"))});
                },
                byApplyLanguage<AboutBox>(), 5},
            {"frmUpdate", [] { return std::make_unique<UpdateOffer>(OfferedVersion, [] {}); },
                byApplyLanguage<UpdateOffer>(), 8},
            {"frmDownload",
                [this] {
                    return std::make_unique<DownloadWindow>(DownloadWindow::Setup{network, prompts,
                        server.url(QString()), OfferedVersion,
                        folder.filePath(QStringLiteral("Quake 4 Sentrel Setup.exe")), [] {}});
                },
                [this](QWidget &window, int language) {
                    static_cast<DownloadWindow &>(window).ApplyLanguage(language);
                    // The label shows each of these in turn.
                    const auto &progress
                        = *window.findChild<QLabel *>(QStringLiteral("lblProgress"));
                    // The result is used without a test for empty, so the language must be one
                    // that has texts; the loop in the test passes 0 to LanguageCount - 1.
                    const std::optional<DownloadTexts> texts
                        = downloadTexts(language, OfferedVersion);
                    // Eight-digit numbers for both amounts make the progress line a long one. Its
                    // carriage returns become newlines so that it is measured as separate lines.
                    for (const QString &text : {texts->ConnectingText,
                             downloadProgressText(*texts, OfferedVersion, 99999999, 99999999)
                                 .replace(QLatin1Char('\r'), QLatin1Char('\n')),
                             texts->CompleteText})
                        shownTexts.keep(QStringLiteral("frmDownload.lblProgress"),
                            labelFit(progress, text, language));
                },
                2},
        };
    }

    // An entry's language function writes here while the test loop runs, and the loop merges the
    // result afterwards.
    TightestCaptions shownTexts; // texts a window shows later, measured by its entry

    // The windows work on these members. A window lives in one pass of the test loop and is gone
    // before the fixture destroys them.
    FakeAppearanceHost appearance;
    FakePrompts prompts;
    FakeOpenFileDialog openFileDialog;
    FakeUpdateCheck updateCheck;
    FakePopupMenuHost popups;
    ProtectedText protector;
    FakeProcessStart starts;
    FakeRegistry registry;
    FakeWebPages webPages;
    FakeSoundPlayer sound;
    QNetworkAccessManager network;
    ScriptedHttpServer server;
    QTemporaryDir folder;
};

TEST_F(DialogCaptionTest, EveryCaptionOfEveryWindowFitsInEveryLanguage)
{
    for (const Window &w : windows()) {
        SCOPED_TRACE(w.name);
        // Cleared for each window, or the download texts would be counted again for a window that
        // follows.
        shownTexts = {};
        TightestCaptions tightest;
        std::unique_ptr<QWidget> window = w.open();
        // The window is shown before measuring so that its layouts have given the controls their
        // real sizes.
        window->show();
        const QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
        for (int language = 0; language < LanguageCount; ++language) {
            w.applyLanguage(*window, language);
            // A window without tabs is measured once per language; one with tabs once per page,
            // because the controls of a page behind are hidden.
            const int pages = tabs.isEmpty() ? 1 : tabs[0]->count();
            for (int page = 0; page < pages; ++page) {
                if (!tabs.isEmpty())
                    tabs[0]->setCurrentIndex(page);
                // No event loop runs here, so the layout requests posted by the language or page
                // change are delivered at once. Without this the new captions would be measured
                // against the old geometry.
                QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                tightest.measure(*window, language);
            }
        }
        for (auto fit = shownTexts.fits().cbegin(); fit != shownTexts.fits().cend(); ++fit)
            tightest.keep(fit.key(), *fit);
        // A control that was renamed, hidden or skipped would not fail the fit check, so the
        // number is checked as well; the message lists the names that were measured.
        EXPECT_EQ(tightest.count(), w.controls)
            << QStringList(tightest.fits().keys()).join(' ').toStdString();
        tightest.expectEveryCaptionFits();
        window->close();
    }
}

} // namespace
