/*
 * Parses a LevelText into the shared mission manager and returns the resulting mission, and prints
 * cells as (col,row) when a test fails.
 */
#pragma once

#include "game/data/Mission.h"
#include "game/main/MissionManager.h"
#include "tests/support/LevelText.h"

#include <gmock/gmock.h>

inline void PrintTo(Coordina cell, std::ostream* out) {
    *out << '(' << cell.col << ',' << cell.row << ')';
}

inline MissionManager& missions() {
    return *MissionManager::sharedManager();
}

/// Makes the level the current mission.
inline Mission& load(const test::LevelText& level) {
    return *missions().missionParseText(level.json(), "test level");
}
