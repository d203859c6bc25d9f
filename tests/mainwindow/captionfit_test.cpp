#include "windowfixture.h"

#include "controls/multicolorlabel.h"
#include "localisation/languageindex.h"
#include "mainwindow/captionbutton.h"

#include <QLabel>

#include <algorithm>

namespace {

// A caption as drawn into its place: its width and height, and the place's.
struct Fit {
    QSize caption;
    QSize room;
    QString text;
    int language = 0;
};

Fit buttonFit(const CaptionButton &button, int language)
{
    const QRect area = button.captionArea();
    const QRect drawn = button.fontMetrics().boundingRect(
        QRect(0, 0, area.width(), 1000), CaptionButton::CaptionFlags, button.text());
    return {drawn.size(), area.size(), button.text(), language};
}

Fit labelFit(const QLabel &label, int language)
{
    return {label.fontMetrics().size(Qt::TextSingleLine, label.text()), label.contentsRect().size(),
        label.text(), language};
}

// Pixels to spare on the tighter side; negative when the caption does not fit.
int slack(const Fit &fit)
{
    return std::min(
        fit.room.width() - fit.caption.width(), fit.room.height() - fit.caption.height());
}

} // namespace

// The design rectangles were drawn for an 8-point face: with the window's font, the tightest
// caption each button and label gets over the seven languages fits its place (a button's on
// the lines its height holds, as the original's wrapped), and the name captions end before
// their colour labels, which would cover them.
TEST_F(WindowTest, EveryCaptionOfEveryLanguageFitsItsDesignRectangle)
{
    auto window = showWindow();
    QMap<QString, Fit> tightest; // per control, over the languages
    const auto keep = [&](const QString &control, const Fit &fit) {
        if (!tightest.contains(control) || slack(fit) < slack(tightest[control]))
            tightest[control] = fit;
    };
    for (int language = 0; language < LanguageCount; ++language) {
        window->UpdateLanguage(language);
        for (const CaptionButton *button : window->findChildren<CaptionButton *>())
            keep(button->objectName(), buttonFit(*button, language));
        for (const char *name : {"lblPlayerName", "lblPassword", "lblAbout"})
            keep(name, labelFit(control<QLabel>(*window, name), language));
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
            keep(name.caption,
                {caption.fontMetrics().size(Qt::TextSingleLine, name.text),
                    {std::min(caption.width(), untilColourLabel), caption.height()}, name.text,
                    language});
        }
    }
    ASSERT_EQ(tightest.size(), 15);
    for (auto fit = tightest.cbegin(); fit != tightest.cend(); ++fit) {
        EXPECT_GE(slack(*fit), 0) << fit.key().toStdString() << ": \"" << fit->text.toStdString()
                                  << "\" of language " << fit->language << " takes "
                                  << fit->caption.width() << "x" << fit->caption.height() << " of "
                                  << fit->room.width() << "x" << fit->room.height();
    }
}
