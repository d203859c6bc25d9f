/*
 * Splits the raw name into text and colours by the rules of its kind, then gives the label the
 * text first and the colours after.
 */
#include "colourednames.h"

#include "engine/namecolours.h"
#include "multicolorlabel.h"

#include <QLabel>

void showColouredName(MulticolorLabel &label, QLabel &heading, const QString &headingText,
    const QString &raw, NameKind kind)
{
    const NameColours::ColouredText name
        = kind == NameKind::Server ? NameColours::serverName(raw) : NameColours::playerName(raw);
    label.setCaption(name.text);
    // The label counts from 1 and the list from 0: colours[0] goes to position 1.
    for (qsizetype i = 0; i < name.colours.size(); ++i)
        label.setColour(i + 1, name.colours[i]);
    heading.setTextFormat(Qt::PlainText);
    heading.setText(name.text.isEmpty() ? QString() : headingText);
}
