/*
 * Checks a label that draws each character of its caption in its own colour, and a helper that
 * fills it with a coloured name. The colours live in a table whose size follows the caption:
 * characters count from 1, and entry 0 exists as well. A caption must therefore be set before its
 * colours, and reading outside the table yields the default colour. The drawing tests grab the
 * label into an image and examine pixels, where palette lookups and character positions show up.
 */
#include "controls/colourednames.h"
#include "controls/multicolorlabel.h"

#include "engine/namecolours.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Red sits in the low byte, the reverse of the usual RRGGBB order.
constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t White = 0xFFFFFF;

TEST(MulticolorLabel, ColourTableFollowsTheCaption)
{
    MulticolorLabel label;
    label.setDefaultColour(0x123456);
    EXPECT_EQ(label.colour(0), 0x123456u); // nothing allocated before the first caption
    EXPECT_EQ(label.colour(1), 0x123456u);

    label.setCaption(QStringLiteral("ab"));
    label.setColour(1, Red);
    label.setColour(2, White);
    // "ab" gives entries 0 to 2, so index 3 is the first one past the end.
    label.setColour(3, Red); // outside the table: ignored
    label.setCaption(QStringLiteral("abc"));
    EXPECT_EQ(label.colour(1), Red);
    EXPECT_EQ(label.colour(2), White);
    EXPECT_EQ(label.colour(3), 0u); // new characters start black
    EXPECT_EQ(label.colour(0), 0u);
    EXPECT_EQ(label.colour(5), 0x123456u);
    EXPECT_EQ(label.colour(-1), 0x123456u);

    label.setCaption(QString());
    // An empty caption still has entry 0, unlike the state before the first caption, where index 0
    // gave the default colour.
    EXPECT_EQ(label.colour(0), 0u);
    EXPECT_EQ(label.colour(1), 0x123456u);
}

TEST(MulticolorLabel, DefaultsAndTypefaceOnly)
{
    MulticolorLabel label;
    EXPECT_EQ(label.backColour(), 0x8000000Fu);
    EXPECT_EQ(label.defaultColour(), 0x80000012u);
    EXPECT_EQ(label.caption(), QString());

    QFont own = label.font();
    own.setPointSize(11);
    label.setFont(own);
    QFont other(QStringLiteral("DejaVu Serif"), 30);
    other.setBold(true);
    label.setCaptionFont(other);
    EXPECT_EQ(label.captionFont().family(), QStringLiteral("DejaVu Serif"));
    // Size and weight stay the label's own: 11 points rather than 30, and not bold.
    EXPECT_EQ(label.captionFont().pointSize(), 11);
    EXPECT_FALSE(label.captionFont().bold());
    EXPECT_EQ(label.height(), label.fontMetrics().height()); // one line of text
}

// Counts the pixels of each kind in a column range of the picture.
struct Pixels {
    int red = 0;
    int white = 0;
};

Pixels pixelsIn(const QImage &image, int fromX, int toX)
{
    Pixels found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < toX && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The thresholds lie far apart, so smoothed edge pixels that blend with a black
            // background, such as (120, 0, 0), count as neither kind.
            if (c.red() > 220 && c.green() < 40 && c.blue() < 40)
                ++found.red;
            if (c.red() > 220 && c.green() > 220 && c.blue() > 220)
                ++found.white;
        }
    }
    return found;
}

TEST(MulticolorLabel, PaintsEveryCharacterInItsColour)
{
    MulticolorLabel label;
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPixelSize(40);
    big.setBold(true);
    label.setFont(big);
    label.setBackColour(0x000000);
    label.resize(200, label.height());
    label.setCaption(QStringLiteral("MM"));
    label.setColour(1, Red);
    label.setColour(2, White);

    const QImage image = label.grab().toImage();
    const int advance = label.fontMetrics().horizontalAdvance(QLatin1Char('M'));
    // The two ranges meet at 3 + advance without overlapping: an advance of 30 would give columns
    // 0 to 32 for the first letter and 33 to 62 for the second.
    const Pixels first = pixelsIn(image, 0, 3 + advance);
    const Pixels second = pixelsIn(image, 3 + advance, 3 + 2 * advance);
    EXPECT_GT(first.red, 50);
    // None of the other letter's colour may appear, which would reveal swapped colours or a letter
    // drawn in the wrong place.
    EXPECT_EQ(first.white, 0);
    EXPECT_GT(second.white, 50);
    EXPECT_EQ(second.red, 0);
    EXPECT_EQ(image.pixelColor(199, 0), QColor(0, 0, 0)); // background past the text
}

TEST(MulticolorLabel, SystemColoursComeFromThePalette)
{
    MulticolorLabel label;
    QPalette colours = label.palette();
    colours.setColor(QPalette::Button, QColor(10, 20, 30));
    colours.setColor(QPalette::Base, QColor(40, 50, 60));
    // Set on the label itself, so the system colours must be looked up in its own palette and not
    // in the application's.
    label.setPalette(colours);
    label.resize(20, label.height());
    EXPECT_EQ(label.grab().toImage().pixelColor(10, 1), QColor(10, 20, 30)); // button face
    label.setBackColour(0x80000005);
    EXPECT_EQ(label.grab().toImage().pixelColor(10, 1), QColor(40, 50, 60)); // window
    label.setBackColour(0x00332211);
    EXPECT_EQ(label.grab().toImage().pixelColor(10, 1), QColor(0x11, 0x22, 0x33));
}

TEST(MulticolorLabel, LongCaptionIsKeptWhole)
{
    MulticolorLabel label;
    label.resize(300, label.height());
    const QString caption(2000, QLatin1Char('W'));
    label.setCaption(caption);
    // The last of 2000 characters has index 2000, so 2001 is already outside the table.
    label.setColour(2000, Red);
    EXPECT_EQ(label.caption(), caption);
    EXPECT_EQ(label.colour(2000), Red);
    EXPECT_EQ(label.colour(2001), label.defaultColour());
    // Far past the 32,767 twips a 16-bit position could hold.
    EXPECT_GT(label.sizeHint().width(), 32767 / 15);
    const QImage image = label.grab().toImage();
    EXPECT_EQ(image.width(), 300); // drawn only within its width
    EXPECT_EQ(label.caption(), caption);
}

TEST(ColouredNames, ShowsTheNameAndItsHeading)
{
    MulticolorLabel label;
    QLabel heading;
    const QString raw = QStringLiteral("^1Red^7White");
    showColouredName(label, heading, QStringLiteral("Server Name:"), raw, NameKind::Server);
    // The expected text and colours come from the name parser itself, so this checks how they are
    // handed to the label: list positions from 0 land on label indices from 1.
    const NameColours::ColouredText expected = NameColours::serverName(raw);
    ASSERT_EQ(label.caption(), expected.text);
    for (qsizetype i = 0; i < expected.colours.size(); ++i)
        EXPECT_EQ(label.colour(i + 1), expected.colours[i]) << i;
    EXPECT_EQ(heading.text(), QStringLiteral("Server Name:"));

    // The player rules differ from the server rules for a code 0 not after a caret.
    showColouredName(
        label, heading, QStringLiteral("Player Name:"), QStringLiteral("^0x"), NameKind::Player);
    EXPECT_EQ(label.caption(), QStringLiteral("x"));
    EXPECT_EQ(label.colour(1), White);

    showColouredName(
        label, heading, QStringLiteral("Player Name:"), QStringLiteral("^1"), NameKind::Player);
    // A name made up of just a colour code leaves no text, and then the heading is emptied
    // although one was passed in.
    EXPECT_EQ(label.caption(), QString());
    EXPECT_EQ(heading.text(), QString());
}

}
