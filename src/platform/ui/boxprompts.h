#pragma once

#include "platform/prompts.h"

class QWidget;

// Prompts shown as modal Qt boxes over a parent window.
class BoxPrompts final : public Prompts {
public:
    explicit BoxPrompts(QWidget *parent = nullptr)
        : m_parent(parent)
    {
    }

    Answer message(const QString &text, Buttons buttons, Icon icon, const QString &title) override;
    std::optional<QString> input(const QString &prompt, const QString &title,
        const QString &defaultText, bool masked) override;

private:
    QWidget *m_parent;
};
