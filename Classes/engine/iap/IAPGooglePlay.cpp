/*
 * Carries requests to the Java class and brings its answers back. Each request takes its action's
 * number along, and Java returns that number with a JSON text. `onStoreResult` uses it to find the
 * action, fills in the status and the details, and passes the action on to `IAP::call`.
 */
#include "engine/iap/IAPGooglePlay.h"

#include "engine/platform/PlatformJni.h"
#include "engine/util/JsonHelper.h"
#include "engine/util/StringUtil.h"
#include "runtime/core/Log.h"

namespace {

constexpr const char* javaClass = "com/brimloft/IAP";

// `Refused` has no word, as `IAP` sets it itself. A word that is not listed leaves the action's
// status as it was.
constexpr std::pair<std::string_view, IAP::Status> statusWords[] = {{"Forbidden", IAP::Status::Forbidden},
                                                                    {"NotFound", IAP::Status::NotFound},
                                                                    {"Loading", IAP::Status::Loading},
                                                                    {"Done", IAP::Status::Done},
                                                                    {"Failed", IAP::Status::Failed}};

IAP::ProductPtr readProduct(JsonView json) {
    auto product = std::make_shared<IAP::Product>();
    for (const char* key : {"id", "title", "price", "desc", "priceAmount"})
        product->set(key, json[key].asString());
    product->set("currency", json["currency\t"].asString()); // Java's key does end in a tab.
    // `IAP` reads this flag when a resumed buy fails, to tell whether its goods are still owed.
    product->setPurchased(json["purchased"].asNumber() == 1);
    return product;
}

void readDone(JsonView result, IAP::Action& action) {
    if (action.type == IAP::Action::Type::Buy) {
        // A buy got its product before it was sent, so only the transaction id is new.
        action.set("tranId", result["tranId"].asString());
        return;
    }
    action.set("invalidIds", result["invalidIds"].asString());
    for (const JsonView element : result["list"].elements()) {
        const IAP::ProductPtr product = readProduct(element);
        // Added to the action for whoever asked, as a buy takes the first product of its list, and
        // below to the table that `IAP` shares.
        action.addProduct(product);
        IAP::instance()->setProduct(product);
    }
}

} // namespace

bool IAPGooglePlay::isEnabled() {
    return Platform::callJava<bool>(javaClass, "IsEnabled");
}

void IAPGooglePlay::listProducts(const std::vector<std::string>& ids, IAP::Action* action) {
    Platform::callJava(javaClass, "ListProducts", util::join(ids, "\n"), action->index);
}

bool IAPGooglePlay::buy(IAP::Action* action) {
    // True means only that Java was asked; the outcome comes through `onStoreResult`.
    if (!action || action->products.empty()) return false;
    Platform::callJava(javaClass, "Buy", action->products.front()->getId(), action->index);
    return true;
}

void IAPGooglePlay::onStoreResult(unsigned actionNumber, const std::string& json) {
    JsonHelper::Document result;
    if (!result.parse(json) || !result.view().isObject()) {
        const char* error = result.getParseError();
        return rt::log("IAP_call() parse error:'%s' or jstr is not an object.", error ? error : "");
    }
    IAP::Action* action = IAP::instance()->getAction(actionNumber);
    // A finished action is no longer in the table, so a late or repeated answer ends here.
    if (!action) return;

    for (const auto& [word, status] : statusWords)
        if (result["status"].asString() == word) action->setStatus(status);
    if (action->getStatus() == IAP::Status::Done) readDone(result.view(), *action);
    if (action->getStatus() == IAP::Status::Failed)
        action->setFailedReason(result["reason"].asString().c_str());

    rt::log("IAPGooglePlay_call index=%u type=%d status=%d %s", actionNumber, static_cast<int>(action->type),
            static_cast<int>(action->getStatus()), json.c_str());
    // Comes last: the callbacks read the fields set above, and a finished action is dropped from
    // the table in this call.
    action->call();
}

extern "C" {

// JNI finds the function by this name, which spells out the Java package, class and method. Action
// numbers can wrap, so a large one arrives negative and the cast restores it: -1 becomes
// 4294967295.
JNIEXPORT void JNICALL Java_com_brimloft_IAP_callback(JNIEnv*, jclass, jstring json, jint index) {
    IAPGooglePlay::onStoreResult(static_cast<unsigned>(index), Platform::toString(json));
}

JNIEXPORT void JNICALL Java_com_brimloft_IAP_onSetupFinished(JNIEnv*, jclass, jboolean /*succeeded*/) {}
}
