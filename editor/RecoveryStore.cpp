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

// Whether a running editor holds the copy. A lock left by one that died is
// taken over and let go at once.
bool IsHeld(const QString& file) {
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

QString CRecoveryStore::Keep(const Copy& copy) {
    if (!QDir().mkpath(m_strFolder))
        return QStringLiteral("the folder %1 cannot be made").arg(m_strFolder);
    if (!m_pLock) {
        m_pLock = std::make_unique<QLockFile>(LockOf(m_strOwnFile));
        m_pLock->setStaleLockTime(0);
        m_pLock->tryLock(0);
    }
    const QByteArray bytes = Encode(copy);
    const CWholeFileWriter::Result result =
        CWholeFileWriter().Write(QFile::encodeName(m_strOwnFile).toStdString(),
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
        {QStringLiteral("lines"), lines}};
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
    return copy;
}
