/*
 * Checks the texts of the about, update offer and download windows, in particular those composed
 * from a program name or version passed in. aboutTexts, updateOfferTexts and downloadTexts each
 * return an empty optional for an index outside the languages, and downloadProgressText works on
 * texts already obtained from downloadTexts.
 */
#include "localisation/updatetexts.h"

#include <gtest/gtest.h>

TEST(UpdateTexts, ComposedCaptionsInEveryLanguage)
{
    // aboutTexts receives the program name, whereas downloadTexts receives just the version and
    // its title already holds the name. Blanks between the parts are compared too: at index 3 the
    // version follows the name directly, and at index 4 the name follows the prefix directly.
    const struct {
        int index;
        const char *about;
        const char *version;
        const char *download;
    } cases[] = {
        {0, "About Quake 4 Sentrel", "Version 1.1.1", "Downloading Quake 4 Sentrel v1.2.0"},
        {1, "About Quake 4 Sentrel", "Version 1.1.1", "Downloading Quake 4 Sentrel v1.2.0"},
        {2, "Über Quake 4 Sentrel", "Version 1.1.1", "Lade Quake 4 Sentrel herunter: v1.2.0"},
        {3, "à propos Quake 4 Sentrel", "Version 1.1.1", "Téléchargement de Quake 4 Sentrel1.2.0"},
        {4, "InformazioniQuake 4 Sentrel", "Versione 1.1.1", "Scaricando Quake 4 Sentrel v1.2.0"},
        {5, "Over Quake 4 Sentrel", "Versie 1.1.1", "Downloaden Quake 4 Sentrel v1.2.0"},
        {6, "SobreQuake 4 Sentrel", "Versão 1.1.1", "Baixando Quake 4 Sentrel v1.2.0"},
    };
    for (const auto &c : cases) {
        const auto about = aboutTexts(c.index, "Quake 4 Sentrel", "1.1.1");
        const auto download = downloadTexts(c.index, "1.2.0");
        // All three lookups must succeed before about and download are dereferenced below.
        ASSERT_TRUE(about && download && updateOfferTexts(c.index)) << c.index;
        EXPECT_EQ(about->frmAbout, QString::fromUtf8(c.about)) << c.index;
        EXPECT_EQ(about->lblVersion, QString::fromUtf8(c.version)) << c.index;
        EXPECT_EQ(download->frmDownload, QString::fromUtf8(c.download)) << c.index;
        EXPECT_TRUE(about->lblDescription.contains(", ")) << c.index;
        EXPECT_FALSE(about->SysInfoUnavailableText.isEmpty()) << c.index;
    }
}

TEST(UpdateTexts, TextsTheTablesSpellTheirOwnWay)
{
    EXPECT_EQ(downloadTexts(3, "1.2.0")->ErrorText,
        QString::fromUtf8(" Erreur durant le téléchargement"));
    EXPECT_EQ(aboutTexts(3, "Q", "1")->SysInfoUnavailableText,
        "System Information Is Unavailable At This Time");
    EXPECT_EQ(updateOfferTexts(4)->cmdYes, QString::fromUtf8("Sì"));
    EXPECT_EQ(updateOfferTexts(6)->lblLVersion, QString::fromUtf8("Versão Anterior:"));
    // The 58 characters are the length of the expected string, so this compares the opening of the
    // description and leaves the rest open.
    EXPECT_EQ(aboutTexts(2, "Q", "1")->lblDescription.left(58),
        "Sentrel ist ein Programm um Serverinformationen abzufragen");
    for (int index : {-1, 7})
        EXPECT_FALSE(
            aboutTexts(index, "Q", "1") || updateOfferTexts(index) || downloadTexts(index, "1.2.0"))
            << index;
}

TEST(UpdateTexts, ProgressHasALoneCarriageReturnBeforeTheCounts)
{
    // The counts come in the order given, 250 and then 900, and a line feed beside the carriage
    // return would fail the comparison.
    EXPECT_EQ(downloadProgressText(*downloadTexts(0, "1.2.0"), "1.2.0", 250, 900),
        "Downloading v1.2.0\r250 of 900");
}
