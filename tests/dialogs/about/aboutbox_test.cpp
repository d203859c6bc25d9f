/*
 * Opens the about box on fakes for processes, prompts, registry, web pages and sound, clicks its
 * controls and reads from the fakes what the box asked for. The stored language setting decides
 * the texts, so a test saves it before it constructs the box. A last test, without the fixture,
 * checks the bytes of the embedded sound that a click on the icon plays.
 */
#include "common/fakeoutside.h"
#include "common/fakeprocessstart.h"
#include "common/fakeprompts.h"
#include "common/fakeregistry.h"
#include "dialogs/about/aboutbox.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

class AboutBoxTest : public ::testing::Test {
protected:
    // The setting is stored outside the fixture, so it is put back to 0 here; otherwise a language
    // saved by one test could show up in the next.
    void SetUp() override { MasterQuery::saveSetting(SettingKeys::Language, "0"); }

    AboutServices services()
    {
        // The box acts on the fixture's own fakes, which is why a test can read the results from
        // them after a click.
        return {starts, prompts, registry, webPages, sound, QUrl("https://updates.example/q4")};
    }
    template<typename T> T *control(AboutBox &box, const char *name)
    {
        T *found = box.findChild<T *>(name);
        // An ASSERT cannot be used in a function that returns a value, so a missing control is
        // reported here by name.
        EXPECT_TRUE(found) << name;
        return found;
    }

    FakeProcessStart starts;
    FakePrompts prompts;
    FakeRegistry registry;
    FakeWebPages webPages;
    FakeSoundPlayer sound;
};

TEST_F(AboutBoxTest, ShowsNameVersionAndTextsOfTheStoredLanguage)
{
    MasterQuery::saveSetting(SettingKeys::Language, "4");
    AboutBox box(services());
    EXPECT_EQ(box.windowTitle(), "InformazioniQuake 4 Sentrel");
    EXPECT_EQ(control<QLabel>(box, "lblTitle")->text(), "Quake 4 Sentrel");
    EXPECT_EQ(control<QLabel>(box, "lblVersion")->text(), "Versione 1.1.1");
    EXPECT_EQ(control<QPushButton>(box, "cmdSysInfo")->text(), "Informazioni di Sistema...");
    // Plain text keeps Qt from reading parts of the description as markup.
    EXPECT_EQ(control<QLabel>(box, "lblDescription")->textFormat(), Qt::PlainText);
}

// A stored Language outside 0 to 6 selects no texts: the box keeps its design texts.
TEST_F(AboutBoxTest, ALanguageThatSelectsNoTextsShowsTheDesignTexts)
{
    for (const char *language : {"7", "-1"}) {
        SCOPED_TRACE(language);
        MasterQuery::saveSetting(SettingKeys::Language, language);
        AboutBox box(services());
        EXPECT_EQ(box.windowTitle(), "About Quake 4 Sentrel");
        EXPECT_EQ(control<QLabel>(box, "lblVersion")->text(), "Version 1.1.1");
        EXPECT_EQ(control<QPushButton>(box, "cmdOK")->text(), "OK");
        EXPECT_FALSE(control<QLabel>(box, "lblDescription")->text().isEmpty());
    }
}

TEST_F(AboutBoxTest, SystemInformationStartsTheToolOrSaysItIsMissing)
{
    // The tool's path comes from the PATH value under this key, and the click starts exactly that
    // program.
    registry.set(SysInfoPathKey, "PATH", {Registry::Type::String, "/usr/bin/hardinfo"});
    AboutBox found(services());
    QTest::mouseClick(control<QPushButton>(found, "cmdSysInfo"), Qt::LeftButton);
    ASSERT_EQ(starts.calls().size(), 1);
    EXPECT_EQ(starts.calls()[0].program, "/usr/bin/hardinfo");
    EXPECT_TRUE(prompts.messages.isEmpty());

    // French sets no text of its own: the English one rather than an empty box.
    MasterQuery::saveSetting(SettingKeys::Language, "3");
    // With nothing in the registry there is no tool to start, so the click leads to the message.
    FakeRegistry empty;
    AboutBox missing({starts, prompts, empty, webPages, sound, QUrl()});
    QTest::mouseClick(missing.findChild<QPushButton *>("cmdSysInfo"), Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(prompts.messages[0].title, "Quake 4 Sentrel");
}

TEST_F(AboutBoxTest, LinksOpenTheHomeAndDonationPagesAndTheIconPlaysTheSoundEachClick)
{
    AboutBox box(services());
    QTest::mouseClick(control<QLabel>(box, "lblTitle"), Qt::LeftButton);
    QTest::mouseClick(control<QLabel>(box, "picPayPal"), Qt::LeftButton);
    ASSERT_EQ(webPages.opened.size(), 2);
    // The base address ends without a slash: the home page gets one added, and the donation page
    // is a file below it.
    EXPECT_EQ(webPages.opened[0].toString(), "https://updates.example/q4/");
    EXPECT_EQ(webPages.opened[1].toString(), "https://updates.example/q4/donate.html");

    QTest::mouseClick(control<QLabel>(box, "picIcon"), Qt::LeftButton);
    QTest::mouseClick(control<QLabel>(box, "picIcon"), Qt::LeftButton);
    ASSERT_EQ(sound.played.size(), 2);
    EXPECT_EQ(sound.played[0], SentrelSound);
}

TEST(SentrelSound, IsACompleteWaveFile)
{
    QFile resource(QStringLiteral(":") + SentrelSound.path());
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray wave = resource.readAll();
    // The usual wave header takes 44 bytes: 12 for RIFF, 24 for the format chunk and 8 for the
    // data chunk's head. A longer file therefore has samples too.
    ASSERT_GT(wave.size(), 44);
    EXPECT_TRUE(wave.startsWith("RIFF"));
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
    const quint32 riffSize = qFromLittleEndian<quint32>(wave.constData() + 4);
    // The size field at byte 4 does not count the first 8 bytes, so a file cut short or padded
    // fails here.
    EXPECT_EQ(riffSize + 8, quint32(wave.size()));
}
