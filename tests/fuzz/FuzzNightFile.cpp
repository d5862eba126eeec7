// Any bytes as a night file: the reader may refuse them with a fault on a
// line the file has, but a night it accepts keeps every bound of a night,
// and its rounds read from any bytes as boards or as a fault.
#include "FuzzRequire.h"
#include "NightFile.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

namespace {

// Feeds the same bytes to the night reader twice: first as the night file itself, then, if a plan
// comes out, as the content of every round it names. The Require helpers check the plan from
// single media entries up to whole rounds and the final, and any broken bound aborts the run. A
// refused input ends early, once its fault has been checked.
void RequireNamed(const std::optional<NightPlan::MediaFile>& media) {
    if (media)
        Require(!media->file.empty() && media->file.find('\0') == std::string::npos &&
                media->line >= 2);
}

// A cell listed with media must have at least one of the three; an entry with none breaks the
// rule.
void RequireMedia(const NightPlan::ClueMedia& media) {
    RequireNamed(media.picture);
    RequireNamed(media.responsePicture);
    RequireNamed(media.sound);
    Require(media.picture || media.responsePicture || media.sound);
}

void RequireBounds(const NightPlan& plan) {
    Require(!plan.rounds.empty() && plan.rounds.size() <= NightPlan::ROUND_LIMIT);
    for (const NightPlan::Round& round : plan.rounds) {
        Require(!round.file.empty() && round.file.find('\0') == std::string::npos);
        Require(round.multiplier >= 1 && round.multiplier <= NightPlan::MULTIPLIER_LIMIT);
        Require(round.wagers.size() <= NightPlan::WAGER_LIMIT);
        std::set<int> cells;
        for (const NightPlan::Wager& wager : round.wagers) {
            Require(wager.cell >= 0 && wager.cell < CELL_COUNT);
            // The insert reports false for a cell already in the set, so two wagers on cell 3 of
            // one round fail here, while the same cell in another round is fine.
            Require(cells.insert(wager.cell).second);
        }
        for (const auto& [cell, media] : round.media) {
            Require(cell >= 0 && cell < CELL_COUNT);
            RequireMedia(media);
        }
    }
    RequireNamed(plan.finalMedia.picture);
    RequireNamed(plan.finalMedia.sound);
    Require(!plan.finalMedia.responsePicture);
    // Media for the final may exist only together with the final's own text.
    Require(plan.final || (!plan.finalMedia.picture && !plan.finalMedia.sound));
    Require(plan.finalSeconds >= NightPlan::FINAL_SECONDS_MIN &&
            plan.finalSeconds <= NightPlan::FINAL_SECONDS_MAX);
    if (plan.final) {
        Require(plan.final->category.size() <= BoardLines::CATEGORY_LIMIT);
        Require(plan.final->clue.size() <= BoardLines::TEXT_LIMIT);
        Require(plan.final->response.size() <= BoardLines::TEXT_LIMIT);
        for (const std::string* text :
             {&plan.final->category, &plan.final->clue, &plan.final->response})
            Require(text->find('\0') == std::string::npos);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const CNightFile::ReadResult read = CNightFile::Read(bytes, "/nights");
    // Exactly one of the two is set, so a missing fault below means the plan can be used.
    Require(read.plan.has_value() != read.fault.has_value());
    if (read.fault) {
        Require(read.fault->line <= size + 1 && !read.fault->reason.empty());
        return 0;
    }
    RequireBounds(*read.plan);
    // Every round's file holds the night file's own bytes.
    const CNightFile::RoundsResult rounds =
        CNightFile::ReadRounds(*read.plan, [&](const std::string&) { return bytes; });
    // Either a fault or one board for each round, not both and not neither. The plan has at least
    // one round, so an empty list without a fault fails too.
    Require(rounds.fault.has_value() != (rounds.boards.size() == read.plan->rounds.size()));
    // The search is bounded by the array's size, so an unterminated category is caught without
    // reading beyond it.
    for (const BoardText& board : rounds.boards)
        for (const auto& category : board.categories)
            Require(std::memchr(category, '\0', sizeof category) != nullptr);
    return 0;
}
