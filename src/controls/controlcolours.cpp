#include "controlcolours.h"

#include "controls/colourvalue.h"
#include "engine/colourvalue.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace {

struct Roles {
    QPalette::ColorRole back;
    QPalette::ColorRole fore;
};

Roles rolesOf(const QWidget &widget)
{
    if (qobject_cast<const QLineEdit *>(&widget) || qobject_cast<const QComboBox *>(&widget)
        || qobject_cast<const QAbstractItemView *>(&widget)
        || qobject_cast<const QAbstractSpinBox *>(&widget)
        || qobject_cast<const QTextEdit *>(&widget)
        || qobject_cast<const QPlainTextEdit *>(&widget))
        return {QPalette::Base, QPalette::Text};
    // Check boxes and option buttons draw their caption on the window behind them.
    if (qobject_cast<const QAbstractButton *>(&widget) && !qobject_cast<const QCheckBox *>(&widget)
        && !qobject_cast<const QRadioButton *>(&widget))
        return {QPalette::Button, QPalette::ButtonText};
    return {QPalette::Window, QPalette::WindowText};
}

void setRoleColour(QWidget &widget, QPalette::ColorRole role, uint32_t colour)
{
    // Starts from the widget's own palette, so setting the text colour keeps a background set
    // earlier, and the reverse.
    QPalette palette = widget.palette();
    // The default value also has the high bit set, so it must be tested before toQColor(), which
    // would take it for a system colour. Both cases read the application's palette for this widget
    // class, not the widget's own, so a colour set earlier cannot leak into the result.
    const QColor shown = colour == ColourValue::DefaultColour
        ? QApplication::palette(&widget).color(role)
        : toQColor(colour, QApplication::palette(&widget));
    palette.setColor(role, shown);
    widget.setPalette(palette);
}

} // namespace

void setBackColour(QWidget &widget, uint32_t colour)
{
    const QPalette::ColorRole role = rolesOf(widget).back;
    setRoleColour(widget, role, colour);
    // A child widget shows the window role only when it fills its own background, and fills
    // it from its background role, which for check boxes and option buttons is Button.
    if (role == QPalette::Window && !widget.isWindow()) {
        widget.setBackgroundRole(QPalette::Window);
        widget.setAutoFillBackground(true);
    }
}

void setForeColour(QWidget &widget, uint32_t colour)
{
    setRoleColour(widget, rolesOf(widget).fore, colour);
}
