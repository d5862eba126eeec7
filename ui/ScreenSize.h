#pragma once

#include <QSize>

#include <string>
#include <string_view>

// A screen's size as the tools' --screen options take it.
namespace ScreenSize {

// "1920x1080" to a size, each side 1 to 16384; nothing else is one.
bool Parse(std::string_view text, QSize& size);

// A size as Parse reads it: "1024x768".
std::string Text(QSize size);

} // namespace ScreenSize
