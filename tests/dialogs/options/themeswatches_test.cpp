/*
 * Tests the way from a click on a colour swatch through the modal colour picker and back to the
 * swatch, the preview and the saved theme. The picker blocks the click that opens it, so pickWith
 * queues the actions inside it beforehand and then sends the click. The tests differ in what they
 * do in the picker: accept black, accept without a change, cancel or close it.
 */
#include "optionsfixture.h"

#include "dialogs/colourpicker/colourpicker.h"
#include "dialogs/colourpicker/coloursurface.h"
#include "dialogs/options/colourswatch.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

namespace {

using ColourField = uint32_t ThemeRecord::*;

// Ties each swatch to the record field it edits through a member pointer, so one test body can
// check the seven pairs and would notice two swatches wired to the same field.
const struct {
    const char *swatch;
    ColourField field;
} Swatches[] = {
    {"frmBackColour", &ThemeRecord::frmBack},
    {"lstBackColour", &ThemeRecord::lstBack},
    {"lstForeColour", &ThemeRecord::lstFore},
    {"txtBackColour", &ThemeRecord::txtBack},
    {"txtForeColour", &ThemeRecord::txtFore},
    {"prbForeColour", &ThemeRecord::prbFore},
    {"prbBackColour", &ThemeRecord::prbBack},
};

class ThemeSwatchTest : public OptionsTest {
protected:
    // Clicks the swatch; while the picker runs, `inPicker` acts in it and closes it.
    void pickWith(OptionsDialog &dialog, const char *swatch,
        const std::function<void(frmColourPicker &)> &inPicker)
    {
        // Shows that the queued function got past its checks. A failed ASSERT in it ends that
        // function alone, and the check after the click then reports the failure.
        bool ran = false;
        // Queued before the click, because the click does not return until the picker closes. The
        // timer fires inside the picker's own event loop. Capturing by reference works as this
        // function is still waiting there.
        QTimer::singleShot(0, &dialog, [&] {
            frmColourPicker *picker = dialog.findChild<frmColourPicker *>();
            ASSERT_NE(picker, nullptr);
            ASSERT_TRUE(picker->isModal() && picker->isVisible());
            ran = true;
            inPicker(*picker);
            // If the action left the picker open, the click would not return and the test would
            // hang.
            if (picker->isVisible())
                picker->reject();
        });
        emit control<ColourSwatch>(dialog, swatch).clicked();
        EXPECT_TRUE(ran);
    }

    // A click in the picker's box in its hue mode: the bottom row is black.
    static void pickBlack(frmColourPicker &picker)
    {
        auto *box = picker.findChild<ColourSurface *>(QStringLiteral("picBigBox"));
        // Offset 255 below the border is the bottom row. The column does not matter, since that
        // row is black throughout.
        const QPointF bottom(box->border() + 100, box->border() + 255);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument is the state after the event: left is held on the press, and
            // nothing is held on the release.
            QMouseEvent event(type, bottom, box->mapToGlobal(bottom), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(box, &event);
        }
        picker.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    }
};

TEST_F(ThemeSwatchTest, APickedColourGoesToTheSwatchAndThePreviews)
{
    for (const auto &s : Swatches) {
        SCOPED_TRACE(s.swatch);
        auto dialog = openDialog();
        // From the second round on, the theme saved by the previous Apply is loaded and previewed,
        // and that preview must not be counted.
        appearance.previews.clear();
        pickWith(*dialog, s.swatch, pickBlack);
        EXPECT_EQ(control<ColourSwatch>(*dialog, s.swatch).backColour(), 0u);
        ASSERT_EQ(appearance.previews.size(), 1);
        // Black is 0, which differs from the default colours, so an unchanged field cannot pass.
        EXPECT_EQ(appearance.previews[0].*s.field, 0u);
        // Saved with the theme: the bar colours through EditPrbFore and EditPrbBack.
        control<QPushButton>(*dialog, "cmdApply").click();
        EXPECT_EQ(appearance.themeStore.Themes[0].*s.field, 0u);
    }
}

TEST_F(ThemeSwatchTest, ThePickerGetsTheShownColourAndTheDialogsLanguage)
{
    const struct {
        const char *swatch;
        uint32_t handed;
    } cases[] = {
        // The bar's default colour is handed as the colour the swatch shows.
        {"prbBackColour", 0x8000000Fu},
        {"prbForeColour", 0x80000008u},
        {"lstBackColour", 0x80000005u},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.swatch);
        auto dialog = openDialog();
        // The index is set without sending activated, and that is enough for the picker to open
        // with its French title.
        control<QComboBox>(*dialog, "cmbLanguage").setCurrentIndex(3);
        pickWith(*dialog, c.swatch, [&](frmColourPicker &picker) {
            EXPECT_EQ(picker.oldColour(), c.handed);
            EXPECT_EQ(picker.windowTitle(), QStringLiteral("Palette de couleur"));
            // The dialog's theme colours stay with the dialog.
            EXPECT_EQ(picker.palette().color(QPalette::Window),
                QApplication::palette().color(QPalette::Window));
            picker.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        // OK without a change hands the system colour back as it was.
        EXPECT_EQ(control<ColourSwatch>(*dialog, c.swatch).backColour(), c.handed);
    }
}

TEST_F(ThemeSwatchTest, CancelChangesNothingButPreviewsAgain)
{
    auto dialog = openDialog();
    appearance.previews.clear();
    pickWith(*dialog, "prbForeColour", [](frmColourPicker &picker) {
        auto *box = picker.findChild<ColourSurface *>(QStringLiteral("picBigBox"));
        // Changes the colour in the picker first, so that Cancel has something to discard.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        picker.findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    });
    EXPECT_EQ(control<ColourSwatch>(*dialog, "prbForeColour").backColour(), 0x80000008u);
    ASSERT_EQ(appearance.previews.size(), 1);
    // The swatch shows 0x80000008, but the preview still carries the bar's own 0xFF000000.
    // Cancelling must not turn the shown colour into a stored one.
    EXPECT_EQ(appearance.previews[0].prbFore, 0xFF000000u);

    // The picker is kept for the next click, and its close box cancels too.
    frmColourPicker *first = dialog->findChild<frmColourPicker *>();
    pickWith(*dialog, "txtForeColour", [](frmColourPicker &picker) { picker.close(); });
    // The same pointer as before: the second click reused the picker instead of creating another.
    EXPECT_EQ(dialog->findChild<frmColourPicker *>(), first);
    EXPECT_EQ(control<ColourSwatch>(*dialog, "txtForeColour").backColour(), 0x80000012u);
    EXPECT_EQ(appearance.previews.size(), 2);
}

} // namespace
