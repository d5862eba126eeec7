#include "NightPacker.h"

#include "NightArchive.h"
#include "NightArchiveWriter.h"
#include "NightFile.h"
#include "PictureDecoder.h"
#include "QuestionReader.h"
#include "SoundDecoder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// Lines end at LF, CR LF or a lone CR, as the night file's reader takes them.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

// The name a file keeps inside the night's folder, or nothing when it is
// named from outside it.
std::optional<std::string> InsideName(const std::string& file, const std::string& path,
                                      const std::string& folder) {
    const fs::path written(file);
    if (written.is_relative()) {
        const fs::path normal = written.lexically_normal();
        if (!normal.empty() && *normal.begin() != "..")
            return normal.generic_string();
    }
    // An absolute name may still be within the folder.
    std::error_code error;
    const fs::path real = fs::weakly_canonical(path, error);
    const fs::path base = fs::weakly_canonical(folder.empty() ? "." : folder, error);
    if (error)
        return std::nullopt;
    const fs::path relative = real.lexically_relative(base);
    if (relative.empty() || *relative.begin() == ".." || relative.is_absolute())
        return std::nullopt;
    return relative.generic_string();
}

// A name under the outside folder that no other file has taken.
std::string OutsideName(const std::string& path, const std::set<std::string>& taken) {
    const std::string base = fs::path(path).filename().string();
    std::string name = std::string(CNightPacker::OUTSIDE_FOLDER) + "/" + base;
    for (int n = 2; taken.count(name) != 0; ++n)
        name = std::string(CNightPacker::OUTSIDE_FOLDER) + "/" + std::to_string(n) + "/" + base;
    return name;
}

// A picture's limit and a sound's are one.
static_assert(PictureDecoder::LARGEST_FILE == SoundDecoder::LARGEST_FILE);

std::size_t LimitOf(const CNightPacker::PackedFile& file) {
    return file.bRound ? QuestionReader::MAX_FILE_BYTES : PictureDecoder::LARGEST_FILE;
}

// The packed night, read as the game reads it from the archive, names each
// file where the archive keeps it.
bool NamesWhatIsPacked(const std::string& packedNight,
                       const std::vector<CNightPacker::PackedFile>& files) {
    const CNightFile::ReadResult reread = CNightFile::Read(packedNight, "");
    if (!reread.plan)
        return false;
    const std::vector<CNightPacker::PackedFile> named = CNightPacker::NamedFiles(*reread.plan);
    if (named.size() != files.size())
        return false;
    for (std::size_t i = 0; i < named.size(); ++i)
        if (named[i].file != files[i].archiveName)
            return false;
    return true;
}

} // namespace

std::vector<CNightPacker::PackedFile> CNightPacker::NamedFiles(const NightPlan& plan) {
    std::vector<PackedFile> files;
    const auto add = [&files](const std::optional<NightPlan::MediaFile>& media) {
        if (media)
            files.push_back({media->line, media->file, media->path, {}, false});
    };
    for (const NightPlan::Round& round : plan.rounds) {
        files.push_back({round.line, round.file, round.path, {}, true});
        for (const auto& [cell, media] : round.media) {
            add(media.picture);
            add(media.responsePicture);
            add(media.sound);
        }
    }
    add(plan.finalMedia.picture);
    add(plan.finalMedia.sound);
    std::stable_sort(files.begin(), files.end(),
                     [](const PackedFile& a, const PackedFile& b) { return a.line < b.line; });
    return files;
}

std::string CNightPacker::PackedNight(const std::string& nightBytes,
                                      const std::vector<PackedFile>& files) {
    std::vector<std::string> lines = SplitLines(nightBytes);
    for (const PackedFile& file : files) {
        if (file.line == 0 || file.line > lines.size() || file.archiveName == file.file)
            continue;
        std::string& line = lines[file.line - 1];
        if (file.bRound) {
            // The name starts right after the keyword and one blank, and
            // what follows it is the multiplier.
            constexpr std::size_t START = std::char_traits<char>::length("round ");
            line = line.substr(0, START) + file.archiveName + line.substr(START + file.file.size());
        } else {
            // The name ends the line, but for blanks after it.
            const std::size_t at = line.rfind(file.file);
            if (at != std::string::npos)
                line = line.substr(0, at) + file.archiveName + line.substr(at + file.file.size());
        }
    }
    std::string packed;
    for (const std::string& line : lines)
        packed += line + "\n";
    return packed;
}

CNightPacker::Result CNightPacker::Pack(const std::string& nightPath, const std::string& nightBytes,
                                        const FileReader& readFile) {
    Result result;
    const std::string folder = fs::path(nightPath).parent_path().string();
    const CNightFile::ReadResult read = CNightFile::Read(nightBytes, folder);
    if (!read.plan) {
        result.line = read.fault->line;
        result.problem = read.fault->reason;
        return result;
    }
    std::string nightName = fs::path(nightPath).filename().string();
    if (fs::path(nightName).extension() != ".qzn")
        nightName = fs::path(nightName).stem().string() + ".qzn";

    result.files = NamedFiles(*read.plan);
    // One archive name a file, however many lines name it.
    std::map<std::string, std::string> nameOfPath;
    std::set<std::string> taken{nightName};
    CNightArchiveWriter writer;
    // Each file's line, its name as written and in the archive, and its bytes.
    std::vector<std::tuple<std::size_t, std::string, std::string, std::string>> packedFiles;
    for (PackedFile& file : result.files) {
        std::error_code error;
        const std::string key = fs::weakly_canonical(file.path, error).string();
        if (const auto known = nameOfPath.find(key); known != nameOfPath.end()) {
            file.archiveName = known->second;
            continue;
        }
        const std::optional<std::string> inside = InsideName(file.file, file.path, folder);
        file.archiveName =
            inside && taken.count(*inside) == 0 ? *inside : OutsideName(file.path, taken);
        ReadFile bytes = readFile(file.path, LimitOf(file));
        if (!bytes.bytes) {
            result.line = file.line;
            result.problem = "\"" + file.file + "\" cannot be packed: " + bytes.problem;
            return result;
        }
        packedFiles.emplace_back(file.line, file.file, file.archiveName, std::move(*bytes.bytes));
        taken.insert(file.archiveName);
        nameOfPath[key] = file.archiveName;
    }
    const std::string packedNight = PackedNight(nightBytes, result.files);
    if (!NamesWhatIsPacked(packedNight, result.files)) {
        result.problem = "the night cannot be made to name its files in the archive";
        return result;
    }
    // The night comes first, where a person listing the archive looks.
    if (!writer.Add(nightName, packedNight)) {
        result.problem = writer.Problem();
        return result;
    }
    for (auto& [line, file, name, bytes] : packedFiles)
        if (!writer.Add(name, std::move(bytes))) {
            result.line = line;
            result.problem = "\"" + file + "\" cannot be packed: " + writer.Problem();
            return result;
        }
    result.archive = writer.Finish();
    if (!result.archive)
        result.problem = writer.Problem();
    return result;
}
