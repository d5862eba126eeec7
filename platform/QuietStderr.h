#pragma once

// While one lives, whatever the process writes on stderr goes nowhere. Sound
// libraries below SDL print their complaints about missing hardware there;
// the host's terminal stays quiet while a device is looked for.
class CQuietStderr final {
public:
    CQuietStderr();
    ~CQuietStderr();
    CQuietStderr(const CQuietStderr&) = delete;
    CQuietStderr& operator=(const CQuietStderr&) = delete;

private:
    int m_nSaved = -1;
};
