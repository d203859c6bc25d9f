/*
 * Checks the texts that mainWindowTexts returns for each language index and the control captions
 * that mainWindowCaptions derives from them. Pointers to members let one loop run over many
 * fields, both in the sample tables and in the completeness check. The samples pin exact wording,
 * while the completeness check goes through every language and looks for empty texts and wrong
 * list lengths. Other tests cover the American forms, invalid indices and the spread of texts over
 * the popup menus.
 */
#include "localisation/languageindex.h"
#include "localisation/mainwindowcaptions.h"
#include "localisation/mainwindowtexts.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using TextMember = QString MainWindowTexts::*;
using ListMember = QStringList MainWindowTexts::*;

// Texts the completeness check reads straight from the struct, each with a name for the failure
// message. The 22 entries also enter the size check below, so a new QString member that is not a
// caption or popup text needs a row here.
const struct {
    const char *name;
    TextMember member;
} messageFields[] = {
    {"PlayerNameText", &MainWindowTexts::PlayerNameText},
    {"ServerNameText", &MainWindowTexts::ServerNameText},
    {"PlayersFoundText", &MainWindowTexts::PlayersFoundText},
    {"ServersFoundText", &MainWindowTexts::ServersFoundText},
    {"CancelledText", &MainWindowTexts::CancelledText},
    {"PasswordPromptText", &MainWindowTexts::PasswordPromptText},
    {"NoPasswordText", &MainWindowTexts::NoPasswordText},
    {"JoinAnywayText", &MainWindowTexts::JoinAnywayText},
    {"SelectExeTitle", &MainWindowTexts::SelectExeTitle},
    {"ExeFilterText", &MainWindowTexts::ExeFilterText},
    {"ConnectingToText", &MainWindowTexts::ConnectingToText},
    {"TimedOutText", &MainWindowTexts::TimedOutText},
    {"MastersTimedOutText", &MainWindowTexts::MastersTimedOutText},
    {"TextNotFoundText", &MainWindowTexts::TextNotFoundText},
    {"QueryingText", &MainWindowTexts::QueryingText},
    {"ServersText", &MainWindowTexts::ServersText},
    {"DoneText", &MainWindowTexts::DoneText},
    {"SortingText", &MainWindowTexts::SortingText},
    {"RequestingListText", &MainWindowTexts::RequestingListText},
    {"ReceivingListText", &MainWindowTexts::ReceivingListText},
    {"JoinIPTitle", &MainWindowTexts::JoinIPTitle},
    {"JoinIPPrompt", &MainWindowTexts::JoinIPPrompt},
};

// The size is the number of column or tab titles the list must have in every language, so
// lstPlayerList needs 11 titles at each index from 0 to 6.
const struct {
    const char *name;
    ListMember member;
    qsizetype size;
} textLists[] = {
    {"tabSelect", &MainWindowTexts::tabSelect, 2},
    {"lstServerList", &MainWindowTexts::lstServerList, 8},
    {"lstPlayerList", &MainWindowTexts::lstPlayerList, 11},
    {"lvwPlayers", &MainWindowTexts::lvwPlayers, 5},
    {"lvwServerInfo", &MainWindowTexts::lvwServerInfo, 2},
};

// The lists above and the nine captions and six popup texts are every member; this keeps
// the completeness check below from missing a member added later.
static_assert(sizeof(MainWindowTexts)
    == (std::size(messageFields) + 9 + 6) * sizeof(QString)
        + std::size(textLists) * sizeof(QStringList));

TEST(MainWindowTexts, HoldsTheTextsOfEachLanguage)
{
    // The samples are compared character by character, so the blank at the end of "Opzioni "
    // counts. Some texts are English under another language's index, such as "Timed Out" at index
    // 2 and "Querying" at index 6, and are expected that way.
    const struct {
        int index;
        TextMember member;
        const char16_t *text;
    } cases[] = {
        {0, &MainWindowTexts::cmdGet, u"Query Masters"},
        {0, &MainWindowTexts::ServersFoundText, u"servers found"},
        {0, &MainWindowTexts::JoinIPPrompt,
            u"Please enter the IP address/hostname and port of the server you wish to join"},
        {1, &MainWindowTexts::cmdCancel, u"Cancel Query"},
        {1, &MainWindowTexts::DoneText, u"Done"},
        {2, &MainWindowTexts::mPopAdd, u"Zu Favoriten hinzuf\u00fcgen"},
        {2, &MainWindowTexts::mPopSelServer, u"Ausgewählter Server"},
        {2, &MainWindowTexts::TimedOutText, u"Timed Out"},
        {2, &MainWindowTexts::ReceivingListText, u"Erhalte Server List von"},
        {3, &MainWindowTexts::PasswordPromptText,
            u"Entrer un mot de passe pour ce serveur s'il vous plait,."},
        {3, &MainWindowTexts::JoinAnywayText, u"Joindre quand même le serveur ?"},
        {3, &MainWindowTexts::cmdOptions, u"Options"},
        {4, &MainWindowTexts::cmdOptions, u"Opzioni "},
        {4, &MainWindowTexts::CancelledText, u"Annulllato"},
        {4, &MainWindowTexts::cmdGet, u"Interroga Server"},
        {5, &MainWindowTexts::PlayersFoundText, u"spelers gevonden"},
        {5, &MainWindowTexts::mPopCopyCell, u"Kopieer Cell"},
        {5, &MainWindowTexts::lblPassword, u"Wachtwoord:"},
        {6, &MainWindowTexts::cmdOptions, u"Op\u00e7\u00f5es"},
        {6, &MainWindowTexts::NoPasswordText, u"Senha não aceita"},
        {6, &MainWindowTexts::QueryingText, u"Querying"},
        {6, &MainWindowTexts::MastersTimedOutText, u"Tempo máximo permitido de Servidores Master"},
    };
    for (const auto &c : cases) {
        const std::optional<MainWindowTexts> texts = mainWindowTexts(c.index);
        // Stops the test before the optional is dereferenced in the next statement.
        ASSERT_TRUE(texts) << "index " << c.index;
        // The member pointer of the row selects the field to read, which lets this single
        // comparison serve every sample.
        EXPECT_EQ((*texts).*c.member, QString::fromUtf16(c.text))
            << "index " << c.index << ": " << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(MainWindowTexts, TitlesColumnsByTheirOwnIndex)
{
    // The column is the title's position in its list, counted from 0. For lstServerList position 0
    // is the server title and position 7 the address, in each language sampled.
    const struct {
        int index;
        ListMember list;
        qsizetype column;
        const char16_t *title;
    } cases[] = {
        {0, &MainWindowTexts::lstServerList, 0, u"Server"},
        {0, &MainWindowTexts::lstServerList, 7, u"Server IP Address"},
        {0, &MainWindowTexts::lvwServerInfo, 0, u"Variable"},
        {0, &MainWindowTexts::tabSelect, 1, u"Servers"},
        {2, &MainWindowTexts::lstServerList, 7, u"Server IP Addresse"},
        {2, &MainWindowTexts::lvwServerInfo, 0, u"Server Info"},
        {2, &MainWindowTexts::tabSelect, 0, u"Spieler"},
        {3, &MainWindowTexts::lstServerList, 0, u"Serveur"},
        {3, &MainWindowTexts::lstServerList, 6, u"Game Jeu"},
        {3, &MainWindowTexts::lstPlayerList, 10, u"Jeu"},
        {3, &MainWindowTexts::lstPlayerList, 1, u"\u00c9quipe"},
        {3, &MainWindowTexts::lvwPlayers, 0, u"Numéro"},
        {4, &MainWindowTexts::lstPlayerList, 8, u"Parola d'Ordine"},
        {4, &MainWindowTexts::lstPlayerList, 7, u"Server Ping"},
        {5, &MainWindowTexts::lvwServerInfo, 1, u"Waarde"},
        {6, &MainWindowTexts::lstServerList, 7, u"Endereço de IP do Servidor"},
        {6, &MainWindowTexts::lvwPlayers, 4, u"Rate"},
        {6, &MainWindowTexts::tabSelect, 1, u"Servidores"},
    };
    for (const auto &c : cases) {
        const std::optional<MainWindowTexts> texts = mainWindowTexts(c.index);
        ASSERT_TRUE(texts) << "index " << c.index;
        const QStringList &titles = (*texts).*c.list;
        // Guards the subscript below: reading a QStringList at or beyond its size is not allowed,
        // so a list that is too short must end the test here.
        ASSERT_GT(titles.size(), c.column);
        EXPECT_EQ(titles[c.column], QString::fromUtf16(c.title))
            << "index " << c.index << ", column " << c.column;
    }
}

TEST(MainWindowTexts, AmericanEnglishDiffersFromBritishInThreeTexts)
{
    const std::optional<MainWindowTexts> british = mainWindowTexts(0);
    const std::optional<MainWindowTexts> american = mainWindowTexts(1);
    ASSERT_TRUE(british && american);
    // The six spellings are compared with literals first. The struct comparison further down
    // copies these fields from one side to the other and so could not notice a wrong spelling in
    // them.
    EXPECT_EQ(american->cmdFav, QStringLiteral("Query Favorites"));
    EXPECT_EQ(american->cmdOrganise, QStringLiteral("Favorites"));
    EXPECT_EQ(american->mPopAdd, QStringLiteral("Add To Favorites"));
    EXPECT_EQ(british->cmdFav, QStringLiteral("Query Favourites"));
    EXPECT_EQ(british->cmdOrganise, QStringLiteral("Favourites"));
    EXPECT_EQ(british->mPopAdd, QStringLiteral("Add To Favourites"));

    // Work on a copy with the three British forms put back. If it then equals the British texts as
    // a whole, no fourth member differs.
    MainWindowTexts americanWithBritishForms = *american;
    americanWithBritishForms.cmdFav = british->cmdFav;
    americanWithBritishForms.cmdOrganise = british->cmdOrganise;
    americanWithBritishForms.mPopAdd = british->mPopAdd;
    EXPECT_EQ(americanWithBritishForms, *british);
}

TEST(MainWindowTexts, IndicesOutsideTheSevenLanguagesHaveNoTexts)
{
    // Beside the neighbours of the valid range, the list includes both ends of the signed 16-bit
    // range, -32768 and 32767.
    for (const int index : {-1, 7, 300, -32768, 32767}) {
        EXPECT_FALSE(mainWindowTexts(index)) << "index " << index;
    }
}

TEST(MainWindowTexts, EveryLanguageSetsEveryText)
{
    for (int index = 0; index < LanguageCount; ++index) {
        const std::optional<MainWindowTexts> texts = mainWindowTexts(index);
        ASSERT_TRUE(texts) << "index " << index;
        // Indices 0 and 1 are the two Englishes.
        const bool english = index <= 1;
        for (const auto &field : messageFields) {
            // The join-by-address box has texts in English only.
            const bool englishOnly = field.member == &MainWindowTexts::JoinIPTitle
                || field.member == &MainWindowTexts::JoinIPPrompt;
            // Comparing the two conditions checks both directions: an ordinary text must be filled
            // in every language, and the two join-by-address texts must be filled in English and
            // empty elsewhere. At index 2, for example, JoinIPTitle must be empty and DoneText
            // must not.
            EXPECT_EQ(((*texts).*field.member).isEmpty(), englishOnly && !english)
                << "index " << index << ", " << field.name;
        }
        for (const ControlCaption &caption : mainWindowCaptions(*texts)) {
            EXPECT_FALSE(caption.text.isEmpty())
                << "index " << index << ", " << caption.objectName.toStdString();
            // Qt reads an ampersand in the text of a button or menu item as the mark of a shortcut
            // letter, so a caption containing one would not appear as written.
            EXPECT_FALSE(caption.text.contains(QLatin1Char('&')))
                << "index " << index << ", " << caption.objectName.toStdString();
        }
        for (const auto &list : textLists) {
            const QStringList &titles = (*texts).*list.member;
            // The length is checked as well as the content, because a missing title would leave no
            // empty string behind for the loop below to find.
            EXPECT_EQ(titles.size(), list.size) << "index " << index << ", " << list.name;
            for (const QString &title : titles)
                EXPECT_FALSE(title.isEmpty()) << "index " << index << ", " << list.name;
        }
    }
}

// Uses French, index 3, as the sample language for the pairing of texts with control names.
TEST(MainWindowTexts, NamesEveryCaptionedControlOnce)
{
    const std::optional<MainWindowTexts> texts = mainWindowTexts(3);
    ASSERT_TRUE(texts);
    const QList<ControlCaption> captions = mainWindowCaptions(*texts);
    // Nine captions go to one control each. The 14 popup items come from six texts: four copy
    // texts used in three menus make 12, and the other two texts add one item each.
    ASSERT_EQ(captions.size(), 9 + 14);

    QSet<QString> names;
    QHash<QString, QString> textOf;
    for (const ControlCaption &caption : captions) {
        names.insert(caption.objectName);
        textOf.insert(caption.objectName, caption.text);
    }
    // A set drops duplicates, so equal sizes mean that no control name occurs twice.
    EXPECT_EQ(names.size(), captions.size());
    // QHash::value gives an empty string for an unknown name, so a control missing from the
    // captions fails these comparisons too.
    EXPECT_EQ(textOf.value(QStringLiteral("cmdFind")), QStringLiteral("Rechercher"));
    EXPECT_EQ(textOf.value(QStringLiteral("mPopAdd")), QStringLiteral("Ajouter aux favoris"));
    // Each copy text goes to its item in all three popup menus.
    for (const char *suffix : {"", "P", "SI"}) {
        // The suffix tells the menus apart: the empty one gives mPopCopyCell, the others
        // mPopCopyCellP and mPopCopyCellSI.
        const QString s = QString::fromLatin1(suffix);
        EXPECT_EQ(textOf.value(QStringLiteral("mPopCopyCell") + s), texts->mPopCopyCell);
        EXPECT_EQ(textOf.value(QStringLiteral("mPopCopyColumn") + s), texts->mPopCopyColumn);
        EXPECT_EQ(textOf.value(QStringLiteral("mPopCopyRow") + s), texts->mPopCopyRow);
        EXPECT_EQ(textOf.value(QStringLiteral("mPopCopyAll") + s), QStringLiteral("Tout copier"));
    }
}

} // namespace
