#pragma once

#include "BuzzFrameWatch.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

#include <deque>
#include <functional>
#include <string_view>

class QTcpSocket;

// One connection through the buzzers' door, from its first byte to its end.
// Every request on it is read here, one after another: the page is answered
// here, a wrong or stale code gets the stale page (a 404 that says the game
// has ended or restarted), and anything else refused gets a bare 404; after
// either the connection ends. A request for the channel goes on to the web socket server through a
// socket pair, and from then on each frame the phone sends passes here first:
// its header is read and counted, and a frame that breaks the client's rules,
// or one too many in a second, ends the connection. Nothing waits here
// unbounded: what the phone sends is read as fast as the server behind takes
// it, and a phone that does not read what it is sent is cut.
class BuzzPassage final : public QObject {
    Q_OBJECT

public:
    // Each request's bytes, head and all.
    static constexpr qsizetype READ_CHUNK = 16 * 1024;
    // What may wait for the server behind, and for a phone that reads slowly.
    static constexpr qsizetype MAX_WAITING_FOR_SERVER = 64 * 1024;
    static constexpr qsizetype MAX_WAITING_FOR_PHONE = 256 * 1024;
    // Frames of every kind, control frames too.
    static constexpr int MAX_FRAMES_PER_SECOND = 20;

    // A stranger has shown no token yet; a known connection has, and may
    // still become a channel.
    enum class Stage { Stranger, Known, Channel, Closed };

    // What the door tells every passage.
    struct Door {
        QByteArray pagePath;
        QByteArray channelPath;
        // The whole answer to a request for the page, and to one that
        // closes the connection after it.
        QByteArray pageAnswer;
        QByteArray lastPageAnswer;
        // The whole answer to a page asked for with a wrong code.
        QByteArray staleAnswer;
        // Whether a stranger who shows the token may stay.
        std::function<bool()> hasRoom;
        // Counts a wrong code tried from an address, and tells whether an
        // address has tried too many to be let in now.
        std::function<void(const QHostAddress&, std::string_view)> countWrongCode;
        std::function<bool(const QHostAddress&)> isLockedOut;
    };

    // Takes the phone's connection, parented to this passage.
    BuzzPassage(QTcpSocket* phone, Door door, QObject* parent = nullptr);
    ~BuzzPassage() override;

    Stage CurrentStage() const { return m_stage; }
    QHostAddress Peer() const { return m_peer; }
    // Ends the connection at once, whatever it is doing.
    void Cut();

signals:
    // The web socket server's end of a new channel, which it now owns: the
    // handshake is the first thing it reads.
    void ChannelRequested(QTcpSocket* serverEnd);
    void StageChanged(BuzzPassage* passage);

private:
    void ReadRequests();
    void AnswerPage(bool bClose);
    void Refuse();
    void AnswerStale();
    void End(const QByteArray& answer);
    void OpenChannel(std::size_t headBytes);
    bool PassFrames(const QByteArray& bytes);
    void PassToServer();
    void PassToPhone();
    bool IsFlooding(int frames);
    void PhoneGone();
    void ServerGone();
    void SetStage(Stage stage);

    Door m_door;
    QTcpSocket* m_phone = nullptr;
    // Our end of the socket pair to the web socket server.
    QTcpSocket* m_server = nullptr;
    QHostAddress m_peer;
    Stage m_stage = Stage::Stranger;
    // The last answer is on its way: nothing more is read.
    bool m_bEnding = false;
    QByteArray m_request;
    // The server's first answer decides whether the channel opened.
    QByteArray m_answerStart;
    BuzzFrameWatch m_frames;
    std::deque<qint64> m_recentFramesMs;
};
