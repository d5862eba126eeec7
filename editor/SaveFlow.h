#pragma once

#include "FileStamp.h"

#include <QString>

class CBoardDocument;
class QWidget;

// Saving a board, and keeping it honest with its file on disk: the notice of
// what the normal form drops, the writer's error, and a file that another
// program changed or removed since it was loaded or saved here.
class CSaveFlow final {
public:
    enum class Outcome { Saved, Cancelled, Failed, Reload };
    enum class DiskCheck { Unchanged, Reload, Kept };

    CSaveFlow(CBoardDocument& document, QWidget* window)
        : m_document(document), m_pWindow(window) {}

    // The file the board was loaded from or saved to, as it stands now; an
    // empty path for a board with no file.
    void Track(const QString& path);
    const QString& TrackedPath() const { return m_strPath; }
    // The tracked file exists and may not be written (or its folder may not).
    bool IsReadOnly() const;

    Outcome Save(const QString& path);
    // Says so when the tracked file has changed on disk, and asks whether to
    // reload it or keep the board as it is here.
    DiskCheck CheckDisk();

private:
    bool ChangedOnDisk() const;
    bool ConfirmNormalForm();
    Outcome AskBeforeOverwriting();
    std::string NativePath(const QString& path) const;

    CBoardDocument& m_document;
    QWidget* m_pWindow;
    QString m_strPath;
    // The file as it stood when it last agreed with the board.
    CFileStamp m_stamp;
    // The change on disk the host has last been told of, so that each change
    // is asked about once on focus.
    CFileStamp m_toldStamp;
    bool m_bAsking = false;
};
