#include "RecoveryStore.h"

#include "WholeFile.h"
#include "WholeFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <algorithm>

#include <sys/stat.h>

namespace {

const QString FORMAT = QStringLiteral("quizmora-editor unsaved changes");
constexpr int VERSION = 1;
const QString PREFIX = QStringLiteral("unsaved-");
const QString SUFFIX = QStringLiteral(".json");
// Far above any board, even one with every field full to the brim.
constexpr qint64 MAX_BYTES = 16 * 1024 * 1024;

QString LockOf(const QString& file) {
    return file.left(file.size() - SUFFIX.size()) + QStringLiteral(".lock");
}

// The copies hold the clues and the responses: for the user's eyes alone,
// whatever the umask.
constexpr QFileDevice::Permissions OWNER_ONLY = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr mode_t FILE_MODE = 0600;

bool IsNoPlainFile(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

bool IsLink(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Whether a running editor holds the copy. A lock left by one that died is
// taken over and let go at once. What is not a plain file is no editor's
// lock, and is never opened: a pipe would hold this editor up.
bool IsHeld(const QString& file) {
    if (IsNoPlainFile(LockOf(file)))
        return false;
    QLockFile lock(LockOf(file));
    lock.setStaleLockTime(0);
    return !lock.tryLock(0);
}

} // namespace

QString CRecoveryStore::DefaultFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // The base directory rules ignore a relative path.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/quizmora");
}

CRecoveryStore::CRecoveryStore(QString folder) : m_strFolder(std::move(folder)) {
    // The time keeps a new editor that gets a dead one's process number from
    // writing over the copy that one left.
    m_strOwnFile = QDir(m_strFolder)
                       .filePath(PREFIX +
                                 QStringLiteral("%1-%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QDateTime::currentMSecsSinceEpoch()) +
                                 SUFFIX);
}

CRecoveryStore::~CRecoveryStore() = default;

// The copy is a plain file or nothing, as the game's night is: whatever is
// put in its place is refused without being opened.
QString CRecoveryStore::Keep(const Copy& copy) {
    if (!QDir().mkpath(m_strFolder))
        return QStringLiteral("the folder %1 cannot be made").arg(m_strFolder);
    // A folder made looser by an older editor is closed too.
    QFile::setPermissions(m_strFolder, OWNER_ONLY | QFileDevice::ExeOwner);
    if (!m_pLock && !IsNoPlainFile(LockOf(m_strOwnFile))) {
        m_pLock = std::make_unique<QLockFile>(LockOf(m_strOwnFile));
        m_pLock->setStaleLockTime(0);
        if (m_pLock->tryLock(0))
            QFile::setPermissions(LockOf(m_strOwnFile), OWNER_ONLY);
    }
    if (IsLink(m_strOwnFile))
        return QStringLiteral("it is a link, not a file");
    const QByteArray bytes = Encode(copy);
    CWholeFileWriter writer;
    writer.SetStreams(CWholeFileWriter::Streams::Refuse);
    writer.SetPipeReader(CWholeFileWriter::PipeReader::Refuse);
    writer.SetMode(FILE_MODE);
    const CWholeFileWriter::Result result =
        writer.Write(QFile::encodeName(m_strOwnFile).toStdString(),
                     std::string_view(bytes.data(), bytes.size()));
    return result.Written() ? QString() : QString::fromStdString(result.Reason());
}

void CRecoveryStore::Forget() {
    QFile::remove(m_strOwnFile);
    m_pLock.reset();
}

std::vector<CRecoveryStore::Found> CRecoveryStore::LeftBehind() const {
    std::vector<Found> found;
    const QDir folder(m_strFolder);
    for (const QString& name :
         folder.entryList({PREFIX + QLatin1Char('*') + SUFFIX}, QDir::Files | QDir::Hidden)) {
        const QString file = folder.filePath(name);
        if (file != m_strOwnFile && !IsHeld(file))
            found.push_back(Read(file));
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        const QDateTime aTime = a.copy ? a.copy->madeAt : QDateTime();
        const QDateTime bTime = b.copy ? b.copy->madeAt : QDateTime();
        return aTime < bTime;
    });
    return found;
}

CRecoveryStore::Found CRecoveryStore::Read(const QString& file) {
    Found found{file, std::nullopt, {}};
    // Only a plain file, by the readers' one set of rules: a FIFO would hold
    // the editor up at its start, and a failed read is no damaged copy.
    const WholeFile whole =
        ReadWholeFile(QFile::encodeName(file).toStdString(), static_cast<std::uint64_t>(MAX_BYTES));
    if (!whole.Opened())
        found.problem = QString::fromStdString(whole.openReason);
    else if (!whole.readError.empty())
        found.problem = QString::fromStdString(whole.readError);
    else if (whole.bLonger)
        found.problem = QStringLiteral("it is far larger than any board");
    else
        found.copy = Decode(QByteArray::fromStdString(whole.bytes), &found.problem);
    return found;
}

void CRecoveryStore::Remove(const QString& file) {
    QFile::remove(file);
}

QString CRecoveryStore::SetAside(const QString& file) {
    const QString aside = file + QStringLiteral(".damaged");
    QFile::remove(aside);
    return QFile::rename(file, aside) ? aside : file;
}

QByteArray CRecoveryStore::Encode(const Copy& copy) {
    QJsonArray lines;
    for (const QString& line : copy.lines)
        lines.append(line);
    const QJsonObject object{
        {QStringLiteral("format"), FORMAT},
        {QStringLiteral("version"), VERSION},
        {QStringLiteral("board"), copy.boardPath},
        {QStringLiteral("madeAt"), copy.madeAt.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("lines"), lines},
        {QStringLiteral("room"), QJsonObject{{QStringLiteral("fit"), copy.view.bFit},
                                             {QStringLiteral("wrap"), copy.view.bWrap}}}};
    return QJsonDocument(object).toJson();
}

std::optional<CRecoveryStore::Copy> CRecoveryStore::Decode(const QByteArray& bytes,
                                                           QString* problem) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (document.isNull()) {
        *problem = QStringLiteral("it is not a copy the editor wrote (%1 at byte %2)")
                       .arg(error.errorString())
                       .arg(error.offset);
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")).toString() != FORMAT ||
        object.value(QStringLiteral("version")).toInt() != VERSION) {
        *problem = QStringLiteral("it is not a copy the editor wrote");
        return std::nullopt;
    }
    Copy copy;
    copy.boardPath = object.value(QStringLiteral("board")).toString();
    copy.madeAt =
        QDateTime::fromString(object.value(QStringLiteral("madeAt")).toString(), Qt::ISODateWithMs);
    const QJsonArray lines = object.value(QStringLiteral("lines")).toArray();
    if (!copy.madeAt.isValid() || lines.size() != BoardLines::LINE_COUNT) {
        *problem = QStringLiteral("parts of it are missing");
        return std::nullopt;
    }
    for (int line = 0; line < BoardLines::LINE_COUNT; ++line) {
        if (!lines[line].isString()) {
            *problem = QStringLiteral("line %1 of the board is not a text").arg(line + 1);
            return std::nullopt;
        }
        copy.lines[static_cast<std::size_t>(line)] = lines[line].toString();
    }
    // Optional, so that copies of earlier editors are read as they were.
    const QJsonObject room = object.value(QStringLiteral("room")).toObject();
    copy.view.bFit = room.value(QStringLiteral("fit")).toBool();
    copy.view.bWrap = room.value(QStringLiteral("wrap")).toBool();
    return copy;
}
