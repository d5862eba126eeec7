#include "ZipArchive.h"

#include "Wording.h"

#include <zip.h>

namespace {

// A spreadsheet holds a dozen entries; many more is no spreadsheet's file,
// and each costs memory as soon as the archive is opened.
constexpr zip_int64_t MAX_ENTRIES = 1000;
constexpr std::size_t CHUNK_BYTES = 64 << 10;

} // namespace

CZipArchive::CZipArchive(std::string_view bytes, std::size_t unpackedBudget)
    : m_nLimit(unpackedBudget), m_nBudget(unpackedBudget) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source != nullptr) {
        m_pZip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (m_pZip == nullptr)
            zip_source_free(source);
    }
    if (m_pZip == nullptr) {
        m_strProblem = "it is no spreadsheet file (.xlsx is a zip archive): " +
                       std::string(zip_error_strerror(&error));
    } else if (zip_get_num_entries(m_pZip, 0) > MAX_ENTRIES) {
        m_strProblem = "it holds over " + std::to_string(MAX_ENTRIES) +
                       " files: no spreadsheet of a board does";
        zip_discard(m_pZip);
        m_pZip = nullptr;
    }
    zip_error_fini(&error);
}

CZipArchive::~CZipArchive() {
    if (m_pZip != nullptr)
        zip_discard(m_pZip);
}

bool CZipArchive::Has(const std::string& name) const {
    return m_pZip != nullptr && zip_name_locate(m_pZip, name.c_str(), 0) >= 0;
}

std::optional<std::string> CZipArchive::Read(const std::string& name) {
    if (m_pZip == nullptr)
        return std::nullopt;
    const zip_int64_t index = zip_name_locate(m_pZip, name.c_str(), 0);
    zip_stat_t stat;
    if (index < 0 || zip_stat_index(m_pZip, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
        m_strProblem = "it holds no " + name;
        return std::nullopt;
    }
    const std::string overBudget =
        name + " unpacks to over " + Wording::MebibytesOf(m_nLimit) + ": this is no board table";
    // The size the archive claims comes first; the bytes themselves are then
    // counted as they unpack, since the claim may lie.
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
    // Held once at the size claimed, within the budget, rather than grown
    // by doubling to twice the part.
    if ((stat.valid & ZIP_STAT_SIZE) != 0)
        bytes.reserve(static_cast<std::size_t>(stat.size));
    char chunk[CHUNK_BYTES];
    zip_int64_t got = 0;
    while ((got = zip_fread(file, chunk, sizeof chunk)) > 0) {
        if (static_cast<std::size_t>(got) > m_nBudget - bytes.size()) {
            zip_fclose(file);
            m_strProblem = overBudget;
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    if (got < 0) {
        m_strProblem = name + " is damaged: " + zip_file_strerror(file);
        zip_fclose(file);
        return std::nullopt;
    }
    zip_fclose(file);
    m_nBudget -= bytes.size();
    return bytes;
}
