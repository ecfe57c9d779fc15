/*
 * The constructor starts the job or runs it in place; thread_ is joinable only after a start.
 */
#include "platform/os/BesideThread.h"

#include "platform/os/WorkerThreads.h"

#include <system_error>

BesideThread::BesideThread(const std::function<void()>& job) {
    if (WorkerThreads::threads() > 1) {
        try {
            thread_ = std::thread(job);
            return;
        } catch (const std::system_error&) {
        }
    }
    job();
}

BesideThread::~BesideThread() {
    // Destroying a joinable std::thread would terminate the program.
    join();
}

void BesideThread::join() {
    if (thread_.joinable()) thread_.join();
}
