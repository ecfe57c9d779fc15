/*
 * Converts the icons on a background thread and hands them out by index; an atomic flag for each
 * entry tells the reader when its result is complete.
 */
#include "tools/tovimport/EntryIcons.h"

#include "platform/os/WorkerThreads.h"

std::vector<std::vector<std::string>>
EntryIcons::candidates(const std::vector<std::string>& icons) {
    IconTheme theme;
    std::vector<std::vector<std::string>> pictures;
    pictures.reserve(icons.size());
    for (const std::string& icon : icons)
        pictures.push_back(theme.candidates(icon));
    return pictures;
}

EntryIcons::EntryIcons(std::vector<std::vector<std::string>> pictures)
    : pictures_(std::move(pictures)), found_(pictures_.size()),
      done_(new std::atomic<bool>[pictures_.size()]) {
    // The flags must be false before the thread starts, as it sets them at once.
    for (std::size_t i = 0; i < found_.size(); ++i)
        done_[i].store(false, std::memory_order_relaxed);
    converter_ = std::make_unique<BesideThread>([this] { convertAll(); });
}

EntryIcons::~EntryIcons() {
    converter_.reset();
}

void EntryIcons::convert(std::size_t i) {
    for (const std::string& file : pictures_[i])
        if (IconTheme::rendersSomething(file, found_[i].pixels)) {
            found_[i].picture = file;
            break;
        }
    // The release store pairs with the acquire in of, making picture and pixels visible to the
    // reader; it comes even when nothing rendered, or of would wait forever.
    done_[i].store(true, std::memory_order_release);
    done_[i].notify_all();
}

// The first alone: it sets up the image library. The others in their
// order, several at a time.
void EntryIcons::convertAll() {
    // Without this, size() - 1 below would wrap round.
    if (found_.empty()) return;
    convert(0);
    WorkerThreads::forEach(found_.size() - 1, [&](std::size_t i) { convert(i + 1); });
}

const EntryIcons::Found& EntryIcons::of(std::size_t i) {
    done_[i].wait(false, std::memory_order_acquire);
    return found_[i];
}
