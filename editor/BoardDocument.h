#pragma once

#include "QuestionFileDiagnosis.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The board being edited: the text of its 36 lines as Unicode, and where it
// came from. Files are read as the game reads them and saved in the normal
// form: UTF-8, 36 lines each ended by CR LF, every line within its limit.
class CBoardDocument final {
public:
    struct LoadResult {
        bool bOpened = false;
        // Why not, when not.
        QString problem;
        std::vector<CQuestionFileDiagnosis::Finding> findings;
    };

    // An empty board with no file.
    void Clear();
    // Loads what the game would show of the file.
    LoadResult Load(const QString& path);
    // Writes the whole file or leaves the old one as it was. Returns an empty
    // text, or the system's reason ("No space left on device").
    QString Save(const QString& path);

    const QString& Line(int line) const { return m_lines[static_cast<std::size_t>(line)]; }
    void SetLine(int line, const QString& text);

    // The bytes a save writes.
    QByteArray ToFileBytes() const;
    // What saving will change against the file as it was opened, one
    // sentence each; empty when the save writes the file as the user sees it.
    QStringList ChangesOnSave() const;

    // A line's text as UTF-8, cut to limit bytes without splitting a character.
    static QByteArray EntryBytes(const QString& text, std::size_t limit);

private:
    void NoteChangesOfLoad(const CQuestionFileDiagnosis& diagnosis);

    std::array<QString, BoardLines::LINE_COUNT> m_lines;
    QStringList m_loadChanges;
};
