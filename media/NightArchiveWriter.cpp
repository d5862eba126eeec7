/*
 * Gathers named files in memory and turns them into the bytes of one zip archive through libzip.
 * Add checks a file against CNightArchive's name rule and limits before moving it into m_files, so
 * a refusal leaves the collection as it was. Finish lends libzip the bytes in m_files, lets
 * zip_close write the archive into a memory source and reads that back with SourceBytes. Both tell
 * a failure through m_strProblem, which a later success does not clear, so it means something only
 * after a failed call.
 */
#include "NightArchiveWriter.h"

#include "NightArchive.h"
#include "Wording.h"

#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

namespace {

// Formats that deflate cannot shrink.
bool IsCompressed(const std::string& name) {
    // Only the last dot counts, and case does not: "a.b.PNG" gives "png" and is stored.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string extension = name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* kept : {"png", "jpg", "jpeg", "gif", "webp", "ogg", "oga", "flac", "mp3"})
        if (extension == kept)
            return true;
    return false;
}

// The archive libzip wrote into its in-memory source.
std::optional<std::string> SourceBytes(zip_source_t* source, std::string& problem) {
    zip_stat_t stat;
    // The size must be marked valid, since it sets the buffer's length and is what the read is
    // measured against.
    if (zip_source_stat(source, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
        zip_source_open(source) != 0) {
        problem = "the archive cannot be made: " +
                  std::string(zip_error_strerror(zip_source_error(source)));
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t got = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    // A short read fails too: with 1000 bytes promised and 900 read, the last 100 would be zeros.
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) {
        problem = "the archive cannot be made: it could not be read back";
        return std::nullopt;
    }
    return bytes;
}

} // namespace

bool CNightArchiveWriter::Add(std::string name, std::string bytes) {
    if (const std::optional<std::string> fault = CNightArchive::NameFault(name)) {
        m_strProblem = "no archive takes the name " + name + ": " + *fault;
        return false;
    }
    for (const auto& file : m_files)
        if (file.first == name) {
            m_strProblem = "the archive already holds a file named " + name;
            return false;
        }
    if (m_files.size() == CNightArchive::MOST_ENTRIES) {
        m_strProblem = "a night archive holds at most " +
                       std::to_string(CNightArchive::MOST_ENTRIES) + " files";
        return false;
    }
    // Subtracting cannot wrap, as m_nTotal never passes the budget; adding the new size to the
    // total instead could overflow.
    if (bytes.size() > CNightArchive::UNPACK_BUDGET - m_nTotal) {
        m_strProblem = "a night archive holds at most " +
                       Wording::MebibytesOf(CNightArchive::UNPACK_BUDGET) + " of files";
        return false;
    }
    m_nTotal += bytes.size();
    m_files.emplace_back(std::move(name), std::move(bytes));
    return true;
}

std::optional<std::string> CNightArchiveWriter::Finish() {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = target != nullptr ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    if (zip == nullptr) {
        m_strProblem = "the archive cannot be made: " + std::string(zip_error_strerror(&error));
        // libzip takes the source over only when the open succeeds, so here it is still ours to
        // free.
        if (target != nullptr)
            zip_source_free(target);
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);
    // Kept past zip_close, which would otherwise free it with the bytes.
    zip_source_keep(target);
    for (const auto& [name, bytes] : m_files) {
        // The final 0 leaves the bytes owned by m_files. libzip does not copy them and reads them
        // in zip_close, so m_files must not change before then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        const zip_int64_t index =
            source != nullptr ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            m_strProblem = name + " cannot go into the archive: " + zip_strerror(zip);
            if (source != nullptr)
                zip_source_free(source);
            // Discarding drops the archive's hold on the target, and the free after it drops the
            // one zip_source_keep added.
            zip_discard(zip);
            zip_source_free(target);
            return std::nullopt;
        }
        const auto at = static_cast<zip_uint64_t>(index);
        zip_set_file_compression(zip, at, IsCompressed(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        // Unix permissions sit in the upper 16 bits: octal 100644 is 0x81A4, shifted to
        // 0x81A40000. The cast comes first so that the shift is unsigned.
        zip_file_set_external_attributes(zip, at, 0, ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(S_IFREG | 0644) << 16);
    }
    // The files are read and compressed here. A failed close leaves the archive open, so it still
    // has to be discarded.
    if (zip_close(zip) != 0) {
        m_strProblem = "the archive cannot be made: " + std::string(zip_strerror(zip));
        zip_discard(zip);
        zip_source_free(target);
        return std::nullopt;
    }
    std::optional<std::string> bytes = SourceBytes(target, m_strProblem);
    zip_source_free(target);
    return bytes;
}
