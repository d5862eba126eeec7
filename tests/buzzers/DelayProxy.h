#pragma once

#include <QTcpServer>

// A loopback proxy that holds every piece of traffic a set time each way, as
// a slow Wi-Fi would, between its clients and one port.
class DelayProxy final : public QTcpServer {
    Q_OBJECT

public:
    DelayProxy(quint16 target, int holdMs, QObject* parent = nullptr);

    // Cuts every connection through it at once, as a Wi-Fi that goes away.
    void CutAll();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    quint16 m_nTarget;
    int m_nHoldMs;
};
