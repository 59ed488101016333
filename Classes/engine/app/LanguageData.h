#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

/// A booster or another thing to buy.
struct GoodsInfo {
    static constexpr int PermanentType = 0;

    int id = 0;
    int type = 0;
    std::string name;
    float coin = 0;
    float cash = 0;
    int count = 0; ///< Items in one purchase.
    std::string des;
    std::string des2;
    std::string des3; ///< Shown when it cannot be used now.
    int lv = 0;       ///< Missions to win before it unlocks.
    int useCount = 0;
};

/// A post for a social feed.
struct FeedInfo {
    int id = 0;
    std::string desc;
    std::string title;
    std::string pic;
};

struct RegionReward {
    int id = 0;
    int cash = 0;
    std::string name;
    std::string title;
    std::string des;
};

/// A step of the tutorial. Places are in window points, with y counted down from the top.
struct FtueItem {
    struct Shape {
        enum Kind { None = 0, Circle = 1, Rectangle = 2, Ellipse = 3, Cells = 5 };

        Kind kind = None;
        int x = 0;
        int y = 0;
        int w = 0; ///< A circle's radius.
        int h = 0;
    };

    struct Dialogue {
        bool shown = false;
        std::array<int, 2> leading{}; ///< The two numbers before the box.
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// The arrow or the hand.
    struct Pointer {
        bool shown = false;
        int kind = 0;
        int x = 0;
        int y = 0;
    };

    int id = 0;
    int level = 0;
    bool trigger = false;
    bool con = false;
    int layout = 0;
    float delay = 0;
    float disable = 0;
    float delay_close = 0;
    std::string command;

    Shape hole;                           ///< What is cut out of the dimmed screen.
    std::vector<std::vector<bool>> cells; ///< The rows of a hole of kind `Cells`.
    Shape touchArea;
    Dialogue dialogue;
    int pet = 0;
    std::string text;
    Pointer arrow;
    Pointer hand;
};

/// What a language document holds. The lists are in document order.
struct LanguageData {
    std::vector<FeedInfo> feeds;
    std::vector<GoodsInfo> goods;
    std::vector<RegionReward> regionRewards;
    std::vector<FtueItem> ftue;
    std::map<std::string, std::string> texts;

    void clear() { *this = {}; }
};
