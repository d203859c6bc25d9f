/*
 * Checks the options window's texts from optionsTexts and the captions that optionsCaptions
 * derives from them. The first test makes sure that nothing is empty and that the lists have their
 * fixed lengths, the second pins sample wording, and the third compares the two Englishes. The
 * later tests dereference the result directly, relying on the indices being valid.
 */
#include "localisation/optionstexts.h"

#include "common/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

// Controls whose captions differ in American English. The order matters: the test below collects
// the changed names in caption order and compares the two lists entry by entry.
const QString AmericanLabels[]
    = {"Label2", "Label3", "Label4", "Label6", "Label7", "Label9", "Label10"};

TEST(OptionsTexts, EveryIndexFromZeroToSixFillsEveryTextAndListInPlace)
{
    for (int index = 0; index < 7; ++index) {
        // Adds the index to each failure reported inside this iteration.
        SCOPED_TRACE(index);
        const std::optional<OptionsTexts> texts = optionsTexts(index);
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->cmbSpeed.size(), 6);
        EXPECT_EQ(texts->cmbScroll.size(), 2);
        EXPECT_EQ(texts->cmbTab.size(), 2);
        EXPECT_EQ(texts->tabOptions.size(), 2);
        for (const ControlCaption &caption : optionsCaptions(*texts))
            EXPECT_FALSE(caption.text.isEmpty()) << caption.objectName.toStdString();
        // Goes through pointers to the members, so the five messages can share one check without
        // being copied.
        for (const QString *message : {&texts->SelectExeTitle, &texts->ExeFilterText,
                 &texts->ResetQuestionText, &texts->PortRangeText, &texts->ThemeNamePrompt})
            EXPECT_FALSE(message->isEmpty());
    }
    for (const int index : {-1, 7, 300})
        EXPECT_FALSE(optionsTexts(index)) << index;
}

// One row per language of texts a reader can check against the tables at a glance.
TEST(OptionsTexts, LanguageSamples)
{
    struct Case {
        int index;
        QString caption;
        QString lastSpeed;
        QString largeTabs;
        QString portRange;
    };
    // Index 1 has no row because the next test measures American English against index 0.
    const Case cases[] = {
        {0, "Options", "Maximum", "Large Tabs",
            "You must type a port number between 1024 and 65512! (Default: 9000)"},
        {2, "Optionen", "Maximum", "Große Reiter",
            "Sie müssen eine Port Nummer zwischen 1024 und 65512 angeben! (Standard: 9000)"},
        {3, "Options", "Maximum", "Grand onglets",
            "Vous devez mettre un numéro de port entre 1024 et 65512! (Défaut: 9000)"},
        {4, "Opzioni", "Massimo", "Scheda Grande",
            "Devi Dattilografare un Numero di Port tra 1024 e 65512! (Predefinito: 9000)"},
        {5, "Opties", "Maximum", "Grote Tabs",
            "Je moet een poort nummer kiezen tussen 1024 and 65512! (Standaard: 9000)"},
        {6, "Opções", "Máximo", "Tabelas Grandes",
            "Deve-se Especificar Número Da Porta Entre 1024 E 65512! (Default: 9000)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        const OptionsTexts texts = *optionsTexts(c.index);
        EXPECT_EQ(texts.frmOptions, c.caption);
        // Entry 5 is the last of the six speeds and entry 1 the last of the two tab sizes; the
        // test above checks those lengths.
        EXPECT_EQ(texts.cmbSpeed[5], c.lastSpeed);
        EXPECT_EQ(texts.cmbTab[1], c.largeTabs);
        EXPECT_EQ(texts.PortRangeText, c.portRange);
    }
    EXPECT_EQ(
        optionsTexts(0)->ThemeNamePrompt, QStringLiteral("Please enter a name for this theme"));
    EXPECT_EQ(optionsTexts(3)->ThemeNamePrompt,
        QStringLiteral("S’il vous plait entrer un nom pour cette apparence"));
    EXPECT_EQ(optionsTexts(0)->chkProxy, QStringLiteral("Use Proxy Server for updates"));
}

TEST(OptionsTexts, AmericanEnglishRespellsOnlyTheSevenColourLabels)
{
    const QList<ControlCaption> british = optionsCaptions(*optionsTexts(0));
    const QList<ControlCaption> american = optionsCaptions(*optionsTexts(1));
    // The loop below uses one position for both lists, so their sizes must agree first.
    ASSERT_EQ(british.size(), american.size());
    QStringList changed;
    for (qsizetype n = 0; n < british.size(); ++n) {
        if (british[n].text != american[n].text)
            changed.append(american[n].objectName);
    }
    // Matches names and order, so an eighth differing caption fails as surely as a missing one.
    EXPECT_EQ(changed, QStringList(std::begin(AmericanLabels), std::end(AmericanLabels)));
    for (const ControlCaption &caption : american) {
        if (changed.contains(caption.objectName)) {
            EXPECT_TRUE(caption.text.endsWith(QLatin1String("Color")))
                << caption.text.toStdString();
        }
    }
    OptionsTexts withoutCaptions = *optionsTexts(1);
    OptionsTexts british0 = *optionsTexts(0);
    // Blanks the seven labels on both sides. The struct comparison that follows then covers all
    // the other members, including the lists and messages.
    for (OptionsTexts *texts : {&withoutCaptions, &british0})
        texts->Label2 = texts->Label3 = texts->Label4 = texts->Label6 = texts->Label7
            = texts->Label9 = texts->Label10 = QString();
    EXPECT_EQ(withoutCaptions, british0);
}

} // namespace
