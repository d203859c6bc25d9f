#pragma once

// Ends the program's own process at once with exit code 0: no unwinding back into the
// frames that are yielding to the message loop, no destructors, no further events.
// The caller syncs whatever must reach the disk first.
class ProcessExit {
public:
    virtual ~ProcessExit() = default;
    virtual void exitProcess() = 0;
};

class ImmediateProcessExit final : public ProcessExit {
public:
    [[noreturn]] void exitProcess() override;
};
