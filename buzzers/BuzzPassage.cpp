/*
 * Answers HTTP requests on one phone socket and, after a valid channel request, becomes a relay
 * between that socket and a local one. Until m_server is set, the phone's signals drive
 * ReadRequests; afterwards both sockets drive PassToServer and PassToPhone, with the phone's bytes
 * checked as frames first. Writes that drain also restart reading, since bytes already buffered
 * raise no new readyRead. Once m_stage is Closed the handlers do nothing more, and the owner
 * learns of it through StageChanged.
 */
#include "BuzzPassage.h"

#include "BuzzRequest.h"

#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string_view>

namespace {

const QByteArray NOT_FOUND =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// The web socket server's answer when the channel opens.
const QByteArray SWITCHING = "HTTP/1.1 101";
// How long a closing phone may take to read its last bytes.
constexpr int LAST_WORDS_MS = 1000;

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

qint64 NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

BuzzPassage::BuzzPassage(QTcpSocket* phone, Door door, QObject* parent)
    : QObject(parent), m_door(std::move(door)), m_phone(phone), m_peer(phone->peerAddress()) {
    m_phone->setParent(this);
    // The kernel holds the rest, and the phone waits until it is read.
    m_phone->setReadBufferSize(READ_CHUNK);
    connect(m_phone, &QTcpSocket::readyRead, this, [this] {
        if (m_server)
            PassToServer();
        else
            ReadRequests();
    });
    connect(m_phone, &QTcpSocket::bytesWritten, this, [this] {
        if (m_server)
            PassToPhone();
        else
            ReadRequests();
    });
    connect(m_phone, &QTcpSocket::disconnected, this, &BuzzPassage::PhoneGone);
}

BuzzPassage::~BuzzPassage() {
    // The sockets go with this passage and must not call back into it.
    m_phone->disconnect(this);
    if (m_server)
        m_server->disconnect(this);
}

void BuzzPassage::Cut() {
    if (m_stage == Stage::Closed)
        return;
    // Closed comes first: abort can raise disconnected, and PhoneGone or ServerGone must then find
    // nothing left to do.
    SetStage(Stage::Closed);
    if (m_server)
        m_server->abort();
    m_phone->abort();
}

void BuzzPassage::ReadRequests() {
    // One read may hold several requests; each pass answers one and leaves the rest in m_request
    // for the next.
    while (!m_bEnding && m_phone->isOpen() &&
           (m_stage == Stage::Stranger || m_stage == Stage::Known)) {
        // Pages the phone does not read wait here, not in memory.
        if (m_phone->bytesToWrite() > MAX_WAITING_FOR_PHONE)
            return;
        const qsizetype room = static_cast<qsizetype>(BuzzRequest::MAX_BYTES) - m_request.size();
        if (room > 0)
            m_request += m_phone->read(room);
        const BuzzRequest request =
            ReadBuzzRequest(View(m_request), View(m_door.pagePath), View(m_door.channelPath));
        if (request.kind == BuzzRequest::Kind::Incomplete)
            return;
        if (request.kind == BuzzRequest::Kind::Refused) {
            Refuse();
            return;
        }
        if (request.kind == BuzzRequest::Kind::WrongCode) {
            // request.code is a view into m_request, so it must be counted before End clears that
            // buffer.
            m_door.countWrongCode(m_peer, request.code);
            if (request.bAsksForPage)
                AnswerStale();
            else
                Refuse();
            return;
        }
        // Past its tries, an address learns nothing from the right code.
        if (m_door.isLockedOut(m_peer)) {
            AnswerStale();
            return;
        }
        // Room is checked once, at the first request with a right path; later requests on a known
        // connection keep their place.
        if (m_stage == Stage::Stranger) {
            if (!m_door.hasRoom()) {
                Refuse();
                return;
            }
            SetStage(Stage::Known);
        }
        if (request.kind == BuzzRequest::Kind::Channel) {
            OpenChannel(request.length);
            return;
        }
        m_request.remove(0, static_cast<qsizetype>(request.length));
        AnswerPage(request.bClose);
    }
}

void BuzzPassage::AnswerPage(bool bClose) {
    m_phone->write(bClose ? m_door.lastPageAnswer : m_door.pageAnswer);
    // disconnectFromHost sends what is still queued before it closes, while the flag stops further
    // requests from being read.
    if (bClose) {
        m_bEnding = true;
        m_phone->disconnectFromHost();
    }
}

void BuzzPassage::Refuse() {
    End(NOT_FOUND);
}

void BuzzPassage::AnswerStale() {
    End(m_door.staleAnswer);
}

void BuzzPassage::End(const QByteArray& answer) {
    m_bEnding = true;
    m_request.clear();
    m_phone->write(answer);
    m_phone->disconnectFromHost();
}

void BuzzPassage::OpenChannel(std::size_t headBytes) {
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) {
        Cut();
        return;
    }
    m_server = new QTcpSocket(this);
    auto* serverEnd = new QTcpSocket;
    const bool bOurs = m_server->setSocketDescriptor(pair[0]);
    const bool bTheirs = serverEnd->setSocketDescriptor(pair[1]);
    if (!bOurs || !bTheirs) {
        // A socket that did not take its descriptor leaves it to us.
        if (!bOurs)
            ::close(pair[0]);
        if (!bTheirs)
            ::close(pair[1]);
        delete serverEnd;
        Cut();
        return;
    }
    m_server->setReadBufferSize(READ_CHUNK);
    connect(m_server, &QTcpSocket::readyRead, this, &BuzzPassage::PassToPhone);
    connect(m_server, &QTcpSocket::bytesWritten, this, &BuzzPassage::PassToServer);
    connect(m_server, &QTcpSocket::disconnected, this, &BuzzPassage::ServerGone);
    emit ChannelRequested(serverEnd);
    // The handshake goes on as it came, outside the frame check, which must start at the first
    // byte of a frame.
    m_server->write(m_request.left(static_cast<qsizetype>(headBytes)));
    // Whatever came after the head is frames already.
    const QByteArray frames = m_request.mid(static_cast<qsizetype>(headBytes));
    m_request.clear();
    // Frames that came with the head go before those still in the phone's buffer, which keeps the
    // stream in order.
    if (PassFrames(frames))
        PassToServer();
}

bool BuzzPassage::PassFrames(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return true;
    // The check runs before the write, so a chunk with a bad frame is dropped whole. False tells
    // the caller that the passage is cut and it must stop.
    const BuzzFrameWatch::Reading reading = m_frames.Take(View(bytes));
    if (reading.bBroken || IsFlooding(reading.nFrames)) {
        Cut();
        return false;
    }
    m_server->write(bytes);
    return true;
}

void BuzzPassage::PassToServer() {
    // The limit is tested before each read, so one chunk may overshoot it: 65535 waiting bytes
    // still admit 16384 more. Past it the phone's bytes stay unread until m_server drains.
    while (m_stage != Stage::Closed && m_phone->isOpen() && m_phone->bytesAvailable() > 0 &&
           m_server->bytesToWrite() < MAX_WAITING_FOR_SERVER) {
        if (!PassFrames(m_phone->read(READ_CHUNK)))
            return;
    }
}

void BuzzPassage::PassToPhone() {
    while (m_stage != Stage::Closed && m_server->isOpen() && m_server->bytesAvailable() > 0) {
        const QByteArray bytes = m_server->read(READ_CHUNK);
        // The answer may come in pieces, so its first 12 bytes are gathered here. "HTTP/1.1 404"
        // fills them without a match: the passage stays Known, and the gate's handshake timer can
        // still cut it.
        if (m_stage == Stage::Known && m_answerStart.size() < SWITCHING.size()) {
            m_answerStart += bytes.left(SWITCHING.size() - m_answerStart.size());
            if (m_answerStart == SWITCHING)
                SetStage(Stage::Channel);
        }
        m_phone->write(bytes);
        // A phone that does not read what it is sent is gone.
        if (m_phone->bytesToWrite() > MAX_WAITING_FOR_PHONE) {
            Cut();
            return;
        }
    }
}

bool BuzzPassage::IsFlooding(int frames) {
    const qint64 nowMs = NowMs();
    // One call adds 21 stamps at most, enough to exceed 20, so a chunk packed with tiny frames
    // cannot swell the queue.
    for (int i = 0; i < frames && i <= MAX_FRAMES_PER_SECOND; ++i)
        m_recentFramesMs.push_back(nowMs);
    // A stamp exactly 1000 ms old no longer counts: after 20 frames at 0 ms, one more at 1000 ms
    // passes, but at 999 ms it is a flood.
    while (!m_recentFramesMs.empty() && m_recentFramesMs.front() <= nowMs - 1000)
        m_recentFramesMs.pop_front();
    return m_recentFramesMs.size() > static_cast<std::size_t>(MAX_FRAMES_PER_SECOND);
}

void BuzzPassage::PhoneGone() {
    if (m_stage == Stage::Closed)
        return;
    if (m_server) {
        // The phone's last words still reach the server, then the end.
        while (m_phone->isOpen() && m_phone->bytesAvailable() > 0) {
            // PassToServer would not do here: it stops at MAX_WAITING_FOR_SERVER, and once the
            // stage is Closed nothing resumes it.
            if (!PassFrames(m_phone->read(READ_CHUNK)))
                return;
        }
        m_server->disconnectFromHost();
    }
    SetStage(Stage::Closed);
}

void BuzzPassage::ServerGone() {
    if (m_stage == Stage::Closed)
        return;
    PassToPhone();
    m_bEnding = true;
    m_phone->disconnectFromHost();
    // If the phone finishes sooner, the stage is already Closed and this Cut does nothing.
    QTimer::singleShot(LAST_WORDS_MS, this, &BuzzPassage::Cut);
}

void BuzzPassage::SetStage(Stage stage) {
    if (m_stage == stage)
        return;
    m_stage = stage;
    // The new stage is stored before the signal because listeners read CurrentStage.
    emit StageChanged(this);
}
