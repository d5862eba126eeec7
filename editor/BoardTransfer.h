#pragma once

#include "BoardCsv.h"
#include "BoardSteps.h"
#include "BoardText.h"
#include "Finding.h"
#include "RoomView.h"

#include <QObject>
#include <QPageSize>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QWidget;

// The board to and from other places: tables a spreadsheet reads and
// writes, a block pasted from one, and the host's sheet as PDF or on paper.
// Everything goes through the same code as quizmora-board, so the two never
// disagree; what comes in is one step that Undo takes back.
class CBoardTransfer final : public QObject {
    Q_OBJECT

public:
    enum class Kind { Csv, Xlsx };
    // Asks for a file to read (bSave false) or to write, starting at start:
    // the file offered to write, or the folder to read from. Empty for none.
    using FileChooser =
        std::function<QString(QWidget* parent, Kind kind, bool bSave, const QString& start)>;
    // Where the host's sheet goes and on which paper.
    struct SheetChoice {
        QString path;
        QPageSize paper;
    };
    // Offers the path and paper given; nothing when the host cancels.
    using SheetChooser = std::function<std::optional<SheetChoice>(
        QWidget* parent, const QString& path, const QPageSize& paper)>;
    // Lets the host pick a printer and prints on it through print; false
    // when the host cancels.
    using Printing =
        std::function<bool(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& print)>;
    using Findings = std::vector<Finding>;

    // boardPath gives the board's file, empty when never saved; roomScreen
    // the projector's size the sheet marks cut-off texts for, and roomView
    // how the game shows the room on it.
    CBoardTransfer(QWidget* parent, CBoardSteps& steps, std::function<CBoardSteps::Lines()> read,
                   std::function<QString()> boardPath, std::function<QSize()> roomScreen,
                   std::function<RoomView()> roomView);

    void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    void SetSheetChooser(SheetChooser chooser) { m_chooseSheet = std::move(chooser); }
    void SetPrinting(Printing printing) { m_print = std::move(printing); }

    void ImportCsv();
    void ExportCsv();
    void ImportXlsx();
    void ExportXlsx();
    void ExportSheet();
    void PrintSheet();
    // Fills the board from a block copied from a spreadsheet. False when the
    // text is no board block, and the field should paste it as text.
    bool PasteBoard(const QString& text);

    // The lines, from 0, whose breaks the last import or paste made spaces.
    const std::vector<int>& SpacedLines() const { return m_spacedLines; }

signals:
    // What a table or block brought in, for the findings list.
    void Brought(const Findings& findings);
    // A line for the status bar on what a step did.
    void Told(const QString& text);

private:
    BoardText SavedBoard() const;
    QString BoardName() const;
    // The board's own name with suffix, beside the board.
    QString SuggestedPath(const QString& suffix) const;
    QString ChooseFile(Kind kind, bool bSave) const;
    std::optional<std::string> ReadImport(const QString& path, std::size_t limit,
                                          const QString& limitName);
    // Puts placed texts on the board as one step, or shows why not.
    bool Bring(const BoardCsv::Placed& placed, const QString& source, const QString& stepName);
    // What an import put on the board, for the status line.
    QString ImportedText(const QString& path, const BoardCsv::Placed& placed) const;
    // Why placed makes no board, in a box that fits the screen.
    void TellRefusal(const BoardCsv::Placed& placed, const QString& source, const QString& title);
    bool WriteWhole(const QString& path, const std::string& bytes);
    void Tell(const QString& name, const QString& title, const QString& text);
    static QString DefaultFileChooser(QWidget* parent, Kind kind, bool bSave, const QString& start);
    static bool DefaultPrinting(QWidget* parent,
                                const std::function<void(QPagedPaintDevice&)>& print);

    QWidget* m_pParent;
    CBoardSteps& m_steps;
    std::vector<int> m_spacedLines;
    std::function<CBoardSteps::Lines()> m_read;
    std::function<QString()> m_boardPath;
    std::function<QSize()> m_roomScreen;
    std::function<RoomView()> m_roomView;
    FileChooser m_chooseFile;
    SheetChooser m_chooseSheet;
    Printing m_print;
};
