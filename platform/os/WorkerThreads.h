#pragma once
// Many small jobs that do not depend on one another (pictures to convert,
// files to make) spread over a few threads, so that a program handling
// thousands of them uses the machine's processors instead of one.

#include <cstddef>
#include <functional>

class WorkerThreads {
  public:
    // Runs work(i) once for every i below count and returns when all are
    // done, on up to threads() threads (the caller's among them). The order
    // in which they run is not fixed: each job may write only results of
    // its own (slot i of a vector sized beforehand), which keeps what comes
    // out the same as on one thread. Few jobs run on the caller's thread.
    // At most `most` threads where more would only wait for one another
    // (a directory takes one new name at a time).
    static void forEach(std::size_t count, const std::function<void(std::size_t)>& work,
                        unsigned most = 8);
    // The processors this program may use, at most 8; TOVANDEL_THREADS
    // sets another number (1: no worker threads).
    static unsigned threads();
};
