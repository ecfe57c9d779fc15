#include "platform/os/WorkerThreads.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <vector>

namespace {
// Below this many jobs a thread costs more to start than it saves.
constexpr std::size_t jobsPerThread = 32;
} // namespace

unsigned WorkerThreads::threads() {
    // TOVANDEL_THREADS=1 runs every job on the caller's thread (to compare
    // what comes out, or on a machine to be left alone).
    if (const char* wanted = std::getenv("TOVANDEL_THREADS"); wanted && *wanted)
        return static_cast<unsigned>(std::clamp(std::atoi(wanted), 1, 8));
    const unsigned processors = std::thread::hardware_concurrency();
    return std::clamp(processors, 1u, 8u);
}

void WorkerThreads::forEach(std::size_t count, const std::function<void(std::size_t)>& work,
                            unsigned most) {
    const std::size_t wanted =
        std::min<std::size_t>(std::min(threads(), most), count / jobsPerThread);
    const std::size_t helpers = wanted > 1 ? wanted - 1 : 0;
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;)
            work(i);
    };
    std::vector<std::thread> pool;
    pool.reserve(helpers);
    // A thread the machine cannot start now (out of threads or memory)
    // leaves its share to the threads already going and to this one.
    try {
        for (std::size_t t = 0; t < helpers; ++t)
            pool.emplace_back(run);
    } catch (const std::system_error&) {
    }
    run();
    for (std::thread& t : pool)
        t.join();
}
