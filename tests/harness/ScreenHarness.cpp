// Runs one screen on its own, for looking at it and trying its keys:
//   screen_harness clue "CLUE" "RESPONSE" VALUE   (100, 200, 300 or 400)
//   screen_harness result SCORE1 SCORE2 SCORE3 SCORE4
// Sounds come from Sounds/ of the current folder, as in the game.
#include "ClueDlg.h"
#include "CuePlayer.h"
#include "GameNight.h"
#include "GameRoom.h"
#include "RandomGenerator.h"
#include "ResultDlg.h"
#include "RoomScreen.h"
#include "RunPage.h"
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

int RunClue(CGameRoom& room, char** argv) {
    const int row = std::atoi(argv[4]) / 100 - 1;
    if (row < 0 || row >= ROW_COUNT || !room.Night().OpenClue(CellOf(0, row)))
        return Usage();
    CClueDlg clue(room);
    clue.SetClue(argv[2]);
    clue.SetResponse(argv[3]);
    RunPage(clue);
    const TeamScores& scores = room.Night().Scores();
    std::printf("team %d, scores %d %d %d %d\n", clue.AwardedTeam(), scores[0], scores[1],
                scores[2], scores[3]);
    return 0;
}

int RunResult(CGameRoom& room, char** argv) {
    TeamScores scores{};
    for (int team = 0; team < TEAM_COUNT; ++team)
        scores[team] = std::atoi(argv[2 + team]);
    CResultDlg result(room);
    result.SetScores(scores);
    RunPage(result);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CSdlWavePlayer wavePlayer;
    CCuePlayer cuePlayer(wavePlayer, [] { return CRandomGenerator::Process().Next(); });
    CGameNight night;
    CRoomScreen roomScreen;
    CGameRoom room(night, cuePlayer, roomScreen);
    if (argc == 5 && std::string(argv[1]) == "clue")
        return RunClue(room, argv);
    if (argc == 6 && std::string(argv[1]) == "result")
        return RunResult(room, argv);
    return Usage();
}
