/*
 * Holds the colour picker's translations as constant tables and hands them out in two steps.
 * colourPickerTexts picks the texts of one language, and colourPickerCaptions pairs those that
 * belong to controls with the objectName of each control. The tables are tied to the struct by
 * member pointers, so a new text needs a member, a row with six columns and, if a control shows
 * it, a binding.
 */
#include "colourpickertexts.h"

namespace {

using Row = TextRow<ColourPickerTexts>;
using ListRow = ListTextRow<ColourPickerTexts>;

// clang-format off
const Row textRows[] = {
    { &ColourPickerTexts::frmColourPicker,
        { u"Colour Picker", u"Farb Wähler", u"Palette de couleur", u"Tavolozza Colore",
            u"Colour Picker", u"Palheta de Cores" } },
    { &ColourPickerTexts::Command1, { u"OK", u"OK", u"OK", u"OK", u"OK", u"OK" } },
    { &ColourPickerTexts::cmdCancel,
        { u"Cancel", u"Abbrechen", u"Annuler", u"Annulla", u"Cancel", u"Cancelar" } },
    { &ColourPickerTexts::PercentRangeText,
        { u"An integer between 0 and 100 is required. Closest value inserted!",
            u"Ein Int wert zwischen 0 und 100 wird benötigt. Nährster Wert wird eingesetzt!",
            u"Un nombre entier entre 0 et 100 est exigé. Veuillez insérer une valeur plus proche!",
            u"Un Numero Intero tra 0 e 100 È Necessario. Valore Più Vicino È Stato Inserito!",
            u"Een integer tussen 0 en 100 is verplicht. Dichtste waarde ingevuld!",
            u"É necessário um número inteiro entre 0 e 100. Insira Valor!" } },
    { &ColourPickerTexts::HueRangeText,
        { u"An integer between 0 and 360 is required. Closest value inserted!",
            u"Ein Int wert zwischen 0 und 360 wird benötigt. Nährster Wert wird eingesetzt!",
            u"Un nombre entier entre 0 et 360 est exigé. Veuillez insérer une valeur plus proche!",
            u"Un Numero Intero tra 0 e 360 È Necessario. Valore Più Vicino È Stato Inserito!",
            u"Een integer tussen 0 en 360 is verplicht. Dichtste waarde ingevuld!",
            u"É necessário um número inteiro entre 0 e 360. Insira Valor!" } },
};

// The mode buttons in index order: hue, saturation, brightness, red, green, blue.
const ListRow modeButtonRows[] = {
    { &ColourPickerTexts::objOption, { u"H:", u"F:", u"H:", u"T:", u"K:", u"C:" } },
    { &ColourPickerTexts::objOption, { u"S:", u"S:", u"S:", u"S:", u"V:", u"P:" } },
    { &ColourPickerTexts::objOption, { u"B:", u"H:", u"B:", u"L:", u"H:", u"B:" } },
    { &ColourPickerTexts::objOption, { u"R:", u"R:", u"R:", u"R:", u"R:", u"V:" } },
    { &ColourPickerTexts::objOption, { u"G:", u"G:", u"G:", u"V:", u"G:", u"E:" } },
    { &ColourPickerTexts::objOption, { u"B:", u"B:", u"B:", u"A:", u"B:", u"A:" } },
};
// clang-format on

const AmericanForm<ColourPickerTexts> americanForms[] = {
    {&ColourPickerTexts::frmColourPicker, u"Color Picker"},
};

// The two range messages have no binding because they are not captions of a control; callers read
// them from the struct. objOption is a list and is added by colourPickerCaptions instead.
const CaptionBinding<ColourPickerTexts> captionBindings[] = {
    {"frmColourPicker", &ColourPickerTexts::frmColourPicker},
    {"Command1", &ColourPickerTexts::Command1},
    {"cmdCancel", &ColourPickerTexts::cmdCancel},
};

} // namespace

std::optional<ColourPickerTexts> colourPickerTexts(int languageIndex)
{
    // The American table matters for index 1, which shares the English column with index 0: its
    // window caption becomes "Color Picker" and its other texts stay as they are.
    return textsFor<ColourPickerTexts>({textRows, modeButtonRows, americanForms}, languageIndex);
}

QList<ControlCaption> colourPickerCaptions(const ColourPickerTexts &texts)
{
    QList<ControlCaption> captions = captionsOf<ColourPickerTexts>(texts, captionBindings);
    // The position in the list becomes the number in the objectName, so the row order of
    // modeButtonRows decides which button gets which letter. In English, entry 3 is "R:" and goes
    // to objOption_3.
    for (qsizetype n = 0; n < texts.objOption.size(); ++n)
        captions.append({QStringLiteral("objOption_%1").arg(n), texts.objOption[n]});
    return captions;
}
