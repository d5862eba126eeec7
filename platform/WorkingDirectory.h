#pragma once

#include <string>

namespace WorkingDirectory {

// Empty when the current directory cannot be read.
std::string Current();
// Returns false when the directory could not be entered; nothing else happens.
bool Set(const std::string& path);

} // namespace WorkingDirectory
