/*
 * Merges a player's progress and turns the account into JSON and back. Results and gates from
 * requests and from the stored file go through the same merges, so loading is a merge into an
 * empty account. The field names written here must match the ones read here.
 */
#include "desktop/servers/Account.h"

#include "engine/util/StringUtil.h"

#include <algorithm>

namespace desktop {

void Account::mergeResult(int level, Result result) {
    if (level < 1) return;
    Result& best = levels[level];
    // Score and stars are compared apart, so the best can mix two plays: 900 with 1 star and 700
    // with 3 give 900 with 3.
    best = {std::max(best.score, result.score), std::max(best.stars, result.stars)};
}

void Account::mergeLevels(JsonView lvData) {
    for (const auto& [level, result] : lvData.members())
        mergeResult(util::toInt(level), {result["score"].asInt(), result["stars"].asInt()});
}

void Account::mergeGates(JsonView bkData) {
    for (const auto& [level, json] : bkData["data"].members()) {
        Gate& gate = gates[util::toInt(level)];
        // Without "bk" the gate counts as closed, and once open it stays open.
        gate.open |= json["bk"].asInt(1) == 0;
        // Places that were paid for share one id, so it is the counts that must agree.
        std::map<std::string, int> seen;
        // With a, p stored and p, p, b arriving, the first p is already there, the second exceeds
        // the stored count and is added, and so is b: a, p, p, b.
        for (const std::string& id : json["id"].asStrings())
            if (++seen[id] > std::ranges::count(gate.ids, id)) gate.ids.push_back(id);
    }
}

void Account::deliver(const std::string& prefix, const std::string& message) {
    // The number only goes up and is stored with the account, so deleting mail never frees an id
    // for reuse.
    mail[prefix + "_" + std::to_string(++mailReceived)] = message;
}

void Account::writeProgress(JsonHelper::Document& document) const {
    document.setValue("lvData", levels).setValue("bkData", JsonHelper::Document().setValue("data", gates));
}

std::string Account::toJson() const {
    JsonHelper::Document document;
    writeProgress(document);
    return document.setValue("mail", mail)
        .setValue("mailReceived", mailReceived)
        .setValue("lastDay", lastDay)
        .setValue("daysInSeries", daysInSeries)
        .toString();
}

Account Account::fromJson(JsonView json) {
    Account account{.mailReceived = json["mailReceived"].asInt(),
                    .lastDay = json["lastDay"].asInt64(-1),
                    .daysInSeries = json["daysInSeries"].asInt()};
    account.mergeLevels(json["lvData"]);
    account.mergeGates(json["bkData"]);
    for (const auto& [id, message] : json["mail"].members()) account.mail[id] = message.asString();
    return account;
}

void value_to_json(JsonHelper::Document& document, rapidjson::Value& json, const Account::Result& result) {
    document.setValue(json, "score", result.score);
    document.setValue(json, "stars", result.stars);
}

void value_to_json(JsonHelper::Document& document, rapidjson::Value& json, const Account::Gate& gate) {
    document.setValue(json, "bk", gate.open ? 0 : 1);
    document.setValue(json, "id", gate.ids);
}

} // namespace desktop
