#include "windowfixture.h"

#include "common/captionfit.h"

#include "controls/multicolorlabel.h"
#include "localisation/languageindex.h"
#include "mainwindow/captionbutton.h"

#include <QLabel>

namespace {

CaptionFit buttonFit(const CaptionButton &button, int language)
{
    const QRect area = button.captionArea();
    const QRect drawn = button.fontMetrics().boundingRect(
        QRect(0, 0, area.width(), 1000), CaptionButton::CaptionFlags, button.text());
    return {drawn.size(), area.size(), button.text(), language};
}

} // namespace

// The design rectangles were drawn for an 8-point face: with the window's font, the tightest
// caption each button and label gets over the seven languages fits its place (a button's
// wrapped onto the lines its height holds), and the name captions end before
// their colour labels, which would cover them.
TEST_F(WindowTest, EveryCaptionOfEveryLanguageFitsItsDesignRectangle)
{
    auto window = showWindow();
    TightestCaptions tightest; // per control, over the languages
    for (int language = 0; language < LanguageCount; ++language) {
        window->UpdateLanguage(language);
        for (const CaptionButton *button : window->findChildren<CaptionButton *>())
            tightest.keep(button->objectName(), buttonFit(*button, language));
        for (const char *name : {"lblPlayerName", "lblPassword", "lblAbout"}) {
            const QLabel &label = control<QLabel>(*window, name);
            tightest.keep(name, labelFit(label, label.text(), language));
        }
        // Shown only beside a name; the colour label stands where the language puts it.
        const struct {
            const char *caption;
            const char *colourLabel;
            QString text;
        } names[] = {{"lblPName", "mclPName", window->texts().PlayerNameText},
            {"lblSName", "mclSName", window->texts().ServerNameText}};
        for (const auto &name : names) {
            const QLabel &caption = control<QLabel>(*window, name.caption);
            const int untilColourLabel
                = control<MulticolorLabel>(*window, name.colourLabel).x() - caption.x();
            tightest.keep(name.caption,
                {caption.fontMetrics().size(Qt::TextSingleLine, name.text),
                    {std::min(caption.width(), untilColourLabel), caption.height()}, name.text,
                    language});
        }
    }
    ASSERT_EQ(tightest.count(), 15);
    tightest.expectEveryCaptionFits();
}
