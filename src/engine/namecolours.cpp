/*
 * Turns names with caret codes into visible characters and a parallel list of colours. Both name
 * functions walk the text once, carrying a current colour that starts white; the server form
 * counts carets, the player form looks one character ahead.
 */
#include "namecolours.h"

#include <array>
#include <utility>

namespace NameColours {

namespace {

constexpr QChar Caret = u'^';
constexpr std::array<uint32_t, 8> CodeColours{
    Black, Red, Green, Yellow, Blue, Cyan, Magenta, White};

bool isAbove127(QChar c)
{
    return c.unicode() > 127;
}

class Builder {
public:
    explicit Builder(qsizetype capacity)
    {
        m_result.text.reserve(capacity);
        m_result.colours.reserve(capacity);
    }
    // Appending to both lists together keeps one colour per character.
    void draw(QChar c, uint32_t colour)
    {
        m_result.text.append(c);
        m_result.colours.append(colour);
    }
    ColouredText take() { return std::move(m_result); }

private:
    ColouredText m_result;
};

} // namespace

uint32_t codeColour(QChar code)
{
    // '1' is 49, and 49 % 8 = 1 gives red; '9' is 57 and gives red too.
    return CodeColours[code.unicode() % CodeColours.size()];
}

ColouredText serverName(const QString &raw)
{
    // One extra, as carets at the end draw one more than they number: "^^" gives three.
    Builder out(raw.size() + 1);
    uint32_t colour = White;
    qsizetype carets = 0;
    bool pending = false;
    for (const QChar c : raw) {
        if (c == Caret) {
            pending = true;
            ++carets;
            continue;
        }
        // For "^^^1ab" one caret is drawn in the old colour, "1" sets red, "a" is swallowed and
        // "b" comes out red.
        for (; carets > 2; --carets)
            out.draw(Caret, colour);
        if (carets > 0) {
            if (pending) {
                colour = codeColour(c);
                pending = false;
            }
            --carets;
            continue;
        }
        out.draw(c, isAbove127(c) ? Black : colour);
    }
    if (carets > 0) {
        for (qsizetype i = 0; i <= carets; ++i)
            out.draw(Caret, colour);
    }
    return out.take();
}

ColouredText playerName(const QString &raw)
{
    Builder out(raw.size());
    uint32_t colour = White;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        const bool isCode = c == Caret && i + 1 < raw.size() && raw[i + 1] != Caret;
        if (isCode) {
            colour = codeColour(raw[i + 1]);
            // "^0a" draws a white "a", while "^^0a" draws a caret and then a black "a".
            if (colour == Black && !(i > 0 && raw[i - 1] == Caret))
                colour = White;
            ++i;
            continue;
        }
        out.draw(c, isAbove127(c) ? White : colour);
    }
    return out.take();
}

}
