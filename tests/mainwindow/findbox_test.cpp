#include "listcommandsfixture.h"

#include "controls/historybox.h"
#include "controls/multicolorlabel.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor NotFoundBack(255, 102, 102);

// One server whose players stand in lstPlayerList in a fixed order.
class FindBoxTest : public ListCommandsTest {
protected:
    void SetUp() override
    {
        ListCommandsTest::SetUp();
        box = &control<HistoryBox>(*window, "cmbFind");
        status = &control<QLabel>(*window, "lblStatus");
    }

    void showPlayers(const QString &address, const QStringList &names)
    {
        QList<QByteArray> players;
        for (const QString &name : names)
            players.append(name.toLatin1());
        addServer(address, serverStatus("Srv", players));
        ListModel &model = list("lstPlayerList").model();
        ASSERT_EQ(model.rowCount(), names.size());
        std::vector<ListRow> rows;
        for (const QString &name : names) {
            for (int row = 1; row <= model.rowCount(); ++row) {
                if (model.cell(row, 0) == name)
                    rows.push_back(model.row(row));
            }
        }
        model.setSorted(false);
        model.resetRows(std::move(rows));
        tabs().setCurrentIndex(0);
    }

    void type(const QString &text) { QTest::keyClicks(box, text); }

    QString selectedName()
    {
        ListView &players = list("lstPlayerList");
        return players.selectedRow() == 0 ? QString()
                                          : players.model().cell(players.selectedRow(), 0);
    }
    QColor boxBack() const { return box->palette().color(QPalette::Base); }
    static QColor plainBack() { return QApplication::palette().color(QPalette::Base); }

    HistoryBox *box = nullptr;
    QLabel *status = nullptr;
};

enum class Act { Type, Backspace, Clear, Find, Enter, Pick };

struct FindStep {
    Act act;
    const char *text; // typed text, or the history entry to pick
    const char *selected; // "" for no selected row
    bool notFound; // light red box
    const char *status; // "" for an empty, hidden status line
};

}

TEST_F(FindBoxTest, ScriptedSearchesOnThePlayersTab)
{
    showPlayers(
        QStringLiteral("127.0.13.21"), {"Zed", "xaby", "Alpha", "abe", "Abby", "Bob", "Crab"});
    const FindStep steps[] = {
        {Act::Type, "a", "Alpha", false, ""},
        // A prefix match wins over a substring match above it.
        {Act::Type, "b", "abe", false, ""},
        {Act::Find, "", "Abby", false, ""},
        // After Abby no name begins with ab: the substring match below the selection wins
        // over the prefix matches above it, which only the wrap-around would reach.
        {Act::Find, "", "Crab", false, ""},
        // From the last row the search starts at the top.
        {Act::Find, "", "abe", false, ""},
        {Act::Enter, "", "Abby", false, ""},
        {Act::Type, "q", "", true, "Text Not Found"},
        // A match restores the box; the status line keeps its text.
        {Act::Backspace, "", "abe", false, "Text Not Found"},
        {Act::Clear, "", "", false, ""},
        // Find on an empty box: the empty text joins the history, the flag stays set, and
        // with no selected row the next change only resets it.
        {Act::Find, "", "", false, ""},
        {Act::Type, "z", "", false, ""},
        {Act::Type, "e", "Zed", false, ""},
        {Act::Clear, "", "", false, ""},
        {Act::Type, "bob", "Bob", false, ""},
        // The only match is found again.
        {Act::Find, "", "Bob", false, ""},
        // A picked history entry searches from the top.
        {Act::Pick, "ab", "abe", false, ""},
        {Act::Type, "zz", "", true, "Text Not Found"},
        // Nothing found from row 1 and nothing to wrap to.
        {Act::Find, "", "", true, "Text Not Found"},
    };
    MulticolorLabel &playerName = control<MulticolorLabel>(*window, "mclPName");
    QPushButton &find = control<QPushButton>(*window, "cmdFind");
    for (size_t n = 0; n < std::size(steps); ++n) {

        const FindStep &step = steps[n];
        switch (step.act) {
        case Act::Type: type(QString::fromLatin1(step.text)); break;
        case Act::Backspace: QTest::keyClick(box, Qt::Key_Backspace); break;
        case Act::Clear:
            box->lineEdit()->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            break;
        case Act::Find: QTest::mouseClick(&find, Qt::LeftButton); break;
        case Act::Enter: QTest::keyClick(box, Qt::Key_Return); break;
        case Act::Pick: {
            const int index = box->findText(QString::fromLatin1(step.text));
            ASSERT_GE(index, 0) << n;
            box->setCurrentIndex(index);
            emit box->activated(index);
            break;
        }
        }
        EXPECT_EQ(selectedName(), QString::fromLatin1(step.selected)) << "step " << n;
        EXPECT_EQ(playerName.caption(), QString::fromLatin1(step.selected)) << "step " << n;
        EXPECT_EQ(boxBack(), step.notFound ? NotFoundBack : plainBack()) << "step " << n;
        EXPECT_EQ(status->text(), QString::fromLatin1(step.status)) << "step " << n;
        // Until the first empty text the status line is as the window left it.
        if (*step.status != '\0') {
            EXPECT_TRUE(status->isVisible()) << "step " << n;
            EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        } else if (step.act == Act::Clear) {
            EXPECT_FALSE(status->isVisible()) << "step " << n;
        }
    }
    EXPECT_EQ(box->historyItems(), QStringList({"", "ab", "abzz", "bob"}));
}

TEST_F(FindBoxTest, NotFoundInTheWindowsLanguageAndTheColoursOfAFreshStart)
{
    showPlayers(QStringLiteral("127.0.13.22"), {"Ann"});
    // Before any theme the box has the window-background colour, never black.
    EXPECT_EQ(window->themeTextBack(), 0x80000005u);
    type(QStringLiteral("x"));
    EXPECT_EQ(boxBack(), NotFoundBack);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(boxBack(), plainBack());
    EXPECT_NE(boxBack(), QColor(Qt::black));

    struct LanguageCase {
        int index;
        const char *text;
    };
    for (const LanguageCase &c : {LanguageCase{0, "Text Not Found"}, {2, "Text nicht gefunden"}}) {
        window->UpdateLanguage(c.index);
        type(QStringLiteral("q"));
        EXPECT_EQ(status->text(), QString::fromUtf8(c.text));
        QTest::keyClick(box, Qt::Key_Backspace);
    }

    // A theme's text-box colour is what a match restores.
    ThemeRecord theme;
    theme.txtBack = 0x00FF0000;
    window->UpdateTheme(theme);
    EXPECT_EQ(window->themeTextBack(), 0x00FF0000u);
    type(QStringLiteral("x"));
    EXPECT_EQ(boxBack(), NotFoundBack);
    QTest::keyClick(box, Qt::Key_Backspace);
    type(QStringLiteral("a"));
    EXPECT_EQ(selectedName(), "Ann");
    EXPECT_EQ(boxBack(), QColor(0, 0, 255));
}

TEST_F(FindBoxTest, DeleteRemovesThePickedEntryWithoutASearch)
{
    showPlayers(QStringLiteral("127.0.13.23"), {"Ann", "Bob"});
    box->setHistoryItems({"Ann", "Bob"});
    // The arrow key picks the first entry, which searches.
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentText(), "Ann");
    EXPECT_EQ(selectedName(), "Ann");

    list("lstPlayerList").selectRow(2);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->historyItems(), QStringList({"Bob"}));
    EXPECT_EQ(box->currentText(), "Ann");
    EXPECT_EQ(selectedName(), "Bob");
}

TEST_F(FindBoxTest, OnTheServersTabEveryMatchClicksTheServer)
{
    MasterQuery::saveSetting(SettingKeys::RefreshServers, QStringLiteral("1"));
    addServer(QStringLiteral("127.0.13.24"), serverStatus("Alpha"));
    addServer(QStringLiteral("127.0.13.25"), serverStatus("Beta"));
    tabs().setCurrentIndex(1);
    const int alphaRequests = peers[0]->requests();
    const int betaRequests = peers[1]->requests();
    ListView &serverList = list("lstServerList");

    type(QStringLiteral("b"));
    ASSERT_EQ(serverList.model().cell(serverList.selectedRow(), 0), "Beta");
    type(QStringLiteral("e"));
    type(QStringLiteral("x")); // no match: no request
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::qWait(100);
    EXPECT_EQ(peers[1]->requests() - betaRequests, 3);
    EXPECT_EQ(peers[0]->requests(), alphaRequests);
    EXPECT_EQ(control<MulticolorLabel>(*window, "mclSName").caption(), "Beta");
}
