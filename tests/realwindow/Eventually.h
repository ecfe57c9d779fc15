#pragma once
// A real window answers in its own time: the tests ask again every tenth of
// a second until what they wait for holds or the time is up.

#include <functional>

bool eventually(const std::function<bool()>& holds, int seconds = 60);
