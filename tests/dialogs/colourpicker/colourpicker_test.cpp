/*
 * Drives the colour picker as a user would, through typed text, mouse presses, drags and keys, and
 * checks the model, the boxes, the painted pixels and the markers against each other. The picker
 * keeps hue on a scale of 0 to 1530 and saturation and brightness on 0 to 255, while its boxes
 * show degrees and percent, so many expected values are conversions between the two. The mode
 * stored in the settings is read when the picker loads, so it is saved before each load. One
 * picker serves a whole test and may be loaded several times in it.
 */
#include "dialogs/colourpicker/colourpicker.h"

#include "common/fakeprompts.h"
#include "common/qstringprinter.h"
#include "dialogs/colourpicker/coloursurface.h"
#include "engine/settingkeys.h"
#include "engine/settingsstore.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using ColourModel::hsbToRgb;

namespace {

// Red is in the lowest byte and blue in the third, so 40, 120, 200 gives 0x00C87828. The hex box
// writes the same colour the other way round, as 2878C8.
constexpr uint32_t rgb(int r, int g, int b)
{
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8)
        | (static_cast<uint32_t>(b) << 16);
}

const QString HueMessage
    = QStringLiteral("An integer between 0 and 360 is required. Closest value inserted!");
const QString PercentMessage
    = QStringLiteral("An integer between 0 and 100 is required. Closest value inserted!");

class ColourPickerTest : public ::testing::Test {
protected:
    // Tests that load the picker without the open helper rely on this hue mode, and a mode stored
    // by an earlier test must not reach them.
    void SetUp() override { MasterQuery::saveSetting(SettingKeys::ColourPickerOption, "0"); }

    void open(uint32_t colour, int mode = 0)
    {
        // Loading reads the mode from the settings, so it has to be stored first.
        MasterQuery::saveSetting(SettingKeys::ColourPickerOption, mode);
        m_picker.Form_Load(colour, 0);
        m_picker.show();
        // Qt gives the keyboard focus only to widgets of the active window, and the number boxes
        // react to losing it.
        QApplication::setActiveWindow(&m_picker);
    }

    template<typename T> T *control(const QString &name)
    {
        T *found = m_picker.findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Index 0 is hue in degrees, 1 and 2 are saturation and brightness in percent, and 3 to 5 are
    // red, green and blue.
    QLineEdit *box(int index) { return control<QLineEdit>(QStringLiteral("Text1_%1").arg(index)); }
    QLineEdit *hexBox() { return control<QLineEdit>(QStringLiteral("txtHexColor")); }
    ColourSurface *surface(const char *name) { return control<ColourSurface>(name); }
    QString text(int index) { return box(index)->text(); }

    // Types into a box as the user does, then moves the focus on with Tab.
    void enter(QLineEdit *target, const QString &typed)
    {
        target->setFocus(Qt::MouseFocusReason);
        target->selectAll();
        QTest::keyClicks(target, typed);
        // Leaving the box is what applies the text. The cancel button only receives the focus
        // here; it is not clicked.
        control<QPushButton>(QStringLiteral("cmdCancel"))->setFocus(Qt::TabFocusReason);
    }

    // Takes a position in the picture and adds the border to reach widget coordinates. The event
    // goes straight to the target, so a position outside the picture, such as -40 or 400, still
    // arrives there, as it does in a real drag while the button is held.
    void mouse(ColourSurface *target, QEvent::Type type, QPoint imagePosition)
    {
        const QPointF local = imagePosition + QPoint(target->border(), target->border());
        // On a release the list of held buttons no longer contains the left one, while for a press
        // or a move it does.
        QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    void click(ColourSurface *target, QPoint position)
    {
        mouse(target, QEvent::MouseButtonPress, position);
        mouse(target, QEvent::MouseButtonRelease, position);
    }

    void clickLabel(const char *name)
    {
        QTest::mouseClick(control<QLabel>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    uint32_t boxPixel(int x, int y)
    {
        // QRgb keeps red in the third byte, so the pixel is converted before it can be compared
        // with values from rgb().
        return colourOfPixel(surface("picBigBox")->image().pixel(x, y));
    }
    uint32_t stripPixel(int y)
    {
        return colourOfPixel(surface("picThinBox")->image().pixel(10, y));
    }

    // The strip row the markers point at (the tip of the left triangle).
    double stripMarkerRow() { return m_picker.stripMarkers()[1].y2() - 1 - 4; }

    // The picker receives the prompts in its constructor, so they are declared first and are
    // destroyed after it.
    FakePrompts m_prompts;
    frmColourPicker m_picker{m_prompts, nullptr};
};

} // namespace

TEST_F(ColourPickerTest, ControlsStandAtTheirPlaces)
{
    open(0);
    EXPECT_EQ(m_picker.size(), QSize(456, 268));
    const struct {
        const char *name;
        QRect rect;
    } places[] = {
        {"lblThinContainer", {266, 4, 40, 258}},
        {"picThinBox", {276, 4, 20, 256}},
        {"Command1", {380, 6, 71, 23}},
        {"cmdCancel", {380, 36, 71, 25}},
        {"lblComplementaryColor", {313, 8, 61, 17}},
        {"lblNewColor", {313, 29, 60, 33}},
        {"lblOldColor", {313, 62, 60, 33}},
        {"lblContainer", {310, 27, 66, 70}},
        {"objOption_0", {310, 102, 35, 20}},
        {"objOption_2", {310, 142, 35, 20}},
        {"objOption_3", {310, 172, 35, 20}},
        {"objOption_5", {310, 212, 35, 20}},
        {"Text1_0", {345, 102, 30, 20}},
        {"Text1_4", {345, 192, 30, 20}},
        {"lblSuffix_0", {380, 100, 15, 20}},
        {"lblSuffix_1", {380, 125, 15, 20}},
        {"lblSuffix_2", {380, 145, 15, 20}},
        {"Label1", {325, 246, 15, 20}},
        {"txtHexColor", {345, 242, 60, 20}},
    };
    for (const auto &place : places)
        EXPECT_EQ(control<QWidget>(QString::fromLatin1(place.name))->geometry(), place.rect)
            << place.name;
    // The box's 256 x 256 pixels start at 4, 4 inside its border.
    ColourSurface *big = surface("picBigBox");
    EXPECT_EQ(big->geometry().topLeft() + QPoint(big->border(), big->border()), QPoint(4, 4));
    EXPECT_EQ(big->image().size(), QSize(256, 256));
}

TEST_F(ColourPickerTest, OpensInTheRememberedModeForTheColour)
{
    const uint32_t colour = rgb(40, 120, 200);
    const struct {
        int mode;
        // The first three modes place the marker by hue, saturation and brightness: in mode 0 at
        // saturation 204 and row 255 - 200 = 55, in mode 1 at 892 / 6, rounded to 149. Modes 3 to
        // 5 use the two components that the strip does not show.
        QPoint marker;
        // In modes 1 and 2 the row follows the whole percent shown in the box. Brightness 200 is
        // shown as 78, which gives 255 - 78 * 2.55 = 56.1 and not 55.
        double stripRow;
        // The strip's top is its own value at full with the others kept, so in mode 3 red becomes
        // 255 beside green 120 and blue 200.
        uint32_t stripTop;
        uint32_t boxTopLeft;
    } cases[] = {
        // Hue 892 of 1530 (892.5 rounded to even), saturation 204, brightness 200.
        {0, {204, 55}, 255 - 892 / 1530.0 * 255, rgb(255, 0, 0), rgb(255, 255, 255)},
        {1, {149, 55}, 255 - 80 * 2.55, hsbToRgb(892, 255, 200), hsbToRgb(0, 204, 255)},
        {2, {149, 51}, 255 - 78 * 2.55, hsbToRgb(892, 204, 255), rgb(200, 0, 0)},
        {3, {200, 135}, 215, rgb(255, 120, 200), rgb(40, 255, 0)},
        {4, {200, 215}, 135, rgb(40, 255, 200), rgb(255, 120, 0)},
        {5, {40, 135}, 55, rgb(40, 120, 255), rgb(0, 255, 200)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        open(colour, c.mode);
        EXPECT_EQ(m_picker.mode(), static_cast<PickerMode>(c.mode));
        EXPECT_TRUE(control<QRadioButton>(QStringLiteral("objOption_%1").arg(c.mode))->isChecked());
        EXPECT_EQ((QStringList{text(3), text(4), text(5), hexBox()->text()}),
            (QStringList{"40", "120", "200", "2878C8"}));
        // The largest component is 200 and the smallest 40. Saturation is 160 / 200 * 255 = 204,
        // and hue is 1020 - 255 * 80 / 160 = 892.5, which is stored as 892.
        EXPECT_EQ(m_picker.model(), (ColourModel::Hsb{892, 204, 200}));
        EXPECT_EQ(m_picker.markerCentre(), c.marker);
        EXPECT_TRUE(m_picker.markerPlaced());
        // The marker row is not rounded to a pixel, so it is compared with a small tolerance.
        EXPECT_NEAR(stripMarkerRow(), c.stripRow, 1e-9);
        EXPECT_EQ(stripPixel(0), c.stripTop);
        EXPECT_EQ(boxPixel(0, 0), c.boxTopLeft);
    }
}

TEST_F(ColourPickerTest, StoredModeThatNamesNoButtonOpensInHueMode)
{
    // Buttons exist for 0 to 5. Numbers on either side of that range and text that is no number
    // lead to the same fallback.
    for (const char *stored : {"6", "-1", "abc", "300"}) {
        SCOPED_TRACE(stored);
        // The value is saved directly because the open helper takes a number and could not store
        // text such as abc.
        MasterQuery::saveSetting(SettingKeys::ColourPickerOption, stored);
        m_picker.Form_Load(rgb(1, 2, 3), 0);
        EXPECT_EQ(m_picker.mode(), PickerMode::Hue);
    }
}

TEST_F(ColourPickerTest, HueBoxOutOfRangeIsCorrectedWithTheMessage)
{
    open(rgb(0, 0, 255));
    enter(box(0), QStringLiteral("400"));
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_EQ(m_prompts.messages[0].text, HueMessage);
    EXPECT_EQ(m_prompts.messages[0].icon, Prompts::Icon::Critical);
    EXPECT_EQ(m_prompts.messages[0].title, QStringLiteral("Colour Picker"));
    // The box keeps 360 and does not wrap to 0, although both are red. In the model it is the end
    // of the scale, 360 * 4.25 = 1530.
    EXPECT_EQ(text(0), QStringLiteral("360"));
    EXPECT_EQ(m_picker.model().hue, 1530);
    EXPECT_EQ(m_picker.newColour(), rgb(255, 0, 0));
    // The new hue is in the boxes, the swatch and the repainted box.
    EXPECT_EQ(hexBox()->text(), QStringLiteral("FF0000"));
    // The top right corner has full saturation and brightness, so it shows the pure hue.
    EXPECT_EQ(boxPixel(255, 0), rgb(255, 0, 0));
}

TEST_F(ColourPickerTest, PercentBoxesCheckTheirRange)
{
    open(rgb(200, 100, 50));
    enter(box(1), QStringLiteral("150"));
    ASSERT_EQ(m_prompts.messages.size(), 1);
    EXPECT_EQ(m_prompts.messages[0].text, PercentMessage);
    EXPECT_EQ(text(1), QStringLiteral("100"));
    EXPECT_EQ(m_picker.model().saturation, 255);

    enter(box(2), QStringLiteral("50"));
    // The count is still 1 from the entry before: a value within range adds no message.
    EXPECT_EQ(m_prompts.messages.size(), 1);
    // Half of 255 is 127.5, which is stored as 128.
    EXPECT_EQ(m_picker.model().brightness, 128);
    EXPECT_EQ(m_picker.newColour(), hsbToRgb(m_picker.model().hue, 255, 128));
}

TEST_F(ColourPickerTest, ComponentAbove255CountsAs255ButStaysAsTyped)
{
    open(rgb(10, 20, 30), 3);
    enter(box(3), QStringLiteral("300"));
    EXPECT_TRUE(m_prompts.messages.empty());
    // Only the colour is limited to 255. The typed text stays, unlike in the hue and percent
    // boxes, which are rewritten with a message.
    EXPECT_EQ(text(3), QStringLiteral("300"));
    EXPECT_EQ(m_picker.newColour(), rgb(255, 20, 30));
    EXPECT_EQ(hexBox()->text(), QStringLiteral("FF141E"));
    // The red box paints with 255, and the strip markers stand at its top.
    EXPECT_EQ(boxPixel(0, 0), rgb(255, 255, 0));
    // Row 0 stands for 255, so a marker computed from the typed 300 would lie above the strip.
    EXPECT_DOUBLE_EQ(stripMarkerRow(), 0);
}

TEST_F(ColourPickerTest, NumberBoxesTakeOnlyDigits)
{
    open(rgb(10, 20, 30));
    QLineEdit *red = box(3);
    red->setFocus();
    red->end(false);
    // The box shows 10 with the cursor at its end. Of these keys only 5 and 7 are taken, which
    // makes 1057; the range plays no part while typing.
    QTest::keyClicks(red, QStringLiteral("5x-.7"));
    EXPECT_EQ(red->text(), QStringLiteral("1057"));
    // Backspace does nothing; Delete still edits.
    QTest::keyClick(red, Qt::Key_Backspace);
    EXPECT_EQ(red->text(), QStringLiteral("1057"));
    red->home(false);
    QTest::keyClick(red, Qt::Key_Delete);
    EXPECT_EQ(red->text(), QStringLiteral("057"));
    // A paste brings in nothing that typing could not.
    red->selectAll();
    // The insertion would replace the selected text, but as a whole it is refused, so the old text
    // stays and not even the 5 gets in.
    red->insert(QStringLiteral("-5"));
    EXPECT_EQ(red->text(), QStringLiteral("057"));
}

TEST_F(ColourPickerTest, EmptiedBoxGoesBackToTheModelWithoutAMessage)
{
    open(rgb(200, 100, 50));
    const uint32_t before = m_picker.newColour();
    // One box of each kind: hue shows 20 degrees, saturation 75 percent and red 200 for this
    // colour.
    for (int index : {0, 1, 3}) {
        SCOPED_TRACE(index);
        const QString shown = text(index);
        QLineEdit *target = box(index);
        target->setFocus();
        target->selectAll();
        QTest::keyClick(target, Qt::Key_Delete);
        ASSERT_EQ(target->text(), QString());
        // Leaving the empty box writes the model's value back; the emptiness is not taken as 0.
        control<QPushButton>(QStringLiteral("cmdCancel"))->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(text(index), shown);
    }
    EXPECT_TRUE(m_prompts.messages.empty());
    EXPECT_EQ(m_picker.newColour(), before);
}

TEST_F(ColourPickerTest, LeavingABoxWithoutAnEditChangesNothing)
{
    // Hue 1529 shows as 360 degrees; checking that box again would make it 1530.
    open(rgb(255, 0, 1));
    box(0)->setFocus();
    control<QPushButton>(QStringLiteral("cmdCancel"))->setFocus(Qt::TabFocusReason);
    // A hue of 1530 would be pure red and lose the blue of 1, so a box that was only visited must
    // not be read back.
    EXPECT_EQ(m_picker.model().hue, 1529);
    EXPECT_EQ(m_picker.newColour(), rgb(255, 0, 1));
}

TEST_F(ColourPickerTest, HexBox)
{
    // The digits are taken in pairs from the left. A single last digit gets a zero before it and
    // missing pairs become 00, so ff8 is read as FF, 08, 00. In 12g3 the g is refused, which
    // leaves 123 and gives 12, 03, 00.
    const struct {
        const char16_t *typed;
        const char *shown;
        uint32_t colour;
    } cases[] = {
        {u"1", "010000", rgb(1, 0, 0)},
        {u"FF", "FF0000", rgb(255, 0, 0)},
        {u"ff8", "FF0800", rgb(255, 8, 0)},
        {u"ABC", "AB0C00", rgb(0xAB, 0x0C, 0)},
        {u"12g3", "120300", rgb(0x12, 3, 0)},
        // Digits of other scripts are refused as they are typed; the others stay.
        {u"1\u06623", "130000", rgb(0x13, 0, 0)},
        {u"\u0967F\uFF11", "0F0000", rgb(0x0F, 0, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        // Loading again puts 090909 into the box, so a case cannot pass on what the one before it
        // left.
        open(rgb(9, 9, 9));
        // Key by key, each with its character: keyClicks would send only Latin-1 ones.
        hexBox()->setFocus(Qt::MouseFocusReason);
        hexBox()->selectAll();
        for (const QChar ch : QString::fromUtf16(c.typed))
            QTest::sendKeyEvent(
                QTest::Click, hexBox(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        control<QPushButton>(QStringLiteral("cmdCancel"))->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(hexBox()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(m_picker.newColour(), c.colour);
        // Red is the lowest byte of the colour and must have reached its number box too.
        EXPECT_EQ(text(3).toInt(), static_cast<int>(c.colour & 0xFF));
    }
}

TEST_F(ColourPickerTest, ComplementaryColourTurnsTheHueHalfWay)
{
    open(rgb(255, 0, 0));
    clickLabel("lblComplementaryColor");
    // Half of the scale is 765, which is 180 degrees. The second turn reaches 1530 and wraps, so
    // the box shows 0 and not 360.
    EXPECT_EQ(text(0), QStringLiteral("180"));
    EXPECT_EQ(m_picker.newColour(), rgb(0, 255, 255));
    clickLabel("lblComplementaryColor");
    EXPECT_EQ(text(0), QStringLiteral("0"));
    EXPECT_EQ(m_picker.newColour(), rgb(255, 0, 0));
}

TEST_F(ColourPickerTest, SwatchesSwapTheColours)
{
    open(rgb(10, 20, 30));
    click(surface("picBigBox"), {0, 0}); // white
    ASSERT_EQ(m_picker.newColour(), rgb(255, 255, 255));

    // A click on the old colour makes it the new one again; a click on the new colour, further
    // down, makes that one the old.
    clickLabel("lblOldColor");
    EXPECT_EQ(m_picker.newColour(), rgb(10, 20, 30));
    EXPECT_EQ(text(4), QStringLiteral("20"));

    click(surface("picBigBox"), {255, 255}); // black
    clickLabel("lblNewColor");
    // Old and new are now both black, so the first colour can no longer be brought back with the
    // swatches.
    EXPECT_EQ(m_picker.oldColour(), rgb(0, 0, 0));
    EXPECT_EQ(m_picker.newColour(), rgb(0, 0, 0));
}

TEST_F(ColourPickerTest, HueModeBoxClicks)
{
    open(rgb(0, 255, 0));
    const struct {
        QPoint position;
        uint32_t colour;
    } cases[] = {
        {{0, 0}, rgb(255, 255, 255)},
        {{255, 255}, rgb(0, 0, 0)},
        {{255, 0}, rgb(0, 255, 0)},
        // Outside the box: pinned to its edge.
        {{-2, -2}, rgb(255, 255, 255)},
        {{300, 0}, rgb(0, 255, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position.x());
        // The picker is not loaded again between the cases. White and black have no hue of their
        // own, so the third case gets green only because the model kept its hue through both
        // clicks.
        click(surface("picBigBox"), c.position);
        EXPECT_EQ(m_picker.newColour(), c.colour);
        EXPECT_EQ(m_picker.markerCentre(),
            QPoint(std::clamp(c.position.x(), 0, 255), std::clamp(c.position.y(), 0, 255)));
    }
}

TEST_F(ColourPickerTest, RedModeBoxClickTakesThatPixelAndRepaintsTheStrip)
{
    open(rgb(100, 20, 30), 3);
    // Read before the click, because the click changes the picture. In red mode this pixel has red
    // 100, green 255 - 99 = 156 and blue 77.
    const uint32_t pixel = boxPixel(77, 99);
    click(surface("picBigBox"), {77, 99});
    EXPECT_EQ(m_picker.newColour(), pixel);
    EXPECT_EQ(pixel, rgb(100, 156, 77));
    EXPECT_EQ((QStringList{text(3), text(4), text(5)}), (QStringList{"100", "156", "77"}));
    // The strip now runs through red with the clicked green and blue, and its top has red 255.
    EXPECT_EQ(stripPixel(0), rgb(255, 156, 77));
}

TEST_F(ColourPickerTest, DraggingTheStripBeyondItsEndsPinsTheValue)
{
    open(rgb(255, 0, 0));
    ColourSurface *strip = surface("picThinBox");
    mouse(strip, QEvent::MouseButtonPress, {10, 100});
    // Row -40 is pinned to row 0, the top, where hue is 1530. Row 400 is pinned to 255, the
    // bottom, where it is 0.
    mouse(strip, QEvent::MouseMove, {10, -40});
    EXPECT_EQ(m_picker.model().hue, 1530);
    EXPECT_DOUBLE_EQ(stripMarkerRow(), 0);
    mouse(strip, QEvent::MouseMove, {10, 400});
    EXPECT_EQ(m_picker.model().hue, 0);
    EXPECT_DOUBLE_EQ(stripMarkerRow(), 255);
    mouse(strip, QEvent::MouseButtonRelease, {10, 400});

    // Beside the strip its container acts for it.
    ColourSurface *container = surface("lblThinContainer");
    // Row 170 lies 85 above the bottom, and one row is 6 steps of hue, so the hue becomes 510,
    // pure green.
    mouse(container, QEvent::MouseButtonPress, {2, 255 - 85});
    mouse(container, QEvent::MouseButtonRelease, {2, 255 - 85});
    EXPECT_EQ(m_picker.model().hue, 510);
    EXPECT_EQ(m_picker.newColour(), rgb(0, 255, 0));
}

TEST_F(ColourPickerTest, UpAndDownNudgeTheHueWithinItsScale)
{
    open(rgb(255, 0, 0));
    ColourSurface *strip = surface("picThinBox");
    // A click on the top row gives hue 1530 and not 0, although both are red, so the Up key starts
    // at the limit of the scale.
    mouse(strip, QEvent::MouseButtonPress, {10, 0});
    mouse(strip, QEvent::MouseButtonRelease, {10, 0});
    ASSERT_EQ(m_picker.model().hue, 1530);
    strip->setFocus();
    QTest::keyClick(strip, Qt::Key_Up);
    EXPECT_EQ(m_picker.model().hue, 1530);
    QTest::keyClick(strip, Qt::Key_Down);
    EXPECT_EQ(m_picker.model().hue, 1529);
    // One step of hue is a sixth of a row, so the marker moves by less than a pixel.
    EXPECT_NEAR(stripMarkerRow(), 1 / 6.0, 1e-9);

    // Only the hue mode nudges.
    control<QRadioButton>(QStringLiteral("objOption_1"))->click();
    QTest::keyClick(strip, Qt::Key_Down);
    EXPECT_EQ(m_picker.model().hue, 1529);
}

TEST_F(ColourPickerTest, MarkerColourFollowsTheColourUnderIt)
{
    // White: the inverted ring over the pale corner of the box (255, 250, 250 at 5, 0).
    open(rgb(255, 255, 255));
    EXPECT_EQ(m_picker.markerCentre(), QPoint(0, 0));
    EXPECT_EQ(boxPixel(5, 0), rgb(0, 5, 5));
    // A dark colour: the white circle.
    open(rgb(0, 0, 100));
    const QPoint dark = m_picker.markerCentre();
    // The marker's ring has a radius of 5, so the point 5 above its centre lies on it. Here the
    // centre is at saturation 255 and row 255 - 100 = 155.
    EXPECT_EQ(boxPixel(dark.x(), dark.y() - 5), rgb(255, 255, 255));
    // Bright saturated red: the white circle too.
    open(rgb(255, 0, 0));
    EXPECT_EQ(m_picker.markerCentre(), QPoint(255, 0));
    // The centre is on the right edge, so the ring is checked on its left side, inside the
    // picture.
    EXPECT_EQ(boxPixel(250, 0), rgb(255, 255, 255));
}

TEST_F(ColourPickerTest, OkHandsBackAnUntouchedSystemColourAndStoresTheMode)
{
    open(0x8000000Fu, 4);
    // The boxes show the three low bytes, and the highest bit does not appear in them.
    EXPECT_EQ((QStringList{text(3), text(4), text(5)}), (QStringList{"15", "0", "0"}));
    control<QRadioButton>(QStringLiteral("objOption_2"))->click();
    control<QPushButton>(QStringLiteral("Command1"))->click();
    // Changing the mode does not count as picking a colour, so the value comes back with its high
    // bit and not as the plain colour in the boxes.
    EXPECT_EQ(m_picker.acceptedColour(), 0x8000000Fu);
    EXPECT_EQ(MasterQuery::setting(SettingKeys::ColourPickerOption, "0"), QStringLiteral("2"));
}

TEST_F(ColourPickerTest, CancelHandsNothingBackAndKeepsTheMode)
{
    open(rgb(1, 2, 3), 5);
    // Both a new mode and a new colour are chosen first, so that cancel has something to drop. The
    // 5 expected below is the one stored on opening.
    control<QRadioButton>(QStringLiteral("objOption_0"))->click();
    click(surface("picBigBox"), {0, 0});
    control<QPushButton>(QStringLiteral("cmdCancel"))->click();
    EXPECT_EQ(m_picker.acceptedColour(), std::nullopt);
    EXPECT_EQ(MasterQuery::setting(SettingKeys::ColourPickerOption, "0"), QStringLiteral("5"));
}

TEST_F(ColourPickerTest, PickColourRunsModallyAndHandsBackThePick)
{
    // pickColour does not return until the dialog closes, so the clicks are queued beforehand and
    // run inside its event loop.
    QTimer::singleShot(0, &m_picker, [this] {
        // The bottom right corner has brightness 0 in hue mode, so the pick is black.
        click(surface("picBigBox"), {255, 255});
        control<QPushButton>(QStringLiteral("Command1"))->click();
    });
    EXPECT_EQ(m_picker.pickColour(rgb(1, 2, 3), 0), rgb(0, 0, 0));
    EXPECT_FALSE(m_picker.isVisible());

    // Closing without a pick gives no colour, not the one passed in.
    QTimer::singleShot(0, &m_picker, [this] { m_picker.reject(); });
    EXPECT_EQ(m_picker.pickColour(rgb(1, 2, 3), 0), std::nullopt);
}

TEST_F(ColourPickerTest, OpensInTheOwnersLanguage)
{
    MasterQuery::saveSetting(SettingKeys::ColourPickerOption, "0");
    // The second argument is the language. Loading the same picker with another one replaces its
    // texts, down to the letter on the hue button.
    m_picker.Form_Load(rgb(1, 2, 3), 2);
    EXPECT_EQ(m_picker.windowTitle(), QStringLiteral("Farb Wähler"));
    EXPECT_EQ(
        control<QPushButton>(QStringLiteral("cmdCancel"))->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(control<QRadioButton>(QStringLiteral("objOption_0"))->text(), QStringLiteral("F:"));
    m_picker.Form_Load(rgb(1, 2, 3), 1);
    EXPECT_EQ(m_picker.windowTitle(), QStringLiteral("Color Picker"));
}

TEST_F(ColourPickerTest, ABoxPressTakesTheMarkerAway)
{
    // Red mode: box pixel (x, y) is red 100, green 255 - y, blue x; the dark colour's white
    // circle stands at (30, 235).
    open(rgb(100, 20, 30), 3);
    ASSERT_EQ(m_picker.markerCentre(), QPoint(30, 235));
    ASSERT_EQ(boxPixel(30, 230), rgb(255, 255, 255));
    mouse(surface("picBigBox"), QEvent::MouseButtonPress, {200, 50});
    // The old ring covered this point. The colour below it has green 255 - 230 = 25 and blue 30,
    // so the press must have restored the box's own pixels.
    EXPECT_EQ(boxPixel(30, 230), rgb(100, 25, 30));
    EXPECT_EQ(boxPixel(25, 235), rgb(100, 20, 25));
}

TEST_F(ColourPickerTest, AStripReleaseRepaintsTheBoxForTheNewValue)
{
    open(rgb(255, 0, 0));
    // QImage shares its data until one of the copies is changed, so this copy keeps the old
    // picture when the box is repainted.
    const QImage before = surface("picBigBox")->image();
    ColourSurface *strip = surface("picThinBox");
    mouse(strip, QEvent::MouseButtonPress, {10, 255 - 85});
    mouse(strip, QEvent::MouseMove, {10, 255 - 85});
    ASSERT_EQ(m_picker.model().hue, 510);
    // Not while dragging.
    EXPECT_EQ(surface("picBigBox")->image(), before);
    mouse(strip, QEvent::MouseButtonRelease, {10, 255 - 85});
    QImage green = newSurfaceImage(ColourBoxSize, ColourBoxSize);
    // The expected picture is painted from the picker's own model after the drag, so it has the
    // new hue of 510.
    paintColourBox(green, PickerMode::Hue, PickerState{m_picker.model(), {}});
    // Away from the marker, which the repaint does not draw.
    EXPECT_EQ(boxPixel(128, 128), colourOfPixel(green.pixel(128, 128)));
    EXPECT_EQ(boxPixel(0, 255), colourOfPixel(green.pixel(0, 255)));
    // Shows that the pixel did change; without this a box that was never repainted for another hue
    // could go unnoticed.
    EXPECT_NE(boxPixel(128, 128), colourOfPixel(before.pixel(128, 128)));
}

TEST_F(ColourPickerTest, ASaturationOrBrightnessBoxPressRepaintsTheStrip)
{
    for (const PickerMode mode : {PickerMode::Saturation, PickerMode::Brightness}) {
        SCOPED_TRACE(static_cast<int>(mode));
        open(rgb(255, 0, 0), static_cast<int>(mode));
        const QImage before = surface("picThinBox")->image();
        // The press alone must repaint the strip, so it is checked before the release. Column 85
        // gives hue 510, and row 55 gives 200 for brightness in saturation mode and for saturation
        // in brightness mode.
        mouse(surface("picBigBox"), QEvent::MouseButtonPress, {85, 55});
        QImage expected = newSurfaceImage(StripWidth, ColourBoxSize);
        paintStrip(expected, mode, PickerState{m_picker.model(), {}});
        EXPECT_EQ(surface("picThinBox")->image(), expected);
        // Both modes start from a strip that differs from the expected one, so equality above
        // proves a repaint.
        EXPECT_NE(before, expected);
        mouse(surface("picBigBox"), QEvent::MouseButtonRelease, {85, 55});
    }
}

TEST_F(ColourPickerTest, ABoxDragBeyondTheEdgesIsPinnedToThem)
{
    // The targets pass the edges by much and by a single pixel. In red mode (300, -20) is pinned
    // to (255, 0), which gives green 255 and blue 255.
    const struct {
        int mode;
        QPoint to;
        uint32_t colour;
    } cases[] = {
        // Hue mode: saturation x, brightness 255 - y, at the hue of green.
        {0, {300, -20}, rgb(0, 255, 0)},
        {0, {-40, 400}, rgb(0, 0, 0)},
        {0, {-1, -1}, rgb(255, 255, 255)},
        // Red mode: the pixel at the edge, red 100, green 255 - y, blue x.
        {3, {300, -20}, rgb(100, 255, 255)},
        {3, {-40, 400}, rgb(100, 0, 0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.to.x() << "," << c.to.y());
        open(c.mode == 0 ? rgb(0, 255, 0) : rgb(100, 20, 30), c.mode);
        ColourSurface *box = surface("picBigBox");
        // The drag starts inside the box, so the colour checked next comes from the move and not
        // from the press.
        mouse(box, QEvent::MouseButtonPress, {100, 100});
        mouse(box, QEvent::MouseMove, c.to);
        EXPECT_EQ(m_picker.newColour(), c.colour);
        mouse(box, QEvent::MouseButtonRelease, c.to);
        // The marker is compared after the release, at the pinned position and not at the one the
        // mouse reached.
        EXPECT_EQ(m_picker.markerCentre(),
            QPoint(std::clamp(c.to.x(), 0, 255), std::clamp(c.to.y(), 0, 255)));
    }
}
