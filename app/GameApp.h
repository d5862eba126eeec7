#pragma once

#include <QPointer>
#include <QScreen>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class CBoardDlg;
class CGameBuzzers;
class CHostConsole;
class CNightStore;
struct SavedNight;
class CGameRoom;

// The application: asks the host for a question file, then plays the room's
// night on the board, from the join screen to the result.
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

    // Plays with buzzers, served on this port (0: any free one). A resumed
    // night serves its phones where they found it instead, unless the host
    // gave the port.
    void SetBuzzerPort(std::uint16_t port, bool bGiven = true) {
        m_buzzerPort = port;
        m_bBuzzerPortGiven = bGiven;
    }
    // Keeps the night in that folder after every step, and offers a night
    // kept there for the same board. Without it nothing is kept.
    void SetNightFolder(const std::string& folder);
    // Answers the offer without asking: true goes on, false starts afresh.
    void SetResumeAnswer(std::optional<bool> answer) { m_resumeAnswer = answer; }

private:
    std::optional<QString> ChooseQuestionFile(CBoardDlg& board);
    // Goes on with the board's kept night if there is one and the host
    // wants it; tells the host once why a kept night cannot go on.
    void OfferKeptNight(CHostConsole* console, const CNightStore& store, const std::string& path,
                        const std::string& hash);
    bool StartBuzzers(CGameBuzzers& buzzers, QString* problem) const;
    void RunNight(CBoardDlg& board, CGameBuzzers* buzzers);
    std::uint32_t Seed() const;

    CGameRoom& m_room;
    FileChooser m_chooseFile;
    std::function<void()> m_warmUp;
    std::function<void(const QString& path)> m_questionFileListener;
    std::optional<QString> m_strGivenFile;
    QPointer<QScreen> m_pConsoleScreen;
    std::optional<std::uint16_t> m_buzzerPort;
    bool m_bBuzzerPortGiven = true;
    // The buzzers' address the resumed night was kept with, if any.
    std::uint16_t m_nResumedBuzzerPort = 0;
    std::string m_strResumedBuzzerCode;
    std::optional<std::string> m_strNightFolder;
    std::optional<bool> m_resumeAnswer;
};
