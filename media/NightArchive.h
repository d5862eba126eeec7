#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

typedef struct zip zip_t;

// A night in one file (.qzp): a zip archive of the night file, its rounds'
// question files and every picture and sound it names, read entry by entry
// where it lies, never unpacked to disk. An archive no packer of ours would
// write is refused whole when it is opened: too many entries, more unpacked
// bytes than any night needs, a name that is absolute, climbs out with "..",
// or is a link, two entries of one name, an encrypted entry, or not exactly
// one night file at the top.
class CNightArchive final {
public:
    static constexpr std::uint64_t UNPACK_BUDGET = std::uint64_t{1} << 30;
    static constexpr std::size_t MOST_ENTRIES = 4096;

    // A plain file only: a pipe or a device named as an archive is refused.
    // The budget is for tests: every archive is read within UNPACK_BUDGET.
    static std::unique_ptr<CNightArchive> OpenFile(const std::string& path,
                                                   std::uint64_t budget = UNPACK_BUDGET);
    static std::unique_ptr<CNightArchive> OpenBytes(std::string bytes,
                                                    std::uint64_t budget = UNPACK_BUDGET);
    ~CNightArchive();
    CNightArchive(const CNightArchive&) = delete;
    CNightArchive& operator=(const CNightArchive&) = delete;

    bool IsOpen() const { return m_pZip != nullptr; }
    // Why the archive or the last entry could not be read, in words for the host.
    std::string Problem() const;

    // Why a name is no place for a file of a night ("it climbs out of the
    // night's folder with .."), or nothing when it is one: a relative path
    // of plain names joined by "/".
    static std::optional<std::string> NameFault(const std::string& name);

    // The files, in the archive's order; folders are left out.
    const std::vector<std::string>& Files() const { return m_files; }
    bool Has(const std::string& name) const;
    // The night file's name: the one .qzn at the archive's top.
    const std::string& NightName() const { return m_strNight; }

    // The entry's bytes, or nothing when it is missing, damaged, larger
    // than limit or would pass what is left of the budget, which every read
    // shares. Reads may come from several threads: one is served at a time.
    std::optional<std::string> Read(const std::string& name, std::uint64_t limit = UNPACK_BUDGET);

private:
    explicit CNightArchive(std::uint64_t budget) : m_nLimit(budget), m_nBudget(budget) {}
    void Open(zip_t* zip);
    bool CheckEntries();
    void Refuse(std::string problem);

    // The bytes an archive read from memory is read from.
    std::string m_strBytes;
    zip_t* m_pZip = nullptr;
    std::vector<std::string> m_files;
    std::string m_strNight;
    std::uint64_t m_nLimit;
    // What is left of the limit after the entries read.
    std::uint64_t m_nBudget;
    std::string m_strProblem;
    mutable std::mutex m_mutex;
};
