/*
 * Turns a night file's bytes into a plan of rounds, wager cells, media and a final, or into one
 * fault with its line. Read checks the first line and hands the further lines to ReadLine, which
 * picks a reader by keyword. A directive may name a round that comes later in the file, so wagers
 * and media wait in lists until Finish has checked them against the rounds and placed them. The
 * first fault recorded ends the reading. ReadRounds then takes a finished plan and loads the
 * question files through the caller's function.
 */
#include "NightFile.h"

#include "BoardLines.h"
#include "MemoryByteStream.h"
#include "QuestionReader.h"
#include "TextModeStream.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// Larger than every bound a night file sets, small enough never to overflow.
constexpr long NUMBER_CEILING = 1000000;

// The text is a view into the bytes given to SplitLines, so those bytes must outlive it. Numbers
// are 1-based, as faults show them.
struct Line {
    std::size_t number;
    std::string_view text;
};

// Lines end at LF, CR LF or a lone CR; a last line with no line end counts.
std::vector<Line> SplitLines(std::string_view bytes) {
    if (bytes.starts_with(BYTE_ORDER_MARK))
        bytes.remove_prefix(BYTE_ORDER_MARK.size());
    std::vector<Line> lines;
    std::size_t start = 0;
    // Empty bytes give no lines, and a line end at the very end of the bytes starts no further,
    // empty line.
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({lines.size() + 1, bytes.substr(start)});
            break;
        }
        lines.push_back({lines.size() + 1, bytes.substr(start, end - start)});
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

bool IsBlank(char byte) {
    return byte == ' ' || byte == '\t';
}

bool IsBlankLine(std::string_view text) {
    // True for an empty text too, which ReadLine relies on before it looks at the first character.
    return std::all_of(text.begin(), text.end(), IsBlank);
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        std::size_t end = at;
        while (end < text.size() && !IsBlank(text[end]))
            ++end;
        // Blanks at the end of the text leave end equal to at; no empty word is added for them.
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// Digits only; a long run of them reads as a number past every bound.
std::optional<long> ParseNumber(std::string_view word) {
    // Without this test an empty word would pass the loop and read as 0.
    if (word.empty())
        return std::nullopt;
    long value = 0;
    for (const char digit : word) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        // Held at the ceiling in each step, so the product stays near ten million and fits a long
        // of 32 bits. "99999999999" reads as 1000000, which the callers' range checks then refuse.
        value = std::min(NUMBER_CEILING, value * 10 + (digit - '0'));
    }
    return value;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string LineReference(std::size_t line) {
    return "line " + std::to_string(line);
}

// In the order of FinalPart, whose values index this array.
constexpr std::array<std::string_view, 3> FINAL_KEYWORDS = {"final-category", "final-clue",
                                                            "final-response"};

// Each kind of a clue's picture or sound: its directive, the final's, what
// the host calls it, and an example of the line.
struct MediaWords {
    // An empty finalKeyword means that the final can't have this kind.
    std::string_view keyword;
    std::string_view finalKeyword;
    std::string_view noun;
    std::string_view example;
    std::string_view finalExample;
};
// In the order of MediaKind, whose values index this array.
constexpr std::array<MediaWords, 3> MEDIA_WORDS = {{
    {"picture", "final-picture", "picture", "picture 1 2 3 mona_lisa.jpg",
     "final-picture ship.png"},
    {"response-picture", "", "response picture", "response-picture 1 2 3 louvre.jpg", ""},
    {"sound", "final-sound", "sound", "sound 2 1 4 anthem.ogg", "final-sound horn.flac"},
}};

// Splits off the first count words; the rest of the line, blanks around it
// taken off, is left in rest.
std::vector<std::string_view> LeadingWords(std::string_view text, std::size_t count,
                                           std::string_view& rest) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    // With count 3, "2 1 4  my song.ogg " gives the words 2, 1 and 4 and leaves "my song.ogg",
    // inner blank kept. With count 0 nothing is split off and the text is only trimmed.
    while (words.size() < count) {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        std::size_t end = at;
        while (end < text.size() && !IsBlank(text[end]))
            ++end;
        // The text ran out early: the caller gets fewer words than it asked for, and rest ends up
        // empty.
        if (end == at)
            break;
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    rest = text.substr(std::min(at, text.size()));
    while (!rest.empty() && IsBlank(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && IsBlank(rest.back()))
        rest.remove_suffix(1);
    return words;
}

// The room of a final text: a category name's for the category, a clue's for the others.
constexpr std::size_t FinalLimit(int part) {
    // Part 0 is CATEGORY; the enum is private to the class, so this helper takes a plain int.
    return part == 0 ? BoardLines::CATEGORY_LIMIT : BoardLines::TEXT_LIMIT;
}

// Cut as a question file's entry holds a line: the bytes that fit, and
// nothing from a NUL on.
std::string CutText(std::string_view text, std::size_t limit) {
    std::string_view kept = text.substr(0, std::min(limit, text.size()));
    // With no NUL, find gives npos and min keeps the whole length.
    kept = kept.substr(0, std::min(kept.size(), kept.find('\0')));
    return std::string(kept);
}

// How many of a question file's lines the game finds in bytes, up to all.
int CountQuestionLines(const std::string& bytes) {
    // The stream takes its own copy of the bytes, so counting uses up nothing that ReadRounds
    // reads afterwards.
    CMemoryByteStream raw(bytes);
    CTextModeStream text(raw);
    int count = 0;
    while (count < BoardLines::LINE_COUNT) {
        bool bAnyByte = false;
        const bool bEnded = QuestionReader::SplitLine(text, [&](char) { bAnyByte = true; });
        // A last line without a line end counts only if it holds a byte: "a\nb" is two lines and
        // "a\n" is one.
        if (bEnded || bAnyByte)
            ++count;
        if (!bEnded)
            break;
    }
    return count;
}

} // namespace

void CNightFile::Fail(std::size_t line, std::string reason) {
    // Later calls change nothing, so the host sees the earliest cause and not what followed from
    // it. Returning nothing lets the readers leave with "return Fail(...)".
    if (!m_fault)
        m_fault = NightFault{line, std::move(reason)};
}

void CNightFile::ReadLine(std::size_t number, std::string_view text) {
    // The blank test must come first, because front() may not be called on an empty text. Only a #
    // in the first column starts a comment.
    if (IsBlankLine(text) || text.front() == '#')
        return;
    // A keyword alone on its line gives npos, which min turns into the text's length. A line that
    // starts with a blank has an empty keyword and ends in the fault below.
    const std::size_t keywordEnd = std::min(text.size(), text.find_first_of(" \t"));
    const std::string_view keyword = text.substr(0, keywordEnd);
    // Skips the one blank after the keyword. The min keeps substr from throwing when nothing
    // follows the keyword; rest is then empty, and each reader decides what that means.
    const std::string_view rest = text.substr(std::min(text.size(), keywordEnd + 1));
    if (keyword == "round")
        return ReadRound(number, rest);
    if (keyword == "wager")
        return ReadWager(number, rest);
    if (keyword == "final-seconds")
        return ReadFinalSeconds(number, rest);
    for (int part = 0; part < FINAL_PART_COUNT; ++part) {
        if (keyword == FINAL_KEYWORDS[part])
            return ReadFinalText(number, static_cast<FinalPart>(part), rest);
    }
    for (int kind = 0; kind < MEDIA_KIND_COUNT; ++kind) {
        if (keyword == MEDIA_WORDS[kind].keyword)
            return ReadClueMedia(number, static_cast<MediaKind>(kind), rest);
        // The test for an empty finalKeyword keeps an indented line, whose keyword is empty, from
        // matching the response picture's entry.
        if (!MEDIA_WORDS[kind].finalKeyword.empty() && keyword == MEDIA_WORDS[kind].finalKeyword)
            return ReadFinalMedia(number, static_cast<MediaKind>(kind), rest);
    }
    Fail(number, "This line means nothing in a night file. Each line starts with round, "
                 "wager, final-category, final-clue, final-response, final-seconds, picture, "
                 "response-picture, sound, final-picture or final-sound; "
                 "a line starting with # is a comment.");
}

void CNightFile::ReadRound(std::size_t line, std::string_view rest) {
    std::string_view file = rest;
    long multiplier = 1;
    // The last " x" is taken, and it is a multiplier only if digits alone follow it up to the end
    // of the line. "science.qzm x2" gives the file "science.qzm" and 2, while "quiz x2.qzm" stays
    // a whole name with multiplier 1.
    const std::size_t times = rest.rfind(" x");
    if (times != std::string_view::npos) {
        const std::string_view written = rest.substr(times + 2);
        if (const std::optional<long> number = ParseNumber(written)) {
            file = rest.substr(0, times);
            multiplier = *number;
            // A number that is out of range is a fault and not part of the name, so "x0" and "x11"
            // are refused here.
            if (multiplier < 1 || multiplier > NightPlan::MULTIPLIER_LIMIT)
                return Fail(line, "A round's values can be multiplied by 1 to 10, not by " +
                                      std::string(written) + ".");
        }
    }
    if (file.empty())
        return Fail(line, "\"round\" needs the name of a question file after it, as in "
                          "\"round capitals.qzm\" or \"round science.qzm x2\".");
    if (file.find('\0') != std::string_view::npos)
        return Fail(line, "The name of the question file holds a NUL byte, which no file "
                          "name can hold.");
    // Rounds are numbered by their order in the file, and the limit is tested before the new one
    // is added.
    if (m_plan.rounds.size() == NightPlan::ROUND_LIMIT)
        return Fail(line, "A night has at most 10 rounds, and this would be round 11.");
    NightPlan::Round round;
    round.file = std::string(file);
    // A relative name is joined to the night file's folder; an absolute one replaces the folder,
    // as the path operator does.
    round.path = (std::filesystem::path(m_strFolder) / std::filesystem::path(round.file)).string();
    round.multiplier = static_cast<int>(multiplier);
    // Kept so that ReadRounds can place a fault of the question file on this line.
    round.line = line;
    m_plan.rounds.push_back(std::move(round));
}

void CNightFile::ReadWager(std::size_t line, std::string_view rest) {
    const std::vector<std::string_view> words = SplitWords(rest);
    std::array<std::optional<long>, 3> numbers;
    // Bounded by both sizes, since the line may hold fewer or more than three words.
    for (std::size_t i = 0; i < numbers.size() && i < words.size(); ++i)
        numbers[i] = ParseNumber(words[i]);
    // A fourth word is a fault as well, not something to pass over.
    if (words.size() != numbers.size() ||
        !std::all_of(numbers.begin(), numbers.end(), [](const auto& n) { return n.has_value(); }))
        return Fail(line, "\"wager\" needs three numbers: the round, the category (1 to 4, from "
                          "the left) and the row (1 to 4, from the top), as in \"wager 2 1 4\".");
    const long round = *numbers[0];
    const long column = *numbers[1];
    const long row = *numbers[2];
    // Only the fixed limit can be tested here, as further round lines may follow; WagerRoundFault
    // compares with the real count at the end.
    if (round < 1 || round > NightPlan::ROUND_LIMIT)
        return Fail(line, "The round of a wager clue must be from 1 to 10, not " +
                              std::string(words[0]) + ".");
    if (column < 1 || column > COLUMN_COUNT)
        return Fail(line, "The category of a wager clue must be from 1 to 4 (from the left), "
                          "not " +
                              std::string(words[1]) + ".");
    if (row < 1 || row > ROW_COUNT)
        return Fail(line, "The row of a wager clue must be from 1 to 4 (from the top), not " +
                              std::string(words[2]) + ".");
    // From 1-based numbers to 0-based ones: "wager 2 1 4" is column 0, row 3. The range checks
    // above must come before the narrowing casts.
    const int cell = CellOf(static_cast<int>(column - 1), static_cast<int>(row - 1));
    std::size_t inRound = 0;
    for (const PendingWager& earlier : m_wagers) {
        if (earlier.round != round)
            continue;
        // Tested before the limit, so naming a cell twice is reported as such even in a round that
        // already has four.
        if (earlier.cell == cell)
            return Fail(line, "Round " + std::to_string(round) + ", category " +
                                  std::to_string(column) + ", row " + std::to_string(row) +
                                  " is already a wager clue, on " + LineReference(earlier.line) +
                                  ".");
        ++inRound;
    }
    // inRound counts this round's earlier wager clues alone; other rounds don't use up its room.
    if (inRound == NightPlan::WAGER_LIMIT)
        return Fail(line, "Round " + std::to_string(round) +
                              " already has 4 wager clues, the most a round can have.");
    m_wagers.push_back({round, cell, line});
}

void CNightFile::ReadFinalText(std::size_t line, FinalPart part, std::string_view rest) {
    if (m_finalLines[part] != 0)
        return Fail(line, "The night already has a \"" + std::string(FINAL_KEYWORDS[part]) +
                              "\" line, on " + LineReference(m_finalLines[part]) +
                              ": a night has one final.");
    // The line number also marks the part as present, so a keyword with no text after it still
    // counts as given.
    m_finalLines[part] = line;
    // In the order of FinalPart, like FINAL_KEYWORDS.
    std::string* texts[FINAL_PART_COUNT] = {&m_final.category, &m_final.clue, &m_final.response};
    *texts[part] = CutText(rest, FinalLimit(part));
    // Only a text over its limit is noted; one shortened by a NUL alone is not.
    if (rest.size() > FinalLimit(part))
        m_plan.cutLines.push_back(line);
}

void CNightFile::ReadFinalSeconds(std::size_t line, std::string_view rest) {
    if (m_nSecondsLine != 0)
        return Fail(line, "The night already has a \"final-seconds\" line, on " +
                              LineReference(m_nSecondsLine) + ".");
    const std::vector<std::string_view> words = SplitWords(rest);
    // No word, or more than one, gives no number and so the same fault as a word that isn't a
    // number.
    const std::optional<long> seconds =
        words.size() == 1 ? ParseNumber(words[0]) : std::optional<long>();
    if (!seconds)
        return Fail(line, "\"final-seconds\" needs one number, the seconds of the final's "
                          "countdown, as in \"final-seconds 30\".");
    if (*seconds < NightPlan::FINAL_SECONDS_MIN || *seconds > NightPlan::FINAL_SECONDS_MAX)
        return Fail(line, "The final's countdown must be from 10 to 120 seconds, not " +
                              std::string(words[0]) + ".");
    // Set only once the value is accepted. Without such a line the plan keeps its default of 30
    // seconds.
    m_nSecondsLine = line;
    m_plan.finalSeconds = static_cast<int>(*seconds);
}

// The checks that clue and final media share. It returns only the reason; the caller adds the line
// and passes in the usage text that fits its own directive.
std::optional<std::string> CNightFile::MediaFileFault(MediaKind kind, std::string_view file,
                                                      const std::string& usage) const {
    if (file.empty())
        return usage;
    if (file.find('\0') != std::string_view::npos)
        return "The name of the " + std::string(MEDIA_WORDS[kind].noun) +
               " file holds a NUL byte, which no file name can hold.";
    return std::nullopt;
}

// Keeps the name as written beside the path, joined to the folder in the same way as a round's.
NightPlan::MediaFile CNightFile::MediaFileOf(std::size_t line, std::string_view file) const {
    NightPlan::MediaFile media;
    media.file = std::string(file);
    media.path = (std::filesystem::path(m_strFolder) / std::filesystem::path(media.file)).string();
    media.line = line;
    return media;
}

void CNightFile::ReadClueMedia(std::size_t line, MediaKind kind, std::string_view rest) {
    const MediaWords& words = MEDIA_WORDS[kind];
    const std::string noun(words.noun);
    std::string_view file;
    // The three numbers come off first and everything after them is the file name, so a name may
    // hold blanks.
    const std::vector<std::string_view> numbers = LeadingWords(rest, 3, file);
    std::array<std::optional<long>, 3> parsed;
    // LeadingWords gives at most the three words asked for, so i stays within parsed.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        parsed[i] = ParseNumber(numbers[i]);
    const std::string usage = Quoted(words.keyword) +
                              " needs three numbers, the round, the category (1 to 4, from the "
                              "left) and the row (1 to 4, from the top), and then the name of "
                              "the " +
                              noun + " file, as in " + Quoted(words.example) + ".";
    // The form of the whole line is judged before the ranges, so a missing file name is reported
    // ahead of a wrong round.
    if (numbers.size() != parsed.size() ||
        !std::all_of(parsed.begin(), parsed.end(), [](const auto& n) { return n.has_value(); }))
        return Fail(line, usage);
    if (const std::optional<std::string> fault = MediaFileFault(kind, file, usage))
        return Fail(line, *fault);
    const long round = *parsed[0];
    const long column = *parsed[1];
    const long row = *parsed[2];
    if (round < 1 || round > NightPlan::ROUND_LIMIT)
        return Fail(line, "The round of a " + noun + " must be from 1 to 10, not " +
                              std::string(numbers[0]) + ".");
    if (column < 1 || column > COLUMN_COUNT)
        return Fail(line, "The category of a " + noun +
                              " must be from 1 to 4 (from the left), not " +
                              std::string(numbers[1]) + ".");
    if (row < 1 || row > ROW_COUNT)
        return Fail(line, "The row of a " + noun + " must be from 1 to 4 (from the top), not " +
                              std::string(numbers[2]) + ".");
    const int cell = CellOf(static_cast<int>(column - 1), static_cast<int>(row - 1));
    // A cell may have one of each kind, so only the same kind in the same cell clashes. A picture
    // and a sound for one clue are both kept.
    for (const PendingMedia& earlier : m_media)
        if (earlier.round == round && earlier.cell == cell && earlier.kind == kind)
            return Fail(line, "Round " + std::to_string(round) + ", category " +
                                  std::to_string(column) + ", row " + std::to_string(row) +
                                  " already has a " + noun + ", on " +
                                  LineReference(earlier.file.line) + ".");
    m_media.push_back({round, cell, kind, MediaFileOf(line, file)});
}

void CNightFile::ReadFinalMedia(std::size_t line, MediaKind kind, std::string_view rest) {
    const MediaWords& words = MEDIA_WORDS[kind];
    // ReadLine never brings the response picture here, because its finalKeyword is empty.
    if (m_finalMediaLines[kind] != 0)
        return Fail(line, "The night already has a " + Quoted(words.finalKeyword) + " line, on " +
                              LineReference(m_finalMediaLines[kind]) + ": the final has one " +
                              std::string(words.noun) + ".");
    std::string_view file;
    // A count of 0 only trims the blanks at both ends; the empty list of words is not needed.
    LeadingWords(rest, 0, file);
    const std::string usage = Quoted(words.finalKeyword) + " needs the name of a " +
                              std::string(words.noun) + " file after it, as in " +
                              Quoted(words.finalExample) + ".";
    if (const std::optional<std::string> fault = MediaFileFault(kind, file, usage))
        return Fail(line, *fault);
    m_finalMediaLines[kind] = line;
    // Two places are enough for the kinds that can reach this point.
    std::optional<NightPlan::MediaFile>& into =
        kind == SOUND ? m_plan.finalMedia.sound : m_plan.finalMedia.picture;
    into = MediaFileOf(line, file);
}

// The list is in the order of the lines, so the first entry that fails is also the one on the
// earliest line.
std::optional<NightFault> CNightFile::MediaRoundFault() const {
    const std::size_t roundCount = m_plan.rounds.size();
    for (const PendingMedia& media : m_media) {
        // The round was checked to be at least 1 when read, so the cast can't turn a negative
        // number into a huge one.
        if (static_cast<std::size_t>(media.round) > roundCount)
            return NightFault{media.file.line, "This " + std::string(MEDIA_WORDS[media.kind].noun) +
                                                   " is in round " + std::to_string(media.round) +
                                                   ", but the night has only " +
                                                   std::to_string(roundCount) +
                                                   (roundCount == 1 ? " round." : " rounds.")};
    }
    return std::nullopt;
}

// A final's picture or sound in a night that has no final.
std::optional<NightFault> CNightFile::FinalMediaFault() const {
    // A single final text is enough to leave this check, since FinalFault reports a final that is
    // incomplete.
    if (m_finalLines[CATEGORY] != 0 || m_finalLines[CLUE] != 0 || m_finalLines[RESPONSE] != 0)
        return std::nullopt;
    std::optional<NightFault> fault;
    for (int kind = 0; kind < MEDIA_KIND_COUNT; ++kind) {
        const std::size_t line = m_finalMediaLines[kind];
        if (line != 0 && (!fault || line < fault->line))
            fault = NightFault{line, "The night has no final for this " +
                                         std::string(MEDIA_WORDS[kind].noun) +
                                         ": add \"final-category\", \"final-clue\" and "
                                         "\"final-response\" lines, or take this line out."};
    }
    return fault;
}

// Call only after MediaRoundFault has found nothing; a round past the end would index outside the
// vector.
void CNightFile::PlaceMedia() {
    for (const PendingMedia& media : m_media) {
        // The map makes an entry on a cell's first use, and a second kind for that cell goes into
        // the same entry.
        NightPlan::ClueMedia& clue = m_plan.rounds[media.round - 1].media[media.cell];
        // In the order of MediaKind.
        std::optional<NightPlan::MediaFile>* slots[MEDIA_KIND_COUNT] = {
            &clue.picture, &clue.responsePicture, &clue.sound};
        *slots[media.kind] = media.file;
    }
}

std::optional<NightFault> CNightFile::FinalFault() const {
    std::size_t firstLine = 0;
    std::vector<std::string_view> missing;
    for (int part = 0; part < FINAL_PART_COUNT; ++part) {
        if (m_finalLines[part] == 0)
            missing.push_back(FINAL_KEYWORDS[part]);
        else if (firstLine == 0 || m_finalLines[part] < firstLine)
            firstLine = m_finalLines[part];
    }
    // No part at all is a night without a final, which is allowed. Past this point one or two
    // parts are missing, never three, so the naming below covers each case.
    if (firstLine == 0 || missing.empty())
        return std::nullopt;
    std::string named = Quoted(missing[0]);
    if (missing.size() == 2)
        named += " and " + Quoted(missing[1]);
    return NightFault{firstLine, "The final needs all three of \"final-category\", "
                                 "\"final-clue\" and \"final-response\", and this night has no " +
                                     named + " line."};
}

// Runs once all rounds are known: "wager 3 1 1" in a night of two rounds is refused here, wherever
// its line stands.
std::optional<NightFault> CNightFile::WagerRoundFault() const {
    const std::size_t roundCount = m_plan.rounds.size();
    for (const PendingWager& wager : m_wagers) {
        if (static_cast<std::size_t>(wager.round) > roundCount)
            return NightFault{wager.line,
                              "This wager clue is in round " + std::to_string(wager.round) +
                                  ", but the night has only " + std::to_string(roundCount) +
                                  (roundCount == 1 ? " round." : " rounds.")};
    }
    return std::nullopt;
}

// Needs WagerRoundFault to have passed, for the same reason as PlaceMedia. Going through the list
// in order keeps each round's wagers in the order of their lines.
void CNightFile::PlaceWagers() {
    for (const PendingWager& wager : m_wagers)
        m_plan.rounds[wager.round - 1].wagers.push_back({wager.cell, wager.line});
}

void CNightFile::Finish() {
    // A fault from a single line stands; the checks below would judge a plan read only in part.
    if (m_fault)
        return;
    if (m_plan.rounds.empty())
        return Fail(0, "The night has no round. Add a line that names a question file, such "
                       "as \"round capitals.qzm\".");
    // Of the faults found only at the end, the one on the earliest line.
    std::optional<NightFault> first;
    // All four checks run, and the lowest line wins whatever their order in this list.
    for (const std::optional<NightFault>& fault :
         {FinalFault(), WagerRoundFault(), MediaRoundFault(), FinalMediaFault()})
        if (fault && (!first || fault->line < first->line))
            first = fault;
    if (first) {
        m_fault = first;
        return;
    }
    // Placed only now, when every named round is known to exist.
    PlaceWagers();
    PlaceMedia();
    // FinalFault has passed, so a category line means that the clue and the response are there
    // too.
    if (m_finalLines[CATEGORY] != 0)
        m_plan.final = m_final;
}

std::string NightFault::Text() const {
    if (line == 0)
        return reason;
    return "Line " + std::to_string(line) + ": " + reason;
}

CNightFile::ReadResult CNightFile::Read(std::string_view bytes, const std::string& folder) {
    const std::vector<Line> lines = SplitLines(bytes);
    if (lines.empty() || lines.front().text != FIRST_LINE)
        return {std::nullopt, NightFault{1, "A night file starts with the line \"Quizmora "
                                            "night\", exactly so, and this one does not."}};
    // A new object for each call, so nothing carries over from one night file to the next.
    CNightFile reading(folder);
    // Starts at 1 to pass over the first line, checked above, and stops as soon as a line has set
    // a fault.
    for (std::size_t i = 1; i < lines.size() && !reading.m_fault; ++i)
        reading.ReadLine(lines[i].number, lines[i].text);
    reading.Finish();
    if (reading.m_fault)
        return {std::nullopt, reading.m_fault};
    return {std::move(reading.m_plan), std::nullopt};
}

CNightFile::RoundsResult CNightFile::ReadRounds(const NightPlan& plan, const FileReader& readFile) {
    RoundsResult result;
    for (const NightPlan::Round& round : plan.rounds) {
        const std::optional<std::string> bytes = readFile(round.path);
        // Returns a new, empty list, which drops the boards read for earlier rounds, as
        // RoundsResult promises.
        if (!bytes)
            return {{},
                    NightFault{round.line, "The question file " + Quoted(round.file) +
                                               " cannot be read (looked for at " + round.path +
                                               ")."}};
        // Counted before the board is read, so a file that is too short is refused and no board is
        // made from it.
        const int lineCount = CountQuestionLines(*bytes);
        if (lineCount < BoardLines::LINE_COUNT)
            return {{},
                    NightFault{round.line, Quoted(round.file) +
                                               " is not a whole question file: it has " +
                                               std::to_string(lineCount) +
                                               (lineCount == 1 ? " line" : " lines") +
                                               ", and a question file has 36."}};
        // A new stream starts again at the first byte for the real reading.
        CMemoryByteStream raw(*bytes);
        CTextModeStream text(raw);
        // One board is added for each round that passes, so boards[i] belongs to plan.rounds[i].
        QuestionReader::ReadBoardText(text, result.boards.emplace_back());
    }
    return result;
}
