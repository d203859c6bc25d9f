#pragma once

#include "platform/processstart.h"

#include <QList>

// Records every start instead of starting anything; answers with the configured result.
class FakeProcessStart final : public ProcessStart {
public:
    struct Call {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };

    void setResult(bool started) { m_result = started; }
    const QList<Call> &calls() const { return m_calls; }

    bool start(
        const QString &program, const QStringList &arguments, const QString &workingFolder) override
    {
        m_calls.append({program, arguments, workingFolder});
        return m_result;
    }

private:
    QList<Call> m_calls;
    bool m_result = true;
};
