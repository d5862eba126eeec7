/*
 * Writes a night as lines of text and reads it back, accepting only a file whose contents agree
 * with one another. Read goes through the header, then line by line up to "end", sending step
 * lines to ReadStep and the others to ReadField. CheckTally then replays the steps with
 * NightSteps::Apply and Revert and compares the outcome with what the file states. The version
 * found in the header decides which lines and fields are allowed, so Write and the reader must
 * change together.
 */
#include "SavedNight.h"

#include "NightPlan.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

namespace SavedNightFormat {

namespace {

constexpr std::string_view MAGIC = "Quizmora saved game ";
// Bounds the loop in NightSteps::Apply, which takes one turn per penalty while a file is replayed.
constexpr int LARGEST_PENALTIES = 10000;

// Bytes that would break a line or a field are written as %XX.
std::string Escaped(std::string_view text) {
    static const char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        // The percent sign is escaped too, or a name holding "%20" would come back with a space.
        // "A b" becomes "A%20b"; bytes from 0x80 up stay as they are.
        if (code <= 0x20 || code == '%' || code == 0x7F) {
            out += '%';
            out += HEX[code >> 4];
            out += HEX[code & 0xF];
        } else {
            out += byte;
        }
    }
    return out;
}

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            out += text[at];
            continue;
        }
        const int high = at + 1 < text.size() ? HexValue(text[at + 1]) : -1;
        const int low = at + 2 < text.size() ? HexValue(text[at + 2]) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        // In "A%20b" the percent sign is at 1; this moves to 3, and the loop's own step to the "b"
        // at 4.
        at += 2;
    }
    return out;
}

// The keywords and the number of fields must match what ReadClue, ReadNightStep and ReadStep
// expect, and a new keyword must also be added to IsStepLine.
void WriteStep(std::ostringstream& out, const NightStep& step, bool bNightFile) {
    switch (step.kind) {
    case NightStep::Kind::Clue:
        out << "clue " << step.cell << ' ' << step.value << ' ' << step.awardedTeam;
        for (int count : step.penalties)
            out << ' ' << count;
        // A clue of an earlier version has no place for these two: ReadClue compares the field
        // count exactly.
        if (bNightFile)
            out << ' ' << step.round << ' ' << step.wagerTeam;
        break;
    case NightStep::Kind::RoundEnd:
        out << "round-end";
        break;
    case NightStep::Kind::FinalOn:
        out << "final-on";
        break;
    case NightStep::Kind::FinalWager:
        out << "final-wager " << step.team << ' ' << step.amount << ' ' << step.previousAmount;
        break;
    case NightStep::Kind::FinalAnswer:
        out << "final-answer " << step.team << " %" << Escaped(step.name) << " %"
            << Escaped(step.previousName);
        break;
    case NightStep::Kind::FinalJudgement:
        out << "final-judgement " << step.team << ' ' << step.verdict << ' ' << step.amount;
        break;
    case NightStep::Kind::Score:
        out << "score " << step.team << ' ' << step.amount;
        break;
    case NightStep::Kind::Name:
        out << "name " << step.team << " %" << Escaped(step.name) << " %"
            << Escaped(step.previousName);
        break;
    }
    out << '\n';
}

// The fields of one line, split at single spaces.
std::vector<std::string_view> Fields(std::string_view line) {
    // An empty line still gives one empty field, so callers may read fields[0] unchecked. Two
    // spaces in a row give an empty field between them, which counts towards the number of fields.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = line.find(' ', start);
        fields.push_back(
            line.substr(start, space == std::string_view::npos ? space : space - start));
        if (space == std::string_view::npos)
            return fields;
        start = space + 1;
    }
}

// Succeeds only when the whole text is a number in range: "12x" fails because parsing stops before
// the end. A number out of range has already been written to value, so ignore value after a false.
template <typename Number>
bool ParseNumber(std::string_view text, Number low, Number high, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= low &&
           value <= high;
}

// Write and ReadField share this test, so a code that is written can be read. Its letters and
// digits need no escaping.
bool IsBuzzerCode(std::string_view code) {
    return !code.empty() && code.size() <= SavedNight::BUZZER_CODE_LIMIT &&
           std::all_of(code.begin(), code.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// A text field: "%" and the escaped bytes, so that an empty one still shows.
std::optional<std::string> ParseText(std::string_view field) {
    // A lone "%" is the empty text, whereas a field without the mark is an error.
    if (field.empty() || field.front() != '%')
        return std::nullopt;
    return Unescaped(field.substr(1));
}

bool IsStepLine(std::string_view keyword) {
    return keyword == "clue" || keyword == "score" || keyword == "name" || keyword == "round-end" ||
           keyword == "final-on" || keyword == "final-wager" || keyword == "final-answer" ||
           keyword == "final-judgement";
}

// Reads one file once: the position only moves forward, and the bytes stay the caller's and must
// outlive the reader. ReadHeader has to run first, as the later steps go by m_nVersion.
class CReader {
public:
    explicit CReader(std::string_view bytes) : m_bytes(bytes) {}

    ReadResult Read();

private:
    bool NextLine(std::string_view& line);
    ReadResult Damaged(const std::string& what) const;
    bool ReadHeader(ReadResult& result);
    bool ReadField(std::string_view line, SavedNight& night, std::string& problem);
    bool ReadStep(const std::vector<std::string_view>& fields, NightStep& step) const;
    bool ReadClue(const std::vector<std::string_view>& fields, NightStep& step) const;
    bool ReadNightStep(const std::vector<std::string_view>& fields, NightStep& step) const;
    static bool StepFits(const NightStep& step, const NightTally& tally);
    static bool ClueFits(const NightStep& step, const NightTally& tally);
    static bool FinalStepFits(const NightStep& step, const NightTally& tally);
    static std::string CheckTally(SavedNight& night);

    std::string_view m_bytes;
    std::size_t m_at = 0;
    int m_nLine = 0;
    int m_nVersion = 0;
};

// Only a line closed by a newline counts, so a file cut off within its last line, even right after
// "end", is found to be incomplete.
bool CReader::NextLine(std::string_view& line) {
    if (m_at >= m_bytes.size())
        return false;
    const std::size_t end = m_bytes.find('\n', m_at);
    if (end == std::string_view::npos)
        return false;
    line = m_bytes.substr(m_at, end - m_at);
    m_at = end + 1;
    ++m_nLine;
    return true;
}

ReadResult CReader::Damaged(const std::string& what) const {
    return {ReadResult::Problem::Damaged, "line " + std::to_string(m_nLine) + ": " + what, {}};
}

bool CReader::ReadHeader(ReadResult& result) {
    std::string_view line;
    if (!NextLine(line) || line.substr(0, MAGIC.size()) != MAGIC) {
        result = {ReadResult::Problem::Foreign, {}, {}};
        return false;
    }
    // The upper bound is the largest int rather than FORMAT_VERSION, so that a later version is
    // reported as Newer and not as Damaged.
    if (!ParseNumber(line.substr(MAGIC.size()), SavedNight::FIRST_VERSION,
                     std::numeric_limits<int>::max(), m_nVersion)) {
        result = Damaged("no version of the format");
        return false;
    }
    if (m_nVersion > SavedNight::FORMAT_VERSION) {
        result = {ReadResult::Problem::Newer, std::to_string(m_nVersion), {}};
        return false;
    }
    return true;
}

// A night file's clue also names its round and its wagering team; its
// value is then a multiple of the cell's, or the wager.
bool CReader::ReadClue(const std::vector<std::string_view>& fields, NightStep& step) const {
    const bool bNight = m_nVersion >= SavedNight::FORMAT_VERSION;
    // Keyword, cell, value and award make four, then one penalty count for each team, then round
    // and wagering team. The count is settled here because the lines below index the fields
    // unchecked.
    if (fields.size() != 4 + TEAM_COUNT + (bNight ? 2 : 0))
        return false;
    step.kind = NightStep::Kind::Clue;
    if (!ParseNumber(fields[1], 0, CELL_COUNT - 1, step.cell) ||
        !ParseNumber(fields[2], 0, std::numeric_limits<std::int32_t>::max(), step.value) ||
        !ParseNumber(fields[3], NO_TEAM, TEAM_COUNT - 1, step.awardedTeam))
        return false;
    for (int team = 0; team < TEAM_COUNT; ++team) {
        if (!ParseNumber(fields[4 + team], 0, LARGEST_PENALTIES, step.penalties[team]))
            return false;
    }
    // Without a multiplier or a wager the value has to be the cell's own. The round stays 0, which
    // ClueFits expects as no round can end in such a file.
    if (!bNight)
        return step.value == CellValue(step.cell);
    if (!ParseNumber(fields[4 + TEAM_COUNT], 0, NightPlan::ROUND_LIMIT - 1, step.round) ||
        !ParseNumber(fields[5 + TEAM_COUNT], NO_TEAM, TEAM_COUNT - 1, step.wagerTeam))
        return false;
    // For a cell worth 300, a value of 600 is a multiplier of 2, while 450 leaves a remainder and
    // fails. Zero divides evenly, hence the separate test.
    if (step.wagerTeam == NO_TEAM)
        return step.value % CellValue(step.cell) == 0 && step.value > 0 &&
               step.value / CellValue(step.cell) <= NightPlan::MULTIPLIER_LIMIT;
    // Only the wagering team plays a wager clue, and once.
    for (int team = 0; team < TEAM_COUNT; ++team) {
        if (team != step.wagerTeam && step.penalties[team] != 0)
            return false;
    }
    // A penalty or an award alone adds up to 1, neither to 0; both together make 2 and are
    // refused.
    return (step.awardedTeam == NO_TEAM || step.awardedTeam == step.wagerTeam) &&
           step.penalties[step.wagerTeam] + (step.awardedTeam == NO_TEAM ? 0 : 1) <= 1;
}

// Returns false for lines it does not know, so ReadStep can go on to try them as a score or a
// name. By then step.team may be set; those branches overwrite it.
bool CReader::ReadNightStep(const std::vector<std::string_view>& fields, NightStep& step) const {
    if (fields[0] == "round-end" && fields.size() == 1) {
        step.kind = NightStep::Kind::RoundEnd;
        return true;
    }
    if (fields[0] == "final-on" && fields.size() == 1) {
        step.kind = NightStep::Kind::FinalOn;
        return true;
    }
    if (fields.size() < 2 || !ParseNumber(fields[1], 0, TEAM_COUNT - 1, step.team))
        return false;
    constexpr std::int32_t MOST = std::numeric_limits<std::int32_t>::max();
    if (fields[0] == "final-wager" && fields.size() == 4) {
        step.kind = NightStep::Kind::FinalWager;
        return ParseNumber(fields[2], 0, MOST, step.amount) &&
               ParseNumber(fields[3], NO_WAGER, MOST, step.previousAmount);
    }
    if (fields[0] == "final-answer" && fields.size() == 4) {
        step.kind = NightStep::Kind::FinalAnswer;
        const auto answer = ParseText(fields[2]);
        const auto previous = ParseText(fields[3]);
        // The replaced answer is checked here for length only; FinalStepFits later requires it to
        // be the one the team had.
        if (!answer || !previous || !FinalRules::AnswerFits(*answer) ||
            previous->size() > FinalTally::ANSWER_LIMIT)
            return false;
        step.name = *answer;
        step.previousName = *previous;
        return true;
    }
    if (fields[0] == "final-judgement" && fields.size() == 4) {
        step.kind = NightStep::Kind::FinalJudgement;
        // The range lets 0 through, but a zero verdict means not judged and cannot be a step.
        return ParseNumber(fields[2], -1, 1, step.verdict) && step.verdict != 0 &&
               ParseNumber(fields[3], 0, MOST, step.amount);
    }
    return false;
}

bool CReader::ReadStep(const std::vector<std::string_view>& fields, NightStep& step) const {
    if (fields[0] == "clue")
        return ReadClue(fields, step);
    if (m_nVersion >= SavedNight::FORMAT_VERSION && ReadNightStep(fields, step))
        return true;
    if (fields[0] == "score" && fields.size() == 3) {
        step.kind = NightStep::Kind::Score;
        return ParseNumber(fields[1], 0, TEAM_COUNT - 1, step.team) &&
               ParseNumber(fields[2], std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max(), step.amount);
    }
    if (fields[0] == "name" && fields.size() == 4) {
        step.kind = NightStep::Kind::Name;
        const auto name = ParseText(fields[2]);
        const auto previous = ParseText(fields[3]);
        if (!ParseNumber(fields[1], 0, TEAM_COUNT - 1, step.team) || !name || !previous ||
            !TeamNaming::NameProblem(*name).empty() || !TeamNaming::NameProblem(*previous).empty())
            return false;
        step.name = *name;
        step.previousName = *previous;
        return true;
    }
    return false;
}

// A clue can only be played on a cell not yet played; a name only replaces
// the one the team has.
bool CReader::StepFits(const NightStep& step, const NightTally& tally) {
    switch (step.kind) {
    case NightStep::Kind::Clue:
        return ClueFits(step, tally);
    case NightStep::Kind::Name:
        return tally.names[step.team] == step.previousName;
    case NightStep::Kind::RoundEnd:
        // The end of the last possible round is allowed and takes the round to ROUND_LIMIT, one
        // past the highest a clue may name.
        return tally.round + 1 <= NightPlan::ROUND_LIMIT;
    case NightStep::Kind::Score:
        return true;
    default:
        return tally.round > 0 && FinalStepFits(step, tally);
    }
}

bool CReader::ClueFits(const NightStep& step, const NightTally& tally) {
    return !IsCellPlayed(tally.played, step.cell) && step.round == tally.round;
}

// The final's steps come in the order the game allows them.
bool CReader::FinalStepFits(const NightStep& step, const NightTally& tally) {
    const FinalTally& final = tally.final;
    const FinalStage stage = FinalRules::Stage(final);
    const int revealed = FinalRules::RevealedTeam(final);
    switch (step.kind) {
    case NightStep::Kind::FinalOn:
        // The response is the last stage, and the wagers cannot be left while there is no team to
        // reveal.
        return stage != FinalStage::Response &&
               !(stage == FinalStage::Wagers && FinalRules::RevealOrder(final).empty());
    case NightStep::Kind::FinalWager:
        // A wager may be changed during the wagers stage; once a team is being revealed it may
        // only be given if it had none.
        return FinalRules::WagerFits(final, step.team, step.amount) &&
               final.wagers[step.team] == step.previousAmount &&
               (stage == FinalStage::Wagers ||
                (revealed == step.team && step.previousAmount == NO_WAGER));
    case NightStep::Kind::FinalAnswer:
        return stage == FinalStage::Clue && FinalRules::TakesPart(final, step.team) &&
               final.answers[step.team] == step.previousName;
    case NightStep::Kind::FinalJudgement:
        // The amount must be the team's wager because ChangeScores goes by the step, not by the
        // tally. Requiring a verdict still at 0 keeps a team from being judged twice.
        return revealed == step.team && final.wagers[step.team] == step.amount &&
               final.verdicts[step.team] == 0;
    default:
        return false;
    }
}

// The file states the scores, cells, names and round; what the rounds
// before and the final hold follows from the steps alone.
std::string CReader::CheckTally(SavedNight& night) {
    const NightTally& stated = night.tally;
    NightTally replayed;
    replayed.names = night.startNames;
    // Undone steps are replayed too, so they must also fit. A step is tested before it is applied,
    // as applying a clue marks its own cell played.
    for (std::size_t at = 0; at < night.steps.size(); ++at) {
        if (!StepFits(night.steps[at], replayed))
            return "step " + std::to_string(at + 1) + " cannot follow the ones before it";
        NightSteps::Apply(night.steps[at], replayed);
    }
    // Takes the undone steps back from the end: with 5 steps and 2 undone, steps 5 and 4 are
    // reverted. Read has made sure that undone is not larger than the count, or the unsigned
    // subtraction would wrap.
    for (std::size_t at = night.steps.size(); at > night.steps.size() - night.undone; --at)
        NightSteps::Revert(night.steps[at - 1], replayed);
    if (replayed.scores != stated.scores)
        return "the scores are not what the steps add up to";
    if (replayed.played != stated.played)
        return "the played cells are not the clues of the steps";
    if (replayed.names != stated.names)
        return "the names are not the steps' names";
    if (replayed.round != stated.round)
        return "the round is not the one the steps reach";
    // stated refers to night.tally, so this has to come after the comparisons.
    night.tally = replayed;
    return {};
}

ReadResult CReader::Read() {
    ReadResult result;
    if (!ReadHeader(result))
        return result;
    SavedNight night;
    std::string_view line;
    bool bEnded = false;
    // A count of 0 looks the same as no line, so its presence is remembered separately.
    bool bHaveUndone = false;
    while (NextLine(line)) {
        const std::vector<std::string_view> fields = Fields(line);
        if (fields[0] == "end" && fields.size() == 1) {
            bEnded = true;
            break;
        }
        std::string problem;
        if (IsStepLine(fields[0])) {
            if (night.steps.size() >= SavedNight::STEP_LIMIT)
                return Damaged("more steps than a night has");
            NightStep step;
            if (!ReadStep(fields, step))
                return Damaged("a step that is not one");
            night.steps.push_back(std::move(step));
            continue;
        }
        if (fields[0] == "undone")
            bHaveUndone = true;
        if (!ReadField(line, night, problem))
            return Damaged(problem);
    }
    if (!bEnded)
        return Damaged("the file ends too early");
    if (night.boardPath.empty() || night.boardHash.empty() || !bHaveUndone)
        return Damaged("the board or the steps are missing");
    if (m_nVersion >= SavedNight::FORMAT_VERSION && !night.bNightFile)
        return Damaged("the round is missing");
    if (night.undone > night.steps.size())
        return Damaged("more steps undone than there are");
    if (const std::string problem = CheckTally(night); !problem.empty())
        return Damaged(problem);
    result.night = std::move(night);
    return result;
}

// Lines other than steps may come in whatever order, and a repeated one replaces the earlier
// value. A line left out keeps its default. problem is filled in from the start and has meaning
// only after a false.
bool CReader::ReadField(std::string_view line, SavedNight& night, std::string& problem) {
    const std::vector<std::string_view> fields = Fields(line);
    problem = "a line that is not part of a saved game";
    if (fields[0] == "board" && fields.size() == 2) {
        const auto path = ParseText(fields[1]);
        if (!path || path->empty())
            return false;
        night.boardPath = *path;
        return true;
    }
    if (fields[0] == "board-hash" && fields.size() == 2 && !fields[1].empty() &&
        fields[1].size() <= 64) {
        night.boardHash = std::string(fields[1]);
        return true;
    }
    if (fields[0] == "saved" && fields.size() == 2)
        return ParseNumber(fields[1], std::int64_t{0}, std::numeric_limits<std::int64_t>::max(),
                           night.savedAt);
    if (fields[0] == "scores" && fields.size() == 1 + TEAM_COUNT) {
        for (int team = 0; team < TEAM_COUNT; ++team) {
            if (!ParseNumber(fields[1 + team], std::numeric_limits<std::int32_t>::min(),
                             std::numeric_limits<std::int32_t>::max(), night.tally.scores[team]))
                return false;
        }
        return true;
    }
    if (fields[0] == "played" && fields.size() == 2 && fields[1].size() == CELL_COUNT) {
        for (int cell = 0; cell < CELL_COUNT; ++cell) {
            const char flag = fields[1][static_cast<std::size_t>(cell)];
            if (flag != '0' && flag != '1')
                return false;
            night.tally.played[CellColumn(cell)][CellRow(cell)] = flag == '1' ? 1 : 0;
        }
        return true;
    }
    // Team lines count from 1 while step lines count from 0, so "team 1" fills names[0].
    if ((fields[0] == "team" || fields[0] == "start-team") && fields.size() == 3) {
        int team = 0;
        const auto name = ParseText(fields[2]);
        if (!ParseNumber(fields[1], 1, TEAM_COUNT, team) || !name ||
            !TeamNaming::NameProblem(*name).empty())
            return false;
        TeamNames& names = fields[0] == "team" ? night.tally.names : night.startNames;
        names[team - 1] = *name;
        return true;
    }
    // The number may reach ROUND_LIMIT itself, the state after the last possible round has ended.
    if (fields[0] == "round" && fields.size() == 2 && m_nVersion >= SavedNight::FORMAT_VERSION) {
        night.bNightFile = true;
        return ParseNumber(fields[1], 0, NightPlan::ROUND_LIMIT, night.tally.round);
    }
    if (fields[0] == "undone" && fields.size() == 2)
        return ParseNumber(fields[1], std::size_t{0}, SavedNight::STEP_LIMIT, night.undone);
    // Port 0 is refused, as Write takes it to mean no buzzers.
    if (fields[0] == "buzzers" && fields.size() == 3 && m_nVersion >= SavedNight::BUZZERS_VERSION) {
        problem = "buzzers' address that is not one";
        if (!IsBuzzerCode(fields[2]))
            return false;
        night.buzzerCode = std::string(fields[2]);
        return ParseNumber(fields[1], std::uint16_t{1}, std::numeric_limits<std::uint16_t>::max(),
                           night.buzzerPort);
    }
    return false;
}

} // namespace

std::string Write(const SavedNight& night) {
    std::ostringstream out;
    // Buzzers that ReadField would refuse are left out, since one refused line makes the whole
    // file Damaged.
    const bool bBuzzers = night.buzzerPort != 0 && IsBuzzerCode(night.buzzerCode);
    // The night file is asked about first: with buzzers as well it still needs FORMAT_VERSION, or
    // its round and final lines would be refused.
    const int version = night.bNightFile ? SavedNight::FORMAT_VERSION
                        : bBuzzers       ? SavedNight::BUZZERS_VERSION
                                         : SavedNight::FIRST_VERSION;
    out << MAGIC << version << '\n';
    out << "board %" << Escaped(night.boardPath) << '\n';
    // Written unescaped, so it must have 1 to 64 characters and no space or newline to be read
    // back; HashOf gives 16.
    out << "board-hash " << night.boardHash << '\n';
    out << "saved " << night.savedAt << '\n';
    out << "scores";
    for (std::int32_t score : night.tally.scores)
        out << ' ' << score;
    out << "\nplayed ";
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        out << (IsCellPlayed(night.tally.played, cell) ? '1' : '0');
    out << '\n';
    if (night.bNightFile)
        out << "round " << night.tally.round << '\n';
    for (int team = 0; team < TEAM_COUNT; ++team)
        out << "start-team " << team + 1 << " %" << Escaped(night.startNames[team]) << '\n';
    for (int team = 0; team < TEAM_COUNT; ++team)
        out << "team " << team + 1 << " %" << Escaped(night.tally.names[team]) << '\n';
    if (bBuzzers)
        out << "buzzers " << night.buzzerPort << ' ' << night.buzzerCode << '\n';
    for (const NightStep& step : night.steps)
        WriteStep(out, step, night.bNightFile);
    out << "undone " << night.undone << '\n';
    // The newline matters: NextLine does not return a line without one.
    out << "end\n";
    return out.str();
}

ReadResult Read(std::string_view bytes) {
    return CReader(bytes).Read();
}

// A saved hash matches only when computed in the same way, so the start value, the multiplier and
// the xor before the multiply must stay. The product wraps modulo 2 to the 64th. Empty input gives
// the start value itself, "cbf29ce484222325".
std::string HashOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (char byte : bytes) {
        // Without the cast a byte above 0x7F could be sign-extended and change the high bits as
        // well.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
    static const char HEX[] = "0123456789abcdef";
    std::string out(16, '0');
    // Fills from the right, four bits at a time, so leading zeros stay and the length is always
    // 16.
    for (int digit = 15; digit >= 0; --digit, hash >>= 4)
        out[static_cast<std::size_t>(digit)] = HEX[hash & 0xF];
    return out;
}

} // namespace SavedNightFormat

// Counts the round being played alone, as ending a round empties tally.played.
int SavedNight::PlayedCount() const {
    int count = 0;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        count += IsCellPlayed(tally.played, cell) ? 1 : 0;
    return count;
}
