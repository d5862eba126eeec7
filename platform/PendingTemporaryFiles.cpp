#include "PendingTemporaryFiles.h"

#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace {

enum SlotState : int { FREE, FILLING, RECORDED };

struct Slot {
    std::atomic<int> state{FREE};
    char path[PATH_MAX] = {};
};

// Lock-free, so the handler may read them.
std::array<Slot, 4> g_slots;
static_assert(std::atomic<int>::is_always_lock_free);

void RemoveRecordedAndDie(int signal) {
    for (Slot& slot : g_slots) {
        if (slot.state.load(std::memory_order_acquire) == RECORDED)
            ::unlink(slot.path);
    }
    // The handler was reset on entry: the signal now ends the program, and
    // its parent sees the signal as the cause.
    ::raise(signal);
}

} // namespace

int CPendingTemporaryFiles::Record(const char* path) {
    const std::size_t length = std::strlen(path);
    if (length >= PATH_MAX)
        return NO_SLOT;
    for (std::size_t index = 0; index < g_slots.size(); ++index) {
        Slot& slot = g_slots[index];
        int expected = FREE;
        if (!slot.state.compare_exchange_strong(expected, FILLING, std::memory_order_acq_rel))
            continue;
        std::memcpy(slot.path, path, length + 1);
        slot.state.store(RECORDED, std::memory_order_release);
        return static_cast<int>(index);
    }
    return NO_SLOT;
}

void CPendingTemporaryFiles::Forget(int slot) {
    if (slot != NO_SLOT)
        g_slots[static_cast<std::size_t>(slot)].state.store(FREE, std::memory_order_release);
}

void CPendingTemporaryFiles::RemoveOnTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = &RemoveRecordedAndDie;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    // One handler at a time: a second signal waits until the first one's
    // files are gone, and then ends the program all the same.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&action.sa_mask, signal);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal ignored from the start (nohup) stays ignored.
        struct sigaction present {};
        if (::sigaction(signal, nullptr, &present) == 0 && present.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}
