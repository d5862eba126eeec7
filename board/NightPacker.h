#pragma once

#include "NightMedia.h"
#include "NightPlan.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Packs a night into one archive: the night file, its rounds' question files
// and every picture and sound it names. A file named from outside the night's
// folder (by an absolute path or through "..") goes under a folder of its
// own, OUTSIDE_FOLDER, and the packed night names it there; every other file
// keeps the name the night gives it.
class CNightPacker final {
public:
    static constexpr const char* OUTSIDE_FOLDER = "outside";

    // A file the night names, and where the archive keeps it.
    struct PackedFile {
        // The night file's line, 1-based.
        std::size_t line = 0;
        // As the night file writes it, and as read from the night's folder.
        std::string file;
        std::string path;
        std::string archiveName;
        bool bRound = false;
    };

    struct Result {
        // The archive's bytes; nothing when a fault stopped the packing.
        std::optional<std::string> archive;
        // Where the night file is wrong (line 0 for the file as a whole).
        std::size_t line = 0;
        std::string problem;
        std::vector<PackedFile> files;
    };

    using ReadFile = NightMedia::ReadFile;
    using FileReader = NightMedia::FileReader;

    // Packs the night file at nightPath, whose bytes are given, reading the
    // files it names through readFile.
    static Result Pack(const std::string& nightPath, const std::string& nightBytes,
                       const FileReader& readFile);

    // The files the plan names, in the order of its lines, each once per
    // line; the archive names are left empty.
    static std::vector<PackedFile> NamedFiles(const NightPlan& plan);

    // The night file's text with the named files' lines made to name them
    // where the archive keeps them.
    static std::string PackedNight(const std::string& nightBytes,
                                   const std::vector<PackedFile>& files);
};
