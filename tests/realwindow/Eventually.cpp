/*
 * Polls a condition on the caller's thread until a steady-clock deadline.
 */
#include "Eventually.h"

#include <chrono>
#include <thread>

bool eventually(const std::function<bool()>& holds, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Catches a condition that came true during the last sleep; with zero seconds it is still
    // asked once.
    return holds();
}
