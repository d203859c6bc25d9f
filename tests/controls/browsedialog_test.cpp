#include "common/fakeopenfiledialog.h"
#include "controls/browsedialog.h"

#include <gtest/gtest.h>

namespace {

// The zero character is added separately because a C string literal would end at it.
QString nulJoined(const char *description, const char *pattern)
{
    return QString::fromLatin1(description) + QChar(u'\0') + QString::fromLatin1(pattern);
}

TEST(BrowseDialog, FiltersBecomeDescriptionsWithLinuxPatterns)
{
    struct Case {
        const char *filter;
        QStringList descriptions;
        QList<QStringList> patterns;
    };
    // A colon separates like a bar, and a semicolon lists several patterns for one description.
    // "*.EXE" becomes "*" in capitals too, a closing bar adds no further filter, and a description
    // with no separator after it yields no filter at all.
    const Case cases[] = {
        {"", {"All Files"}, {{"*"}}},
        // Linux programs have no extension: the description stays, every file shows.
        {"Quake 4 Executable (*.exe)|*.exe", {"Quake 4 Executable (*.exe)"}, {{"*"}}},
        {"Text:*.txt;*.EXE:Logs|*.log|", {"Text", "Logs"}, {{"*.txt", "*"}, {"*.log"}}},
        {"No pattern|", {"No pattern"}, {{"*"}}},
        {"Description alone", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.filter);
        FakeOpenFileDialog dialog;
        BrowseDialogRequest request;
        request.filter = QString::fromLatin1(c.filter);
        ShowOpenDialog(request, dialog);
        ASSERT_EQ(dialog.questionCount(), 1);
        const QList<OpenFileFilter> &filters = dialog.lastQuestion().filters;
        ASSERT_EQ(filters.size(), c.descriptions.size());
        for (qsizetype i = 0; i < filters.size(); ++i) {
            EXPECT_EQ(filters[i].description, c.descriptions[i]);
            EXPECT_EQ(filters[i].patterns, c.patterns[i]);
        }
    }
}

TEST(BrowseDialog, ChosenFileFillsTheRequest)
{
    FakeOpenFileDialog dialog;
    // Index 1 is the second filter of the request, counted from 0.
    dialog.answerWith(OpenFileAnswer{QStringLiteral("/games/q4/quake4.x86"), 1});
    BrowseDialogRequest request;
    request.fileName = QStringLiteral("/games/q4/start");
    request.title = QStringLiteral("Select your Quake 4 Executable");
    request.filter = QStringLiteral("Text|*.txt|Quake 4 Executable (*.exe)|*.exe");
    request.filterIndex = 2;
    request.readOnly = true;

    EXPECT_EQ(ShowOpenDialog(request, dialog), -1);
    EXPECT_EQ(dialog.lastQuestion().caption, request.title);
    EXPECT_EQ(dialog.lastQuestion().initialPath, QStringLiteral("/games/q4/start"));
    // The request's filterIndex of 2 reaches the dialog as 1.
    EXPECT_EQ(dialog.lastQuestion().selectedFilter, 1);
    EXPECT_EQ(request.fileName, QStringLiteral("/games/q4/quake4.x86"));
    EXPECT_EQ(request.fileTitle, QStringLiteral("quake4.x86"));
    // Only the chosen filter comes back, with the pattern as the request wrote it and not the "*"
    // shown on Linux.
    EXPECT_EQ(request.filter, nulJoined("Quake 4 Executable (*.exe)", "*.exe"));
    // The answer's index 1 plus one.
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_TRUE(request.readOnly);
}

// With two filters only 1 and 2 are valid; zero, a negative number and one past the end all fall
// back to index 0.
TEST(BrowseDialog, PreselectionOutOfRangeTakesTheFirstFilter)
{
    for (const int index : {0, -3, 7}) {
        FakeOpenFileDialog dialog;
        BrowseDialogRequest request;
        request.filter = QStringLiteral("A|*.a|B|*.b");
        request.filterIndex = index;
        ShowOpenDialog(request, dialog);
        EXPECT_EQ(dialog.lastQuestion().selectedFilter, 0) << index;
    }
}

TEST(BrowseDialog, CancelEmptiesTheAnswer)
{
    // No answer is scripted, which the dialog treats as a cancel.
    FakeOpenFileDialog dialog;
    BrowseDialogRequest request;
    request.fileName = QStringLiteral("/games/q4/quake4");
    request.fileTitle = QStringLiteral("quake4");
    request.filterIndex = 1;

    EXPECT_EQ(ShowOpenDialog(request, dialog), 0);
    // The names the request came in with are lost as well, so a caller that needs them after a
    // cancel must keep a copy.
    EXPECT_TRUE(request.fileName.isEmpty());
    EXPECT_TRUE(request.fileTitle.isEmpty());
    EXPECT_TRUE(request.filter.isEmpty());
    EXPECT_EQ(request.filterIndex, -1);
}

TEST(BrowseDialog, OverlongFileNameFailsBeforeTheDialog)
{
    FakeOpenFileDialog dialog;
    dialog.answerWith(OpenFileAnswer{QStringLiteral("/x"), 0});
    BrowseDialogRequest request;
    // A name of exactly the maximum length is still accepted; one character more is refused.
    request.fileName = QString(MaxBrowseFileName, QLatin1Char('a'));
    EXPECT_EQ(ShowOpenDialog(request, dialog), -1);

    request.fileName = QString(MaxBrowseFileName + 1, QLatin1Char('a'));
    EXPECT_EQ(ShowOpenDialog(request, dialog), 0);
    // Still one question, from the first call: the second was refused before the dialog was asked.
    EXPECT_EQ(dialog.questionCount(), 1);
    // Unlike a cancel, this failure leaves the file name as it was.
    EXPECT_EQ(request.fileName.size(), MaxBrowseFileName + 1);
}

} // namespace
