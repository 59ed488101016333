#pragma once

#include "engine/util/SafeValueT.h"

#include <map>

/// The result of a mission.
struct Level {
    SafeValueT<int> score;
    SafeValueT<int> stars;
};

/// Results by level number, counted from 1.
using LevelMap = std::map<int, Level>;
