#pragma once
// One job run on a thread of its own beside the caller's work, such as
// looking something up while the caller sorts what it has. Where only one
// thread is allowed (TOVANDEL_THREADS=1) or none can start now, the job
// runs on the caller's thread at once. join() waits for its end (as the
// destructor does).

#include <functional>
#include <thread>

class BesideThread {
  public:
    explicit BesideThread(const std::function<void()>& job);
    ~BesideThread();
    BesideThread(const BesideThread&) = delete;
    BesideThread& operator=(const BesideThread&) = delete;

    void join();

  private:
    std::thread thread_;
};
