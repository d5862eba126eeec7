// Any bytes as a question file: the reader must never write past an entry
// and must leave every entry terminated inside its size.
#include "QuestionReader.h"
#include "TextFileStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

// Passes each input through a real file, because the stream under test opens a path, then checks
// every entry of the board read from it. The path is fixed once for the process and rewritten on
// each run, and the process id in it keeps fuzzers running side by side apart.
std::string ScratchPath() {
    return "/tmp/quizmora-fuzz-" + std::to_string(::getpid()) + ".qzm";
}

bool Terminated(const char* entry, std::size_t size) {
    return std::memchr(entry, '\0', size) != nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = ScratchPath();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    CTextFileStream stream;
    if (!stream.Open(path))
        std::abort();
    BoardText board;
    // With no zero byte beforehand, any terminator found below was written by the reader.
    std::memset(&board, 'x', sizeof board);
    QuestionReader::ReadBoardText(stream, board);
    for (const auto& category : board.categories) {
        if (!Terminated(category, sizeof category))
            std::abort();
    }
    for (std::size_t cell = 0; cell < BoardText::CELL_COUNT; ++cell) {
        if (!Terminated(board.clues[cell], BoardText::CLUE_SIZE) ||
            !Terminated(board.responses[cell], BoardText::CLUE_SIZE))
            std::abort();
    }
    return 0;
}
