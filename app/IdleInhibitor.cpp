/*
 * Keeps the desktop from going idle by a request over D-Bus, one hold at a time for each object.
 * Inhibit sends the request without waiting and keeps the pending call; Release waits for its
 * answer, which carries what is needed to undo the hold, and sends the matching request. m_service
 * remembers which service was asked, so that both ends speak to the same one.
 */
#include "IdleInhibitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QVariantMap>

#include <cstdlib>

namespace {

const QString PORTAL_SERVICE = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PORTAL_PATH = QStringLiteral("/org/freedesktop/portal/desktop");
const QString PORTAL_INHIBIT = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString PORTAL_REQUEST = QStringLiteral("org.freedesktop.portal.Request");
const QString SCREEN_SAVER_SERVICE = QStringLiteral("org.freedesktop.ScreenSaver");
const QString SCREEN_SAVER_PATH = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString SCREEN_SAVER_INTERFACE = QStringLiteral("org.freedesktop.ScreenSaver");

// The portal's flag for "don't go idle".
constexpr uint PORTAL_FLAG_IDLE = 8;
// A desktop service that does not answer must not hold up the game.
constexpr int CALL_TIMEOUT_MS = 1000;

// The inhibitor that asked last and has not let go, not owned. The exit handler reaches only this
// one, and Release clears it, so a destroyed object is not called.
CIdleInhibitor* g_pHolding = nullptr;
bool g_bExitHandlerSet = false;

} // namespace

CIdleInhibitor::~CIdleInhibitor() {
    Release();
}

bool CIdleInhibitor::SessionBusExpected() {
    // Without an address the bus library may try to launch a bus of its own.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    // The usual socket of a user's bus: a runtime directory of /run/user/1000 is checked for
    // /run/user/1000/bus.
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"));
}

// exit() does not destroy objects on the stack, so the destructor of an inhibitor living there
// would not run.
void CIdleInhibitor::ReleaseAtExit() {
    if (g_pHolding != nullptr)
        g_pHolding->Release();
}

void CIdleInhibitor::Inhibit(const QString& reason) {
    // While a request is held a second call does nothing, so the first reason stands until
    // Release.
    if (m_pending || !SessionBusExpected())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    const bool bPortal = bus.interface()->isServiceRegistered(PORTAL_SERVICE).value();
    QDBusMessage call;
    if (bPortal) {
        m_service = Service::Portal;
        call = QDBusMessage::createMethodCall(PORTAL_SERVICE, PORTAL_PATH, PORTAL_INHIBIT,
                                              QStringLiteral("Inhibit"));
        call << QString() << PORTAL_FLAG_IDLE << QVariantMap{{QStringLiteral("reason"), reason}};
    } else {
        m_service = Service::ScreenSaver;
        call = QDBusMessage::createMethodCall(SCREEN_SAVER_SERVICE, SCREEN_SAVER_PATH,
                                              SCREEN_SAVER_INTERFACE, QStringLiteral("Inhibit"));
        call << QStringLiteral("Quizmora") << reason;
    }
    // The answer is collected on release, so the board does not wait for it.
    m_pending = bus.asyncCall(call, CALL_TIMEOUT_MS);
    g_pHolding = this;
    if (!g_bExitHandlerSet) {
        g_bExitHandlerSet = true;
        // A handler cannot be taken back once registered, so it is set once for the process and
        // looks up the current holder when it runs.
        std::atexit(&CIdleInhibitor::ReleaseAtExit);
    }
}

void CIdleInhibitor::Release() {
    if (!m_pending)
        return;
    QDBusPendingCall pending = *m_pending;
    // Cleared before the wait, on a copy of the call, so that a further Release returns at once
    // instead of letting go twice.
    m_pending.reset();
    if (g_pHolding == this)
        g_pHolding = nullptr;
    pending.waitForFinished();
    const QDBusMessage reply = pending.reply();
    // An error, a timeout or an empty answer brings no handle or number to give back, so no
    // release is sent.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    QDBusMessage call;
    if (m_service == Service::Portal) {
        // The portal answers with the path of a request object, and closing that object ends the
        // hold; the screen saver service answers with a number that UnInhibit takes back.
        const auto handle = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst());
        call = QDBusMessage::createMethodCall(PORTAL_SERVICE, handle.path(), PORTAL_REQUEST,
                                              QStringLiteral("Close"));
    } else {
        call = QDBusMessage::createMethodCall(SCREEN_SAVER_SERVICE, SCREEN_SAVER_PATH,
                                              SCREEN_SAVER_INTERFACE, QStringLiteral("UnInhibit"));
        call << reply.arguments().constFirst().toUInt();
    }
    // Waited for, so that the release is out before the process ends.
    QDBusConnection::sessionBus().call(call, QDBus::Block, CALL_TIMEOUT_MS);
}
