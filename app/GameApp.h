#pragma once

#include "TeamNames.h"

#include <QPointer>
#include <QScreen>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class CBoardDlg;

// The application: asks the host for a question file, then runs the board,
// inside which the whole game is played.
class CGameApp final {
public:
    // Returns the full path of the chosen file, or nothing for no choice.
    using FileChooser = std::function<std::optional<QString>()>;

    CGameApp();
    ~CGameApp();
    CGameApp(const CGameApp&) = delete;
    CGameApp& operator=(const CGameApp&) = delete;

    // Runs the game and returns false once the board has ended. Without a
    // chosen file it tells the host and ends the process with status 0.
    bool InitInstance();

    // Tests answer for the host here; the real chooser is the default.
    void SetFileChooser(FileChooser chooser);

    // Plays this file without asking the host (a file named on the command
    // line); loading it is exactly as for a chosen file.
    void SetQuestionFile(const QString& path);

    // Work that would slow the first screen down, done once the chooser is
    // up and waiting for the host; with a given file, before the board.
    void SetWarmUp(std::function<void()> warmUp);

    // Told the full path of the question file as soon as it is known: before
    // the warm-up for a given file, after the chooser for a chosen one.
    void SetQuestionFileListener(std::function<void(const QString& path)> listener);

    // The names the teams start with.
    void SetTeamNames(const TeamNames& names) { m_teamNames = names; }

    // Shows the host's console on that screen once the board is up.
    void SetConsoleScreen(QScreen* screen);

    // Plays with buzzers, served on this port (0: any free one).
    void SetBuzzerPort(std::uint16_t port) { m_buzzerPort = port; }

private:
    std::optional<QString> ChooseQuestionFile(CBoardDlg& board);
    std::uint32_t Seed() const;

    FileChooser m_chooseFile;
    std::function<void()> m_warmUp;
    std::function<void(const QString& path)> m_questionFileListener;
    std::optional<QString> m_strGivenFile;
    QPointer<QScreen> m_pConsoleScreen;
    TeamNames m_teamNames;
    std::optional<std::uint16_t> m_buzzerPort;
};

// The one application object of the process.
extern CGameApp theApp;
