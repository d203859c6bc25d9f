#pragma once

#include <QString>

// The start-up's view of the update server: the proxy choice and the check for a newer
// version than this one.
class UpdateCheck {
public:
    virtual void ProxySwitch(bool isOn, const QString &proxy) = 0;
    // True when the server offers a newer version (then kept as the offered version).
    virtual bool CheckForUpdate() = 0;

protected:
    ~UpdateCheck() = default;
};
