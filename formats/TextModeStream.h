#pragma once

#include "ByteStream.h"

// The text-mode translation of the original platform, over a stream of raw
// file bytes: CR LF becomes LF, a lone CR stays CR, Ctrl-Z ends the data and
// every other byte (NUL included) passes unchanged. It also tells how the
// last line end stood in the raw bytes, for the tools that explain a file.
class CTextModeStream final : public IByteStream {
public:
    static constexpr int CTRL_Z = 26;

    enum class LineEnd { None, Lf, CrLf, Cr };
    // "LF", "CR LF", "CR", or "none" for a line the data ended in.
    static const char* LineEndName(LineEnd end);

    explicit CTextModeStream(IByteStream& raw) : m_raw(raw) {}

    // Starts again at the raw stream's current position.
    void Reset();

    int ReadByte() override;

    // How the last LF or CR handed out was written in the file.
    LineEnd LastLineEnd() const { return m_lastLineEnd; }
    bool EndedAtCtrlZ() const { return m_bCtrlZ; }

private:
    int TakeRaw();
    int PeekRaw();

    static constexpr int NOTHING_PEEKED = -2;

    IByteStream& m_raw;
    int m_nPeeked = NOTHING_PEEKED;
    bool m_bEnded = false;
    bool m_bCtrlZ = false;
    LineEnd m_lastLineEnd = LineEnd::None;
};
