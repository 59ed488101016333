/*
 * Holds what the server says about friends and region gates, and reconciles it with what was done
 * on the device. Friend replies feed three indexes: by id, by furthest level, and a ranking for
 * each level. Places filled here are sent on through the application, and lists that come back are
 * merged, so that places bought with cash or listed by an earlier answer stay as far as the gate
 * has room. Methods that report a gate change do so after storing it, so listeners read the new
 * state.
 */
#include "engine/app/ServerUserData.h"

#include "Config.h"
#include "engine/app/AppEvent.h"
#include "engine/app/UserDataChange.h"
#include "engine/app/UserDataJson.h"
#include "engine/social/Social.h"

#include <algorithm>

using namespace LocalServer;

namespace {

template <class Record>
const Record& emptyRecord() {
    // One shared record for each type, never destroyed, so a reference to it stays valid even
    // while the program exits.
    static const auto& record = *new Record;
    return record;
}

template <class Key, class Record>
const Record& recordOrEmpty(const std::map<Key, Record>& records, const Key& key) {
    const auto found = records.find(key);
    return found != records.end() ? found->second : emptyRecord<Record>();
}

bool holds(const BlockData& gate, const std::string& id) {
    return std::ranges::find(gate.ids, id) != gate.ids.end();
}

/// How many places a gate keeps: never fewer than its region needs, for they may have been paid for.
std::size_t placesAt(int region) {
    // With a default of 3, a region whose own number is 2 keeps 3 places, and one whose number is
    // 5 keeps 5. The 0 stops a negative setting from turning into a huge size.
    const LuaVal& rules = Config::at("unlockBlocker");
    return std::max({rules["defaultFriendNum"].getInt(0), rules["friendNumForRegion"][region].getInt(0), 0});
}

// Unlike `placesAt`, this uses the default only for a region without a number of its own, so a
// region set to 2 needs 2 even when the default is 3.
int friendsNeededAt(int region) {
    const LuaVal& rules = Config::at("unlockBlocker");
    return rules["friendNumForRegion"][region].getInt(rules["defaultFriendNum"].getInt(0));
}

// Friends are added before paid places, so that they get the room first. This may overfill the
// gate; the caller cuts it to size.
void mergeGate(BlockData& local, const BlockData& server, std::size_t places) {
    const std::string fillers[] = {BlockData::PaidWithStars, BlockData::PaidWithCash};

    local.unlocked |= server.unlocked;
    for (const std::string& id : server.ids)
        if (std::ranges::count(fillers, id) == 0 && !holds(local, id)) local.ids.push_back(id);

    if (local.ids.size() >= places) return;
    for (const std::string& filler : fillers) {
        // Paid places have no identity beyond their filler id, so only the difference is added: 3
        // on the server and 1 here adds 2.
        const auto missing = std::ranges::count(server.ids, filler) - std::ranges::count(local.ids, filler);
        if (missing > 0) local.ids.insert(local.ids.end(), missing, filler);
    }
}

/// A list from the server may lack places bought with cash, when their request failed or crossed the list on
/// its way. The cash is spent all the same, so they stay, as far as the gate has room.
void keepCashPlaces(BlockData& gate, const BlockData& before, std::size_t places) {
    const auto missing = std::ranges::count(before.ids, BlockData::PaidWithCash) -
                         std::ranges::count(gate.ids, BlockData::PaidWithCash);
    // Signed, because a gate may hold more than `places`; the result is then negative and nothing
    // is added. With 3 places, 2 bought before and one friend listed now, both bought ones return.
    const auto room = static_cast<std::ptrdiff_t>(places) - std::ssize(gate.ids);
    if (const auto kept = std::min(missing, room); kept > 0)
        gate.ids.insert(gate.ids.end(), kept, BlockData::PaidWithCash);
}

/// Adds the places of `from` that `into` lacks; places paid for share one id, so it is their counts that
/// tell.
void takeIn(std::vector<std::string>& into, const std::vector<std::string>& from) {
    // The count in `into` is taken afresh for each id. Taking {A, A, B} into {A} adds one A, skips
    // the second because the counts are now equal, and adds B.
    for (const std::string& id : from)
        if (std::ranges::count(from, id) > std::ranges::count(into, id)) into.push_back(id);
}

std::vector<FaceBookFriendData> readFriends(JsonView reply) {
    std::vector<FaceBookFriendData> records;
    for (const JsonView json : reply["fdData"].elements())
        JsonHelper::json_to_value(json, records.emplace_back());
    return records;
}

void tellServer(int region, const std::vector<std::string>& newIds) {
    if (Application* application = Application::shared()) application->saveBlock(region, newIds);
}

} // namespace

const FriendData& ServerUserData::getFriend(const std::string& id) const {
    return recordOrEmpty(friends, id);
}

const std::vector<FriendLevel>& ServerUserData::getFriendScore(unsigned level) const {
    // Level 0 is refused first, since `level - 1` would wrap around.
    if (level == 0 || level > friendScores.size()) return emptyRecord<std::vector<FriendLevel>>();
    return friendScores[level - 1];
}

std::vector<std::string> ServerUserData::getFriendMaxLevel(unsigned level) const {
    std::vector<std::string> ids;
    for (auto [entry, end] = friendMaxLevels.equal_range(level); entry != end; ++entry)
        ids.push_back(entry->second);
    return ids;
}

const BlockData& ServerUserData::getBlockData(int region) const {
    return recordOrEmpty(gates, region);
}

void ServerUserData::buyBlock(int region, int count, const std::string& id) {
    // A negative count is treated as 0, as it would otherwise become an enormous vector size.
    const std::vector<std::string> bought(std::max(count, 0), id);
    std::ranges::copy(bought, std::back_inserter(gates[region].ids));
    tellServer(region, bought);
    reportUserDataChange(UserDataType::BlockData);
}

void ServerUserData::starUnlockBlock(int region, int count) {
    buyBlock(region, count, BlockData::PaidWithStars);
}

bool ServerUserData::addBlockFriend(int region, const std::string& id) {
    // This may be the shared empty record, so the place is added through `gates[region]`, which
    // creates the gate if needed.
    const BlockData& gate = getBlockData(region);
    if (gate.unlocked || holds(gate, id) || std::ssize(gate.ids) >= friendsNeededAt(region)) return false;
    gates[region].ids.push_back(id);
    reportUserDataChange(UserDataType::BlockData);
    tellServer(region, {id});
    return true;
}

void ServerUserData::setBlockFriends(int region, std::vector<std::string> ids) {
    const auto gate = gates.find(region);
    if (gate == gates.end()) return;
    // A copy, because the list is about to be replaced and `keepCashPlaces` needs the old one.
    const BlockData before = gate->second;
    const std::size_t places = placesAt(region);
    std::vector<std::string>& listed = heard[region].ids;
    // The answer is noted before it is moved from. Taking the noted places back in afterwards
    // restores those that an older answer, arriving late, does not list.
    takeIn(listed, ids);
    gate->second.ids = std::move(ids);
    takeIn(gate->second.ids, listed);
    if (gate->second.ids.size() > places) gate->second.ids.resize(places);
    // After the cut, so that cash places fill what room is left and push out no one the server
    // listed.
    keepCashPlaces(gate->second, before, places);
    // A gate panel on show must not go on asking the price of places that the answer has filled.
    reportUserDataChange(UserDataType::BlockData);
}

void ServerUserData::setUnlocked(int region) {
    // Both reports below go out even when no gate is stored for the region.
    if (const auto gate = gates.find(region); gate != gates.end()) gate->second.unlocked = true;
    reportUserDataChange(UserDataType::Other);
    AppEvent::fire(AppEvent(AppEvent::RegionUnlocked).attr("region", region));
}

void ServerUserData::mergeBlockData(const AllBlockData& serverGates) {
    for (const auto& [region, serverGate] : serverGates) {
        const std::size_t places = placesAt(region);
        // A gate unknown here is taken over as the server has it; `try_emplace` leaves an existing
        // one untouched for `mergeGate`.
        const auto [entry, isNew] = gates.try_emplace(region, serverGate);
        BlockData& gate = entry->second;
        if (!isNew) mergeGate(gate, serverGate, places);
        if (gate.ids.size() > places) gate.ids.resize(places);
    }
    reportUserDataChange(UserDataType::BlockData);
}

void ServerUserData::restoreCashPlaces(const AllBlockData& before) {
    // An answer to a gate request that was sent after the start of game may have come first.
    for (const auto& [region, listed] : heard) {
        if (listed.ids.empty()) continue;
        std::vector<std::string>& ids = gates[region].ids;
        // Noted places go in before the cash places below, and so have first claim on the room.
        takeIn(ids, listed.ids);
        if (ids.size() > placesAt(region)) ids.resize(placesAt(region));
    }
    for (const auto& [region, gate] : before)
        if (std::ranges::count(gate.ids, BlockData::PaidWithCash) > 0)
            keepCashPlaces(gates[region], gate, placesAt(region));
    // Also after a reply without gates, which has emptied them without a word.
    reportUserDataChange(UserDataType::BlockData);
}

void ServerUserData::parseFdData(JsonView reply) {
    std::vector<FaceBookFriendData> records = readFriends(reply);
    for (FaceBookFriendData& record : records) {
        // Name and photo come from the social layer here, replacing what the record held.
        const Partner::User& user = Social::shared()->getFriend(record.id);
        record.nk = user.get("name");
        record.url = user.get("photo");
    }
    addFriends(records);
}

void ServerUserData::parseBkData(JsonView reply) {
    addFriends(readFriends(reply));
}

// A friend added twice has one record in `friends`, but gets a second entry in the furthest levels
// and in the rankings, which are emptied by `clearServerData` alone.
void ServerUserData::addFriends(const std::vector<FaceBookFriendData>& records) {
    for (const FaceBookFriendData& record : records) {
        friends[record.id] = {record.id, record.max_lv, record.nk, record.url};
        friendMaxLevels.emplace(record.max_lv.toValue(), record.id);
        for (const auto& [level, result] : record.lvData) {
            // Grows the list and never shrinks it: with 3 rankings, a result on level 5 makes it 5
            // long and goes to index 4.
            friendScores.resize(std::max<std::size_t>(friendScores.size(), level));
            friendScores[level - 1].push_back({record.id, result});
        }
    }
    // Rankings are sorted again after each batch, and equal scores keep the order in which they
    // arrived.
    for (std::vector<FriendLevel>& ranking : friendScores)
        std::ranges::stable_sort(ranking, std::greater(),
                                 [](const FriendLevel& entry) { return entry.level.score.toValue(); });
}

void ServerUserData::clearServerData() {
    daily = {};
    friends.clear();
    friendScores.clear();
    friendMaxLevels.clear();
    // `heard` is left alone, so `restoreCashPlaces` can still put those places back into the
    // emptied gates.
    gates.clear();
}
