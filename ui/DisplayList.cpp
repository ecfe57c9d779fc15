/*
 * Nodes form a ring, so the last element is first_->previous and stepping past either end wraps
 * round. The operations work at the cursor current_, which add and removeCurrent move as well. No
 * null link marks an end, so a loop over the elements must run by count_.
 */
#include "ui/DisplayList.h"

#include <cstdio>
#include <new>

#include "platform/dos/Dos.h"
#include "ui/View.h"

namespace {
// A broken control list leaves the desk without a way to go on.
[[noreturn]] void fail(const char* message) {
    std::printf("\nDisplay List: ");
    std::printf("%s\n", message);
    std::fflush(stdout);
    Dos::exit(1);
}
} // namespace

DisplayList::~DisplayList() {
    goFirst();
    while (count_ > 0)
        removeCurrent();
}

void DisplayList::add(View* item) {
    auto* node = new (std::nothrow) DisplayListNode;
    if (node == nullptr) fail("memory allocation failure");
    node->item = item;
    if (current_ == nullptr) { // the cursor is unset only while the list is empty
        node->next = node;
        node->previous = node;
        first_ = node;
    } else {
        // With A, B, C and the cursor on A, adding D gives A, D, B, C. first_ stays put, so an add
        // with the cursor on C lands at the end.
        node->previous = current_;
        node->next = current_->next;
        current_->next->previous = node;
        current_->next = node;
    }
    current_ = node;
    ++count_;
}

void DisplayList::goFirst() {
    current_ = first_;
}

void DisplayList::goLast() {
    current_ = first_ ? first_->previous : nullptr;
}

void DisplayList::goNext() {
    if (current_) current_ = current_->next;
}

void DisplayList::goPrevious() {
    if (current_) current_ = current_->previous;
}

View* DisplayList::currentItem() {
    if (current_ == nullptr) fail("list access error");
    return current_->item;
}

void DisplayList::removeCurrent() {
    if (current_ == nullptr) return;
    DisplayListNode* node = current_;
    if (count_ == 1) {
        first_ = nullptr;
        current_ = nullptr;
    } else {
        node->previous->next = node->next;
        node->next->previous = node->previous;
        if (first_ == node) first_ = node->next;
        // After the last element is removed, the cursor wraps to the first.
        current_ = node->next;
    }
    --count_;
    delete node->item;
    delete node;
}

void DisplayList::remove(View* item) {
    goFirst();
    // A view that is not in the list is left alone, and the full round brings the cursor back to
    // the first element.
    for (std::int32_t i = 0; i < count_; ++i) {
        if (current_->item == item) {
            removeCurrent();
            return;
        }
        goNext();
    }
}
