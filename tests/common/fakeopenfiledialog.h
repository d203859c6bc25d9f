#pragma once

#include "platform/ui/openfiledialog.h"

// Stands in for the dialog in tests: records each question and gives the answer set
// beforehand (none: as if cancelled).
class FakeOpenFileDialog final : public OpenFileDialog {
public:
    void answerWith(std::optional<OpenFileAnswer> answer) { m_answer = std::move(answer); }

    int questionCount() const { return m_questionCount; }
    const OpenFileQuestion &lastQuestion() const { return m_lastQuestion; }

    std::optional<OpenFileAnswer> chooseExistingFile(const OpenFileQuestion &question) override
    {
        ++m_questionCount;
        m_lastQuestion = question;
        return m_answer;
    }

private:
    std::optional<OpenFileAnswer> m_answer;
    OpenFileQuestion m_lastQuestion;
    int m_questionCount = 0;
};
