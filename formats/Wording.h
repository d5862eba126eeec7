#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// How the tools' sentences say counts and sizes, written once so that the
// checker, the editor and quizmora-board say them alike.
namespace Wording {

// "1 byte", "2 bytes".
std::string Plural(std::size_t count, const char* one, const char* many);

// A limit of whole mebibytes as the messages name it: "64 MiB".
std::string MebibytesOf(std::uint64_t bytes);

} // namespace Wording
