#include "GameApp.h"

#include "BoardDlg.h"
#include "BuzzRoom.h"
#include "FirstFrameTrigger.h"
#include "GameRoom.h"
#include "HostConsole.h"
#include "IdleInhibitor.h"
#include "QuestionFileChooser.h"
#include "RandomGenerator.h"
#include "WallClock.h"
#include "WorkingDirectory.h"

#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

constexpr int WARM_UP_DELAY_MS = 50;

} // namespace

CGameApp::CGameApp(CGameRoom& room) : m_room(room), m_chooseFile(&QuestionFileChooser::Run) {}

CGameApp::~CGameApp() = default;

void CGameApp::SetFileChooser(FileChooser chooser) {
    m_chooseFile = std::move(chooser);
}

void CGameApp::SetWarmUp(std::function<void()> warmUp) {
    m_warmUp = std::move(warmUp);
}

void CGameApp::SetConsoleScreen(QScreen* screen) {
    m_pConsoleScreen = screen;
}

void CGameApp::SetQuestionFileListener(std::function<void(const QString& path)> listener) {
    m_questionFileListener = std::move(listener);
}

void CGameApp::SetQuestionFile(const QString& path) {
    m_strGivenFile = QFileInfo(path).absoluteFilePath();
}

std::optional<QString> CGameApp::ChooseQuestionFile(CBoardDlg& board) {
    auto warmUp = [this, &board] {
        if (m_warmUp)
            m_warmUp();
        board.PrepareImages();
    };
    if (m_strGivenFile) {
        if (m_questionFileListener)
            m_questionFileListener(*m_strGivenFile);
        warmUp();
        return m_strGivenFile;
    }
    // Shortly after the chooser has drawn itself, while the host reads it;
    // never once the board is gone.
    new CFirstFrameTrigger(WARM_UP_DELAY_MS, warmUp, &board);
    return m_chooseFile();
}

std::uint32_t CGameApp::Seed() const {
    // Most of the time since start was the host's in the chooser, so the
    // seed differs from run to run. A file given on the command line skips
    // that wait, and the time of day takes its place.
    if (m_strGivenFile)
        return static_cast<std::uint32_t>(WallClock::MillisecondsSinceEpoch());
    return static_cast<std::uint32_t>(WallClock::MillisecondsSinceStart());
}

int CGameApp::InitInstance() {
    CBoardDlg board(m_room);
    const std::string startDirectory = WorkingDirectory::Current();
    const std::optional<QString> chosen = ChooseQuestionFile(board);
    // Sounds are found beside the start directory, wherever the host browsed.
    WorkingDirectory::Set(startDirectory);
    if (!chosen) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                        QStringLiteral("Can't start game without a file!"), QMessageBox::Ok);
        box.exec();
        return 0;
    }
    if (m_questionFileListener && !m_strGivenFile)
        m_questionFileListener(*chosen);
    board.m_strQuestionPath = *chosen;
    CRandomGenerator::Process().Seed(Seed());
    // A clue may run long; the projector must not go dark meanwhile.
    CIdleInhibitor keepScreenOn;
    keepScreenOn.Inhibit(QStringLiteral("A quiz game is on the screen"));
    std::unique_ptr<BuzzRoom> buzzers;
    if (m_buzzerPort) {
        buzzers = std::make_unique<BuzzRoom>(m_room, board);
        QString problem;
        if (!buzzers->Start(*m_buzzerPort, &problem)) {
            std::fprintf(stderr, "quizmora: %s\n", qPrintable(problem));
            return 1;
        }
        buzzers->PrintAddress(stdout, stderr);
    }
    std::unique_ptr<CHostConsole> console;
    if (m_pConsoleScreen) {
        console = std::make_unique<CHostConsole>(m_room);
        if (buzzers)
            console->AddPanel(buzzers->MakeConsolePanel(console.get()));
        // After the board's first frame, which the console must not delay.
        new CFirstFrameTrigger(
            0, [&console, screen = m_pConsoleScreen] { console->ShowOn(screen); }, &board);
    }
    // The teams join before the board comes up.
    if (buzzers)
        buzzers->RunJoinScreen(nullptr);
    // The clue and result screens name the board as their owner themselves.
    board.exec();
    return 0;
}
