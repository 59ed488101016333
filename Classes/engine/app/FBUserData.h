#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// When the player last did each social thing, so that it can be rationed: lives once per friend in 24 hours,
/// brags and shares by the calendar day. Times are seconds since 1970.
class FBUserData {
public:
    static constexpr std::int64_t HeartWindow = 86400;
    static constexpr int BragsPerDay = 3;

    virtual ~FBUserData() = default;

    bool isCanSendHeart(const std::string& friendId) const;
    std::int64_t getSendHeartTime(const std::string& friendId) const;
    /// False, with the old time kept, inside the window.
    bool saveSendHeartTime(const std::string& friendId);
    bool isCanAskHeart(const std::string& friendId) const;
    void saveAskHeartTime(const std::string& friendId);
    std::vector<std::string> getSendHeartFriends() const;
    /// Everyone who was ever asked, however long ago.
    std::vector<std::string> getAskHeartFriends() const;

    /// Takes a life that a friend sent at `time`, unless one of theirs was taken within the window.
    bool recvFriendHeart(const std::string& friendId, std::int64_t time);
    /// Takes a life that the player had asked for.
    void askFriendHeartResp(const std::string& friendId);

    /// One limit serves all friends.
    bool isCanBrag(const std::string& friendId) const;
    bool saveBragTime(const std::string& friendId);
    std::int64_t getBragTime(const std::string&) const { return bragTime; }

    bool isCanShare(int limit) const;
    bool saveShareTime();
    std::int64_t getShareTime() const { return shareTime; }

    /// Forgets everything but the shares.
    void clearFBData();

protected:
    using FriendTimes = std::map<std::string, std::int64_t>;

    virtual bool addEnergy() = 0;

    std::int64_t shareTime = 0;
    int shareTimes = 0;
    FriendTimes recvHeart;
    FriendTimes sendHeart;
    FriendTimes askHeart;
    std::int64_t bragTime = 0;
    int bragTimes = 0;
};
