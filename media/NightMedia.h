#pragma once

#include "NightArchive.h"
#include "NightFile.h"
#include "NightPlan.h"

#include <QImage>
#include <QSize>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The pictures and sounds of a night's clues, read, checked and decoded a
// round at a time, ahead of the round, on whatever thread calls: each
// picture at the size the room shows it at, each sound's file kept for the
// player. Whatever is missing, over a limit or undecodable is one fault on
// the line that named it, in words for the host.
namespace NightMedia {

struct ReadFile {
    std::optional<std::string> bytes;
    // Why there are no bytes ("cannot open: no such file").
    std::string problem;
};
// Reads a file the night names, from disk or from the night's archive, at
// most limit bytes.
using FileReader = std::function<ReadFile(const std::string& path, std::size_t limit)>;

// The largest the room shows a clue's picture and a response's.
struct Boxes {
    QSize clue;
    QSize response;
};

struct Clue {
    QImage picture;
    QImage responsePicture;
    // The sound's file, for the player to hold; null without a sound.
    std::shared_ptr<const std::string> sound;
    double soundSeconds = 0;
};

struct Loaded {
    // By cell index; the final's under FINAL_CELL.
    std::map<int, Clue> clues;
    // Set when anything could not be loaded; clues is then empty.
    std::optional<NightFault> fault;
};

constexpr int FINAL_CELL = -1;

// After each file, how many of how many are done.
using Progress = std::function<void(int done, int total)>;

// The pictures and sounds of the round (0-based) decoded for the boxes.
Loaded LoadRound(const NightPlan& plan, std::size_t round, const Boxes& boxes,
                 const FileReader& readFile, const Progress& progress = {});

// The final's picture and sound, under FINAL_CELL.
Loaded LoadFinal(const NightPlan& plan, const Boxes& boxes, const FileReader& readFile,
                 const Progress& progress = {});

// Every picture and sound of the night checked as loading checks it, the
// first fault by line: what a night is checked with before it starts.
std::optional<NightFault> Check(const NightPlan& plan, const FileReader& readFile);

// Reads a plain file from disk within the limit; a pipe or a device is
// refused unread.
ReadFile ReadFromDisk(const std::string& path, std::size_t limit);

// Reads the files of a night played from its archive, never from disk: the
// night file read from the archive with the folder "" names them by their
// names in the archive. The archive must outlive the reader.
FileReader ArchiveReader(CNightArchive& archive);

} // namespace NightMedia
