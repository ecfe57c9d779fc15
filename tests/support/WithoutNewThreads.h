#pragma once

// Runs a piece of code in a child process that cannot start a thread: its
// address space is capped a little above what it uses, far below a new
// thread's stack, as a machine out of memory or threads for a moment
// refuses one. The child's status comes back: 0 when the code returned
// true, 1 when false, 3 when a thread could start all the same, 4 when it
// threw (in a program that ends in abort, status 134), 128 + the signal
// when it died.

#include <cstdio>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace WithoutNewThreads {

// AddressSanitizer maps its own memory as threads start and cannot live
// under such a cap.
inline bool possible() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

inline int run(const std::function<bool()>& code) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        if (pages <= 0) _exit(2);
        // Two mebibytes for the heap; a thread's stack takes eight.
        const rlim_t cap = static_cast<rlim_t>(pages) * static_cast<rlim_t>(getpagesize()) +
                           (rlim_t(2) << 20);
        const rlimit limit{cap, cap};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
        // Stacks of threads that have ended are kept for new ones: these
        // take every kept stack, so that the cap alone decides, and it must
        // hold, or the code would be tried with threads to spare.
        std::mutex gate;
        gate.lock();
        std::vector<std::thread> stuck;
        stuck.reserve(64);
        try {
            for (int i = 0; i < 64; ++i)
                stuck.emplace_back([&gate] { std::lock_guard<std::mutex> pass(gate); });
        } catch (const std::system_error&) {
        }
        if (stuck.size() == 64) _exit(3);
        int status = 4;
        // Nothing thrown may reach the test program's own handling in the
        // child: in the program it would end in abort.
        try {
            status = code() ? 0 : 1;
        } catch (...) {
        }
        gate.unlock();
        for (std::thread& t : stuck)
            t.join();
        _exit(status);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace WithoutNewThreads
