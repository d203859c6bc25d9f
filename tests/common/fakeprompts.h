/*
 * Lets a test run code that asks the user without any box on screen. Each call is logged first and
 * then takes the next answer from the front of its queue. Messages and inputs have separate logs
 * and queues, so the order of a script matters only within one kind.
 */
#pragma once

#include "platform/prompts.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

// Records every box and answers from a script; an unscripted box answers Cancel.
// onMessage runs inside the box, as the user's reaction would.
class FakePrompts final : public Prompts {
public:
    struct Shown {
        QString text;
        Buttons buttons;
        Icon icon;
        QString title;
    };

    Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title) override
    {
        messages.append({text, buttons, icon, title});
        // Runs after the box is logged and before its answer is taken, so it can still queue the
        // answer to this very box.
        if (onMessage)
            onMessage();
        if (answers.empty())
            return Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::optional<QString> input(const QString &prompt, const QString &title,
        const QString &defaultText, bool masked) override
    {
        inputs.append({prompt, title, defaultText, masked});
        if (inputAnswers.empty())
            return std::nullopt;
        // An entry without a value cancels one input and leaves the later answers in place.
        const std::optional<QString> answer = inputAnswers.front();
        inputAnswers.pop_front();
        return answer;
    }

    struct Asked {
        QString prompt;
        QString title;
        QString defaultText;
        bool masked;
    };

    QList<Shown> messages;
    QList<Asked> inputs;
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> inputAnswers;
    std::function<void()> onMessage;
};
