/*
 * Holds the state of the night and tells its observers what changed; calls that do not fit the
 * moment are turned away by the guard at their top. An open wager or clue is worked on directly in
 * m_wager and m_clue. Steps of the final, round ends and changes by hand go through Record into
 * the history, and TakeTally then copies the resulting tally into the members and announces the
 * differences. CloseClue joins the two ways: it applies the clue's result itself and adds it to
 * the history.
 */
#include "GameNight.h"

#include "GameNightObserver.h"

#include <algorithm>

void CGameNight::AddObserver(IGameNightObserver* observer) {
    m_observers.push_back(observer);
}

void CGameNight::RemoveObserver(IGameNightObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer),
                      m_observers.end());
}

void CGameNight::Tell(NightEvent::Kind kind) {
    NightEvent event;
    event.kind = kind;
    Tell(event);
}

// Phase and question are stamped here, so callers need not fill them in. Observers are called
// before this returns, which is why callers finish their change first.
void CGameNight::Tell(NightEvent event) {
    event.phase = m_phase;
    event.question = m_question;
    // A copy: an observer may leave while it is told.
    const std::vector<IGameNightObserver*> observers = m_observers;
    for (IGameNightObserver* observer : observers)
        observer->OnNightEvent(event);
}

void CGameNight::SetPhase(NightPhase phase) {
    if (m_phase == phase)
        return;
    m_phase = phase;
    Tell(NightEvent::Kind::PhaseChanged);
}

void CGameNight::SetBoard(const BoardText& board) {
    m_program = NightProgram::OneBoard(board);
    m_board = board;
    Tell(NightEvent::Kind::BoardChanged);
}

void CGameNight::SetProgram(const NightProgram& program) {
    if (program.rounds.empty())
        return;
    m_program = program;
    // A night whose round lies past the new program's end gets the last board: round 3 with two
    // rounds gives index 1. The empty program was turned away above, so there is a board to take.
    const int round = std::min(Round(), RoundCount() - 1);
    m_board = m_program.rounds[static_cast<std::size_t>(round)].board;
    Tell(NightEvent::Kind::BoardChanged);
    // A night taken up from its file may stand in its final already.
    if (m_finalTally.progress == 1 && !m_final.bCounting) {
        m_final.countShown = m_program.finalSeconds;
        m_final.secondsLeft = m_program.finalSeconds;
    }
    if (InFinal() && !m_bEnded)
        SetPhase(NightPhase::Final);
}

bool CGameNight::EndRound() {
    if (m_phase != NightPhase::Board || !CanChangeByHand())
        return false;
    const bool bLastRound = Round() + 1 >= RoundCount();
    if (bLastRound && !m_program.final) {
        EndGame();
        return true;
    }
    NightStep step;
    step.kind = NightStep::Kind::RoundEnd;
    Record(step);
    // Must come after Record: FollowRound turns a break back into the board when the round number
    // changes, so a break set earlier would be lost at once.
    if (!bLastRound)
        SetPhase(NightPhase::RoundBreak);
    return true;
}

void CGameNight::StartRound() {
    if (m_phase == NightPhase::RoundBreak)
        SetPhase(NightPhase::Board);
}

void CGameNight::SetTeamNames(const TeamNames& names) {
    // Once there are steps, new names become rename steps that can be undone, and RenameTeam
    // passes over unchanged or unfit ones. Before the first step they become the names the history
    // starts from.
    if (!m_history.Steps().empty()) {
        for (int team = 0; team < TEAM_COUNT; ++team)
            RenameTeam(team, names[team]);
        return;
    }
    m_history = CNightHistory(names);
    m_names = names;
    Tell(NightEvent::Kind::TeamNamesChanged);
}

bool CGameNight::IsCellPlayed(int cell) const {
    return ::IsCellPlayed(m_played, cell);
}

bool CGameNight::AllCellsPlayed() const {
    return ::AllCellsPlayed(m_played);
}

bool CGameNight::OpenClue(int cell) {
    if (cell < 0 || cell >= CELL_COUNT || IsCellPlayed(cell) || IsClueOpen() || IsWagerOpen() ||
        m_bEnded || InFinal() || m_phase == NightPhase::RoundBreak)
        return false;
    // The value of a wager cell is not known yet, so the clue itself opens later, from
    // ConfirmWager. The result is true all the same.
    if (IsWagerCell(cell)) {
        m_wager = WagerState{};
        m_wager.cell = cell;
        SetPhase(NightPhase::Wager);
        TellWager();
        return true;
    }
    OpenClueAt(cell, CellValueOf(cell), NO_TEAM);
    return true;
}

void CGameNight::OpenClueAt(int cell, std::int32_t value, int wagerTeam) {
    // The clue is filled in before the phase changes, so an observer told of the new phase already
    // finds its cell and value.
    m_clue = ClueState{};
    m_clue.cell = cell;
    m_clue.value = value;
    m_clue.wagerTeam = wagerTeam;
    SetPhase(NightPhase::Clue);
    NightEvent event;
    event.kind = NightEvent::Kind::ClueOpened;
    event.cell = cell;
    event.amount = m_clue.value;
    event.team = wagerTeam;
    Tell(event);
}

void CGameNight::TellWager() {
    NightEvent event;
    event.kind = NightEvent::Kind::WagerChanged;
    event.cell = m_wager.cell;
    event.team = m_wager.team;
    Tell(event);
}

void CGameNight::ChooseWagerTeam(int team) {
    // A chosen team is not replaced by another choice; EraseWagerDigit has to let it go first.
    if (!IsWagerOpen() || m_wager.team != NO_TEAM || team < 0 || team >= TEAM_COUNT)
        return;
    m_wager.team = team;
    TellWager();
}

void CGameNight::TypeWagerDigit(int digit) {
    if (!IsWagerOpen() || m_wager.team == NO_TEAM || !WagerDigits::Add(m_wager.digits, digit))
        return;
    m_wager.bRefused = false;
    TellWager();
}

void CGameNight::EraseWagerDigit() {
    if (!IsWagerOpen() || m_wager.team == NO_TEAM)
        return;
    // Erasing goes back one step at a time: after a typed 25 two calls remove the digits and a
    // third frees the choice of team.
    if (m_wager.digits.empty())
        m_wager.team = NO_TEAM;
    else
        m_wager.digits.pop_back();
    m_wager.bRefused = false;
    TellWager();
}

bool CGameNight::OfferWager(int team, std::int32_t amount) {
    // The offer must come from the team already chosen. It only replaces the typed digits; the
    // upper limit is checked when the wager is confirmed.
    if (!IsWagerOpen() || team == NO_TEAM || team != m_wager.team || amount < 0)
        return false;
    m_wager.digits = std::to_string(amount);
    m_wager.bRefused = false;
    TellWager();
    return true;
}

std::int32_t CGameNight::WagerLimit(int team) const {
    if (team < 0 || team >= TEAM_COUNT)
        return HighestValue();
    // A low or negative score does not shut a team out: with a highest value of 1000, a team at
    // -200 may wager 1000 and a team at 4200 may wager 4200.
    return std::max(m_scores[team], HighestValue());
}

bool CGameNight::ConfirmWager() {
    if (!IsWagerOpen() || m_wager.team == NO_TEAM)
        return false;
    const std::optional<std::int32_t> amount = m_wager.Amount();
    // A refusal keeps the team and the digits, so the host can correct the amount instead of
    // starting again.
    if (!amount || *amount < 0 || *amount > WagerLimit(m_wager.team)) {
        m_wager.bRefused = true;
        TellWager();
        return false;
    }
    // The wager is emptied before the clue opens, because OpenClueAt tells the observers and they
    // must not find both open.
    const WagerState wager = m_wager;
    m_wager = WagerState{};
    OpenClueAt(wager.cell, *amount, wager.team);
    return true;
}

void CGameNight::CancelWager() {
    if (!IsWagerOpen())
        return;
    m_wager = WagerState{};
    SetPhase(NightPhase::Board);
    TellWager();
}

bool CGameNight::ClueTakesTeam(int team) const {
    if (!IsClueOpen() || team < 0 || team >= TEAM_COUNT)
        return false;
    if (m_clue.wagerTeam == NO_TEAM)
        return true;
    // A wager clue is decided once: after its team's penalty or award it takes neither again. An
    // ordinary clue has no such limit here.
    return team == m_clue.wagerTeam && m_clue.penalties[team] == 0 && m_clue.awardedTeam == NO_TEAM;
}

void CGameNight::ShowCount(int count) {
    if (!IsClueOpen() || m_clue.countShown == count)
        return;
    m_clue.countShown = count;
    Tell(NightEvent::Kind::ClueChanged);
}

void CGameNight::CountDown() {
    if (!IsClueOpen())
        return;
    --m_clue.secondsLeft;
    Tell(NightEvent::Kind::ClueChanged);
}

void CGameNight::SetCounting(bool bCounting) {
    if (!IsClueOpen())
        return;
    // A count started while a team that buzzed answers waits for buzzing to
    // open again; the host's stop is final, of a paused count too.
    const bool bPaused = bCounting && m_clue.buzzHold == BuzzHold::Answering;
    // Running and paused are never both set: a start gives one of them and a stop clears both,
    // which leaves SetBuzzHold nothing to resume.
    const bool bRunning = bCounting && !bPaused;
    if (m_clue.bCounting == bRunning && m_clue.bCountPaused == bPaused)
        return;
    m_clue.bCounting = bRunning;
    m_clue.bCountPaused = bPaused;
    Tell(NightEvent::Kind::ClueChanged);
}

void CGameNight::SetBuzzHold(BuzzHold hold, int team) {
    if (!IsClueOpen())
        return;
    // Outside Answering no team is kept, so a stray team argument does not pass for a change
    // below.
    if (hold != BuzzHold::Answering)
        team = NO_TEAM;
    if (m_clue.buzzHold == hold && m_clue.answeringTeam == team)
        return;
    m_clue.buzzHold = hold;
    m_clue.answeringTeam = team;
    // Only a running count is marked as paused, so one the host has stopped is not started again
    // when the hold ends. If the answer passes straight to another team, the count is already
    // paused and stays so.
    if (hold == BuzzHold::Answering && m_clue.bCounting) {
        m_clue.bCounting = false;
        m_clue.bCountPaused = true;
    } else if (hold != BuzzHold::Answering && m_clue.bCountPaused) {
        // Nobody answers now: the count goes on from where it paused, unless
        // the clue was given meanwhile.
        m_clue.bCountPaused = false;
        m_clue.bCounting = m_clue.awardedTeam == NO_TEAM;
    }
    NightEvent event;
    event.kind = NightEvent::Kind::ClueChanged;
    event.cell = m_clue.cell;
    event.team = team;
    Tell(event);
}

void CGameNight::ShowResponse() {
    if (!IsClueOpen() || m_clue.bResponseShown)
        return;
    m_clue.bResponseShown = true;
    Tell(NightEvent::Kind::ClueChanged);
}

void CGameNight::Penalise(int team) {
    if (!ClueTakesTeam(team))
        return;
    // The loss is taken from the score now and also counted on the clue, for the history. Two
    // penalties on a 400 clue lower the score by 800 here, and CloseClue must not take them again.
    ++m_clue.penalties[team];
    TakeFromScore(m_scores, team, m_clue.value);
    NightEvent event;
    event.cell = m_clue.cell;
    event.team = team;
    event.amount = -m_clue.value;
    event.kind = NightEvent::Kind::ScoresChanged;
    Tell(event);
    event.kind = NightEvent::Kind::ClueChanged;
    Tell(event);
}

void CGameNight::Award(int team) {
    if (!ClueTakesTeam(team))
        return;
    // No score moves yet. On an ordinary clue a later award to another team simply replaces this
    // one, since only the team standing here at the close is paid.
    m_clue.awardedTeam = team;
    NightEvent event;
    event.cell = m_clue.cell;
    event.team = team;
    event.amount = m_clue.value;
    Tell(event);
}

void CGameNight::MarkAnswered() {
    if (!IsClueOpen() || m_clue.bAnswered)
        return;
    m_clue.bAnswered = true;
    Tell(NightEvent::Kind::ClueChanged);
}

void CGameNight::MarkTimedOut() {
    if (!IsClueOpen() || m_clue.bTimedOut)
        return;
    m_clue.bTimedOut = true;
    Tell(NightEvent::Kind::ClueChanged);
}

void CGameNight::BeginSoundWait(ClueWait wait, int team, SoundCue cue) {
    // Repeating the same wait is ignored, so observers are not told twice that one sound began.
    if (!IsClueOpen() || wait == ClueWait::None ||
        (m_clue.wait == wait && m_clue.waitTeam == team && m_clue.waitCue == cue))
        return;
    m_clue.wait = wait;
    m_clue.waitTeam = team;
    m_clue.waitCue = cue;
    NightEvent event;
    event.kind = NightEvent::Kind::SoundWaitBegan;
    event.cell = m_clue.cell;
    event.team = team;
    event.cue = cue;
    Tell(event);
}

void CGameNight::EndSoundWait() {
    if (!IsClueOpen() || !m_clue.IsWaitingForSound())
        return;
    // The event is filled before the wait is cleared, as it names the team and cue that ended. It
    // is told afterwards, so observers find the clue no longer waiting.
    NightEvent event;
    event.kind = NightEvent::Kind::SoundWaitEnded;
    event.cell = m_clue.cell;
    event.team = m_clue.waitTeam;
    event.cue = m_clue.waitCue;
    m_clue.wait = ClueWait::None;
    m_clue.waitTeam = NO_TEAM;
    Tell(event);
}

void CGameNight::CloseClue() {
    if (!IsClueOpen())
        return;
    // Everything the step needs is copied out first, because the clue is emptied before the
    // observers hear of the close.
    NightStep record;
    record.cell = m_clue.cell;
    record.value = m_clue.value;
    record.penalties = m_clue.penalties;
    record.awardedTeam = m_clue.awardedTeam;
    record.round = Round();
    record.wagerTeam = m_clue.wagerTeam;
    m_clue = ClueState{};
    m_played[CellColumn(record.cell)][CellRow(record.cell)] = 1;
    // Only the award is added; the penalties were already taken when they were given.
    if (record.awardedTeam != NO_TEAM)
        AddToScore(m_scores, record.awardedTeam, record.value);
    // This goes to the history directly and not through Record, so TakeTally does not run and the
    // changes are announced by hand below. The scores set here have to agree with the history's
    // tally, which replaces them at the next step.
    m_history.Record(record);
    SetPhase(NightPhase::Board);
    NightEvent event;
    event.cell = record.cell;
    event.kind = NightEvent::Kind::CellChanged;
    Tell(event);
    event.team = record.awardedTeam;
    if (record.awardedTeam != NO_TEAM) {
        event.amount = record.value;
        event.kind = NightEvent::Kind::ScoresChanged;
        Tell(event);
    }
    // The event is reused, so for an awarded clue ClueClosed also carries the team and the amount.
    event.kind = NightEvent::Kind::ClueClosed;
    Tell(event);
    Tell(NightEvent::Kind::HistoryChanged);
}

void CGameNight::EndGame() {
    if (m_bEnded)
        return;
    // The end of the game is a flag and not a step of the history, so UndoFromResult has to clear
    // it itself.
    m_bEnded = true;
    SetPhase(NightPhase::Result);
    Tell(NightEvent::Kind::GameEnded);
}

bool CGameNight::UndoFromResult() {
    if (m_phase != NightPhase::Result || !m_history.CanUndo())
        return false;
    // Cleared before undoing, because FollowRound leaves the phase alone while the night counts as
    // ended.
    m_bEnded = false;
    if (InFinal()) {
        SetPhase(NightPhase::Final);
        return UndoFinalJudgement();
    }
    SetPhase(NightPhase::Board);
    return Undo();
}

// The steps after the last judgement of the final come back with it, so
// that the host is on that team's reveal, ready to judge it again.
bool CGameNight::UndoFinalJudgement() {
    const std::vector<NightStep>& steps = m_history.Steps();
    std::size_t judgement = m_history.Standing();
    // The search stops at a round's end so that it does not reach back past the final. If it finds
    // no judgement, a single step is undone instead.
    while (judgement > 0 && steps[judgement - 1].kind != NightStep::Kind::FinalJudgement &&
           steps[judgement - 1].kind != NightStep::Kind::RoundEnd)
        --judgement;
    if (judgement == 0 || steps[judgement - 1].kind != NightStep::Kind::FinalJudgement)
        return Undo();
    bool bUndone = false;
    // If the judgement is the sixth step and seven stand, the seventh and the sixth are both
    // undone and five remain.
    while (m_history.Standing() >= judgement && m_history.Undo())
        bUndone = true;
    // The tally is taken once for the whole run, so observers see only the final outcome and not
    // each step on the way.
    if (bUndone)
        TakeTally();
    return bUndone;
}

void CGameNight::TellFinal() {
    NightEvent event;
    event.kind = NightEvent::Kind::FinalChanged;
    event.team = FinalRules::RevealedTeam(Final());
    Tell(event);
}

bool CGameNight::SetFinalWager(int team, std::int32_t amount) {
    if (!CanStepFinal() || !FinalRules::WagerFits(Final(), team, amount))
        return false;
    const FinalStage stage = CurrentFinalStage();
    // Before the clue a team's wager may be set and changed. At the reveal only the revealed team
    // may still give one, and only if it has none.
    const bool bBeforeClue = stage == FinalStage::Wagers;
    const bool bAtReveal = stage == FinalStage::Reveal &&
                           FinalRules::RevealedTeam(Final()) == team &&
                           Final().wagers[team] == NO_WAGER;
    if ((!bBeforeClue && !bAtReveal) || Final().wagers[team] == amount)
        return false;
    NightStep step;
    step.kind = NightStep::Kind::FinalWager;
    step.team = team;
    step.amount = amount;
    step.previousAmount = Final().wagers[team];
    Record(step);
    return true;
}

bool CGameNight::SetFinalAnswer(int team, const std::string& answer) {
    // An answer can be replaced until the time is up. Sending the same one again is refused, so it
    // adds no step to undo.
    if (!CanStepFinal() || CurrentFinalStage() != FinalStage::Clue || m_final.bTimedOut ||
        !FinalRules::TakesPart(Final(), team) || !FinalRules::AnswerFits(answer) ||
        Final().answers[team] == answer)
        return false;
    NightStep step;
    step.kind = NightStep::Kind::FinalAnswer;
    step.team = team;
    step.name = answer;
    step.previousName = Final().answers[team];
    Record(step);
    return true;
}

bool CGameNight::AdvanceFinal() {
    if (!CanStepFinal() || CurrentFinalStage() == FinalStage::Response ||
        (CurrentFinalStage() == FinalStage::Wagers && FinalRules::RevealOrder(Final()).empty()))
        return false;
    NightStep step;
    step.kind = NightStep::Kind::FinalOn;
    Record(step);
    return true;
}

bool CGameNight::JudgeFinal(int team, int verdict) {
    // A team is judged once, after its wager is known; a verdict is changed by undoing it. The
    // scores are not touched here but come back from the tally.
    if (!CanStepFinal() || (verdict != 1 && verdict != -1) ||
        FinalRules::RevealedTeam(Final()) != team || Final().wagers[team] == NO_WAGER ||
        Final().verdicts[team] != 0)
        return false;
    NightStep step;
    step.kind = NightStep::Kind::FinalJudgement;
    step.team = team;
    step.verdict = verdict;
    step.amount = Final().wagers[team];
    Record(step);
    return true;
}

void CGameNight::TypeFinalDigit(int digit) {
    const int team = FinalRules::RevealedTeam(Final());
    // The check for NO_TEAM has to stand before the wagers are indexed with the team.
    if (!CanStepFinal() || team == NO_TEAM || Final().wagers[team] != NO_WAGER ||
        !WagerDigits::Add(m_final.digits, digit))
        return;
    m_final.bRefused = false;
    TellFinal();
}

void CGameNight::EraseFinalDigit() {
    if (!CanStepFinal() || m_final.digits.empty())
        return;
    m_final.digits.pop_back();
    m_final.bRefused = false;
    TellFinal();
}

bool CGameNight::ConfirmFinalDigits() {
    const int team = FinalRules::RevealedTeam(Final());
    // Empty digits must be turned away here, since std::stol throws on an empty string.
    if (!CanStepFinal() || team == NO_TEAM || m_final.digits.empty())
        return false;
    const std::int32_t amount = static_cast<std::int32_t>(std::stol(m_final.digits));
    if (!SetFinalWager(team, amount)) {
        m_final.bRefused = true;
        TellFinal();
        return false;
    }
    // Taking a wager leaves the progress as it is, so TakeTally does not reset the typing. Digits
    // left here would make the next Enter confirm again instead of going on.
    m_final.digits.clear();
    TellFinal();
    return true;
}

void CGameNight::ShowFinalCount(int count) {
    if (!CanStepFinal() || m_final.countShown == count)
        return;
    m_final.countShown = count;
    TellFinal();
}

void CGameNight::FinalCountDown() {
    if (!CanStepFinal())
        return;
    // This may go down to -1, which the final's countdown reads as time being up.
    --m_final.secondsLeft;
    TellFinal();
}

void CGameNight::SetFinalCounting(bool bCounting) {
    if (!CanStepFinal() || m_final.bCounting == bCounting)
        return;
    m_final.bCounting = bCounting;
    TellFinal();
}

void CGameNight::MarkFinalTimedOut() {
    if (!CanStepFinal() || m_final.bTimedOut)
        return;
    // From here on SetFinalAnswer takes no more answers.
    m_final.bTimedOut = true;
    m_final.bCounting = false;
    TellFinal();
}

void CGameNight::Finish() {
    if (m_phase == NightPhase::Result)
        Tell(NightEvent::Kind::NightFinished);
}

void CGameNight::BeginJoining() {
    // Joining starts only from the board, so EndJoining can go back there without remembering a
    // phase.
    if (m_phase == NightPhase::Board)
        SetPhase(NightPhase::Joining);
}

void CGameNight::EndJoining() {
    if (m_phase == NightPhase::Joining)
        SetPhase(NightPhase::Board);
}

void CGameNight::AskHost(HostQuestion question) {
    if (m_question == question)
        return;
    m_question = question;
    Tell(NightEvent::Kind::QuestionChanged);
}

void CGameNight::HostAnswered() {
    AskHost(HostQuestion::None);
}

bool CGameNight::Undo() {
    if (!CanChangeByHand() || !m_history.Undo())
        return false;
    TakeTally();
    return true;
}

bool CGameNight::Redo() {
    if (!CanChangeByHand() || !m_history.Redo())
        return false;
    TakeTally();
    return true;
}

void CGameNight::ChangeScore(int team, std::int32_t amount) {
    if (!CanChangeByHand() || team < 0 || team >= TEAM_COUNT || amount == 0)
        return;
    NightStep step;
    step.kind = NightStep::Kind::Score;
    step.team = team;
    step.amount = amount;
    Record(step);
}

void CGameNight::RenameTeam(int team, const std::string& name) {
    if (!CanChangeByHand() || team < 0 || team >= TEAM_COUNT || m_names[team] == name ||
        !TeamNaming::NameProblem(name).empty())
        return;
    NightStep step;
    step.kind = NightStep::Kind::Name;
    step.team = team;
    step.name = name;
    step.previousName = m_names[team];
    Record(step);
}

void CGameNight::Restore(const std::vector<NightStep>& steps, std::size_t undone,
                         const TeamNames& startNames) {
    // An open clue's penalties are in m_scores but not yet in the history, so taking the tally now
    // would wipe them out.
    if (IsClueOpen())
        return;
    m_history.Restore(steps, undone, startNames);
    TakeTally();
}

void CGameNight::Record(const NightStep& step) {
    m_history.Record(step);
    TakeTally();
}

// Brings the members in line with the history after a step is recorded, undone, redone or
// restored. Scores, cells, names, round and tally are all copied before the first event, so an
// observer does not meet new scores beside old names.
void CGameNight::TakeTally() {
    const NightTally& tally = m_history.Tally();
    const PlayedFlags before = m_played;
    const int roundBefore = m_nRound;
    const FinalTally finalBefore = m_finalTally;
    m_nRound = tally.round;
    m_finalTally = tally.final;
    const bool bScores = m_scores != tally.scores;
    const bool bNames = m_names != tally.names;
    m_scores = tally.scores;
    m_played = tally.played;
    m_names = tally.names;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (::IsCellPlayed(before, cell) == IsCellPlayed(cell))
            continue;
        NightEvent event;
        event.kind = NightEvent::Kind::CellChanged;
        event.cell = cell;
        Tell(event);
    }
    if (bScores)
        Tell(NightEvent::Kind::ScoresChanged);
    if (bNames)
        Tell(NightEvent::Kind::TeamNamesChanged);
    FollowRound(roundBefore);
    // This holds for undoing too: going back from the reveal to the clue gives a full count that
    // is not running, with nothing typed and the time not yet up.
    if (m_finalTally.progress != finalBefore.progress) {
        // A new stage of the final starts with its countdown and typing afresh.
        m_final = FinalPlayState{};
        m_final.countShown = m_program.finalSeconds;
        m_final.secondsLeft = m_program.finalSeconds;
    }
    if (m_finalTally != finalBefore || m_nRound != roundBefore)
        TellFinal();
    // Told last, and even when nothing else differed, since what can be undone or redone may have
    // changed.
    Tell(NightEvent::Kind::HistoryChanged);
}

void CGameNight::FollowRound(int roundBefore) {
    // When the round number passes the last round, the last board stays in place.
    if (m_nRound != roundBefore && m_nRound < RoundCount()) {
        m_board = m_program.rounds[static_cast<std::size_t>(m_nRound)].board;
        Tell(NightEvent::Kind::BoardChanged);
        Tell(NightEvent::Kind::RoundChanged);
    }
    if (m_bEnded)
        return;
    // Undoing out of the final, or undoing a round's end during the break, leads back to the
    // board. Redoing a round's end from the board goes straight to the next board without a break.
    if (InFinal())
        SetPhase(NightPhase::Final);
    else if (m_phase == NightPhase::Final ||
             (m_phase == NightPhase::RoundBreak && m_nRound != roundBefore))
        SetPhase(NightPhase::Board);
}
