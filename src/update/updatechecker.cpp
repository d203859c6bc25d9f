/*
 * Fetches the manifest, has it judged against the running version and keeps the version it names
 * for the offer and the installer's check.
 */
#include "updatechecker.h"

#include "httpclient.h"
#include "manifest.h"

UpdateChecker::UpdateChecker(
    HttpClient &client, QUrl manifestUrl, QByteArray publicKeyBase64, ProgramVersion running)
    : m_client(client)
    , m_manifestUrl(std::move(manifestUrl))
    , m_publicKey(std::move(publicKeyBase64))
    , m_running(running)
{
}

void UpdateChecker::ProxySwitch(bool isOn, const QString &proxy)
{
    m_client.setProxy(isOn && !proxy.isEmpty() ? proxy : QString());
}

bool UpdateChecker::CheckForUpdate()
{
    if (m_publicKey.isEmpty())
        return false;
    const std::optional<QByteArray> body = m_client.fetch(m_manifestUrl);
    if (!body)
        return false;
    const ManifestVerdict verdict = judgeManifest(*body, m_running);
    // Both values are set together, even when the version is not newer, so they describe one
    // manifest; a body without a version leaves the earlier pair.
    if (verdict.latestVersion) {
        m_latestVersion = *verdict.latestVersion;
        m_offeredVersion = verdict.offeredVersion;
    }
    return verdict.newer;
}
