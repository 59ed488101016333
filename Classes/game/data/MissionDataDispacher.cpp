/*
 * Holds each listener at most once and calls a given member function while walking backwards
 * through the list.
 */
#include "game/data/MissionDataDispacher.h"

#include <algorithm>

void MissionDataDispacher::addListener(IMission* listener) {
    if (std::ranges::find(listeners, listener) == listeners.end()) listeners.push_back(listener);
}

void MissionDataDispacher::removeListener(IMission* listener) {
    std::erase(listeners, listener);
}

void MissionDataDispacher::tell(void (IMission::*change)()) const {
    // The size is checked again before each call because a callback may remove listeners.
    for (std::size_t i = listeners.size(); i-- > 0;)
        if (i < listeners.size()) (listeners[i]->*change)();
}
