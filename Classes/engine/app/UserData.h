#pragma once

#include "engine/app/FBUserData.h"
#include "engine/app/LoginDays.h"
#include "engine/app/ServerUserData.h"

#include <set>

/// The player's record. `DataManager` owns the only one. Changes are reported to the application, which
/// tells the screens and saves; the setters marked as quiet leave that to the next report.
/// Levels count from 1, and times are seconds since 1970.
class UserData final : public ServerUserData, public FBUserData {
public:
    /// Whose data this is. With either part missing it is the guest's.
    struct SocialInfo {
        std::string partner; ///< The provider's long name.
        std::string id;

        bool empty() const { return partner.empty() || id.empty(); }
        std::string asSaveKey() const { return empty() ? "0" : partner + "_" + id; }
        bool operator==(const SocialInfo&) const = default;
    };

    static constexpr int StartingLives = 5;
    static constexpr int UpgradedLives = 6;
    static constexpr int SecondsPerLife = 1800;
    static constexpr int PermanentBooster = -1001;
    /// No game has more. Level numbers from a server are held against it before a list grows to them.
    static constexpr int HighestLevel = 100000;

    std::string getId() const { return identity.id; }
    std::string getPartner() const { return identity.partner; }
    const SocialInfo& getSocialInfo() const { return identity; }
    void setSocialInfo(const SocialInfo& info) { identity = info; }

    // Lives
    int getEnergy() const { return energy; }
    int getMaxEnergy() const { return max_energy; }
    /// When the life that is growing began to; 0 while lives are full.
    std::int64_t getAutoAddEnergyTime() const { return autoAddEnergyTime; }
    /// When lives will be full; 0 when they are.
    std::int64_t getMaxEnergyTime() const;
    bool addEnergy() override;
    /// Stops at the limit; false when some did not fit.
    bool addEnergy(int count);
    bool subEnergy();
    /// Refills.
    void maxEnergy();
    void upgradeMaxEnergy();
    bool canUpgradeMaxEnergy() const { return max_energy < UpgradedLives; }
    void updateAutoAddEnergyTime();
    void autoAddEnergy();
    /// To be called once a second.
    void update() { autoAddEnergy(); }

    // Money. Spending more than there is, or a negative amount, gives false and changes nothing.
    float getCoin() const { return coin; }
    void addCoin(float amount);
    bool subCoin(float amount);
    float getCash() const { return cash; }
    void addCash(float amount);
    bool subCash(float amount);
    float getPurchaseCost() const { return purchaseCost; }
    void addPurchaseCost(float price);
    int getTurntableChips() const { return turntableChips; }
    bool setTurntableChips(int count);
    bool addTurntableChips(int count);

    // Real money that counts towards wheel chips, and how much of it has become chips. Quiet.
    float getComsumedMoney() const { return comsumedMoney; }
    void setComsumedMoney(float money) { comsumedMoney = money; }
    void addComsumedMoney(float money) { comsumedMoney += money; }
    float getChipClaimedComsumedMoney() const { return chipClaimedComsumedMoney; }
    void setChipClaimedComsumedMoney(float money) { chipClaimedComsumedMoney = money; }

    // Boosters
    int getBoosterNumber(int id) const;
    void setBoosterNumber(int id, int count);
    void addBoosterNumber(int id, int count);
    /// Spends one, or none of the permanent booster, and announces it. False when the player has none.
    bool useBooster(int id);
    static bool isPermanentBooster(int id) { return id == PermanentBooster; }
    bool getIsPermanentBoosterAvailable() const { return isPermanentBoosterAvailable; }
    void setIsPermanentBoosterAvailable(bool available);

    // Levels
    /// How many levels have a result.
    unsigned getMaxLevel() const { return static_cast<unsigned>(lvData.size()); }
    /// The one after, unless a region gate stands before it.
    unsigned getMaxPlayableLevel() const;
    Level getScore(unsigned level) const;
    LevelMap getAllLevel() const;
    /// Overwrites, also with a worse result, and tells the server. Neither form stores, sends or reports a
    /// level above `HighestLevel`, and this one does none of that for level 0 either.
    void setScore(unsigned level, const Level& result, bool flag);
    /// Makes `to` the last level won, and raises the results from `from` on to at least `result`.
    void setScore(unsigned from, unsigned to, const Level& result);
    /// Quiet, and tells no server.
    void internalSetScore(int level, const Level& result);
    /// Keeps the better score and the better stars of each level.
    void mergeServerLevel(LevelMap&& levels);
    void clearLevelData() { lvData.clear(); }

    // Tutorial. Quiet.
    const std::set<SafeValueT<int>>& getFtue() const { return ftue; }
    bool isFtueDone(int step) const { return ftue.contains(step); }
    void setFtueDone(int step) { ftue.insert(step); }
    /// The steps whose goods the player holds while the step is still to be done.
    bool isFtueGranted(int step) const { return ftueGranted.contains(step); }
    void setFtueGranted(int step, bool granted);
    bool getTrackTutorialHasBegan() const { return trackTutorialHasBegan; }
    void setTrackTutorialHasBegan(bool tracked) { trackTutorialHasBegan = tracked; }
    bool getTrackTutorialHasCompleted() const { return trackTutorialHasCompleted; }
    void setTrackTutorialHasCompleted(bool tracked) { trackTutorialHasCompleted = tracked; }

    // Daily bonus, first gift, advertisements
    std::int64_t getLastDailyBonusTimeStamp() const { return lastDailyBonusTimeStamp; }
    /// Sets the time at which the daily bonus was taken.
    void setLastLoginTimeStamp(std::int64_t time);
    /// The server's daily record, from its answer to the start-of-game request. True when it counted a day
    /// whose reward is now owed.
    bool countLoginDay(const LocalServer::DailyBonus& fromServer);
    /// Login days that the server has counted and whose rewards have not been paid, oldest first.
    const std::vector<SafeValueT<int>>& getOwedLoginDays() const { return loginDays.owed(); }
    bool isLoginDayOwed() const { return loginDays.isOwed(); }
    /// The owed days are paid.
    void receiveDailyBonus();
    bool getIsFirstGiftAvailable() const { return isFirstGiftAvailable; }
    void setIsFirstGiftAvailable(bool available);
    std::int64_t getLastADShowTime() const { return lastADShowTime; }
    void setLastADShowTime(std::int64_t time);

    // Gift packages, the first login's reward, the map. Quiet.
    int getCurrentpackage() const { return currentGiftPackage; }
    bool isTherePackageExist() const { return currentGiftPackage >= 0; }
    void setCurrentPackage(int id);
    /// Ends the offer.
    void setCurrentPackagePurchased(int id);
    bool isGiftPackagePurchased(int id) const;
    void setGiftPackagePurchased(int id) { purchasedGiftPackages.push_back(id); }
    bool getIsFirstLoginFB() const { return isFirstLoginFB; }
    void setIsFirstLoginFB(bool due) { isFirstLoginFB = due; }
    int getCurrentMapRegion() const { return currentMapRegion; }
    void setCurrentMapRegion(int region) { currentMapRegion = region; }

    // Mail accepted here that the mail server may still hold. It is kept in the same save as what the mail
    // gave, so that a message that comes back, after a failed delete or a relaunch, is not paid again.
    bool isMailTaken(const std::string& id) const { return takenMail.contains(id); }
    /// `answerOwed`: the sender is still to be sent the answer that the message asks for. The message is
    /// deleted only once it has gone, so that it can be sent again after a failure or a relaunch.
    void setMailTaken(const std::string& id, bool answerOwed = false);
    bool isMailAnswerOwed(const std::string& id) const { return unansweredMail.contains(id); }
    void setMailAnswered(const std::string& id);
    /// Quiet: forgets every message but those that a whole answer of the server still lists.
    void keepTakenMailAmong(const std::vector<std::string>& listed);

    /// Resets identity, money, lives, boosters and progress. What was bought or granted once stays with the
    /// device: the life slot, the permanent booster, chips, gifts and the purchase totals.
    void clearAllData();

private:
    friend struct UserDataSchema;

    static constexpr int NoPackage = -1;

    bool trackTutorialHasBegan = false;
    bool trackTutorialHasCompleted = false;
    SocialInfo identity;
    SafeValueT<bool> isFirstGiftAvailable = true;
    SafeValueT<float> cash;
    SafeValueT<float> coin;
    SafeValueT<int> energy = StartingLives;
    SafeValueT<int> max_energy = StartingLives;
    SafeValueT<std::int64_t> autoAddEnergyTime;
    std::map<SafeValueT<int>, SafeValueT<int>> booster;
    std::vector<std::vector<std::string>> unlockBlock; ///< Only carried from save to save.
    std::set<SafeValueT<int>> ftue;
    std::set<SafeValueT<int>> ftueGranted;
    std::string nk;                            ///< Only carried from save to save.
    std::vector<Level> lvData;                 ///< By level - 1.
    std::vector<SafeValueT<bool>> unBlockList; ///< Only carried from save to save.
    SafeValueT<std::int64_t> lastDailyBonusTimeStamp;
    SafeValueT<int> turntableChips;
    SafeValueT<bool> isPermanentBoosterAvailable;
    SafeValueT<bool> isFirstLoginFB = true;
    SafeValueT<float> purchaseCost;
    std::int64_t lastADShowTime = 0;
    SafeValueT<int> currentMapRegion;
    SafeValueT<float> comsumedMoney;
    SafeValueT<float> chipClaimedComsumedMoney;
    std::vector<int> purchasedGiftPackages;
    int currentGiftPackage = NoPackage;
    LoginDays loginDays;
    std::set<std::string> takenMail;      ///< Message ids.
    std::set<std::string> unansweredMail; ///< Of those, the ones whose answer has yet to go.
};
