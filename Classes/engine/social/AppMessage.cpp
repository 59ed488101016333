/*
 * Turns a message's JSON text into an AppMessage that can be shown, accepted and answered.
 * Convert() fills in the sender first, then goes by type: readStep() looks up an exchange between
 * friends in the steps table, and readPresent() collects the gifts of a server message. Both leave
 * a closure in accept, which runs later, gives the contents to the player and tells by its result
 * whether an answer is owed; for friends' messages, answer sends it. Lives are checked against the
 * player's limit before anything is given.
 */
#include "engine/social/AppMessage.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/app/UserData.h"
#include "engine/social/RequestTypes.h"
#include "engine/social/Social.h"
#include "engine/util/JsonHelper.h"
#include "engine/util/StringUtil.h"
#include "game/main/TipsManager.h"
#include "runtime/core/Log.h"

#include <algorithm>

namespace {

using namespace social::request;
using Kind = AppMessage::Kind;

constexpr const char* heartIcon = "graphResources/mailIconHeart.png";
constexpr const char* gateIcon = "graphResources/mailIconBlocker.png";
constexpr const char* noIcon = "graphResources/empty.png";
constexpr int centredTip = 0;
constexpr float presentTipWidth = 500;

/// One step of an exchange between friends.
struct Step {
    std::string_view type;
    std::string_view step;
    Kind kind;
    const char* textKey;
};

// Looked up by type and step together, since a step such as Opening occurs under all three types
// with a different kind in each.
constexpr Step steps[] = {
    {AskHelp, Opening, Kind::AskHeart, "Social_askHeart_content"},
    {AskHelp, AskHelpResponse, Kind::AskHeartResponse, "Social_askHeartResponse_content"},
    {AskHelp, Thanks, Kind::AskHeartThanks, "Social_askHeartThanks_content"},
    {AskHelp, HeartCoin, Kind::HeartCoin, "Social_heartCoin_content"},
    {Gift, Opening, Kind::SendHeart, "Social_sendHeart_content"},
    {Gift, GiftResponse, Kind::SendHeartResponse, "Social_sendHeartResponse_content"},
    {Gift, HeartCoin, Kind::HeartCoin, "Social_heartCoin_content"},
    {Help, Opening, Kind::AskBlock, "Social_askBlocker_content"},
    {Help, HelpResponse, Kind::AskBlockResponse, "Social_askBlockerResponse_content"},
    {Help, Thanks, Kind::AskBlockThanks, "Social_askdBlockerThanks_content"}};

/// One thing that a present from the game holds.
struct Grant {
    const char* textKey;
    std::function<void()> give;
    std::string goodsName;
    // What the grant adds to the player's energy, known beforehand so that room can be tested; 0
    // for other goods.
    int lives = 0;
};

Language& language() {
    return *Application::shared()->getLanguage();
}

UserData& player() {
    return *Application::shared()->getUserData();
}

/// A friend's message has an id of two characters, the sender's id, "_" and a number.
AppMessage::User senderOf(const std::string& messageId) {
    if (messageId.starts_with('0') || messageId.starts_with('1'))
        return {AppMessage::SystemSenderId, language().getValue("Social_systemName")};

    constexpr std::size_t prefixLength = 2;
    // "2a555_17" gives "555_17" here and then "555". The last "_" is the divider, so a sender's id
    // may hold others, and min() keeps a message id shorter than two characters from making
    // substr() throw.
    const std::string rest = messageId.substr(std::min(prefixLength, messageId.size()));
    const std::string id = rest.substr(0, rest.rfind('_'));
    const std::string name = Social::shared()->getFriend(id).getName();
    return {id, name.empty() ? language().getValue("Social_FriendName") : name};
}

void addConfiguredCoins(const char* key) {
    player().addCoin(static_cast<float>(Config::at(key).getInt(0)));
}

/// Whether the friend's help has filled a place. A gate that the player has passed needs none.
bool takeHelp(int region, const std::string& sender) {
    // The test for region <= 0 comes first, so no negative product reaches the cast. With 20
    // levels to a region, say, region 2 counts as passed once the highest level is 41.
    const bool passed =
        region <= 0 || player().getMaxLevel() > static_cast<unsigned>(region * LevelsPerRegion);
    return !passed && player().addBlockFriend(region, sender);
}

/// Gives what a friend's message holds. Its answer, which may pay the friend, is sent apart.
AppMessage::Accepted acceptStep(Kind kind, const std::string& sender, int region) {
    using enum AppMessage::Accepted;
    // The kinds that can return OwesAnswer are the five for which answerStep() sends something, so
    // the two have to change together.
    switch (kind) {
    case Kind::AskHeart:
    case Kind::AskBlock: return OwesAnswer;
    case Kind::AskHeartResponse:
    case Kind::SendHeart: player().addEnergy(); return OwesAnswer;
    case Kind::SendHeartResponse: player().addEnergy(); return Yes;
    // The thanks pays the friend, so help that has filled no place earns none.
    case Kind::AskBlockResponse: return takeHelp(region, sender) ? OwesAnswer : Yes;
    case Kind::AskHeartThanks:
    case Kind::AskBlockThanks: addConfiguredCoins("thanksCoin"); return Yes;
    case Kind::HeartCoin: addConfiguredCoins("heartCoin"); return Yes;
    default: return Yes;
    }
}

void answerStep(Kind kind, const std::string& sender, int region, const std::function<void(bool)>& done) {
    Social& social = *Social::shared();
    // A missing action counts as a failure, so done hears false.
    const Social::Callback sent = [done](Partner::Action* action) { done(action && action->succeeded()); };
    switch (kind) {
    case Kind::AskHeart: return social.askHeartResp(sender, sent);
    case Kind::AskHeartResponse: return social.askHeartThanks(sender, sent);
    case Kind::SendHeart: return social.sendHeartThanks(sender, sent);
    case Kind::AskBlock: return social.askBlockResp(sender, region, sent);
    case Kind::AskBlockResponse: return social.askBlockThanks(sender, region, sent);
    default: return done(true);
    }
}

/// A life that goes past the limit is lost, so a message that holds one waits until there is room for it.
bool roomForLives(std::int64_t lives) {
    // With an energy of 4 and a limit of 5, one life fits and two do not. lives has 64 bits, so
    // the sum of several grants' counts stays in range.
    if (player().getEnergy() + lives <= player().getMaxEnergy()) return true;
    TipsManager::shared()->showTips("", language().getValue("Mail_noRoomForLives"), {}, centredTip,
                                    presentTipWidth);
    return false;
}

int livesGivenBy(Kind kind) {
    // Has to name the same kinds for which acceptStep() calls addEnergy(), or a life would be
    // given without a test for room.
    const bool givesOne =
        kind == Kind::AskHeartResponse || kind == Kind::SendHeart || kind == Kind::SendHeartResponse;
    return givesOne ? 1 : 0;
}

void readStep(AppMessage& message, const std::string& type, JsonView json) {
    message.icon = type == Help ? gateIcon : heartIcon;
    for (const Step& step : steps) {
        if (step.type != type || step.step != json["type_A"].asString()) continue;
        message.kind = step.kind;
        message.text = language().getValue(step.textKey);
        // Whole division: with 20 levels to a region, say, a blockId of 45 gives region 2.
        const int region = json["blockId"].asInt() / LevelsPerRegion;
        // The closure holds copies, because it runs later, when the JSON is gone. No is returned
        // before anything is given, so the message can be accepted again once there is room.
        message.accept = [kind = step.kind, sender = message.from.id, region] {
            if (!roomForLives(livesGivenBy(kind))) return AppMessage::Accepted::No;
            return acceptStep(kind, sender, region);
        };
        message.answer = std::bind_front(answerStep, step.kind, message.from.id, region);
    }
}

void giveBooster(int booster, int count) {
    if (UserData::isPermanentBooster(booster))
        player().setIsPermanentBoosterAvailable(true);
    else
        player().addBoosterNumber(booster, count);
}

std::optional<Grant> grantFor(const std::string& name, JsonView number) {
    constexpr std::string_view boosterPrefix = "item";
    // Both numbers are read out now, because the closures run after Convert() has let go of its
    // document.
    const float amount = number.asFloat();
    const int count = number.asInt();

    if (name == "coin") return Grant{"Social_systemCoin_content", [=] { player().addCoin(amount); }};
    if (name == "cash") return Grant{"Social_systemCash_content", [=] { player().addCash(amount); }};
    if (name.starts_with("life"))
        return Grant{"Social_systemEnergy_content", [=] { player().addEnergy(count); }, {}, count};
    if (!name.starts_with(boosterPrefix)) return {};
    // From "item7" comes booster 7, whose name then goes into the text.
    const int booster = util::toInt(name.substr(boosterPrefix.size()));
    return Grant{"Social_systemBooster_content", [=] { giveBooster(booster, count); },
                 language().getGoods(booster).name};
}

void readPresent(AppMessage& message, JsonView json) {
    std::vector<Grant> grants;
    std::vector<std::string> parts;
    for (const auto& [name, number] : json.members()) {
        // The present shares its object with the message's own fields, such as type, so members
        // without a positive number or a known name are passed over.
        const std::optional<Grant> grant = number.asNumber() > 0 ? grantFor(name, number) : std::nullopt;
        if (!grant) continue;
        grants.push_back(*grant);
        parts.push_back(language().getReplacedValue(
            grant->textKey, {{"num", rt::format("%g", number.asNumber())}, {"name", grant->goodsName}}));
    }

    message.kind = Kind::System;
    message.icon = noIcon;
    message.text = util::join(parts, language().getValue("Social_systemDivide"));
    if (!message.text.empty()) message.text += language().getValue("Social_systemEnd");
    message.accept = [grants, text = message.text] {
        // The lives of all grants are summed first, so the present is given whole or not at all:
        // grants of 2 and 3 lives need room for 5.
        std::int64_t lives = 0;
        for (const Grant& grant : grants) lives += grant.lives;
        if (!roomForLives(lives)) return AppMessage::Accepted::No;
        for (const Grant& grant : grants) grant.give();
        TipsManager::shared()->showTips("", language().getValue("Social_systemGet") + text, {}, centredTip,
                                        presentTipWidth);
        return AppMessage::Accepted::Yes;
    };
}

} // namespace

bool AppMessage::Convert(const std::string& messageId, const std::string& json) {
    // The assignment below resets every field, so nothing of an earlier message stays, and it sets
    // from, which the readers further down need.
    const Partner::User& me = Social::shared()->getMe();
    *this = {.id = messageId, .to = {me.getId(), me.getName()}, .data = json, .from = senderOf(messageId)};

    JsonHelper::Document content;
    if (!content.parse(json))
        rt::log("AppMessage.Convert(%s) json parse error. %s", id.c_str(), content.getParseError());
    const std::string type = content["type"].asString();

    if (type == AskHelp || type == Gift || type == Help) {
        readStep(*this, type, content.view());
        return true;
    }
    // Other players' games write their messages themselves, so only the server's own may hold presents.
    if (type == Free && from.id == SystemSenderId) {
        readPresent(*this, content.view());
        return true;
    }
    // A message of unknown type keeps its id, sender and data, but gets no accept or answer; false
    // tells the caller so.
    icon = noIcon;
    text = "Unknow";
    return false;
}
