#pragma once
// A cache of what a program looks up by name during its start (from
// switch-on to the first frame, while Dos::cacheStartLookups is on), kept
// for the rest of that stretch. Every change made through the DOS layer, a
// change of the current directory and the end of the start empty it
// (Dos::startLookupGeneration moves on); outside a start nothing is kept and
// every lookup is made afresh.

#include <string>
#include <unordered_map>
#include <utility>

#include "platform/dos/Dos.h"

template <typename Value> class StartLookupCache {
  public:
    // The value for the name: made by make() the first time in a stretch,
    // then the same until the stretch ends.
    template <typename Make> const Value& get(const std::string& name, Make make) {
        const unsigned now = Dos::startLookupGeneration();
        if (now != stretch_) {
            stretch_ = now;
            std::unordered_map<std::string, Value>().swap(values_);
        }
        if (now == 0) return unkept_ = make();
        const auto [at, fresh] = values_.try_emplace(name);
        if (fresh) at->second = make();
        return at->second;
    }

  private:
    unsigned stretch_ = 0;
    std::unordered_map<std::string, Value> values_;
    Value unkept_{};
};
