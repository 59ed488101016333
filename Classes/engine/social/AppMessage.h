#pragma once

#include <functional>
#include <string>

/// One piece of mail: a friend's request or answer, or a gift from the game itself.
struct AppMessage {
    struct User {
        std::string id;
        std::string name;
    };

    enum class Kind {
        None = 0,
        AskHeart = 1,
        AskHeartResponse = 2,
        AskHeartThanks = 3,
        SendHeart = 4,
        SendHeartResponse = 5,
        AskBlock = 6,
        AskBlockResponse = 7,
        AskBlockThanks = 8,
        HeartCoin = 9,
        System = 10
    };

    static constexpr const char* SystemSenderId = "10000";

    /// Fills the message from what the mail server keeps; false when it is of no known type.
    bool Convert(const std::string& messageId, const std::string& json);
    bool hasSameId(const AppMessage& other) const { return id == other.id; }

    std::string id;
    User to;
    std::string data;
    Kind kind = Kind::None;
    User from;
    std::string icon; ///< A sprite frame.
    std::string text;
    enum class Accepted {
        No, ///< Nothing given, because what the message holds does not fit now.
        Yes,
        OwesAnswer ///< Given, and the sender is owed the answer that `answer` sends.
    };

    /// May be empty. Gives what the message holds; sends nothing.
    std::function<Accepted()> accept;
    /// May be empty. Sends the sender the answer that an accept owes, and tells whether it has left.
    std::function<void(std::function<void(bool sent)>)> answer;
};
