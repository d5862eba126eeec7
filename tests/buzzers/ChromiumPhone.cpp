/*
 * Runs a headless Chromium as a child process, reads its DevTools address from its error output,
 * and drives one page with JSON commands over a web socket. Send numbers each command, the
 * socket's handler files replies under that number, and Call waits for its own; the page methods
 * are built on these. Replies come in through this thread's event loop. Open has to succeed before
 * the page methods are of use, because it makes the connection and gets the session id that page
 * commands carry.
 */
#include "ChromiumPhone.h"

#include "Eventually.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// Each wait for the start, the connection and the page load gets this time anew, so Open can take
// longer than this before it fails.
constexpr int START_MS = 30000;
constexpr int CALL_MS = 15000;

} // namespace

QString ChromiumPhone::Browser() {
    for (const char* name : {"chromium", "chromium-browser"}) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// The process is waited for here because the profile folder, declared before it, is removed only
// after the process object is gone.
ChromiumPhone::~ChromiumPhone() {
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        // Sent without a session, since it is for the browser and not the page. The flush is
        // needed because no event loop runs before the blocking wait below.
        Send("Browser.close", {}, false);
        m_socket.flush();
    }
    if (m_browser.state() != QProcess::NotRunning && !m_browser.waitForFinished(5000)) {
        m_browser.kill();
        m_browser.waitForFinished(5000);
    }
}

bool ChromiumPhone::Open(const QUrl& url, QString* problem) {
    if (!StartBrowser(problem) || !Attach(problem))
        return false;
    // A scale factor of 1 makes one CSS pixel one image pixel, so element positions can be looked
    // up directly in a screenshot. It is set before the navigation so that the page first lays out
    // at this size.
    Call("Emulation.setDeviceMetricsOverride",
         {{"width", WIDTH}, {"height", HEIGHT}, {"deviceScaleFactor", 1}, {"mobile", true}});
    // A refused command answers with "error" and a timed-out Call gives an empty object, so
    // looking for "result" catches both.
    if (!Call("Page.navigate", {{"url", url.toString()}}).contains("result")) {
        *problem = "the page did not open";
        return false;
    }
    if (!Eventually([&] { return Evaluate("document.readyState").toString() == "complete"; },
                    START_MS)) {
        *problem = "the page did not load";
        return false;
    }
    return true;
}

bool ChromiumPhone::StartBrowser(QString* problem) {
    // Port 0 lets Chromium pick a free port, so several can run side by side; the port chosen is
    // known only from what it prints.
    QStringList arguments = {"--headless",
                             "--disable-gpu",
                             "--disable-quic",
                             "--no-first-run",
                             "--disable-background-networking",
                             "--disable-component-update",
                             "--disable-sync",
                             "--remote-debugging-port=0",
                             "--user-data-dir=" + m_profile.path(),
                             QString("--window-size=%1,%2").arg(WIDTH).arg(HEIGHT)};
    // Chromium's sandbox refuses to run as root.
    if (::geteuid() == 0)
        arguments << "--no-sandbox";
    arguments << "about:blank";
    m_browser.setProcessChannelMode(QProcess::SeparateChannels);
    m_browser.start(Browser(), arguments);
    QString said;
    QUrl devtools;
    const QRegularExpression listening("DevTools listening on (ws://\\S+)");
    // A browser that exits ends the wait too, instead of using up the whole time, so a true result
    // does not yet mean an address was found.
    const bool bListening = static_cast<bool>(Eventually(
        [&] {
            said += QString::fromLocal8Bit(m_browser.readAllStandardError());
            const auto match = listening.match(said);
            if (match.hasMatch())
                devtools = QUrl(match.captured(1));
            return devtools.isValid() || m_browser.state() == QProcess::NotRunning;
        },
        START_MS));
    if (!bListening || !devtools.isValid()) {
        *problem = "Chromium did not start: " + said.left(500);
        return false;
    }
    // Connected before the socket opens, so no reply is missed. DevTools events carry no id and
    // are dropped.
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (message.contains("id"))
            m_replies[message["id"].toInt()] = message;
    });
    // This is 64 MiB; a screenshot comes back as one text message, in base64, which takes four
    // characters for every three bytes.
    m_socket.setMaxAllowedIncomingMessageSize(64 << 20);
    m_socket.open(devtools);
    if (!Eventually([&] { return m_socket.state() == QAbstractSocket::ConnectedState; },
                    START_MS)) {
        *problem = "no connection to Chromium's DevTools";
        return false;
    }
    return true;
}

// Both commands go without a session, as there is none yet. With "flatten" the page's messages
// share this one socket and are told apart by their session id.
bool ChromiumPhone::Attach(QString* problem) {
    const QJsonArray targets =
        Call("Target.getTargets", {}, false)["result"].toObject()["targetInfos"].toArray();
    QString page;
    for (const QJsonValue& target : targets) {
        if (target.toObject()["type"].toString() == "page")
            page = target.toObject()["targetId"].toString();
    }
    if (page.isEmpty()) {
        *problem = "Chromium has no page";
        return false;
    }
    m_strSession =
        Call("Target.attachToTarget", {{"targetId", page}, {"flatten", true}}, false)["result"]
            .toObject()["sessionId"]
            .toString();
    if (m_strSession.isEmpty()) {
        *problem = "could not attach to Chromium's page";
        return false;
    }
    return true;
}

// Page and browser commands draw from the same counter, so a number stands for one command in
// m_replies.
int ChromiumPhone::Send(const QString& method, const QJsonObject& params, bool bSession) {
    const int id = m_nNextId++;
    QJsonObject message{{"id", id}, {"method", method}, {"params", params}};
    if (bSession)
        message["sessionId"] = m_strSession;
    m_socket.sendTextMessage(
        QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    return id;
}

// Gives an empty object on a timeout. A reply that comes later stays under its own number and
// cannot be taken for another command's.
QJsonObject ChromiumPhone::Call(const QString& method, const QJsonObject& params, bool bSession) {
    const int id = Send(method, params, bSession);
    if (!Eventually([&] { return m_replies.count(id) > 0; }, CALL_MS))
        return {};
    QJsonObject reply = m_replies[id];
    m_replies.erase(id);
    return reply;
}

// The outer "result" is the protocol's reply, the inner one the script's value. "returnByValue"
// brings objects back as JSON, which Middle relies on.
QJsonValue ChromiumPhone::Evaluate(const QString& expression) {
    const QJsonObject reply =
        Call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}});
    return reply["result"].toObject()["result"].toObject()["value"];
}

// The rectangle is relative to the viewport, as mouse events expect: x 20 and width 100 give 70. A
// missing element makes the script throw, which leaves the width at 0 and the result false, as for
// an element that is not displayed.
bool ChromiumPhone::Middle(const QString& elementId, double& x, double& y) {
    const QJsonObject box =
        Evaluate(QString("(() => { const r = document.getElementById('%1')"
                         ".getBoundingClientRect(); return {x: r.x + r.width / 2, "
                         "y: r.y + r.height / 2, w: r.width}; })()")
                     .arg(elementId))
            .toObject();
    x = box["x"].toDouble();
    y = box["y"].toDouble();
    return box["w"].toDouble() > 0;
}

QJsonObject ChromiumPhone::MouseEvent(const QString& type, double x, double y) const {
    return {{"type", type},     {"x", x},       {"y", y},
            {"button", "left"}, {"buttons", 1}, {"clickCount", 1}};
}

bool ChromiumPhone::Tap(const QString& elementId) {
    double x = 0;
    double y = 0;
    if (!Middle(elementId, x, y))
        return false;
    // The release is sent only once the press was answered, so the page gets them in order.
    return Call("Input.dispatchMouseEvent", MouseEvent("mousePressed", x, y)).contains("result") &&
           Call("Input.dispatchMouseEvent", MouseEvent("mouseReleased", x, y)).contains("result");
}

QImage ChromiumPhone::Screenshot() {
    const QString data =
        Call("Page.captureScreenshot", {{"format", "png"}})["result"].toObject()["data"].toString();
    return QImage::fromData(QByteArray::fromBase64(data.toLatin1()), "PNG");
}

bool ChromiumPhone::Reload() {
    if (!Call("Page.reload").contains("result"))
        return false;
    // The old document may still answer before the new one is loaded.
    return static_cast<bool>(Eventually([&] {
        // The chain gives the document's state only if all before it holds; otherwise it is false,
        // whose toString() is empty. The typeof test keeps a page without that variable from
        // throwing.
        return Evaluate("typeof socket !== 'undefined' && socket !== null && "
                        "socket.readyState === WebSocket.OPEN && document.readyState")
                   .toString() == "complete";
    }));
}

// No release follows. The flush sends the press even if the caller runs no events next, and its
// reply stays in m_replies.
bool ChromiumPhone::PressNoWait(const QString& elementId) {
    double x = 0;
    double y = 0;
    if (!Middle(elementId, x, y))
        return false;
    Send("Input.dispatchMouseEvent", MouseEvent("mousePressed", x, y), true);
    m_socket.flush();
    return true;
}
