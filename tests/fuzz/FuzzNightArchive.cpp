// Any bytes as a night archive: it is refused with a reason, or every file
// it lists has a name a night may have and reads within the budget.
#include "FuzzRequire.h"
#include "NightArchive.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A small budget, so that a bomb is found without unpacking a gibibyte.
    constexpr std::uint64_t BUDGET = 4 << 20;
    const auto archive =
        CNightArchive::OpenBytes(std::string(reinterpret_cast<const char*>(data), size), BUDGET);
    Require(archive->IsOpen() || !archive->Problem().empty());
    if (!archive->IsOpen())
        return 0;
    Require(archive->Has(archive->NightName()));
    std::uint64_t total = 0;
    for (const std::string& name : archive->Files()) {
        Require(!CNightArchive::NameFault(name));
        if (const auto bytes = archive->Read(name))
            total += bytes->size();
    }
    Require(total <= BUDGET);
    return 0;
}
