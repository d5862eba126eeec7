#pragma once

#include "BoardLines.h"
#include "NormalForm.h"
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
        std::vector<Finding> findings;
    };

    // An empty board with no file.
    void Clear();
    // Loads what the game would show of the file.
    LoadResult Load(const QString& path);
    // Writes the whole file in the normal form or leaves the old one as it
    // was. Returns an empty text, or the system's reason ("No space left on
    // device"). Once saved, the lines hold what the file now holds.
    QString Save(const QString& path);

    const QString& Line(int line) const { return m_lines[static_cast<std::size_t>(line)]; }
    void SetLine(int line, const QString& text);
    // Whether the lines differ from the file as loaded or last saved, or the
    // file itself has changed since.
    bool IsModified() const { return m_bUnsaved || m_lines != m_savedLines; }
    // The file on disk no longer holds these lines: until the next save or
    // load the board counts as changed.
    void MarkUnsaved() { m_bUnsaved = true; }

    // The bytes a save writes.
    QByteArray ToFileBytes() const;
    // What saving will drop or change, against the file as it was opened and
    // in the lines as typed, one sentence each; empty when the save writes
    // the file as the host sees it.
    QStringList ChangesOnSave() const;

private:
    NormalForm::Saved Normalised() const;

    std::array<QString, BoardLines::LINE_COUNT> m_lines;
    std::array<QString, BoardLines::LINE_COUNT> m_savedLines;
    QStringList m_loadChanges;
    bool m_bUnsaved = false;
};
