#pragma once

#include "programversion.h"
#include "updatecheck.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>

class HttpClient;

// The update check of the start-up: the proxy choice for the update client and the question
// whether the manifest at the given URL names a newer version than the running one. A build
// without the publisher's key could never start an installer, so it offers none.
class UpdateChecker final : public UpdateCheck {
public:
    UpdateChecker(HttpClient &client, QUrl manifestUrl, QByteArray publicKeyBase64,
        ProgramVersion running = RunningVersion);

    // Directly when proxy is empty or isOn is false; otherwise through proxy as given.
    void ProxySwitch(bool isOn, const QString &proxy) override;
    // False on every failure and without a key; never reports one.
    bool CheckForUpdate() override;

    // The manifest split at every "." by the last check that got that far (empty before):
    // element 0 the offered major version, 1 the minor, 2 the revision.
    const QStringList &LatestVersion() const { return m_latestVersion; }
    // Its three parts as numbers joined by ".", as the offer and the installer's check name
    // it; empty when one of them is no number.
    const QString &offeredVersion() const { return m_offeredVersion; }

private:
    HttpClient &m_client;
    QUrl m_manifestUrl;
    QByteArray m_publicKey;
    ProgramVersion m_running;
    QStringList m_latestVersion;
    QString m_offeredVersion;
};
