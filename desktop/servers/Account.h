#pragma once

#include "engine/util/JsonHelper.h"

namespace desktop {

/// What the game server knows of one player.
struct Account {
    struct Result {
        int score = 0;
        int stars = 0;
    };

    struct Gate {
        std::vector<std::string> ids;
        bool open = false;
    };

    /// Each of these keeps what it has and adds what is new or better.
    void mergeResult(int level, Result result);
    void mergeLevels(JsonView lvData);
    void mergeGates(JsonView bkData);

    /// Files a message under `prefix`, "_" and a number of its own.
    void deliver(const std::string& prefix, const std::string& message);

    int highestLevel() const { return levels.empty() ? 0 : levels.rbegin()->first; }

    /// Sets "lvData" and "bkData", as replies carry them.
    void writeProgress(JsonHelper::Document& document) const;
    std::string toJson() const;
    static Account fromJson(JsonView json);

    std::map<int, Result> levels;
    std::map<int, Gate> gates; ///< By the level that they follow.
    std::map<std::string, std::string> mail;
    int mailReceived = 0;
    std::int64_t lastDay = -1; ///< Of the last start of a game, in days since 1970.
    int daysInSeries = 0;
};

void value_to_json(JsonHelper::Document& document, rapidjson::Value& json, const Account::Result& result);
void value_to_json(JsonHelper::Document& document, rapidjson::Value& json, const Account::Gate& gate);

} // namespace desktop
