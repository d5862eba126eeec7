#pragma once

#include "GameState.h"
#include "SoundCue.h"

#include <cstdint>
#include <optional>

// Where the night stands: the teams joining their buzzers, the board, a clue
// being played, or the result; in a night of several rounds also the pause
// between two rounds, a wager clue's wager being made, and the final.
enum class NightPhase { Joining, Board, Clue, Result, RoundBreak, Wager, Final };

// What the host is being asked and has not answered yet.
enum class HostQuestion { None, Resume, ScoresAndNames, Confirmation };

// One change of the night, with what changed.
struct NightEvent {
    enum class Kind {
        BoardChanged,
        TeamNamesChanged,
        ScoresChanged,
        CellChanged,
        PhaseChanged,
        ClueOpened,
        ClueChanged,
        ClueClosed,
        GameEnded,
        HistoryChanged,
        QuestionChanged,
        // A sound the clue waits for has started or ended.
        SoundWaitBegan,
        SoundWaitEnded,
        // The night is over: the program ends from its result.
        NightFinished,
        // Another round's board is being played.
        RoundChanged,
        // The team, the amount typed or the refusal of the wager being made.
        WagerChanged,
        // A wager, an answer, a judgement, the progress or the countdown of
        // the final.
        FinalChanged,
    };

    Kind kind = Kind::ClueChanged;
    // The phase after the change.
    NightPhase phase = NightPhase::Board;
    int cell = NO_CELL;
    int team = NO_TEAM;
    // The dollars the change gave or took, if any.
    std::int32_t amount = 0;
    std::optional<SoundCue> cue;
    HostQuestion question = HostQuestion::None;
};
