#pragma once

#include <QImage>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebSocket>

#include <map>
#include <memory>

// A phone for the tests: Debian's headless Chromium with a profile folder of
// its own (headless Chromium gives input only to a page that renders, so one
// browser is one phone), at a phone's size, driven through its DevTools
// protocol over a web socket.
class ChromiumPhone final {
public:
    static constexpr int WIDTH = 390;
    static constexpr int HEIGHT = 844;

    // The browser's path, or empty where it is not installed.
    static QString Browser();

    ChromiumPhone() = default;
    ~ChromiumPhone();
    ChromiumPhone(const ChromiumPhone&) = delete;
    ChromiumPhone& operator=(const ChromiumPhone&) = delete;

    // Starts the browser and opens the address in its one page.
    bool Open(const QUrl& url, QString* problem);
    // The value of a script run in the page, or undefined if it failed.
    QJsonValue Evaluate(const QString& expression);
    // Presses and releases the mouse on an element's middle, as a finger
    // would; with bWait false the press is only sent.
    bool Tap(const QString& elementId);
    bool PressNoWait(const QString& elementId);
    // The page as drawn, in its CSS pixels; a null image if it failed.
    QImage Screenshot();
    // Loads the page again, as a phone's browser does after it was away.
    bool Reload();

private:
    bool StartBrowser(QString* problem);
    bool Attach(QString* problem);
    QJsonObject Call(const QString& method, const QJsonObject& params = {}, bool bSession = true);
    int Send(const QString& method, const QJsonObject& params, bool bSession);
    bool Middle(const QString& elementId, double& x, double& y);
    QJsonObject MouseEvent(const QString& type, double x, double y) const;

    QTemporaryDir m_profile;
    QProcess m_browser;
    QWebSocket m_socket;
    QString m_strSession;
    int m_nNextId = 1;
    std::map<int, QJsonObject> m_replies;
};
