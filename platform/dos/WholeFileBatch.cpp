#include "platform/dos/WholeFileBatch.h"

#include "platform/dos/DirectoryListing.h"
#include "platform/dos/DosMachine.h"
#include "platform/dos/DosPathResolver.h"
#include "platform/dos/SafeReplace.h"
#include "platform/os/WorkerThreads.h"

#include <algorithm>
#include <iterator>
#include <system_error>

namespace {

// The files a worker takes at once: enough that the directory is opened
// once for many, few enough that the workers share what there is.
constexpr std::size_t group = 16;
// Threads making files at once: a directory takes one new name at a time,
// so more would only wait for one another.
constexpr unsigned mostMakers = 4;

} // namespace

WholeFileBatch::WholeFileBatch(const std::string& directory)
    : files_(DosMachine::installed().files()),
      makers_(std::min(WorkerThreads::threads(), mostMakers)) {
    const ResolvedPath dir = DosPathResolver::resolve(directory.empty() ? "." : directory);
    if (dir.found() && dir.directory) host_ = dir.host;
}

WholeFileBatch::~WholeFileBatch() {
    stop();
}

// A worker is started when a group is waiting and fewer are running than
// may: a batch of a few files starts none.
void WholeFileBatch::add(Dos::NewFile file) {
    const std::lock_guard<std::mutex> hold(guard_);
    made_.push_back(0);
    const std::size_t number = added_++;
    if (host_.empty() || closing_ || !SafeReplace::validNewName(file.name)) return;
    waiting_.push_back({std::move(file.name), std::move(file.bytes)});
    numbers_.push_back(number);
    if (waiting_.size() < group) return;
    // A worker waiting and not yet called is woken; none is woken twice.
    if (idle_ > calling_) {
        ++calling_;
        wake_.notify_one();
        return;
    }
    if (makers_ > 1 && workers_.size() < makers_) {
        // A thread the machine cannot start now leaves its share to the
        // workers going, or to finish().
        try {
            workers_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            makers_ = static_cast<unsigned>(workers_.size());
        }
    }
}

void WholeFileBatch::work() {
    std::unique_lock<std::mutex> hold(guard_);
    for (;;) {
        ++idle_;
        wake_.wait(hold, [this] { return waiting_.size() >= group || closing_; });
        --idle_;
        if (calling_ > 0) --calling_;
        if (waiting_.empty()) return;
        const std::size_t n = std::min(group, waiting_.size());
        const auto from = static_cast<std::ptrdiff_t>(waiting_.size() - n);
        std::vector<HostFiles::NewFile> taken(std::make_move_iterator(waiting_.begin() + from),
                                              std::make_move_iterator(waiting_.end()));
        const std::vector<std::size_t> numbers(numbers_.begin() + from, numbers_.end());
        waiting_.resize(waiting_.size() - n);
        numbers_.resize(numbers_.size() - n);
        hold.unlock();
        const std::vector<bool> done = files_.createWhole(host_, taken);
        hold.lock();
        for (std::size_t k = 0; k < numbers.size() && k < done.size(); ++k)
            made_[numbers[k]] = done[k] ? 1 : 0;
    }
}

void WholeFileBatch::stop() {
    {
        const std::lock_guard<std::mutex> hold(guard_);
        closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    workers_.clear();
}

std::vector<bool> WholeFileBatch::finish() {
    stop();
    // What no worker took (none was started, or none could be) is made here.
    if (!waiting_.empty()) {
        const std::vector<bool> done = files_.createWhole(host_, waiting_);
        for (std::size_t k = 0; k < numbers_.size() && k < done.size(); ++k)
            made_[numbers_[k]] = done[k] ? 1 : 0;
        waiting_.clear();
        numbers_.clear();
    }
    DirectoryListing::forgetHeld();
    return std::vector<bool>(made_.begin(), made_.end());
}
