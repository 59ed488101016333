#pragma once

#include "engine/app/LocalServer.h"

class JsonView;

/// The part of the player's data that the game server feeds: daily bonus, friends and region gates.
/// Looking up what is unknown gives an empty record.
class ServerUserData {
public:
    const LocalServer::DailyBonus& getDailyBonus() const { return daily; }
    void setDailyBonus(LocalServer::DailyBonus bonus) { daily = std::move(bonus); }

    const LocalServer::FriendData& getFriend(const std::string& id) const;
    /// The friends' results on a level, highest score first.
    const std::vector<LocalServer::FriendLevel>& getFriendScore(unsigned level) const;
    /// The friends who have come exactly this far.
    std::vector<std::string> getFriendMaxLevel(unsigned level) const;
    std::multimap<unsigned, std::string> getFriendMaxLevel() const { return friendMaxLevels; }

    const LocalServer::AllBlockData& getAllBlockData() const { return gates; }
    const LocalServer::BlockData& getBlockData(int region) const;
    void setAllBlockData(LocalServer::AllBlockData all) {
        gates = std::move(all);
        heard.clear();
    }
    /// As a start of game leaves: its answer lists every place that the server's answers have listed so far.
    void forgetHeardPlaces() { heard.clear(); }

    /// These fill places and tell the server; none of them opens the gate.
    void buyBlock(int region, int count, const std::string& id);
    void starUnlockBlock(int region, int count);
    /// Whether the friend has taken a place. A gate that is open, has all the friends it needs, or has had
    /// this friend's help already takes none.
    bool addBlockFriend(int region, const std::string& id);

    /// Gives a gate that exists the server's places, as many as it has, keeping those bought with cash, and
    /// those that an answer overtaken by this one listed, that the server's lack.
    void setBlockFriends(int region, std::vector<std::string> ids);
    void setUnlocked(int region);
    void mergeBlockData(const LocalServer::AllBlockData& serverGates);
    /// Puts back the places that gate answers have listed since the start of game left, and those bought
    /// with cash in `before`, that the gates now lack, making a closed gate where there is none. The last
    /// step of taking the server's gates: it reports them changed.
    void restoreCashPlaces(const LocalServer::AllBlockData& before);

    /// Both read the reply's "fdData". The first asks the social layer for names and photos, the second
    /// takes the server's.
    void parseFdData(JsonView reply);
    void parseBkData(JsonView reply);

    void clearServerData();

protected:
    /// Taken, until a server says otherwise.
    LocalServer::DailyBonus daily{0, true, 0};

private:
    void addFriends(const std::vector<LocalServer::FaceBookFriendData>& records);

    std::map<std::string, LocalServer::FriendData> friends;
    std::vector<std::vector<LocalServer::FriendLevel>> friendScores; ///< By level - 1.
    std::multimap<unsigned, std::string> friendMaxLevels;
    LocalServer::AllBlockData gates;
    /// The places that the gate answers have listed since the last start of game left. The server never takes
    /// one back, so an answer that lacks one is older than the answer that listed it.
    LocalServer::AllBlockData heard;
};
