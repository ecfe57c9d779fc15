#pragma once
// New files of one directory made while the program goes on with its work:
// each is handed over as soon as its bytes are known, and worker threads
// make it soon after, as Dos::createWholeFiles makes files: whole in one
// step (never a part of one, no scratch file), an existing name never
// touched, nothing flushed to the disk. finish() waits for the last and
// tells which were made. A program that can use only one thread
// (TOVANDEL_THREADS=1) makes them all in finish(), on its own thread.
//
// Each name is handed over once; the files are read by no one before
// finish(). The directory's file system makes them beside the program's
// other calls to it (FileSystem::createWhole).

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/Dos.h"
#include "platform/os/FileSystem.h"

class WholeFileBatch {
  public:
    // directory: a DOS path. One that is not there makes nothing.
    explicit WholeFileBatch(const std::string& directory);
    ~WholeFileBatch();
    WholeFileBatch(const WholeFileBatch&) = delete;
    WholeFileBatch& operator=(const WholeFileBatch&) = delete;

    void add(Dos::NewFile file);
    // Waits for every file handed over; made[i] tells whether the i-th was
    // made (see Dos::createWholeFiles for why one is not). Nothing can be
    // added after it.
    std::vector<bool> finish();

  private:
    void work();
    void stop();

    FileSystem& files_;
    unsigned makers_; // the most workers
    std::string host_; // the directory's host path; empty when it is not there
    std::vector<HostFiles::NewFile> waiting_; // handed over, not yet taken by a worker
    std::vector<std::size_t> numbers_;        // the number of each waiting file
    std::vector<char> made_;                  // by number
    std::size_t added_ = 0;
    unsigned idle_ = 0, calling_ = 0; // workers waiting; of them, woken and not yet going
    bool closing_ = false;
    std::mutex guard_;
    std::condition_variable wake_;
    std::vector<std::thread> workers_;
};
