/*
 * On Unix, points the stderr descriptor at /dev/null and puts the saved copy back on destruction;
 * elsewhere does nothing.
 */
#include "QuietStderr.h"

#include <cstdio>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

CQuietStderr::CQuietStderr() {
#if defined(__unix__)
    std::fflush(stderr);
    m_nSaved = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDERR_FILENO);
        close(null);
    }
#endif
}

CQuietStderr::~CQuietStderr() {
#if defined(__unix__)
    if (m_nSaved >= 0) {
        // Flushed before the switch, so text still buffered is not printed afterwards.
        std::fflush(stderr);
        dup2(m_nSaved, STDERR_FILENO);
        close(m_nSaved);
    }
#endif
}
