/*
 * Plays the store and the social networks to the game, with answers that are partly mutated. The
 * first character of an input picks the route, and the rest is what the provider says. The store
 * target follows one purchase, or a list of unfinished ones, to its end and checks how that end is
 * reported. The social target logs in and then uses the friends that came of it.
 */
#include "engine/iap/IAPGooglePlay.h"
#include "engine/social/Social.h"
#include "engine/social/TangoJson.h"
#include "tests/fuzz/Stage.h"

namespace fuzz {
namespace {

// The store.

enum StoreRoute { ProductList, Purchase, Unfinished, StoreRouteCount };

constexpr const char* productList = R"({"status":"Done","invalidIds":"","list":[{"id":"cash1","title":"Gems",
"price":"$0.99","desc":"Ten","priceAmount":"0.99","currency\t":"USD","purchased":0}]})";
constexpr const char* paid = R"({"status":"Done","tranId":"42"})";

Samples storeSamples() {
    return {
        std::string("0") + productList,
        std::string("1") + paid,
        R"(1{"status":"Failed","reason":"cancelled"})",
        R"(1{"status":"Forbidden"})",
        R"(0{"status":"NotFound"})",
        R"(0{"status":"Loading"})",
        R"(2{"3":{"index":3,"prodId":"cash1","status":3,"verifyInfo":{"name":"Gems","price":"$0.99"}},"4":{"index":4,"prodId":"coin1","status":2}})"};
}

// Looks up the pending request of this type and answers it by its index. False means that there
// was none, which is what ends the loop in feedStore.
bool answerStore(IAP::Action::Type request, const std::string& answer) {
    const IAP::Action* action = IAP::instance()->getAction(request);
    if (action) IAPGooglePlay::onStoreResult(action->index, answer);
    return action != nullptr;
}

void feedStore(const std::string& input) {
    using enum IAP::Action::Type;
    const auto [route, text] = Routed(input, StoreRouteCount);
    IAP& shop = *IAP::instance();
    shop.initProcessingPurchases(0, route == Unfinished ? text : "{}");

    int endings = 0;
    if (route == Unfinished)
        shop.processPurchases([&](IAP::Status, IAP::Action* action) { endings += !action; });
    else
        shop.buy("cash1", [&](IAP::Action* action) { endings += action->isFinished(); });
    // The mutated text answers only the request of its own route, once, and the other gets a good
    // answer, so that the text meets a shop that is otherwise in order.
    answerStore(ListProducts, route == ProductList ? text : productList);
    answerStore(Buy, route == Purchase ? text : paid);
    // Whatever is still asked gets good answers until no request is left; only then can the
    // endings be counted.
    while (answerStore(ListProducts, productList) || answerStore(Buy, paid)) {
    }

    require(endings == 1, "the buyer hears of the end exactly once");
    require(shop.getProcessingPurchases().empty(), "no purchase is left over");
}

// The social providers.

enum SocialRoute { Facebook, Tango, SocialRouteCount };

// The picture addresses use the reserved domain .invalid, which never resolves.
Samples socialSamples() {
    return {
        R"(0{"id":"7001","name":"Ana","picture":{"data":{"url":"http://a.invalid/1.png"}},"data":[{"id":"7101","name":"Bo"}]})",
        R"(0{"error":"error_network"})",
        R"(1{"Token":"t","AccountId":"7001","Profile":[{"AccountId":"7001","FirstName":"Ana","LastName":"Li","Gender":1}],
"Friends":[{"AccountId":"7101","FirstName":"Bo","ProfilePhotoUrl":"http://a.invalid/1.png","AppInstalled":true}]})",
        R"(1{"error_code":12})", R"(1{"type":"gift"})"};
}

void feedSocial(const std::string& input) {
    const auto [route, text] = Routed(input, SocialRouteCount);
    (route == Facebook ? logInWithFacebook : logInWithTango)(text);
    if (route == Tango) ::social::Tango_onActivityResult(text);

    Social& network = *Social::shared();
    if (network.getFriends().empty()) return;
    network.sendHeart(network.getFriends().front().getId());
    network.inviteFriends(network.getFriendIds(), {});
    // The same text now serves as the reply to the heart and the invitation, so it is read by
    // other code than at the login.
    answerProvider(text);
    if (chosen(input, 20'000)) visitMap();
}

} // namespace

const Target store{"store", storeSamples, feedStore};
const Target social{"social", socialSamples, feedSocial};

} // namespace fuzz
