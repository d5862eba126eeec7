#include "GameApp.h"

#include "BoardDlg.h"
#include "FirstFrameTrigger.h"
#include "GameBuzzers.h"
#include "GameNight.h"
#include "GameRoom.h"
#include "HostConsole.h"
#include "IdleInhibitor.h"
#include "NightKeeper.h"
#include "NightSaveNotice.h"
#include "NightStore.h"
#include "QuestionFileChooser.h"
#include "RandomGenerator.h"
#include "WallClock.h"
#include "WorkingDirectory.h"

#include <QCoreApplication>
#include <QEventLoop>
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

void CGameApp::SetNightFolder(const std::string& folder) {
    m_strNightFolder = folder;
}

void CGameApp::OfferKeptNight(CHostConsole* console, const CNightStore& store,
                              const std::string& path, const std::string& hash) {
    const CNightStore::Found found = store.Find(path, hash);
    const bool bAsk = !found.problem.empty() || (found.night && !m_resumeAnswer);
    // The host answers on the console's screen: up before the board then.
    if (bAsk && console != nullptr && !console->isVisible())
        console->ShowOn(m_pConsoleScreen);
    CHostQuestions& questions = m_room.Questions();
    if (!found.problem.empty()) {
        questions.Tell(QString::fromStdString(found.problem));
        return;
    }
    if (!found.night)
        return;
    const QString form =
        QCoreApplication::translate("CGameApp", "Resume the game of %1 (%2 of %3 clues played)?");
    const bool bResume = m_resumeAnswer
                             ? *m_resumeAnswer
                             : questions.AskToResume(QString::fromStdString(
                                   CNightStore::ResumeQuestion(*found.night, form.toStdString())));
    // Starting afresh keeps the old night on disk until the first step of
    // the new one replaces it.
    if (!bResume)
        return;
    m_room.Night().Restore(found.night->steps, found.night->undone, found.night->startNames);
    m_nResumedBuzzerPort = found.night->buzzerPort;
    m_strResumedBuzzerCode = found.night->buzzerCode;
}

bool CGameApp::StartBuzzers(CGameBuzzers& buzzers, QString* problem) const {
    // The phones of a resumed night come back by themselves to where they were.
    buzzers.Room().Service().KeepCode(QString::fromStdString(m_strResumedBuzzerCode));
    if (m_bBuzzerPortGiven || m_nResumedBuzzerPort == 0)
        return buzzers.Start(*m_buzzerPort, problem);
    // A kept port that another program has taken since gives way to any free one.
    return buzzers.Start(m_nResumedBuzzerPort, nullptr) || buzzers.Start(0, problem);
}

int CGameApp::InitInstance() {
    CBoardDlg board(m_room);
    const std::string startDirectory = WorkingDirectory::Current();
    const std::optional<QString> chosen = ChooseQuestionFile(board);
    // Sounds are found beside the start directory, wherever the host browsed.
    WorkingDirectory::Set(startDirectory);
    if (!chosen) {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("CGameApp", "Error"),
                        QCoreApplication::translate("CGameApp", "Can't start game without a file!"),
                        QMessageBox::Ok);
        box.exec();
        return 0;
    }
    if (m_questionFileListener && !m_strGivenFile)
        m_questionFileListener(*chosen);
    board.m_strQuestionPath = *chosen;
    CRandomGenerator::Process().Seed(Seed());
    // Made after the console, the buzzers go after it too: the console's
    // buzzers panel reads them until it goes.
    std::unique_ptr<CGameBuzzers> buzzers;
    std::unique_ptr<CHostConsole> console;
    if (m_pConsoleScreen) {
        console = std::make_unique<CHostConsole>(m_room);
        // The console names the categories before the board is up (a kept
        // night's steps, the join screen); the board reads the file again as
        // it shows, and tells of one it cannot read then.
        board.LoadQuestionFile();
    }
    std::unique_ptr<CNightStore> store;
    std::unique_ptr<CNightKeeper> keeper;
    const std::string path = QFileInfo(*chosen).absoluteFilePath().toStdString();
    const std::optional<std::string> hash = CNightStore::HashOfFile(path);
    // A board that cannot be read ends the game as it always has.
    if (m_strNightFolder && hash) {
        store = std::make_unique<CNightStore>(*m_strNightFolder);
        OfferKeptNight(console.get(), *store, path, *hash);
        keeper = std::make_unique<CNightKeeper>(m_room.Night(), *store, path, *hash);
    }
    // A clue may run long; the projector must not go dark meanwhile.
    CIdleInhibitor keepScreenOn;
    keepScreenOn.Inhibit(QCoreApplication::translate("CGameApp", "A quiz game is on the screen"));
    if (m_buzzerPort) {
        buzzers = std::make_unique<CGameBuzzers>(m_room, board);
        QString problem;
        if (!StartBuzzers(*buzzers, &problem)) {
            std::fprintf(stderr, "quizmora: %s\n", qPrintable(problem));
            return 1;
        }
        if (keeper)
            keeper->SetBuzzerAddress(buzzers->Room().Service().Port(),
                                     buzzers->Room().Service().Token().toStdString());
        buzzers->PrintAddress(stdout, stderr);
    }
    if (console) {
        if (buzzers)
            console->AddPanel(buzzers->MakeConsolePanel(console.get()));
        // After the board's first frame, which the console must not delay.
        if (!console->isVisible()) {
            new CFirstFrameTrigger(
                0, [&console, screen = m_pConsoleScreen] { console->ShowOn(screen); }, &board);
        }
    }
    // Told on the console, or with none in the room, when the night cannot be kept.
    std::unique_ptr<CNightSaveNotice> saveNotice;
    if (keeper)
        saveNotice = std::make_unique<CNightSaveNotice>(*keeper, console.get(), m_room.Questions());
    RunNight(board, buzzers.get());
    return 0;
}

void CGameApp::RunNight(CBoardDlg& board, CGameBuzzers* buzzers) {
    // The program's one loop, from the first screen of the night until the
    // board ends; every screen is a page of the room's window, and none
    // runs a loop of its own.
    QEventLoop night;
    QObject::connect(&board, &QDialog::finished, &night, [&night] { night.exit(0); });
    // The teams join before the board comes up; Escape there ends the game.
    if (buzzers != nullptr) {
        buzzers->OpenJoinScreen([&board, &night](int result) {
            if (result == QDialog::Rejected)
                night.exit(0);
            else
                board.Open();
        });
    } else {
        board.Open();
    }
    night.exec();
}
