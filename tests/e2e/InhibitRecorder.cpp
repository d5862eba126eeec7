// Stands in for the desktop's idle-inhibit service on a private session bus:
// takes the freedesktop screen saver's or the portal's name, answers their
// calls and writes each call as one line to the log file given.
//
//   inhibit_recorder screensaver|portal LOG
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

class CRecorder final : public QDBusVirtualObject {
public:
    explicit CRecorder(QFile& log) : m_log(log) {}

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QString member = message.member();
        QList<QVariant> answer;
        QString line = member;
        if (member == QLatin1String("Inhibit") &&
            message.interface() == QLatin1String("org.freedesktop.ScreenSaver")) {
            answer << QVariant::fromValue(++m_nCookie);
            line += QStringLiteral(" %1").arg(m_nCookie);
        } else if (member == QLatin1String("UnInhibit")) {
            line += QStringLiteral(" %1").arg(message.arguments().value(0).toUInt());
        } else if (member == QLatin1String("Inhibit") &&
                   message.interface() == QLatin1String("org.freedesktop.portal.Inhibit")) {
            const QString handle =
                QStringLiteral("/org/freedesktop/portal/desktop/request/1/q%1").arg(++m_nCookie);
            answer << QVariant::fromValue(QDBusObjectPath(handle));
            line += QStringLiteral(" %1 flags=%2")
                        .arg(handle)
                        .arg(message.arguments().value(1).toUInt());
        } else if (member == QLatin1String("Close")) {
            line += QLatin1Char(' ') + message.path();
        } else {
            return false;
        }
        // Logged before the answer: a caller that waits for it and then ends
        // finds its call in the log as soon as it has ended.
        m_log.write((line + QLatin1Char('\n')).toUtf8());
        m_log.flush();
        connection.send(message.createReply(answer));
        return true;
    }

private:
    QFile& m_log;
    uint m_nCookie = 0;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: inhibit_recorder screensaver|portal LOG\n");
        return 2;
    }
    QFile log(QString::fromLocal8Bit(argv[2]));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return 1;
    QDBusConnection bus = QDBusConnection::sessionBus();
    CRecorder recorder(log);
    const QString name = QLatin1String(argv[1]) == QLatin1String("portal")
                             ? QStringLiteral("org.freedesktop.portal.Desktop")
                             : QStringLiteral("org.freedesktop.ScreenSaver");
    if (!bus.registerVirtualObject(QStringLiteral("/"), &recorder, QDBusConnection::SubPath) ||
        !bus.registerService(name)) {
        std::fprintf(stderr, "inhibit_recorder: cannot take %s\n", qPrintable(name));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}
