#pragma once

#include "BoardCommandLine.h"
#include "BoardCsv.h"
#include "QuestionFileDiagnosis.h"
#include "WholeFile.h"
#include "WholeFileWriter.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// Runs one quizmora-board command: reads its input, says what it finds the
// way compilers do (FILE:LINE: error: text) and writes its output whole or
// not at all.
class CBoardTool final {
public:
    // 0 done, 1 done with warnings, 2 nothing written.
    enum Status { DONE = 0, DONE_WITH_WARNINGS = 1, NOTHING_WRITTEN = 2 };

    CBoardTool(BoardCommandLine commandLine, std::FILE* out, std::FILE* err);

    Status Run();

private:
    Status ToCsv();
    Status FromCsv();
    Status ToXlsx();
    Status FromXlsx();
    Status Sheet();

    std::optional<WholeFile> ReadInput(std::uint64_t limit);
    std::optional<BoardText> ReadBoard();
    std::optional<std::string> ReadTable();
    bool ToStandardOutput() const;
    bool MayWriteOutput();
    bool FailToWrite(const CWholeFileWriter::Result& result);
    Status Write(const std::string& bytes, bool bWarned);
    Status WriteConverted(const BoardCsv::Converted& converted);
    bool Report(const std::string& path, const std::vector<Finding>& findings);
    void Fail(const std::string& path, const std::string& text);

    BoardCommandLine m_commandLine;
    std::FILE* m_pOut;
    std::FILE* m_pErr;
};
