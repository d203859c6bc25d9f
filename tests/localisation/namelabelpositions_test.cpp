/*
 * Pins the pair of left positions that nameLabelLefts gives for each language, and the empty
 * result for other indices.
 */
#include "localisation/languageindex.h"
#include "localisation/namelabelpositions.h"

#include <gtest/gtest.h>

namespace {

TEST(NameLabelLefts, FollowTheCaptionLengthOfEachLanguage)
{
    // The position in this array is the language index, and both Englishes share the same pair.
    const NameLabelLefts expected[] = {
        {3480, 7060},
        {3480, 7060},
        {3540, 7060},
        {3580, 7200},
        {3900, 7200},
        {3500, 7060},
        {3840, 7380},
    };
    // An empty optional never equals a value, so a missing pair fails here without being
    // dereferenced.
    for (int index = 0; index < LanguageCount; ++index)
        EXPECT_EQ(nameLabelLefts(index), expected[index]) << "index " << index;
    for (const int index : {-1, 7, 300})
        EXPECT_FALSE(nameLabelLefts(index)) << "index " << index;
}

} // namespace
