/*
 * Invents the server's side of the sample players and friends, from nothing but the shape of their
 * ids. An id's first digit picks the provider and the other three its number, on which
 * `newAccount` decides between a friend's progress, a player's mail and an empty account.
 * `answerTo` works on a mail's JSON alone and turns a request into its answered form.
 */
#include "desktop/servers/SamplePeople.h"

#include "engine/util/StringUtil.h"

namespace desktop::samples {
namespace {

constexpr std::pair<char, const char*> providers[] = {{'5', "fb"}, {'7', "tg"}};
constexpr int playerCount = 2;
constexpr int firstFriend = 101;
constexpr int levelsOfFriends[] = {3, 7, 12, 18, 24, 31, 38, 45};

constexpr std::pair<const char*, const char*> answerTypes[] = {
    {"ask_help", "ask_help_response"}, {"gift", "gift_response"}, {"help", "help_response"}};

/// Null for an id that is no sample's.
const char* providerOf(const std::string& id) {
    for (const auto& [digit, name] : providers)
        if (id.size() == 4 && id[0] == digit) return name;
    return nullptr;
}

int numberOf(const std::string& id) {
    // "7102" gives 102. An id of no provider gives 0, which is neither a player's nor a friend's
    // number.
    return providerOf(id) ? util::toInt(id.substr(1)) : 0;
}

Account friendAccount(int index) {
    Account account;
    for (int level = 1; level <= levelsOfFriends[index]; ++level) {
        // Scattered, so that no two rankings look alike.
        const int form = (level * 7 + index * 11 + level * index) % 12;
        // Level 1 of friend 0 has form 7, so it scores 2400 + 260 + 5110 + 0 = 7770 with 1 + 7 / 4
        // = 2 stars. As form stays within 0 and 11, the stars stay within 1 and 3.
        account.mergeResult(level,
                            {.score = 2400 + level * 260 + form * 730 + index * 10, .stars = 1 + form / 4});
    }
    return account;
}

Account playerAccount(const std::string& id) {
    // "5001" gives "fb5", so its mail comes from "fb5101" and "fb5102". The id must have a
    // provider, which `newAccount` makes sure of by its number.
    const std::string sender = providerOf(id) + id.substr(0, 1);
    Account account;
    account.deliver("10000", R"({"type":"free","coin":100})");
    account.deliver(sender + "101", R"({"type":"gift","fb_source":1})");
    account.deliver(sender + "102", R"({"type":"ask_help","fb_source":1})");
    return account;
}

} // namespace

bool isFriend(const std::string& id) {
    const int index = numberOf(id) - firstFriend;
    return index >= 0 && index < std::ssize(levelsOfFriends);
}

Account newAccount(const std::string& id) {
    const int number = numberOf(id);
    if (isFriend(id)) return friendAccount(number - firstFriend);
    return number >= 1 && number <= playerCount ? playerAccount(id) : Account();
}

std::optional<std::string> answerTo(const std::string& message) {
    JsonHelper::Document document;
    // Mail that already carries an answer gets no second one.
    if (!document.parse(message) || document["type_A"]) return std::nullopt;
    for (const auto& [type, answer] : answerTypes)
        if (document["type"].asString() == type) return document.setValue("type_A", answer).toString();
    return std::nullopt;
}

} // namespace desktop::samples
