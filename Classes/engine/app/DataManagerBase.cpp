#include "engine/app/DataManagerBase.h"

#include "Config.h"
#include "engine/app/UpdateUtil.h"
#include "engine/app/UserDataChange.h"
#include "engine/app/UserDataJson.h"
#include "engine/util/Base64.h"
#include "engine/util/FileUtil.h"
#include "engine/util/Scramble.h"
#include "engine/util/StringUtil.h"
#include "engine/util/TimeAction.h"
#include "runtime/core/Log.h"

#include <utility>

namespace {

using PathType = BrimloftHelper::PathType;

constexpr float SaveDelay = 0.5f;

std::string pathOf(std::string key, PathType type) {
    for (const char unsafe : {'/', '\\', ' ', '?', '.'}) util::replace(key, unsafe, '_');
    return BrimloftHelper::getPathFor(type) + "UD_" + key + ".txt";
}

/// Empty when the key has no file.
std::string findFile(const std::string& key, PathType wanted) {
    for (const PathType type : {PathType::Documents, PathType::Update, PathType::Temporary}) {
        const std::string path = pathOf(key, type);
        if ((wanted == PathType::Any || wanted == type) && util::file::exist(path)) return path;
    }
    return {};
}

/// Keeps the next save from overwriting what somebody might still rescue.
void setAside(const std::string& path) {
    std::string shelter = path + ".damaged";
    for (int number = 2; util::file::exist(shelter); ++number)
        shelter = path + ".damaged" + std::to_string(number);
    if (util::file::move(path, shelter))
        rt::log("The save file cannot be read; it is kept as %s", shelter.c_str());
}

bool parseSave(JsonHelper::Document& document, std::string_view text) {
    return document.parse(text) && document["udata"].isObject();
}

void setSwitch(bool& setting, bool on) {
    if (std::exchange(setting, on) != on) reportUserDataChange(UserDataType::SoundSettings);
}

} // namespace

DataManagerBase::DataManagerBase() = default;

DataManagerBase::~DataManagerBase() {
    flush();
    // A write that failed once more is not tried again: the timer would outlive the data it writes.
    if (pendingSave) pendingSave->stop();
}

std::string DataManagerBase::getStringForKey(const std::string& key, const std::string& fallback,
                                             PathType type) {
    const std::string path = findFile(key, type);
    return path.empty() ? fallback : util::file::readFromPath(path);
}

bool DataManagerBase::setStringForKey(const std::string& key, const std::string& text, PathType type) {
    const std::string path = pathOf(key, type);
    util::makeDir(util::dirname(path));
    if (util::file::writeToPath(path, text) == util::file::Done) return true;
    rt::log("DataManagerBase.setStringForKey(%s) failed to save file.", key.c_str());
    return false;
}

void DataManagerBase::setPlayMusic(bool on) {
    setSwitch(isPlayMusic, on);
}

void DataManagerBase::setPlayEffect(bool on) {
    setSwitch(isPlayEffect, on);
}

void DataManagerBase::save() {
    if (!delayedSave)
        saveNow();
    else if (!pendingSave)
        pendingSave = TimeAction::run(SaveDelay, [this] { saveNow(); });
}

void DataManagerBase::flush() {
    if (pendingSave || lastSaveFailed) saveNow();
}

void DataManagerBase::saveNow() {
    if (const rt::Ref<TimeAction> timer = std::exchange(pendingSave, nullptr)) timer->stop();
    lastSaveFailed = !saveAs(userData.getSocialInfo());
    // The server may have been told already of what the failed write held, so nothing waits for a next
    // change.
    if (lastSaveFailed && delayedSave) pendingSave = TimeAction::run(SaveDelay, [this] { saveNow(); });
}

bool DataManagerBase::saveAs(const UserData::SocialInfo& identity) {
    std::string bytes = serialize();
    util::cryptoXOR(bytes, UpdateUtil::cryptoKey());
    return setStringForKey(identity.asSaveKey(), util::base64::encode(bytes), PathType::Documents);
}

void DataManagerBase::callOnDelayMode(bool delayed, const std::function<void()>& call) {
    if (!call) return;
    const bool before = std::exchange(delayedSave, delayed);
    call();
    delayedSave = before;
}

bool DataManagerBase::hasSave(const UserData::SocialInfo& identity) {
    return !getStringForKey(identity.asSaveKey(), "", PathType::Any).empty();
}

bool DataManagerBase::loadWithId(const UserData::SocialInfo& identity) {
    const UserData::SocialInfo owner = identity; // It may be the data's own, which loading clears.
    const std::string path = findFile(owner.asSaveKey(), PathType::Any);
    if (path.empty()) return false;

    const std::string text = util::file::readFromPath(path);
    std::string bytes = util::base64::decode(text);
    util::cryptoXOR(bytes, UpdateUtil::cryptoKey());
    if (JsonHelper::Document document; parseSave(document, bytes))
        deserialize(document);
    else
        setAside(path);

    if (text.empty()) return false;
    userData.setSocialInfo(owner);
    return true;
}

void DataManagerBase::clear() {
    flush();
    lastSaveFailed = false; // Another try would put the cleared data in the place of the old.
    userData.clearAllData();
}

void DataManagerBase::saveLastId(const UserData::SocialInfo& identity) {
    userData.setSocialInfo(identity);
    JsonHelper::Document document;
    document.setValue("partner", identity.partner).setValue("id", identity.id);
    setStringForKey(Config::LastID, document.toString(), PathType::Documents);
}

const UserData::SocialInfo& DataManagerBase::loadLastId() {
    if (JsonHelper::Document document; document.parse(getStringForKey(Config::LastID, "", PathType::Any)))
        lastId = {document["partner"].asString(), document["id"].asString()};
    return lastId;
}

UserData::SocialInfo DataManagerBase::loadWithLastId() {
    // Even without a file, play must go into the one that the next launch will read.
    if (!loadWithId(loadLastId())) userData.setSocialInfo(lastId);
    return lastId;
}

std::string DataManagerBase::getFacebookId() {
    return Partner::instance()->me.get("id");
}

std::string DataManagerBase::serialize() const {
    JsonHelper::Document document;
    serialize(document);
    return document.toString();
}

void DataManagerBase::serialize(JsonHelper::Document& document) const {
    document.setValue("udata", userData)
        .setValue("isPlayMusic", isPlayMusic)
        .setValue("isPlayEffect", isPlayEffect)
        .setValue("bkData", userData.getAllBlockData());
}

std::string DataManagerBase::deserialize(const char* text) {
    JsonHelper::Document document;
    if (!text || !parseSave(document, text)) return {};
    deserialize(document);
    return document["udata"]["uid"].asString();
}

void DataManagerBase::deserialize(const JsonHelper::Document& document) {
    userData.clearAllData();
    JsonHelper::json_to_value(document["udata"], userData);
    if (const JsonView music = document["isPlayMusic"]) JsonHelper::json_to_value(music, isPlayMusic);
    if (const JsonView effect = document["isPlayEffect"]) JsonHelper::json_to_value(effect, isPlayEffect);
    userData.setAllBlockData(JsonHelper::readBlockData(document["bkData"]));
}

bool DataManagerBase::isStartOfGameReply(JsonView reply) {
    bool holdsData = false;
    for (const char* name : {"udata", "lvData", "bkData"}) {
        const JsonView member = reply[name];
        // Some servers write an empty map as an empty array.
        const bool isEmpty = !member || (member.isArray() && member.size() == 0);
        if (!isEmpty && !member.isObject()) return false;
        holdsData |= member.isObject();
    }
    return holdsData;
}

void DataManagerBase::parse(JsonView reply) {
    if (!isStartOfGameReply(reply)) return;
    const LocalServer::AllBlockData gatesBefore = userData.getAllBlockData();
    userData.clearServerData();

    // A "udata" that is null still counts as one, naming nobody.
    const JsonView udata = reply["udata"];
    const bool hasUdata = udata.get() != nullptr;
    LocalServer::DailyBonus daily;
    JsonHelper::json_to_value(udata["daily"], daily);
    const bool dayCounted = userData.countLoginDay(daily);

    // The server's gates stand, but for places bought with cash that it does not list yet, as when they were
    // bought while this reply was on its way and their own request failed.
    if (reply["bkData"]) userData.mergeBlockData(JsonHelper::readBlockData(reply["bkData"]));
    userData.restoreCashPlaces(gatesBefore);
    userData.parseFdData(reply);

    // The levels of a reply for somebody else, or of one that names nobody, replace the device's.
    const bool samePlayer =
        hasUdata && (userData.getId().empty() || userData.getId() == udata["uid"].asString());
    if (!samePlayer) userData.clearLevelData();
    userData.mergeServerLevel(JsonHelper::readLevelMap(reply["lvData"]));
    // The server holds the day as taken from now on; the device must know that it owes it, whatever ends
    // the run before the daily board pays it.
    if (dayCounted) saveNow();
    // Not before the save: a kill in between would lose a day that the server has counted already.
    if (hasUdata) setStringForKey("server_version", udata["ver"].asString(), PathType::Documents);
}

void DataManagerBase::countLoginDayOf(const UserData::SocialInfo& owner, JsonView reply) {
    if (owner.empty() || !isStartOfGameReply(reply)) return;
    LocalServer::DailyBonus daily;
    JsonHelper::json_to_value(reply["udata"]["daily"], daily);
    DataManagerBase saved;
    if (saved.loadWithId(owner) && saved.userData.countLoginDay(daily)) saved.saveNow();
}
