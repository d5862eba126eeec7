#pragma once

#include <QString>

#include <string>

// The Debian font packages that draw characters the installed fonts cannot:
// emoji, the Chinese, Japanese and Korean scripts, and the other scripts
// Noto covers.
namespace FontPackages {

// "fonts-noto-color-emoji, fonts-noto-cjk" for the characters given, each
// package once, in order of first need.
std::string For(const QString& characters);

} // namespace FontPackages
