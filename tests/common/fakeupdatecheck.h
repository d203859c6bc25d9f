#pragma once

#include "update/updatecheck.h"

#include <QString>

// Answers the update check as a test says, counting the calls.
class FakeUpdateCheck final : public UpdateCheck {
public:
    void ProxySwitch(bool isOn, const QString &proxy) override
    {
        ++proxySwitches;
        proxyOn = isOn;
        proxyAddress = proxy;
    }
    bool CheckForUpdate() override
    {
        ++checks;
        return answer;
    }

    bool answer = false;
    int checks = 0;
    int proxySwitches = 0;
    bool proxyOn = false;
    QString proxyAddress;
};
