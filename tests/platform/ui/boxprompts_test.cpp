/*
 * Shows boxes through the Prompts interface and compares the window title on screen with the
 * expected one. Showing a box blocks in its modal loop, so a timer queued beforehand reads the
 * title and closes the box from inside that loop.
 */
#include "platform/ui/boxprompts.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

TEST(BoxPrompts, InputBoxesShowTheirTitleAsGivenAndMessageBoxesFallBackToTheProgram)
{
    BoxPrompts boxes;
    Prompts &prompts = boxes;
    const struct {
        const char *what;
        std::function<void()> show;
        QString expected;
    } cases[] = {
        {"input box, empty title", [&] { prompts.input(QStringLiteral("Address?"), QString()); },
            QString()},
        {"input box, a server's name",
            [&] { prompts.input(QStringLiteral("Password?"), QStringLiteral("Srv"), {}, true); },
            QStringLiteral("Srv")},
        {"message box, empty title",
            [&] {
                prompts.message(QStringLiteral("Join?"), Prompts::Buttons::YesNo,
                    Prompts::Icon::Question, QString());
            },
            ProgramTitle},
    };
    for (const auto &box : cases) {
        SCOPED_TRACE(box.what);
        // Stays in place if no dialog is found, so the case that expects an empty title cannot
        // pass by accident.
        QString title = QStringLiteral("<no box>");
        QTimer::singleShot(0, [&title] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                // Ends the modal loop; without it the show call would never return.
                dialog->reject();
            }
        });
        box.show();
        EXPECT_EQ(title, box.expected);
    }
}
