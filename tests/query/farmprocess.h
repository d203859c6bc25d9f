#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

// The loopback farm (tools/q4farm) as a child process: started with a master on the given
// address, ready once it has said so, killed when this goes.
class FarmProcess {
public:
    FarmProcess(const QString &masterAddress, QStringList arguments)
    {
        arguments << QStringLiteral("--master") << masterAddress << QStringLiteral("--lifetime-s")
                  << QStringLiteral("60");
        m_process.start(QStringLiteral(SENTREL_FARM_PROGRAM), arguments);
        QElapsedTimer waited;
        waited.start();
        while (!m_process.canReadLine() && waited.elapsed() < 10000
            && m_process.state() != QProcess::NotRunning)
            m_process.waitForReadyRead(100);
        m_ready = m_process.readLine() == "ready\n";
        if (!m_ready)
            m_errors = QString::fromLocal8Bit(m_process.readAllStandardError());
    }
    ~FarmProcess()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    FarmProcess(const FarmProcess &) = delete;
    FarmProcess &operator=(const FarmProcess &) = delete;

    bool ready() const { return m_ready; }
    QString errors() const { return m_errors; }

private:
    QProcess m_process;
    bool m_ready = false;
    QString m_errors;
};
