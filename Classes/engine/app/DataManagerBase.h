#pragma once

#include "engine/app/UserData.h"
#include "engine/platform/BrimloftHelper.h"
#include "runtime/core/Object.h"

#include <functional>

class TimeAction;
namespace JsonHelper {
class Document;
}

/// Owns the player's data and the sound switches, and keeps them in one save file for each identity.
/// Also stores small named texts. See docs/saves.md.
class DataManagerBase {
public:
    using PathType = BrimloftHelper::PathType;

    DataManagerBase();
    virtual ~DataManagerBase();

    /// Reading with path type 0 looks in every directory.
    static std::string getStringForKey(const std::string& key, const std::string& fallback, PathType type);
    /// On failure the old text stays.
    static bool setStringForKey(const std::string& key, const std::string& text, PathType type);

    UserData& getUserData() { return userData; }
    const UserData& getUserData() const { return userData; }
    /// To be called once a second.
    void update() { userData.update(); }

    bool getPlayMusic() const { return isPlayMusic; }
    void setPlayMusic(bool on);
    bool getPlayEffect() const { return isPlayEffect; }
    void setPlayEffect(bool on);

    /// Saves in half a second, so that a burst of changes makes one write.
    void save();
    /// Writes a save that is waiting, or one that failed, now. For whenever there may be no later: going to
    /// the background, exit, release.
    void flush();
    /// Writes the data now, whether or not a save is waiting.
    void saveNow();
    /// Whether every save that was asked for has been written.
    bool isOnDisk() const { return !pendingSave && !lastSaveFailed; }
    bool saveAs(const UserData::SocialInfo& identity);
    /// Runs `call` with saves delayed or immediate.
    void callOnDelayMode(bool delayed, const std::function<void()>& call);

    static bool hasSave(const UserData::SocialInfo& identity);
    /// False, with nothing changed, when the identity has no file. One that cannot be read is set aside.
    bool loadWithId(const UserData::SocialInfo& identity);
    /// Writes a waiting save, then clears the data.
    void clear();

    /// Makes the identity the data's, and the one to start with next time.
    void saveLastId(const UserData::SocialInfo& identity);
    const UserData::SocialInfo& loadLastId();
    UserData::SocialInfo loadWithLastId();
    /// Beware: true when the remembered identity is empty.
    bool wasLoginedToSocial() const { return lastId.empty(); }
    /// The id of whoever is signed in now, with any provider; empty when nobody is.
    static std::string getFacebookId();

    /// The save document, unscrambled.
    std::string serialize() const;
    virtual void serialize(JsonHelper::Document& document) const;
    /// Returns the "uid" of "udata". A text that is no save document changes nothing.
    std::string deserialize(const char* text);
    virtual void deserialize(const JsonHelper::Document& document);

    /// Whether a reply is one to the start-of-game request, and not an error or an empty object.
    static bool isStartOfGameReply(JsonView reply);
    /// Merges such a reply; any other changes nothing.
    virtual void parse(JsonView reply);
    /// Such a reply that has come once its player's data was switched away from: the server has counted the
    /// login day all the same, so the day goes into that player's save, to be paid with their next board.
    static void countLoginDayOf(const UserData::SocialInfo& owner, JsonView reply);

    const LocalServer::FriendData& getFriend(const std::string& id) const { return userData.getFriend(id); }
    const std::vector<LocalServer::FriendLevel>& getFriendScore(unsigned level) const {
        return userData.getFriendScore(level);
    }
    std::vector<std::string> getFriendMaxLevel(unsigned level) const {
        return userData.getFriendMaxLevel(level);
    }

private:
    UserData::SocialInfo lastId;
    bool delayedSave = true;
    bool lastSaveFailed = false;
    rt::Ref<TimeAction> pendingSave;
    UserData userData;
    bool isPlayMusic = true;
    bool isPlayEffect = true;
};
