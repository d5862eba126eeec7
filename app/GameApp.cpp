#include "GameApp.h"

#include "BoardDlg.h"
#include "QuestionFileChooser.h"
#include "RandomGenerator.h"
#include "WallClock.h"
#include "WorkingDirectory.h"

#include <QMessageBox>

#include <cstdlib>
#include <utility>

CGameApp theApp;

CGameApp::CGameApp() : m_chooseFile(&QuestionFileChooser::Run) {}

CGameApp::~CGameApp() = default;

void CGameApp::SetFileChooser(FileChooser chooser) {
    m_chooseFile = std::move(chooser);
}

bool CGameApp::InitInstance() {
    CBoardDlg board;
    const std::string startDirectory = WorkingDirectory::Current();
    const std::optional<QString> chosen = m_chooseFile();
    // Sounds are found beside the start directory, wherever the host browsed.
    WorkingDirectory::Set(startDirectory);
    if (!chosen) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                        QStringLiteral("Can't start game without a file!"), QMessageBox::Ok);
        box.exec();
        std::exit(0);
    }
    board.m_strQuestionPath = *chosen;
    // Most of the time since start was the host's in the chooser, so the
    // seed differs from run to run.
    CRandomGenerator::Process().Seed(
        static_cast<std::uint32_t>(WallClock::MillisecondsSinceStart()));
    // The clue and result screens name the board as their owner themselves.
    board.exec();
    return false;
}
