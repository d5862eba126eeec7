#pragma once

#include "BoardLines.h"
#include "RoomView.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

// Copies of boards with unsaved changes, one file for each editor that has
// any, in the folder for state a user would miss ($XDG_STATE_HOME/quizmora).
// An editor holds a lock on its own copy while it runs, so a copy that no
// one holds was left behind by an editor that was killed or lost its session
// or its power.
class CRecoveryStore final {
public:
    using Lines = std::array<QString, BoardLines::LINE_COUNT>;

    struct Copy {
        // Empty for a board that has never been saved.
        QString boardPath;
        QDateTime madeAt;
        Lines lines;
        // How the preview showed the room; both off in copies made before
        // the editor kept it.
        RoomView view;
    };

    // A copy left behind, or why it cannot be read.
    struct Found {
        QString file;
        std::optional<Copy> copy;
        QString problem;
    };

    static QString DefaultFolder();

    explicit CRecoveryStore(QString folder = DefaultFolder());
    ~CRecoveryStore();
    CRecoveryStore(const CRecoveryStore&) = delete;
    CRecoveryStore& operator=(const CRecoveryStore&) = delete;

    const QString& Folder() const { return m_strFolder; }
    // This editor's copy, whether or not it has been written.
    const QString& OwnFile() const { return m_strOwnFile; }

    // Replaces this editor's copy whole; returns the system's reason when
    // it cannot.
    QString Keep(const Copy& copy);
    // Removes this editor's copy.
    void Forget();

    // The copies no running editor holds, oldest first.
    std::vector<Found> LeftBehind() const;
    static void Remove(const QString& file);
    // Renames a copy that cannot be read, so that it is not offered again
    // and is still there to look at; returns its new name.
    static QString SetAside(const QString& file);

    static QByteArray Encode(const Copy& copy);
    // The copy, or nothing and why not.
    static std::optional<Copy> Decode(const QByteArray& bytes, QString* problem);
    static Found Read(const QString& file);

private:
    QString m_strFolder;
    QString m_strOwnFile;
    std::unique_ptr<QLockFile> m_pLock;
};
