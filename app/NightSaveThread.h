#pragma once

#include "SavedNight.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Writes a night to its store on a thread of its own, so that the board is
// drawn before the disk is waited for. Only the newest night waits its turn:
// one handed over while another is being written replaces any older one
// still waiting, and a forget waits for the write before it. Whatever is
// waiting is written before the thread ends.
class CNightSaveThread final {
public:
    // Writes a night; returns an empty text, or why it could not.
    using Write = std::function<std::string(const SavedNight& night)>;
    using Forget = std::function<void(const std::string& boardPath)>;
    // Told on the saving thread after each write, with what Write returned.
    using Done = std::function<void(const std::string& problem)>;

    CNightSaveThread(Write write, Forget forget, Done done);
    ~CNightSaveThread();
    CNightSaveThread(const CNightSaveThread&) = delete;
    CNightSaveThread& operator=(const CNightSaveThread&) = delete;

    void Save(SavedNight night);
    void ForgetNight(const std::string& boardPath);
    // Returns once everything handed over has been done.
    void WaitUntilDone();

private:
    struct Job {
        std::optional<SavedNight> night;
        std::string forgetPath;
    };

    void Hand(Job job);
    void Run();

    Write m_write;
    Forget m_forget;
    Done m_done;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Job> m_waiting;
    bool m_bBusy = false;
    bool m_bEnding = false;
    std::thread m_thread;
};
