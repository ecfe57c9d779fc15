#pragma once
// The ordered, owning, circular list in which a dialog keeps its controls,
// with a built-in cursor. Removing an element destroys its view.

#include <cstdint>

class View;

struct DisplayListNode {
    DisplayListNode* previous = nullptr;
    DisplayListNode* next = nullptr;
    View* item = nullptr;
};

class DisplayList {
  public:
    DisplayList() = default;
    DisplayList(const DisplayList&) = delete;
    DisplayList& operator=(const DisplayList&) = delete;
    ~DisplayList();

    void add(View* item);          // links in after current; the new node becomes current
    void goFirst();
    void goLast();
    void goNext();
    void goPrevious();
    View* currentItem();           // ends the program when there is no current element
    void removeCurrent();
    void remove(View* item);
    std::int32_t count() const { return count_; }

  private:
    DisplayListNode* first_ = nullptr;
    DisplayListNode* current_ = nullptr;
    std::int32_t count_ = 0;
};
