#pragma once

#include "languageindex.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// The one way a window gets its texts. A window declares a struct of its texts (one
// member per caption or message field), fills a TextTable of rows with the six columns of
// every language, and lists which control gets which member in CaptionBindings; textsFor()
// reads the table for a language index, captionsOf() pairs the texts with the controls'
// objectNames, and the window hands those to applyCaptions() (controls/windowcaptions.h).

template<typename Texts> struct TextRow {
    QString Texts::*member;
    TextColumns texts;
};

// Each row appends the next entry of a list (tab captions, column titles).
template<typename Texts> struct ListTextRow {
    QStringList Texts::*list;
    TextColumns texts;
};

// A text that index 1, American English, spells its own way.
template<typename Texts> struct AmericanForm {
    QString Texts::*member;
    const char16_t *text;
};

template<typename Texts> struct TextTable {
    std::span<const TextRow<Texts>> rows;
    std::span<const ListTextRow<Texts>> listRows = {};
    std::span<const AmericanForm<Texts>> americanForms = {};
};

// nullopt for an index that selects no texts: the window then keeps what it has.
template<typename Texts>
std::optional<Texts> textsFor(const TextTable<Texts> &table, int languageIndex)
{
    const std::optional<std::size_t> column = textColumnOf(languageIndex);
    if (!column)
        return std::nullopt;
    Texts texts{};
    for (const TextRow<Texts> &row : table.rows)
        texts.*row.member = QString::fromUtf16(row.texts[*column]);
    for (const ListTextRow<Texts> &row : table.listRows)
        (texts.*row.list).append(QString::fromUtf16(row.texts[*column]));
    if (languageIndex == AmericanEnglish) {
        for (const AmericanForm<Texts> &form : table.americanForms)
            texts.*form.member = QString::fromUtf16(form.text);
    }
    return texts;
}

// One caption a language switch sets: the objectName of a button, label, check box, frame,
// popup action or of the window itself (its title), and its text.
struct ControlCaption {
    QString objectName;
    QString text;
};

template<typename Texts> struct CaptionBinding {
    const char *objectName;
    QString Texts::*member;
};

template<typename Texts>
QList<ControlCaption> captionsOf(
    const Texts &texts, std::span<const CaptionBinding<Texts>> bindings)
{
    QList<ControlCaption> captions;
    captions.reserve(bindings.size());
    for (const CaptionBinding<Texts> &binding : bindings)
        captions.append({QString::fromLatin1(binding.objectName), texts.*binding.member});
    return captions;
}
