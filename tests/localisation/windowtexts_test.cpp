/*
 * Tests the shared text table helpers with a small struct of its own instead of a real window.
 * textsFor fills a SampleTexts from the table for a language index, and captionsOf then pairs
 * chosen members of the result with control names.
 */
#include "localisation/windowtexts.h"

#include <gtest/gtest.h>

namespace {

struct SampleTexts {
    QString cmdOK;
    QString HelloText;
    QStringList columns;
};

const TextRow<SampleTexts> rows[] = {
    {&SampleTexts::cmdOK, {u"OK", u"OK de", u"OK fr", u"OK it", u"OK nl", u"OK pt"}},
    {&SampleTexts::HelloText, {u"Colour", u"Farbe", u"Couleur", u"Colore", u"Kleur", u"Cor"}},
};
// Both rows name the same member, and each adds one title in row order: French yields "Nom" and
// then "Valeur".
const ListTextRow<SampleTexts> listRows[] = {
    {&SampleTexts::columns, {u"Name", u"Name", u"Nom", u"Nome", u"Naam", u"Nome"}},
    {&SampleTexts::columns, {u"Value", u"Wert", u"Valeur", u"Valore", u"Waarde", u"Valor"}},
};
// Replaces the English column's text at index 1 alone. cmdOK has no entry here, so American
// English keeps "OK" from that column.
const AmericanForm<SampleTexts> americanForms[] = {{&SampleTexts::HelloText, u"Color"}};
const TextTable<SampleTexts> table{rows, listRows, americanForms};

} // namespace

TEST(WindowTexts, EachIndexReadsItsColumnAndAmericanEnglishItsOwnForms)
{
    // Index 1 differs from index 0 in HelloText alone, and index 6 reads the last of the six
    // columns.
    const struct {
        int index;
        const char *ok;
        const char *hello;
        QStringList columns;
    } cases[] = {
        {0, "OK", "Colour", {"Name", "Value"}},
        {1, "OK", "Color", {"Name", "Value"}},
        {2, "OK de", "Farbe", {"Name", "Wert"}},
        {3, "OK fr", "Couleur", {"Nom", "Valeur"}},
        {6, "OK pt", "Cor", {"Nome", "Valor"}},
    };
    for (const auto &c : cases) {
        const std::optional<SampleTexts> texts = textsFor(table, c.index);
        ASSERT_TRUE(texts) << c.index;
        EXPECT_EQ(texts->cmdOK, QString::fromUtf8(c.ok)) << c.index;
        EXPECT_EQ(texts->HelloText, QString::fromUtf8(c.hello)) << c.index;
        EXPECT_EQ(texts->columns, c.columns) << c.index;
    }
}

TEST(WindowTexts, AnIndexOutsideTheLanguagesSelectsNothing)
{
    for (int index : {-1, 7, 100})
        EXPECT_FALSE(textsFor(table, index)) << index;
}

TEST(WindowTexts, CaptionsPairTheBoundMembersWithTheirControls)
{
    // The control name is free of the member's name: frmSample takes its caption from HelloText.
    const CaptionBinding<SampleTexts> bindings[]
        = {{"cmdOK", &SampleTexts::cmdOK}, {"frmSample", &SampleTexts::HelloText}};
    const QList<ControlCaption> captions = captionsOf<SampleTexts>(*textsFor(table, 3), bindings);
    ASSERT_EQ(captions.size(), 2);
    // The captions are expected in the order of the bindings, with the French texts of index 3.
    EXPECT_EQ(captions[0].objectName, "cmdOK");
    EXPECT_EQ(captions[0].text, "OK fr");
    EXPECT_EQ(captions[1].objectName, "frmSample");
    EXPECT_EQ(captions[1].text, "Couleur");
}
