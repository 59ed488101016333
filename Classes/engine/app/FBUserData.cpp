/*
 * Rations the player's social actions by remembering when each was last done. Hearts sent, asked
 * for and received go through `record`, which keeps one time per friend and refuses a new one
 * inside the window. Brags and shares go through `countPost`, which keeps one time and one running
 * count for all friends together. The `isCan` methods change nothing; the save methods store the
 * time and then announce the change.
 */
#include "engine/app/FBUserData.h"

#include "engine/app/UserDataChange.h"
#include "runtime/core/Clock.h"

#include <algorithm>
#include <climits>
#include <ctime>

namespace {

using FriendTimes = std::map<std::string, std::int64_t>;

std::int64_t timeOf(const FriendTimes& times, const std::string& friendId) {
    const auto found = times.find(friendId);
    return found != times.end() ? found->second : 0;
}

// A friend with no entry counts as time 0, so a present-day time passes. The comparison is strict:
// after 1000000 the window still holds at 1086400 and is over at 1086401.
bool windowHasPassed(const FriendTimes& times, const std::string& friendId, std::int64_t time) {
    return timeOf(times, friendId) + FBUserData::HeartWindow < time;
}

bool record(FriendTimes& times, const std::string& friendId, std::int64_t time) {
    // A refused time leaves the old one in place, so repeated tries do not stretch the window.
    if (!windowHasPassed(times, friendId, time)) return false;
    times[friendId] = time;
    return true;
}

std::vector<std::string> friendsIn(const FriendTimes& times) {
    std::vector<std::string> ids;
    for (const auto& [id, time] : times) ids.push_back(id);
    return ids;
}

int dayOfYear(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_yday;
}

bool isToday(std::int64_t time) {
    return dayOfYear(time) == dayOfYear(rt::clock::seconds());
}

void countPost(std::int64_t& lastTime, int& postsToday) {
    // Must come before `lastTime` is overwritten, because the old time decides whether the count
    // goes on or restarts at 1. The inner `min` holds the count at INT_MAX instead of letting it
    // overflow.
    postsToday = lastTime > 0 && isToday(lastTime) ? std::min(postsToday, INT_MAX - 1) + 1 : 1;
    lastTime = rt::clock::seconds();
}

} // namespace

bool FBUserData::isCanSendHeart(const std::string& friendId) const {
    return windowHasPassed(sendHeart, friendId, rt::clock::seconds());
}

std::int64_t FBUserData::getSendHeartTime(const std::string& friendId) const {
    return timeOf(sendHeart, friendId);
}

bool FBUserData::saveSendHeartTime(const std::string& friendId) {
    const bool recorded = record(sendHeart, friendId, rt::clock::seconds());
    reportUserDataChange(UserDataType::SendHeartTime);
    return recorded;
}

bool FBUserData::isCanAskHeart(const std::string& friendId) const {
    return windowHasPassed(askHeart, friendId, rt::clock::seconds());
}

void FBUserData::saveAskHeartTime(const std::string& friendId) {
    record(askHeart, friendId, rt::clock::seconds());
    reportUserDataChange(UserDataType::AskHeartTime);
}

std::vector<std::string> FBUserData::getSendHeartFriends() const {
    return friendsIn(sendHeart);
}

std::vector<std::string> FBUserData::getAskHeartFriends() const {
    return friendsIn(askHeart);
}

bool FBUserData::recvFriendHeart(const std::string& friendId, std::int64_t time) {
    // The window is measured between sending times, so lives have to be taken oldest first. Two
    // sent 25 hours apart both count in that order; newest first, the older one is refused.
    if (!record(recvHeart, friendId, time)) return false;
    addEnergy();
    reportUserDataChange(UserDataType::Lives);
    return true;
}

void FBUserData::askFriendHeartResp(const std::string&) {
    // No window applies here and no time is recorded, so each call asks for another life.
    addEnergy();
    reportUserDataChange(UserDataType::Lives);
}

bool FBUserData::isCanBrag(const std::string&) const {
    return !isToday(bragTime) || bragTimes < BragsPerDay;
}

bool FBUserData::saveBragTime(const std::string&) {
    // Counts without looking at `BragsPerDay`: the limit holds only where `isCanBrag` is asked
    // first.
    countPost(bragTime, bragTimes);
    reportUserDataChange(UserDataType::BragTime);
    return true;
}

bool FBUserData::isCanShare(int limit) const {
    return shareTime <= 0 || !isToday(shareTime) || shareTimes < limit;
}

bool FBUserData::saveShareTime() {
    countPost(shareTime, shareTimes);
    reportUserDataChange(UserDataType::ShareTime);
    return true;
}

void FBUserData::clearFBData() {
    recvHeart.clear();
    sendHeart.clear();
    askHeart.clear();
    bragTime = 0;
    bragTimes = 0;
}
