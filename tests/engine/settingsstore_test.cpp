#include "engine/settingsstore.h"

#include <gtest/gtest.h>

using namespace MasterQuery;

TEST(SettingsStore, MissingKeyReadsDefaultAsText)
{
    EXPECT_EQ(setting("NeverWrittenKey", "5"), "5");
    EXPECT_EQ(setting("NeverWrittenNumber", 9000), "9000");
}

TEST(SettingsStore, ValuesAreStoredAsText)
{
    saveSetting("StoreNumber", 5);
    EXPECT_EQ(setting("StoreNumber", "x"), "5");
    saveSetting("StoreFlag", true);
    EXPECT_EQ(setting("StoreFlag", "x"), "True");
    saveSetting("StoreFlag", false);
    EXPECT_EQ(setting("StoreFlag", "x"), "False");
    saveSetting("StoreEmpty", QString());
    EXPECT_EQ(setting("StoreEmpty", "100"), "");
    saveSetting("StoreComma", QString("a,b"));
    EXPECT_EQ(setting("StoreComma", "x"), "a,b");
}
