#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

typedef struct zip zip_t;

// A zip archive held in memory, read entry by entry within one budget of
// unpacked bytes shared by every entry read: an archive that unpacks to more
// (a zip bomb) is refused before, or as soon as, it passes the budget.
class CZipArchive final {
public:
    // The bytes must outlive the archive.
    CZipArchive(std::string_view bytes, std::size_t unpackedBudget);
    ~CZipArchive();
    CZipArchive(const CZipArchive&) = delete;
    CZipArchive& operator=(const CZipArchive&) = delete;

    bool IsOpen() const { return m_pZip != nullptr; }
    // Why the archive or the last entry could not be read.
    const std::string& Problem() const { return m_strProblem; }
    bool Has(const std::string& name) const;
    // The entry's bytes, or nothing when it is missing, damaged or over the
    // budget left (Problem() says which).
    std::optional<std::string> Read(const std::string& name);

private:
    zip_t* m_pZip = nullptr;
    std::size_t m_nLimit;
    // What is left of the limit after the entries read.
    std::size_t m_nBudget;
    std::string m_strProblem;
};
