#pragma once

#include <functional>
#include <optional>
#include <string>

// Tells, before the toolkit starts, whether a window could open at all: the
// toolkit aborts with several lines of its own when no display answers.
namespace DisplayProbe {

// Reads one environment variable; nothing for unset.
using Environment = std::function<std::optional<std::string>(const char* name)>;

// What stands in the way, in words for a host ("cannot open a display
// (...)"), or nothing when a display answers or the toolkit was told to use
// a platform that needs none.
std::optional<std::string> Problem(const Environment& environment);

// The same for this process's environment.
std::optional<std::string> Problem();

} // namespace DisplayProbe
