#pragma once

#include <string>
#include <string_view>

// Text from a question file or a file name, made safe for a terminal: valid
// UTF-8 passes, control characters and stray bytes are written as \xNN, so a
// file can never move the cursor or change colours.
std::string PrintableText(std::string_view bytes);
