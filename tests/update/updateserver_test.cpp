/*
 * Pins how a path joins the base URL: exactly one slash between them, whether or not the base has
 * a folder or trailing slash.
 */
#include "update/updateserver.h"

#include <gtest/gtest.h>

TEST(UpdateServer, PathsGoBelowTheBaseUrl)
{
    EXPECT_EQ(updateServerUrl(QUrl("https://example.org"), InstallerPath).toString(),
        "https://example.org/downloads/Quake 4 Sentrel Setup.exe");
    EXPECT_EQ(updateServerUrl(QUrl("https://example.org/q4/"), DonationPath).toString(),
        "https://example.org/q4/donate.html");
    EXPECT_EQ(
        updateServerUrl(QUrl("http://127.0.0.1:8080"), "/").toString(), "http://127.0.0.1:8080/");
}
