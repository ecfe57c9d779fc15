/*
 * Checks DisplayList, a ring of views with a cursor, by walking it in both directions and
 * comparing the names met. The list owns its views: removing one or destroying the list deletes
 * them, which each RecordingView reports in the shared log. Additions and removals work at the
 * cursor, so the tests place it first where the position matters.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "support/RecordingView.h"
#include "ui/DisplayList.h"

namespace {

class DisplayListTest : public ::testing::Test {
  protected:
    RecordingView* view(const std::string& name) {
        return new RecordingView(name, log, 0, 0, 10, 10);
    }
    // The cast holds because these tests put nothing but RecordingViews into their lists.
    static std::string nameOf(View* v) { return static_cast<RecordingView*>(v)->name(); }

    // The names met walking with goNext from first, n steps.
    std::string walkForward(int n) {
        // Asking for more steps than there are views shows the ring closing: four steps over A, B,
        // C give "ABCA".
        std::string s;
        list.goFirst();
        for (int i = 0; i < n; ++i) {
            s += nameOf(list.currentItem());
            list.goNext();
        }
        return s;
    }
    std::string walkBackward(int n) {
        std::string s;
        list.goLast();
        for (int i = 0; i < n; ++i) {
            s += nameOf(list.currentItem());
            list.goPrevious();
        }
        return s;
    }

    CallLog log; // outlives the list, whose views log their destruction
    DisplayList list;
    RecordingView *a = nullptr, *b = nullptr, *c = nullptr;

    void addABC() {
        list.add(a = view("A"));
        list.add(b = view("B"));
        list.add(c = view("C"));
    }
};

TEST_F(DisplayListTest, RingWalksInInsertionOrderBothWays) {
    addABC();
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(walkForward(4), "ABCA");
    EXPECT_EQ(walkBackward(4), "CBAC");
    list.goFirst();
    list.goPrevious();
    EXPECT_EQ(list.currentItem(), c);
}

// The new view becomes the current one, which is why successive adds keep their order. A stays
// first although X went in next to it.
TEST_F(DisplayListTest, AddLinksInAfterTheCursor) {
    addABC();
    list.goFirst();
    list.add(view("X"));
    EXPECT_EQ(nameOf(list.currentItem()), "X");
    EXPECT_EQ(walkForward(5), "AXBCA");
    EXPECT_EQ(walkBackward(5), "CBXAC");
}

TEST_F(DisplayListTest, RemoveCurrentDestroysTheViewAndMovesOn) {
    addABC();
    list.goFirst();
    list.goNext();
    list.removeCurrent();
    EXPECT_EQ(log.str(), "B.destroy");
    // The cursor moves on to the view after the removed one, here from B to C.
    EXPECT_EQ(list.currentItem(), c);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(walkForward(3), "ACA");
    EXPECT_EQ(walkBackward(3), "CAC");
}

TEST_F(DisplayListTest, RemovingFirstOrLastKeepsTheRingWhole) {
    struct Case {
        const char* removed;
        const char* forward;
        const char* backward;
        const char* destroyed; // by the removal, then by the end of the list
    } cases[] = {
        {"A", "BCB", "CBC", "A.destroy B.destroy C.destroy"},
        {"C", "ABA", "BAB", "C.destroy A.destroy B.destroy"},
    };
    for (const auto& k : cases) {
        log.clear();
        {
            // Lives in an inner block, so its destructor has logged the two remaining views by the
            // time the log is compared.
            DisplayList l;
            RecordingView* views[3];
            for (int i = 0; i < 3; ++i)
                l.add(views[i] = view(std::string(1, char('A' + i))));
            // The letter gives the index: 'C' - 'A' = 2.
            l.remove(views[k.removed[0] - 'A']);
            EXPECT_EQ(l.count(), 2) << k.removed;
            std::string fwd, bwd;
            l.goFirst();
            for (int i = 0; i < 3; ++i, l.goNext())
                fwd += nameOf(l.currentItem());
            l.goLast();
            for (int i = 0; i < 3; ++i, l.goPrevious())
                bwd += nameOf(l.currentItem());
            EXPECT_EQ(fwd, k.forward) << "removed " << k.removed;
            EXPECT_EQ(bwd, k.backward) << "removed " << k.removed;
        }
        EXPECT_EQ(log.str(), k.destroyed) << "removed " << k.removed;
    }
}

TEST_F(DisplayListTest, RemovingTheOnlyElementLeavesAnEmptyList) {
    list.add(a = view("A"));
    list.removeCurrent();
    EXPECT_EQ(list.count(), 0);
    list.removeCurrent(); // nothing left: nothing happens
    EXPECT_EQ(log.str(), "A.destroy");
    list.add(b = view("B")); // and the list is usable again
    EXPECT_EQ(walkForward(2), "BB");
}

TEST_F(DisplayListTest, RemoveOfAViewNotInTheListRemovesNothing) {
    addABC();
    // On the stack, so the list must not delete it; the empty log shows that it didn't.
    RecordingView stranger("S", log, 0, 0, 1, 1);
    list.remove(&stranger);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(walkForward(3), "ABC");
    EXPECT_TRUE(log.calls.empty());
}

// The views go in ring order from the first, even though the cursor stands on B.
TEST_F(DisplayListTest, DestroyingTheListDestroysEveryView) {
    {
        DisplayList l;
        l.add(view("A"));
        l.add(view("B"));
        l.goFirst(); // the cursor's place does not matter
        l.goNext();
    }
    EXPECT_EQ(log.str(), "A.destroy B.destroy");
}

// The buffer is flushed first so that output inherited from the parent doesn't end up in the
// redirected stream. If the redirection fails, abort() ends the child in a way that can't pass for
// the expected exit code 1.
TEST(DisplayListDeathTest, CurrentItemOfAnEmptyListEndsTheProgram) {
    // The message goes to the text screen (stdout); the child sends stdout to
    // stderr so the death test can read it.
    EXPECT_EXIT(
        {
            std::fflush(stdout);
            if (!std::freopen("/dev/stderr", "w", stdout)) std::abort();
            DisplayList empty;
            empty.currentItem();
        },
        ::testing::ExitedWithCode(1), "\nDisplay List: list access error\n");
}

} // namespace
