#pragma once

// The lines of a whole board with named categories, for tests that build
// question files line by line.
#include <string>
#include <vector>

inline std::vector<std::string> SampleBoardLines() {
    std::vector<std::string> lines = {"Capitals", "Instruments", "Rivers", "Planets"};
    for (int i = 0; i < 16; ++i) {
        lines.push_back("Clue " + std::to_string(i));
        lines.push_back("Response " + std::to_string(i));
    }
    return lines;
}

// The bytes of a file of these lines, each ended as given.
inline std::string JoinLines(const std::vector<std::string>& lines,
                             const std::string& end = "\r\n") {
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + end;
    return bytes;
}
