/*
 * Translates raw bytes one at a time, with a single byte of lookahead that TakeRaw and PeekRaw
 * share through m_nPeeked. Once the data has ended, ReadByte returns END_OF_DATA until Reset is
 * called.
 */
#include "TextModeStream.h"

void CTextModeStream::Reset() {
    m_nPeeked = NOTHING_PEEKED;
    m_bEnded = false;
    m_bCtrlZ = false;
    m_lastLineEnd = LineEnd::None;
}

int CTextModeStream::ReadByte() {
    if (m_bEnded)
        return END_OF_DATA;
    const int byte = TakeRaw();
    if (byte == END_OF_DATA || byte == CTRL_Z) {
        m_bEnded = true;
        m_bCtrlZ = byte == CTRL_Z;
        return END_OF_DATA;
    }
    // After a lone CR the peeked byte stays in m_nPeeked for the next call, so CR CR LF comes out
    // as CR and then LF.
    if (byte == '\r' && PeekRaw() == '\n') {
        TakeRaw();
        m_lastLineEnd = LineEnd::CrLf;
        return '\n';
    }
    if (byte == '\r')
        m_lastLineEnd = LineEnd::Cr;
    else if (byte == '\n')
        m_lastLineEnd = LineEnd::Lf;
    return byte;
}

int CTextModeStream::TakeRaw() {
    const int byte = PeekRaw();
    m_nPeeked = NOTHING_PEEKED;
    return byte;
}

int CTextModeStream::PeekRaw() {
    if (m_nPeeked == NOTHING_PEEKED)
        m_nPeeked = m_raw.ReadByte();
    return m_nPeeked;
}

const char* CTextModeStream::LineEndName(LineEnd end) {
    switch (end) {
    case LineEnd::Lf:
        return "LF";
    case LineEnd::CrLf:
        return "CR LF";
    case LineEnd::Cr:
        return "CR";
    case LineEnd::None:
        break;
    }
    return "none";
}
