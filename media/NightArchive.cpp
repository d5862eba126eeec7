/*
 * Opens a zip archive from a file or from memory, checks its entries before giving out a single
 * one, and then unpacks them on request into strings. Both ways of opening lead to Open and
 * CheckEntries, and both return an object even on failure: Refuse closes the archive and leaves
 * the reason for Problem. Afterwards the file list no longer changes, while Read, under the mutex,
 * draws each entry's size from one shared budget. Sizes are tested twice, first as the archive
 * claims them and then as the bytes arrive.
 */
#include "NightArchive.h"

#include "Wording.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

namespace {

constexpr std::size_t CHUNK_BYTES = 64 << 10;

bool EndsWith(const std::string& text, const char* end) {
    const std::size_t length = std::strlen(end);
    return text.size() >= length && text.compare(text.size() - length, length, end) == 0;
}

bool IsLink(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0)
        return false;
    // Only a Unix packer records a link, in the mode's high half.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

std::string ArchiveProblem(zip_error_t* error) {
    return "it is no night archive (.qzp is a zip archive): " +
           std::string(zip_error_strerror(error));
}

} // namespace

std::unique_ptr<CNightArchive> CNightArchive::OpenFile(const std::string& path,
                                                       std::uint64_t budget) {
    std::unique_ptr<CNightArchive> archive(new CNightArchive(budget));
    // Opened without waiting, so a pipe named as an archive cannot hold us.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        archive->Refuse("cannot open: " + std::string(std::strerror(errno)));
        return archive;
    }
    struct stat status {};
    // The open descriptor is examined, not the path, so the file checked is the file read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        archive->Refuse(S_ISDIR(status.st_mode) ? "it is a folder, not a night archive"
                                                : "it is no plain file");
        return archive;
    }
    if (status.st_size == 0) {
        ::close(fd);
        archive->Refuse("the file is empty");
        return archive;
    }
    // Non-blocking mode was needed for the open alone; the reads to come should wait for their
    // data as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    int code = 0;
    // On success the archive takes over the descriptor and closes it itself; on failure it is
    // still ours to close.
    zip_t* zip = zip_fdopen(fd, ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (zip == nullptr) {
        ::close(fd);
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        archive->Refuse(ArchiveProblem(&error));
        zip_error_fini(&error);
        return archive;
    }
    archive->Open(zip);
    return archive;
}

std::unique_ptr<CNightArchive> CNightArchive::OpenBytes(std::string bytes, std::uint64_t budget) {
    std::unique_ptr<CNightArchive> archive(new CNightArchive(budget));
    archive->m_strBytes = std::move(bytes);
    if (archive->m_strBytes.empty()) {
        archive->Refuse("the file is empty");
        return archive;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The source reads m_strBytes in place without copying (the 0 leaves ownership here), so the
    // string must stay unchanged until the archive is discarded.
    zip_source_t* source =
        zip_source_buffer_create(archive->m_strBytes.data(), archive->m_strBytes.size(), 0, &error);
    zip_t* zip = nullptr;
    if (source != nullptr) {
        // An opened archive owns the source; only when opening fails must it be freed here.
        zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (zip == nullptr)
            zip_source_free(source);
    }
    if (zip == nullptr)
        archive->Refuse(ArchiveProblem(&error));
    else
        archive->Open(zip);
    zip_error_fini(&error);
    return archive;
}

// Discarding in the destructor's body comes before the members are destroyed, so m_strBytes
// outlives the archive that reads from it.
CNightArchive::~CNightArchive() {
    if (m_pZip != nullptr)
        zip_discard(m_pZip);
}

// Clears whatever CheckEntries had gathered, so a refused archive lists no files and IsOpen is
// false.
void CNightArchive::Refuse(std::string problem) {
    m_strProblem = std::move(problem);
    if (m_pZip != nullptr)
        zip_discard(m_pZip);
    m_pZip = nullptr;
    m_files.clear();
    m_strNight.clear();
}

void CNightArchive::Open(zip_t* zip) {
    m_pZip = zip;
    CheckEntries();
}

std::optional<std::string> CNightArchive::NameFault(const std::string& name) {
    if (name.empty())
        return "it has no name";
    if (name.front() == '/')
        return "it is an absolute path";
    if (name.size() >= 2 && name[1] == ':')
        return "it names a drive";
    for (const char c : name) {
        if (c == '\\')
            return "it has a backslash, which some systems take for a folder";
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "it has a control character";
    }
    std::size_t at = 0;
    // The <= gives a trailing slash its empty last part: in "a/" the second round starts at 2, the
    // length, and is refused. In "a/b" the parts are "a" and "b", and at becomes 4, past the
    // length 3.
    while (at <= name.size()) {
        const std::size_t end = std::min(name.size(), name.find('/', at));
        const std::string part = name.substr(at, end - at);
        if (part == "..")
            return "it climbs out of the night's folder with ..";
        if (part.empty() || part == ".")
            return "it has an empty or . folder in its path";
        at = end + 1;
    }
    return std::nullopt;
}

bool CNightArchive::CheckEntries() {
    const zip_int64_t count = zip_get_num_entries(m_pZip, 0);
    if (count < 0 || static_cast<zip_uint64_t>(count) > MOST_ENTRIES) {
        Refuse("it holds over " + std::to_string(MOST_ENTRIES) + " files: no night does");
        return false;
    }
    std::set<std::string> seen;
    std::uint64_t total = 0;
    std::vector<std::string> nights;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(m_pZip, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0) {
            Refuse("its entry " + std::to_string(index + 1) + " cannot be read");
            return false;
        }
        std::string name = stat.name;
        if (!seen.insert(name).second) {
            Refuse("it holds two files named " + name);
            return false;
        }
        const bool bFolder = EndsWith(name, "/");
        // A folder entry ends in a slash, which NameFault would refuse as an empty part, so it is
        // taken off first.
        const std::string path = bFolder ? name.substr(0, name.size() - 1) : name;
        if (const std::optional<std::string> fault = NameFault(path)) {
            Refuse("it holds a file that no night has (" + name + "): " + *fault);
            return false;
        }
        if (IsLink(m_pZip, index)) {
            Refuse("it holds a link (" + name + "): a night's files are plain files");
            return false;
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 &&
            stat.encryption_method != ZIP_EM_NONE) {
            Refuse("its file " + name + " is encrypted");
            return false;
        }
        if (bFolder)
            continue;
        // These are the sizes the archive claims; adding them up refuses an oversized one before
        // anything is unpacked.
        if ((stat.valid & ZIP_STAT_SIZE) != 0)
            total += stat.size;
        if (total > m_nLimit) {
            Refuse("it unpacks to over " + Wording::MebibytesOf(m_nLimit) + ": no night does");
            return false;
        }
        if (EndsWith(name, ".qzn") && name.find('/') == std::string::npos)
            nights.push_back(name);
        // Moved from last, since the checks and the night list above still need the name.
        m_files.push_back(std::move(name));
    }
    if (nights.size() != 1) {
        Refuse(nights.empty() ? "it holds no night file (.qzn) at its top"
                              : "it holds more than one night file (.qzn) at its top");
        return false;
    }
    m_strNight = nights.front();
    return true;
}

// Takes no lock: Read calls it with the mutex already held, and a std::mutex must not be locked
// twice by one thread. The list is fixed once opening has ended.
bool CNightArchive::Has(const std::string& name) const {
    for (const std::string& file : m_files)
        if (file == name)
            return true;
    return false;
}

std::string CNightArchive::Problem() const {
    std::lock_guard lock(m_mutex);
    return m_strProblem;
}

// Each successful read lowers the budget for good, even for the same entry again: with 100 bytes
// left, reading an entry of 60 works once, and the second time 60 exceeds the remaining 40.
std::optional<std::string> CNightArchive::Read(const std::string& name, std::uint64_t limit) {
    std::lock_guard lock(m_mutex);
    if (m_pZip == nullptr)
        return std::nullopt;
    if (!Has(name)) {
        m_strProblem = "the archive holds no " + name;
        return std::nullopt;
    }
    const zip_int64_t index = zip_name_locate(m_pZip, name.c_str(), 0);
    zip_stat_t stat;
    if (index < 0 || zip_stat_index(m_pZip, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
        m_strProblem = "the archive holds no " + name;
        return std::nullopt;
    }
    const std::string overBudget =
        "the archive unpacks to over " + Wording::MebibytesOf(m_nLimit) + ": no night does";
    const std::string overLimit = name + " in the archive is over " + Wording::MebibytesOf(limit);
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > limit) {
        m_strProblem = overLimit;
        return std::nullopt;
    }
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > m_nBudget) {
        m_strProblem = overBudget;
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(m_pZip, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) {
        m_strProblem = name + " cannot be unpacked: " + zip_strerror(m_pZip);
        return std::nullopt;
    }
    std::string bytes;
    // The size claimed is reserved once; the bytes themselves are counted as
    // they unpack, since the claim may lie.
    if ((stat.valid & ZIP_STAT_SIZE) != 0)
        bytes.reserve(static_cast<std::size_t>(stat.size));
    std::string chunk(CHUNK_BYTES, '\0');
    zip_int64_t got = 0;
    while ((got = zip_fread(file, chunk.data(), chunk.size())) > 0) {
        // Both bounds are tested before the chunk is added, so bytes never passes either one and
        // the first subtraction cannot wrap below zero. With a limit of 100000 and full chunks of
        // 65536, the second finds 34464 left and is refused.
        if (static_cast<std::uint64_t>(got) > m_nBudget - bytes.size() ||
            static_cast<std::uint64_t>(got) >
                limit - std::min<std::uint64_t>(limit, bytes.size())) {
            zip_fclose(file);
            m_strProblem = bytes.size() + got > limit ? overLimit : overBudget;
            return std::nullopt;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    if (got < 0) {
        // The error text belongs to the open entry, so it is copied out before the entry is
        // closed.
        m_strProblem = name + " in the archive is damaged: " + zip_file_strerror(file);
        zip_fclose(file);
        return std::nullopt;
    }
    zip_fclose(file);
    m_nBudget -= bytes.size();
    return bytes;
}
