/*
 * Answers one game request at a time from account files. A request is matched to an endpoint, its
 * player id and token are checked, and a handler then builds the body. Handlers change accounts
 * through edit, which collects them in edited_, and answer writes them all back before the reply
 * goes out. Since edited_ is shared by the whole object, two requests must not overlap.
 */
#include "desktop/servers/GameServer.h"

#include "desktop/servers/SamplePeople.h"
#include "engine/app/LocalServer.h"
#include "engine/app/NetProtocol.h"
#include "engine/util/FileUtil.h"
#include "engine/util/StringUtil.h"
#include "runtime/core/Clock.h"

#include <algorithm>
#include <cctype>

namespace desktop {
namespace {

using Endpoint = LoopbackServers::Endpoint;
using JsonHelper::Document;

constexpr const char* serverVersion = "1";
constexpr const char* done = "null";
constexpr const char* outOfSync = "-1";
constexpr std::int64_t secondsPerDay = 86400;
constexpr int daysPerSeries = 5;

// Keys are cmd, a slash and _cmd. A command with an empty _cmd keeps its slash, hence "login/".
constexpr std::pair<const char*, Endpoint> commands[] = {{"login/", Endpoint::Login},
                                                         {"getInfos/", Endpoint::GetInfos},
                                                         {"game/sync_level_data", Endpoint::SyncLevels},
                                                         {"game/result", Endpoint::LevelResult},
                                                         {"expand/mob_block", Endpoint::Gate},
                                                         {"expand/add_message", Endpoint::AddMail},
                                                         {"expand/get_message", Endpoint::GetMail},
                                                         {"expand/del_message", Endpoint::DeleteMail}};

/// Ids name files.
bool isId(const std::string& text) {
    // Slashes and dots are excluded, so an id cannot lead pathOf to another directory.
    return !text.empty() &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

Reply refuse(Reply::Status status, const char* reason) {
    return {status, Document().setValue("error", reason).toString()};
}

std::string issueTokens(const std::string& uid) {
    Document reply;
    NetProtocol::setDefaultValue(reply, uid);
    return reply.toString();
}

bool isSigned(JsonView request) {
    return request["tok"].asString() ==
           NetProtocol::makeToken(request["uid"].asString(), request["ttp"].asString());
}

/// The game never says that it has given the bonus, so the day's first start counts as taking it.
void countDay(Account& account, Document& daily) {
    const std::int64_t now = rt::clock::seconds();
    const std::int64_t today = now / secondsPerDay;
    const bool seenToday = account.lastDay == today;
    // After yesterday's start, 4 becomes 5 and 5 becomes 5 % 5 + 1 = 1, a new series. A missed day
    // also gives 1. Later starts on the same day leave the count alone.
    if (!seenToday)
        account.daysInSeries = account.lastDay == today - 1 ? account.daysInSeries % daysPerSeries + 1 : 1;
    account.lastDay = today;
    // The day ends at a multiple of 86400: at second 172000 today is 1, and 2 * 86400 - 172000
    // leaves 800 seconds.
    daily.setValue("days", account.daysInSeries)
        .setValue("has_get_today", seenToday)
        .setValue("remain_seconds", (today + 1) * secondsPerDay - now);
}

} // namespace

Endpoint GameServer::endpointOf(JsonView request) {
    const std::string command = request["cmd"].asString() + "/" + request["_cmd"].asString();
    for (const auto& [name, endpoint] : commands)
        if (command == name) return endpoint;
    return Endpoint::Game;
}

Reply GameServer::answer(JsonView request) {
    static constexpr std::pair<Endpoint, std::string (GameServer::*)(JsonView)> handlers[] = {
        {Endpoint::GetInfos, &GameServer::getInfos},        {Endpoint::SyncLevels, &GameServer::syncLevels},
        {Endpoint::LevelResult, &GameServer::recordResult}, {Endpoint::Gate, &GameServer::fillGate},
        {Endpoint::AddMail, &GameServer::addMail},          {Endpoint::GetMail, &GameServer::getMail},
        {Endpoint::DeleteMail, &GameServer::deleteMail}};

    const Endpoint wanted = endpointOf(request);
    const std::string uid = request["uid"].asString();
    // The id is checked before anything else because it becomes a file name. Login comes before
    // the signature check, since it hands out the tokens that the check needs.
    if (!isId(uid)) return refuse(Reply::BadRequest, "no player");
    if (wanted == Endpoint::Login) return {.body = issueTokens(uid)};
    if (!isSigned(request)) return refuse(Reply::Unauthorized, "not logged in");

    for (const auto& [endpoint, handler] : handlers) {
        if (endpoint != wanted) continue;
        const std::string body = (this->*handler)(request);
        // The body is sent only if every changed account was written; otherwise the player gets an
        // error instead of a success that was not kept.
        return storeEdited() ? Reply{.body = body} : refuse(Reply::Broken, "cannot store the account");
    }
    // Only Game gets here: login has returned above and each other command in the table has a
    // handler.
    return refuse(Reply::BadRequest, "unknown command");
}

std::string GameServer::getInfos(JsonView request) {
    // Merges what the game sent first, so that the reply already includes it. The body that this
    // call returns is not needed.
    syncLevels(request);
    Account& account = caller(request);

    Document daily;
    countDay(account, daily);
    Document udata;
    udata.setValue("uid", request["uid"]).setValue("ver", serverVersion).setValue("daily", daily);

    std::vector<Document> friends;
    for (const std::string& id : request["fids"].asStrings()) {
        // Friends are loaded and not edited, so their files are not rewritten. An id of the wrong
        // form gives an empty account, which the next line drops.
        const Account other = isId(id) ? load(id) : Account();
        if (other.levels.empty()) continue;
        friends.emplace_back()
            .setValue("id", id)
            .setValue("max_lv", other.highestLevel())
            .setValue("lvData", other.levels);
    }

    Document reply;
    reply.setValue("udata", udata).setValue("fdData", friends);
    account.writeProgress(reply);
    return reply.toString();
}

std::string GameServer::syncLevels(JsonView request) {
    Account& account = caller(request);
    account.mergeLevels(request["lvData"]);
    account.mergeGates(request["bkData"]);
    return "{}";
}

std::string GameServer::recordResult(JsonView request) {
    Account& account = caller(request);
    const int level = request["lv"].asInt();
    // Level 7 needs a result for level 6, while level 1 needs none. On a gap nothing is merged,
    // and the game gets the out-of-sync code in place of its levels.
    if (level > 1 && !account.levels.contains(level - 1)) return outOfSync;
    account.mergeResult(level, {request["score"].asInt(), request["stars"].asInt()});
    return Document().setValue("lvData", account.levels).toString();
}

std::string GameServer::fillGate(JsonView request) {
    const int level = request["lv"].asInt();
    std::vector<std::string>& places = caller(request).gates[level].ids;
    for (const std::string& id : request["ids"].asStrings()) {
        // Paid places may repeat, but a friend fills one place only: x stored and x, paid, paid
        // arriving give x, paid, paid.
        const bool paid =
            id == LocalServer::BlockData::PaidWithCash || id == LocalServer::BlockData::PaidWithStars;
        if (paid || std::ranges::count(places, id) == 0) places.push_back(id);
    }
    Document gates;
    gates.setValue(std::to_string(level), Document().setValue("friends", places));
    return Document().setValue("bk", gates).toString();
}

// Messages to sample friends are answered at once into the sender's own mail; other valid ids get
// the message in theirs, and the rest are skipped. The "ss" pads a short sns to two characters:
// "f" becomes "fs", and an empty one "ss".
std::string GameServer::addMail(JsonView request) {
    // The game finds the sender behind the first two characters of a message's id.
    const std::string provider = (request["sns"].asString() + "ss").substr(0, 2);
    const std::string message = request["data"].asString();

    for (const std::string& recipient : util::split(request["to"].asString(), ",")) {
        if (samples::isFriend(recipient)) {
            if (const auto answer = samples::answerTo(message))
                caller(request).deliver(provider + recipient, *answer);
        } else if (isId(recipient)) {
            // A recipient without a stored account gets a new one here, which is then written to
            // disk.
            edit(recipient).deliver(provider + request["uid"].asString(), message);
        }
    }
    return done;
}

std::string GameServer::getMail(JsonView request) {
    // Reading changes nothing, so load is enough and no account is rewritten.
    return Document().setValue("data", load(request["uid"].asString()).mail).toString();
}

std::string GameServer::deleteMail(JsonView request) {
    caller(request).mail.erase(request["id"].asString());
    return done;
}

Account GameServer::load(const std::string& id) const {
    Document document;
    const bool known = document.parse(util::file::readFromPath(pathOf(id)));
    return known ? Account::fromJson(document.view()) : samples::newAccount(id);
}

// A second call in the same request returns the same object with the changes made so far.
// References stay valid while more accounts are added, because a std::map does not move its
// elements.
Account& GameServer::edit(const std::string& id) {
    if (!edited_.contains(id)) edited_[id] = load(id);
    return edited_[id];
}

bool GameServer::storeEdited() {
    util::makeDir(directory_);
    bool stored = true;
    // The &= still runs the write after an earlier failure, so one bad file does not hold back the
    // others.
    for (const auto& [id, account] : edited_)
        stored &= util::file::writeToPath(pathOf(id), account.toJson()) == util::file::Done;
    // The next request reads from disk again; edits that could not be written are dropped.
    edited_.clear();
    return stored;
}

std::string GameServer::pathOf(const std::string& id) const {
    return directory_ + "/" + id + ".json";
}

} // namespace desktop
