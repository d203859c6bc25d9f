#pragma once

#include "platform/prompts.h"

// A prompt stand-in for the widget benchmarks: every message is answered OK at once, every
// input box cancelled.
class SilentPrompts final : public Prompts {
public:
    Answer message(const QString &, Buttons, Icon, const QString &) override { return Answer::Ok; }
    std::optional<QString> input(const QString &, const QString &, const QString &, bool) override
    {
        return std::nullopt;
    }
};
