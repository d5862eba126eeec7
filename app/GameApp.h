#pragma once

#include <QPointer>
#include <QScreen>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class CBoardDlg;
class CGameRoom;

// The application: asks the host for a question file, then runs the board,
// inside which the whole game of the room's night is played.
class CGameApp final {
public:
    // Returns the full path of the chosen file, or nothing for no choice.
    using FileChooser = std::function<std::optional<QString>()>;

    explicit CGameApp(CGameRoom& room);
    ~CGameApp();
    CGameApp(const CGameApp&) = delete;
    CGameApp& operator=(const CGameApp&) = delete;

    // Runs the game and returns the exit status once the board has ended:
    // 0, and 0 too when the host chose no file, which it says; 1 when the
    // buzzers cannot be served.
    int InitInstance();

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

    // Shows the host's console on that screen once the board is up.
    void SetConsoleScreen(QScreen* screen);

    // Plays with buzzers, served on this port (0: any free one).
    void SetBuzzerPort(std::uint16_t port) { m_buzzerPort = port; }

private:
    std::optional<QString> ChooseQuestionFile(CBoardDlg& board);
    std::uint32_t Seed() const;

    CGameRoom& m_room;
    FileChooser m_chooseFile;
    std::function<void()> m_warmUp;
    std::function<void(const QString& path)> m_questionFileListener;
    std::optional<QString> m_strGivenFile;
    QPointer<QScreen> m_pConsoleScreen;
    std::optional<std::uint16_t> m_buzzerPort;
};
