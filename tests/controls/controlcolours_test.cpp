#include "controls/controlcolours.h"

#include "common/grabbedpixels.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Kind {
    const char *name;
    // The unique_ptr owns the widget even when it also has a parent. This works because it goes
    // out of scope at the end of each loop pass, before the parent window, and a deleted QWidget
    // takes itself off its parent's child list.
    std::function<std::unique_ptr<QWidget>(QWidget *)> make;
    QPalette::ColorRole back;
    QPalette::ColorRole fore;
};

const Kind Kinds[] = {
    {"line edit", [](QWidget *p) { return std::make_unique<QLineEdit>(p); }, QPalette::Base,
        QPalette::Text},
    {"combo box", [](QWidget *p) { return std::make_unique<QComboBox>(p); }, QPalette::Base,
        QPalette::Text},
    {"text edit", [](QWidget *p) { return std::make_unique<QTextEdit>(p); }, QPalette::Base,
        QPalette::Text},
    {"push button", [](QWidget *p) { return std::make_unique<QPushButton>(p); }, QPalette::Button,
        QPalette::ButtonText},
    {"check box", [](QWidget *p) { return std::make_unique<QCheckBox>(p); }, QPalette::Window,
        QPalette::WindowText},
    {"option button", [](QWidget *p) { return std::make_unique<QRadioButton>(p); },
        QPalette::Window, QPalette::WindowText},
    {"label", [](QWidget *p) { return std::make_unique<QLabel>(p); }, QPalette::Window,
        QPalette::WindowText},
    {"frame", [](QWidget *p) { return std::make_unique<QGroupBox>(p); }, QPalette::Window,
        QPalette::WindowText},
    {"window", [](QWidget *) { return std::make_unique<QWidget>(); }, QPalette::Window,
        QPalette::WindowText},
};

// Red in the low byte: 0x00332211 is RGB(0x11, 0x22, 0x33).
TEST(ControlColours, EachKindTakesItsOwnRoles)
{
    QWidget window;
    for (const Kind &kind : Kinds) {
        SCOPED_TRACE(kind.name);
        auto widget = kind.make(&window);
        const QPalette before = widget->palette();
        setBackColour(*widget, 0x00332211);
        setForeColour(*widget, 0x00665544);
        EXPECT_EQ(widget->palette().color(kind.back), QColor(0x11, 0x22, 0x33));
        EXPECT_EQ(widget->palette().color(kind.fore), QColor(0x44, 0x55, 0x66));
        // A check box, say, must keep its Base, Text, Button and ButtonText colours, since its own
        // pair is Window and WindowText.
        for (QPalette::ColorRole other : {QPalette::Base, QPalette::Text, QPalette::Button,
                 QPalette::ButtonText, QPalette::Window, QPalette::WindowText}) {
            if (other != kind.back && other != kind.fore) {
                EXPECT_EQ(widget->palette().color(other), before.color(other)) << other;
            }
        }
        // A child shows a window-role background only when it fills it itself.
        if (kind.back == QPalette::Window && !widget->isWindow()) {
            EXPECT_TRUE(widget->autoFillBackground());
        }
    }
}

// The style paints check boxes and option buttons over their background role, which Qt sets
// to Button for every button: the colour given must be the one painted.
TEST(ControlColours, CheckBoxesAndOptionButtonsPaintTheirBackColour)
{
    QWidget window;
    window.resize(200, 60);
    QCheckBox check(QStringLiteral("Empty"), &window);
    check.setGeometry(0, 0, 200, 30);
    QRadioButton option(QStringLiteral("H:"), &window);
    option.setGeometry(0, 30, 200, 30);
    for (QWidget *control : std::initializer_list<QWidget *>{&check, &option}) {
        setBackColour(*control, 0x000000FF);
        EXPECT_EQ(mostPaintedColour(window, *control), QColor(Qt::red))
            << control->metaObject()->className();
    }
}

TEST(ControlColours, SystemAndDefaultValuesFollowTheApplicationPalette)
{
    const QPalette saved = QApplication::palette();
    QPalette system = saved;
    // Distinct values let the checks tell which role a colour was read from.
    system.setColor(QPalette::Base, QColor(1, 2, 3));
    system.setColor(QPalette::Text, QColor(4, 5, 6));
    QApplication::setPalette(system);

    QLineEdit edit;
    setBackColour(edit, 0x00FFFFFF);
    setForeColour(edit, 0x80000005); // system window: the Base role, not the white just set
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(1, 2, 3));
    setBackColour(edit, 0xFF000000); // the edit's default comes back
    setForeColour(edit, 0xFF000000);
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(1, 2, 3));
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(4, 5, 6));

    // The application palette is shared by the whole process, so later tests would otherwise see
    // the changed one. The checks above are EXPECTs, so this line is reached even when one of them
    // fails.
    QApplication::setPalette(saved);
}

} // namespace
