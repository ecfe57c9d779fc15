#pragma once
// The critical errors the DOS layer raised during a test, in order, as the
// handler below (set with Dos::setCriticalErrorHandler) records them.

#include <cstdint>
#include <vector>

struct CriticalErrorCall {
    std::uint16_t device;
    std::uint16_t code;
    bool operator==(const CriticalErrorCall&) const = default;
};

inline std::vector<CriticalErrorCall>& criticalErrorCalls() {
    static std::vector<CriticalErrorCall> list;
    return list;
}

// Records each call and gives the handler's answer: 1 "retry", 3 "fail".
template <int Answer> int recordCriticalError(std::uint16_t device, std::uint16_t code) {
    criticalErrorCalls().push_back({device, code});
    return Answer;
}
