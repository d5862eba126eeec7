/*
 * Turns the media a night plan names into decoded pictures and checked sounds, or into one fault
 * tied to a line of the night's file. LoadRound and LoadFinal list their files as Items, and
 * LoadItems reads and decodes them one by one in line order, stopping at the first failure. Bytes
 * come through the FileReader passed in, so the same path serves the disk and an archive. Check
 * runs those loads over the whole plan and keeps only the earliest fault.
 */
#include "NightMedia.h"

#include "PictureDecoder.h"
#include "SoundDecoder.h"
#include "WholeFile.h"
#include "Wording.h"

#include <algorithm>
#include <vector>

namespace NightMedia {

namespace {

enum class Kind { Picture, ResponsePicture, Sound };

// One file to load, and where its result goes.
struct Item {
    // The key in Loaded::clues; several items may share it and fill different fields of one Clue.
    int cell;
    Kind kind;
    // Points into the plan, which must stay alive and unchanged while the items are in use.
    const NightPlan::MediaFile* file;
};

void AddItems(int cell, const NightPlan::ClueMedia& media, std::vector<Item>& items) {
    if (media.picture)
        items.push_back({cell, Kind::Picture, &*media.picture});
    if (media.responsePicture)
        items.push_back({cell, Kind::ResponsePicture, &*media.responsePicture});
    if (media.sound)
        items.push_back({cell, Kind::Sound, &*media.sound});
}

// The problem is a fragment without a full stop, so the host reads: The picture "cat.png" cannot
// be shown: the file is empty.
NightFault FaultOf(const Item& item, const std::string& problem) {
    const std::string what = item.kind == Kind::Sound
                                 ? "The sound \"" + item.file->file + "\" cannot be played: "
                                 : "The picture \"" + item.file->file + "\" cannot be shown: ";
    return NightFault{item.file->line, what + problem + "."};
}

// Loads one file into clue; the fault when it cannot be.
std::optional<NightFault> LoadItem(const Item& item, const Boxes& boxes, const FileReader& readFile,
                                   Clue& clue) {
    // The limit goes to the reader, so that an oversized file can be refused before the decoder
    // gets it.
    const std::size_t limit =
        item.kind == Kind::Sound ? SoundDecoder::LARGEST_FILE : PictureDecoder::LARGEST_FILE;
    ReadFile read = readFile(item.file->path, limit);
    if (!read.bytes)
        return FaultOf(item, read.problem);
    if (item.kind == Kind::Sound) {
        // Decoding proves that the sound can be read and gives its length. The samples are dropped
        // on return and the encoded file is what the clue keeps.
        const SoundDecoder::Sound sound = SoundDecoder::Decode(
            reinterpret_cast<const std::uint8_t*>(read.bytes->data()), read.bytes->size());
        if (!sound.Decoded())
            return FaultOf(item, sound.problem);
        clue.soundSeconds = sound.Seconds();
        // The bytes are moved out, so this must come after the decoder is done with them.
        clue.sound = std::make_shared<const std::string>(std::move(*read.bytes));
        return std::nullopt;
    }
    const bool bClue = item.kind == Kind::Picture;
    PictureDecoder::Picture picture = PictureDecoder::Decode(QByteArray::fromStdString(*read.bytes),
                                                             bClue ? boxes.clue : boxes.response);
    if (!picture.Decoded())
        return FaultOf(item, picture.problem);
    (bClue ? clue.picture : clue.responsePicture) = std::move(picture.image);
    return std::nullopt;
}

// All or nothing: a single fault leaves no clues. Items on the same line keep the order AddItems
// gave them, and progress is told only after a file has loaded.
Loaded LoadItems(std::vector<Item> items, const Boxes& boxes, const FileReader& readFile,
                 const Progress& progress) {
    // Read in the order of their lines, so that the fault told is the first.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.file->line < b.file->line; });
    Loaded loaded;
    const int total = static_cast<int>(items.size());
    int done = 0;
    for (const Item& item : items) {
        if (std::optional<NightFault> fault =
                LoadItem(item, boxes, readFile, loaded.clues[item.cell])) {
            // The failing item already has an entry, made by the lookup in the call above, and
            // earlier items may have filled theirs.
            loaded.clues.clear();
            loaded.fault = std::move(fault);
            return loaded;
        }
        if (progress)
            progress(++done, total);
    }
    return loaded;
}

} // namespace

// A round past the end of the plan gives an empty result without a fault.
Loaded LoadRound(const NightPlan& plan, std::size_t round, const Boxes& boxes,
                 const FileReader& readFile, const Progress& progress) {
    std::vector<Item> items;
    if (round < plan.rounds.size())
        for (const auto& [cell, media] : plan.rounds[round].media)
            AddItems(cell, media, items);
    return LoadItems(std::move(items), boxes, readFile, progress);
}

Loaded LoadFinal(const NightPlan& plan, const Boxes& boxes, const FileReader& readFile,
                 const Progress& progress) {
    std::vector<Item> items;
    AddItems(FINAL_CELL, plan.finalMedia, items);
    return LoadItems(std::move(items), boxes, readFile, progress);
}

std::optional<NightFault> Check(const NightPlan& plan, const FileReader& readFile) {
    // Small boxes: a check holds no picture at the room's size.
    const Boxes small{QSize(64, 64), QSize(64, 64)};
    std::optional<NightFault> first;
    const auto keep = [&first](Loaded loaded) {
        if (loaded.fault && (!first || loaded.fault->line < first->line))
            first = std::move(loaded.fault);
    };
    for (std::size_t round = 0; round < plan.rounds.size(); ++round)
        keep(LoadRound(plan, round, small, readFile));
    keep(LoadFinal(plan, small, readFile));
    return first;
}

// Opening, reading and length are checked in that order, and bytes are handed on only when all
// three passed.
ReadFile ReadFromDisk(const std::string& path, std::size_t limit) {
    WholeFile file = ReadWholeFile(path, limit);
    if (!file.Opened())
        return {std::nullopt, "cannot open " + path + ": " + file.openReason};
    if (!file.readError.empty())
        return {std::nullopt, "cannot read " + path + ": " + file.readError};
    if (file.bLonger)
        return {std::nullopt, "the file is over " + Wording::MebibytesOf(limit)};
    return {std::move(file.bytes), {}};
}

FileReader ArchiveReader(CNightArchive& archive) {
    // The archive is captured by reference, and its problem is fetched right after the failed
    // read, before another read can replace it.
    return [&archive](const std::string& name, std::size_t limit) -> ReadFile {
        std::optional<std::string> bytes = archive.Read(name, limit);
        if (!bytes)
            return {std::nullopt, archive.Problem()};
        return {std::move(bytes), {}};
    };
}

} // namespace NightMedia
