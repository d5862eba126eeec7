// Runs one screen on its own, for looking at it and trying its keys:
//   screen_harness clue "CLUE" "RESPONSE" VALUE
//   screen_harness result SCORE1 SCORE2 SCORE3 SCORE4
// Sounds come from Sounds/ of the current folder, as in the game.
#include "ClueDlg.h"
#include "CuePlayer.h"
#include "GameState.h"
#include "RandomGenerator.h"
#include "ResultDlg.h"
#include "SdlWavePlayer.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: screen_harness clue CLUE RESPONSE VALUE\n"
                         "       screen_harness result SCORE1 SCORE2 SCORE3 SCORE4\n");
    return 2;
}

int RunClue(char** argv) {
    CClueDlg clue;
    clue.SetClue(argv[2]);
    clue.SetResponse(argv[3]);
    clue.SetValue(std::atoi(argv[4]));
    clue.exec();
    std::printf("team %d, scores %d %d %d %d\n", clue.AwardedTeam(), g_teamScores[0],
                g_teamScores[1], g_teamScores[2], g_teamScores[3]);
    return 0;
}

int RunResult(char** argv) {
    TeamScores scores{};
    for (int team = 0; team < TEAM_COUNT; ++team)
        scores[team] = std::atoi(argv[2 + team]);
    CResultDlg result;
    result.SetScores(scores);
    result.exec();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CSdlWavePlayer wavePlayer;
    CCuePlayer cuePlayer(wavePlayer, [] { return CRandomGenerator::Process().Next(); });
    SetCuePlayer(&cuePlayer);
    int status = 2;
    if (argc == 5 && std::string(argv[1]) == "clue")
        status = RunClue(argv);
    else if (argc == 6 && std::string(argv[1]) == "result")
        status = RunResult(argv);
    else
        status = Usage();
    SetCuePlayer(nullptr);
    return status;
}
