#include "engine/app/UserData.h"

#include "Config.h"
#include "engine/app/AppEvent.h"
#include "engine/app/Language.h"
#include "engine/app/UserDataChange.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <limits>

namespace {

bool canSpend(float amount, float balance) {
    return amount >= 0 && amount <= balance;
}

/// A save or a present can hold any count at all.
int cappedSum(int count, int more) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{count} + more, Limits::min(), Limits::max()));
}

/// An infinite balance would be saved as none.
float cappedSum(float balance, float more) {
    return std::min(balance + more, std::numeric_limits<float>::max());
}

void raise(Level& stored, const Level& other) {
    if (stored.score < other.score) stored.score = other.score;
    if (stored.stars < other.stars) stored.stars = other.stars;
}

void announceScore(unsigned level, const Level& result, bool flag) {
    if (Application* application = Application::shared()) application->saveLevelScore(level, result, flag);
    reportUserDataChange(UserDataType::LevelScores);
}

} // namespace

std::int64_t UserData::getMaxEnergyTime() const {
    const std::int64_t missing = std::int64_t{max_energy} - energy;
    return missing > 0 ? autoAddEnergyTime + missing * SecondsPerLife : 0;
}

bool UserData::addEnergy() {
    if (energy < max_energy) return addEnergy(1);
    autoAddEnergyTime = 0;
    return false;
}

bool UserData::addEnergy(int count) {
    const std::int64_t wanted = std::int64_t{energy} + count;
    // A negative count (the debug tools' "Take a life") takes no more lives than there are.
    energy = static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(wanted, max_energy), 0));
    updateAutoAddEnergyTime();
    reportUserDataChange(UserDataType::Lives);
    return wanted <= max_energy;
}

bool UserData::subEnergy() {
    const bool hasOne = energy > 0;
    if (hasOne) --energy;
    updateAutoAddEnergyTime();
    reportUserDataChange(UserDataType::Lives);
    return hasOne;
}

void UserData::maxEnergy() {
    if (energy == max_energy) return;
    energy = max_energy;
    updateAutoAddEnergyTime();
    reportUserDataChange(UserDataType::Lives);
}

void UserData::upgradeMaxEnergy() {
    max_energy = UpgradedLives;
    updateAutoAddEnergyTime();
    reportUserDataChange(UserDataType::Lives);
}

void UserData::updateAutoAddEnergyTime() {
    if (energy >= max_energy) {
        energy = max_energy;
        autoAddEnergyTime = 0;
    } else if (autoAddEnergyTime == 0) {
        autoAddEnergyTime = rt::clock::seconds();
    }
}

void UserData::autoAddEnergy() {
    if (autoAddEnergyTime == 0) return;
    // A life comes only when its period is strictly over.
    const std::int64_t periods = (rt::clock::seconds() - autoAddEnergyTime - 1) / SecondsPerLife;
    const std::int64_t grown = std::min(periods, std::int64_t{max_energy} - energy);
    if (grown > 0) {
        energy = static_cast<int>(energy + grown);
        autoAddEnergyTime += grown * SecondsPerLife;
    }
    if (energy >= max_energy) updateAutoAddEnergyTime();
    if (grown > 0) reportUserDataChange(UserDataType::Lives);
}

void UserData::addCoin(float amount) {
    coin = cappedSum(getCoin(), amount);
    reportUserDataChange(UserDataType::Coins);
}

bool UserData::subCoin(float amount) {
    if (!canSpend(amount, coin)) return false;
    addCoin(-amount);
    return true;
}

void UserData::addCash(float amount) {
    cash = cappedSum(getCash(), amount);
    reportUserDataChange(UserDataType::Cash);
}

bool UserData::subCash(float amount) {
    if (!canSpend(amount, cash)) return false;
    addCash(-amount);
    return true;
}

void UserData::addPurchaseCost(float price) {
    purchaseCost += price;
    reportUserDataChange(UserDataType::Other);
}

bool UserData::setTurntableChips(int count) {
    if (count < 0) return false;
    turntableChips = count;
    reportUserDataChange(UserDataType::WheelChips);
    return true;
}

bool UserData::addTurntableChips(int count) {
    return setTurntableChips(cappedSum(turntableChips, count));
}

int UserData::getBoosterNumber(int id) const {
    const auto found = booster.find(id);
    return found != booster.end() ? found->second.toValue() : 0;
}

void UserData::setBoosterNumber(int id, int count) {
    booster[id] = count;
    reportUserDataChange(UserDataType::Boosters);
}

void UserData::addBoosterNumber(int id, int count) {
    setBoosterNumber(id, cappedSum(getBoosterNumber(id), count));
}

bool UserData::useBooster(int id) {
    if (Application::shared()->getLanguage()->getGoods(id).type == GoodsInfo::PermanentType) {
        if (!isPermanentBoosterAvailable) return false;
    } else {
        if (getBoosterNumber(id) <= 0) return false;
        addBoosterNumber(id, -1);
    }
    AppEvent::fire(AppEvent(AppEvent::BoosterUsed).attr("act", "use").attr("id", id));
    return true;
}

void UserData::setIsPermanentBoosterAvailable(bool available) {
    isPermanentBoosterAvailable = available;
    reportUserDataChange(UserDataType::Boosters);
}

unsigned UserData::getMaxPlayableLevel() const {
    const int won = static_cast<int>(getMaxLevel());
    const bool atGate = won > 0 && won % LocalServer::LevelsPerRegion == 0 &&
                        won / LocalServer::LevelsPerRegion >= Config::firstBlockerRegion;
    return atGate ? won : won + 1;
}

Level UserData::getScore(unsigned level) const {
    return level >= 1 && level <= getMaxLevel() ? lvData[level - 1] : Level{};
}

LevelMap UserData::getAllLevel() const {
    LevelMap levels;
    int level = 0;
    for (const Level& result : lvData) levels.emplace(++level, result);
    return levels;
}

void UserData::setScore(unsigned level, const Level& result, bool flag) {
    if (level < 1 || level > HighestLevel) return;
    internalSetScore(static_cast<int>(level), result);
    announceScore(level, result, flag);
}

void UserData::setScore(unsigned from, unsigned to, const Level& result) {
    if (to > HighestLevel) return;
    lvData.resize(to);
    for (unsigned level = std::max(from, 1u); level <= to; ++level) raise(lvData[level - 1], result);
    announceScore(to, result, true);
}

void UserData::internalSetScore(int level, const Level& result) {
    if (level < 1 || level > HighestLevel) return;
    lvData.resize(std::max<std::size_t>(lvData.size(), level));
    lvData[level - 1] = result;
}

void UserData::mergeServerLevel(LevelMap&& levels) {
    for (const auto& [level, result] : levels) {
        if (level >= 1 && level <= std::ssize(lvData))
            raise(lvData[level - 1], result);
        else
            internalSetScore(level, result);
    }
    reportUserDataChange(UserDataType::LevelScores);
    levels.clear();
}

void UserData::setLastLoginTimeStamp(std::int64_t time) {
    lastDailyBonusTimeStamp = time;
    reportUserDataChange(UserDataType::Other);
}

bool UserData::countLoginDay(const LocalServer::DailyBonus& fromServer) {
    setDailyBonus(fromServer);
    if (!loginDays.count(fromServer, rt::clock::seconds())) return false;
    reportUserDataChange(UserDataType::Other);
    return true;
}

void UserData::receiveDailyBonus() {
    daily.has_get_today = true;
    loginDays.settle();
    reportUserDataChange(UserDataType::Other);
}

void UserData::setIsFirstGiftAvailable(bool available) {
    if (isFirstGiftAvailable == available) return;
    isFirstGiftAvailable = available;
    reportUserDataChange(UserDataType::FirstGift);
}

void UserData::setLastADShowTime(std::int64_t time) {
    lastADShowTime = time;
    reportUserDataChange(UserDataType::Other);
}

void UserData::setCurrentPackage(int id) {
    RT_ASSERT(!isTherePackageExist(), "CurrentPackage error, there is package now, cann't set new package.");
    currentGiftPackage = id;
}

void UserData::setCurrentPackagePurchased(int id) {
    RT_ASSERT(id == currentGiftPackage, "CurrentPackage error, the current package id is not match.");
    currentGiftPackage = NoPackage;
}

bool UserData::isGiftPackagePurchased(int id) const {
    return std::ranges::find(purchasedGiftPackages, id) != purchasedGiftPackages.end();
}

void UserData::setFtueGranted(int step, bool granted) {
    if (granted)
        ftueGranted.insert(step);
    else
        ftueGranted.erase(step);
}

void UserData::clearAllData() {
    identity = {};
    cash = 0;
    coin = 0;
    energy = StartingLives;
    autoAddEnergyTime = 0;
    lastDailyBonusTimeStamp = 0;
    booster.clear();
    unlockBlock.clear();
    ftue.clear();
    ftueGranted.clear();
    nk.clear();
    lvData.clear();
    unBlockList.clear();
    loginDays = {};
    takenMail.clear();
    unansweredMail.clear();
    clearFBData();
    clearServerData();
}

void UserData::setMailTaken(const std::string& id, bool answerOwed) {
    takenMail.insert(id);
    if (answerOwed) unansweredMail.insert(id);
    reportUserDataChange(UserDataType::Other);
}

void UserData::setMailAnswered(const std::string& id) {
    if (unansweredMail.erase(id) > 0) reportUserDataChange(UserDataType::Other);
}

void UserData::keepTakenMailAmong(const std::vector<std::string>& listed) {
    // An answer is made from its message, so it cannot outlive the message on the server.
    const auto gone = [&](const std::string& id) { return std::ranges::find(listed, id) == listed.end(); };
    std::erase_if(takenMail, gone);
    std::erase_if(unansweredMail, gone);
}
