#pragma once

// A source of bytes read one at a time. The question reader sees a file
// through this, after the platform has done the text-mode translation.
class IByteStream {
public:
    static constexpr int END_OF_DATA = -1;

    virtual ~IByteStream() = default;

    // The next byte as 0..255, or END_OF_DATA once the data has ended.
    virtual int ReadByte() = 0;
};
