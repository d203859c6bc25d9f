/*
 * Checks the colour picker's texts for language indexes 0 to 6. colourPickerTexts gives the set
 * for an index, or an empty optional for the indexes tried outside that range, and
 * colourPickerCaptions turns a set into pairs of control name and text. The first two tests
 * compare fields with tables; the others cover the two English sets, bad indexes and the pairs.
 */
#include "localisation/colourpickertexts.h"

#include "common/qstringprinter.h"

#include <gtest/gtest.h>

// Order matters, because caption i belongs to button objOption_i. Captions can repeat, as "B:"
// does at positions 2 and 5 in English, so they can't identify a button.
TEST(ColourPickerTexts, ModeButtonsOfEachLanguage)
{
    const struct {
        int index;
        QStringList captions;
    } cases[] = {
        {0, {"H:", "S:", "B:", "R:", "G:", "B:"}},
        {1, {"H:", "S:", "B:", "R:", "G:", "B:"}},
        {2, {"F:", "S:", "H:", "R:", "G:", "B:"}},
        {3, {"H:", "S:", "B:", "R:", "G:", "B:"}},
        {4, {"T:", "S:", "L:", "R:", "V:", "A:"}},
        {5, {"K:", "V:", "H:", "R:", "G:", "B:"}},
        {6, {"C:", "P:", "B:", "V:", "E:", "A:"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        const std::optional<ColourPickerTexts> texts = colourPickerTexts(c.index);
        // Has to be an ASSERT: it leaves the test before an empty optional is dereferenced.
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->objOption, c.captions);
    }
}

TEST(ColourPickerTexts, CaptionsAndMessagesOfEachLanguage)
{
    using Member = QString ColourPickerTexts::*;
    // A pointer to member lets one table name the field to check in each row.
    const struct {
        int index;
        Member member;
        const char16_t *text;
    } cases[] = {
        {0, &ColourPickerTexts::frmColourPicker, u"Colour Picker"},
        {0, &ColourPickerTexts::PercentRangeText,
            u"An integer between 0 and 100 is required. Closest value inserted!"},
        {0, &ColourPickerTexts::HueRangeText,
            u"An integer between 0 and 360 is required. Closest value inserted!"},
        {1, &ColourPickerTexts::frmColourPicker, u"Color Picker"},
        {1, &ColourPickerTexts::cmdCancel, u"Cancel"},
        {2, &ColourPickerTexts::frmColourPicker, u"Farb Wähler"},
        {2, &ColourPickerTexts::HueRangeText,
            u"Ein Int wert zwischen 0 und 360 wird benötigt. Nährster Wert wird eingesetzt!"},
        {3, &ColourPickerTexts::cmdCancel, u"Annuler"},
        {3, &ColourPickerTexts::PercentRangeText,
            u"Un nombre entier entre 0 et 100 est exigé. Veuillez insérer une valeur plus "
            u"proche!"},
        {4, &ColourPickerTexts::frmColourPicker, u"Tavolozza Colore"},
        {4, &ColourPickerTexts::HueRangeText,
            u"Un Numero Intero tra 0 e 360 È Necessario. Valore Più Vicino È Stato Inserito!"},
        {5, &ColourPickerTexts::frmColourPicker, u"Colour Picker"},
        {5, &ColourPickerTexts::cmdCancel, u"Cancel"},
        {5, &ColourPickerTexts::PercentRangeText,
            u"Een integer tussen 0 en 100 is verplicht. Dichtste waarde ingevuld!"},
        {6, &ColourPickerTexts::frmColourPicker, u"Palheta de Cores"},
        {6, &ColourPickerTexts::cmdCancel, u"Cancelar"},
        {6, &ColourPickerTexts::HueRangeText,
            u"É necessário um número inteiro entre 0 e 360. Insira Valor!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        const std::optional<ColourPickerTexts> texts = colourPickerTexts(c.index);
        ASSERT_TRUE(texts);
        EXPECT_EQ((*texts).*c.member, QString::fromUtf16(c.text));
    }
    // Every index from 0 to 6 occurs in the table above, so a missing set has already ended the
    // test before these dereferences.
    for (int index = 0; index < 7; ++index)
        EXPECT_EQ(colourPickerTexts(index)->Command1, QStringLiteral("OK")) << index;
}

// Replacing the one caption must make the whole sets equal, so a difference in any other compared
// field fails.
TEST(ColourPickerTexts, AmericanEnglishDiffersOnlyInTheCaption)
{
    ColourPickerTexts american = *colourPickerTexts(1);
    american.frmColourPicker = QStringLiteral("Colour Picker");
    EXPECT_EQ(american, *colourPickerTexts(0));
}

// 7 is the first index past the last set; neither it nor -1 falls back to a default language.
TEST(ColourPickerTexts, AnIndexOutsideTheLanguagesSelectsNoTexts)
{
    EXPECT_FALSE(colourPickerTexts(7));
    EXPECT_FALSE(colourPickerTexts(-1));
}

// The pairs come in a fixed order: window title, the two command buttons, then the options. Option
// names take their number from the caption's place in the list, so the third caption, "H:", goes
// to objOption_2.
TEST(ColourPickerTexts, CaptionsGoToTheWindowAndItsButtons)
{
    const QList<ControlCaption> captions = colourPickerCaptions(*colourPickerTexts(2));
    QStringList pairs;
    for (const ControlCaption &caption : captions)
        pairs.append(caption.objectName + QLatin1Char('=') + caption.text);
    EXPECT_EQ(pairs,
        (QStringList{"frmColourPicker=Farb Wähler", "Command1=OK", "cmdCancel=Abbrechen",
            "objOption_0=F:", "objOption_1=S:", "objOption_2=H:", "objOption_3=R:",
            "objOption_4=G:", "objOption_5=B:"}));
}
