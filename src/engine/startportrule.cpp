/*
 * Cleans the typed start port and works out the end-port text from it; the caller looks up the
 * span by speed index and passes it in.
 */
#include "engine/startportrule.h"

#include "engine/numbers.h"

#include <array>
#include <cmath>

int portSpanOfSpeed(int speedIndex)
{
    static constexpr std::array<int, 6> Spans{1, 2, 5, 11, 15, 19};
    if (speedIndex < 0 || speedIndex >= static_cast<int>(Spans.size()))
        return 0;
    return Spans[static_cast<size_t>(speedIndex)];
}

StartPortBoxes applyStartPortRule(const QString &startPortText, int span)
{
    QString text = startPortText;
    while (!text.isEmpty() && !(text.back() >= u'0' && text.back() <= u'9'))
        text.chop(1);
    if (text.isEmpty())
        return {};
    if (LeadingNumber(text) > HighestStartPort)
        text = QString::number(HighestStartPort);
    // With "27015" and a span of 5 the end is 27023; a sum that is not whole keeps its fraction,
    // to 15 significant digits.
    const double end = LeadingNumber(text) + span + 3;
    const QString endText = end == std::floor(end) ? QString::number(static_cast<qint64>(end))
                                                   : QString::number(end, 'g', 15);
    return {text, endText};
}
