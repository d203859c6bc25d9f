#pragma once

#include <optional>

// Left edges, in twips from the main window's left edge, of the colour-coded name labels
// mclPName and mclSName. They stand right of their caption labels lblPName and lblSName,
// whose captions differ in length per language.
struct NameLabelLefts {
    int mclPName = 0;
    int mclSName = 0;

    bool operator==(const NameLabelLefts &) const = default;
};

// nullopt for an index that selects no texts: both labels stay where they are.
std::optional<NameLabelLefts> nameLabelLefts(int languageIndex);
