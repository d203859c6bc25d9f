#pragma once

#include <QString>
#include <QStringList>

// Starts another program and does not wait for it. The arguments reach the program as
// they are: no shell, no command string to be split again.
class ProcessStart {
public:
    virtual ~ProcessStart() = default;
    virtual bool start(
        const QString &program, const QStringList &arguments, const QString &workingFolder)
        = 0;
};

// The real start: a detached process in the given working folder.
class DetachedProcessStart final : public ProcessStart {
public:
    bool start(const QString &program, const QStringList &arguments,
        const QString &workingFolder) override;
};
