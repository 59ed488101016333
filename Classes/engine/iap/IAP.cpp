#include "engine/iap/IAP.h"

#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"

#include <algorithm>

namespace {

constexpr float secondsBetweenSaves = 0.5f;

bool isPaid(const IAP::Action& action) {
    return action.type == IAP::Action::Type::Buy && action.getStatus() == IAP::Status::Done;
}

/// A resumed buy that the store failed or forbade, of a product that the store holds as paid and not yet
/// handed over: the charge of the earlier run still waits for its goods.
bool isOwed(const IAP::Action& action) {
    const IAP::ProductPtr product = action.getProduct(0);
    const bool unanswered =
        action.getStatus() == IAP::Status::Failed || action.getStatus() == IAP::Status::Forbidden;
    return action.resumed && unanswered && product && product->wasPurchased();
}

/// Whether the store has said what it sells; anything else leaves a resumed buy's charge in doubt.
bool isListed(const IAP::Action& list) {
    return list.getStatus() == IAP::Status::Done || list.getStatus() == IAP::Status::NotFound;
}

bool isResumable(const IAP::Purchase& purchase) {
    return purchase.status == IAP::Status::Loading || purchase.status == IAP::Status::Done;
}

} // namespace

IAP* IAP::instance() {
    static auto* iap = new IAP;
    return iap;
}

bool IAP::isFinished(Status status) {
    return status == Status::Done || status == Status::Failed || status == Status::Refused ||
           status == Status::NotFound;
}

void IAP::setAppId(const std::string& id) {
    set("appid", id);
}

// Requests.

IAP::Action* IAP::listProducts(const std::vector<std::string>& ids, Action::Callback callback) {
    if (ids.empty() || !delegate) {
        rt::log("IAP.listProducts() product id and delegate must not empty.");
        return nullptr;
    }
    const rt::Ref<Action> action = addAction(Action::Type::ListProducts, std::move(callback));
    if (!action) return nullptr;
    delegate->listProducts(ids, action);
    return action;
}

IAP::Action* IAP::buy(const char* productId, Action::Callback callback) {
    if (!delegate) {
        rt::log("IAP.buy() delegate was not set.");
        return nullptr;
    }
    Action* action = addAction(Action::Type::Buy, std::move(callback));
    if (!action) return nullptr;
    action->purchase.productId = productId;
    if (buyerCallback) action->purchase.buyer = buyerCallback();
    return buy(action);
}

IAP::Action* IAP::buy(Action* action) {
    const unsigned number = action->index;
    action->setStatus(Status::Loading);
    setProcessingPurchases(action);
    listProducts({action->purchase.productId},
                 [this, number](Action* list) { onListedForBuy(number, *list); });
    return action;
}

void IAP::onListedForBuy(unsigned buyNumber, const Action& list) {
    const rt::Ref<Action> action = getAction(buyNumber);
    if (!action) return;

    if (list.products.empty()) {
        // A resumed buy may have been paid for, and a store that has not answered has not denied that.
        action->keepsRecord = action->resumed && !isListed(list);
        action->setStatus(Status::NotFound);
        call(action);
        return;
    }
    action->onPurchasing(list.products.front());
    delegate->buy(action);
}

IAP::Action* IAP::addAction(Action::Type type, Action::Callback callback) {
    if (!callback) return nullptr;
    Action* action = rt::make<Action>(type, std::move(callback));
    if (type == Action::Type::Buy && getAction(type)) {
        action->setStatus(Status::Refused);
        action->callback(action);
        return nullptr;
    }
    action->setIndex(nextActionSeed());
    actions[action->index] = action;
    return action;
}

unsigned IAP::nextActionSeed() {
    // The seed comes from disk and may be any number, so it must be able to wrap, and so it can come round
    // to a number that a live action or a pending purchase holds.
    unsigned number = static_cast<unsigned>(actionSeed);
    do ++number;
    while (actions.contains(number) || pendingPurchases.contains(number));
    actionSeed = static_cast<int>(number);
    return number;
}

IAP::Action* IAP::getAction(unsigned number) const {
    const auto found = actions.find(number);
    return found == actions.end() ? nullptr : found->second.get();
}

IAP::Action* IAP::getAction(Action::Type type) const {
    for (const auto& [number, action] : actions)
        if (action->type == type) return action;
    return nullptr;
}

int IAP::call(Action* action) {
    if (!action || !action->callback) return 0;
    const rt::Ref<Action> held = action;
    const Action::Callback callback = action->callback;
    if (isOwed(*action)) action->keepsRecord = true;
    if (isPaid(*action) && !isForThePlayer(action->purchase)) holdForBuyer(*action);

    if (isPaid(*action)) {
        // From here until `retire`, a kill leaves a record that the next run grants without asking the store.
        pendingPurchases[action->index] = action->purchase;
        saveProcessingPurchases();
        AppEvent::fire(Event(*action));
    } else if (!action->keepsRecord) {
        setProcessingPurchases(action);
    }
    callback(action);

    if (!action->isFinished()) return -1;
    retire(*action);
    return 1;
}

bool IAP::isForThePlayer(const Purchase& purchase) const {
    const std::string player = buyerCallback ? buyerCallback() : std::string();
    return purchase.buyer.empty() || player.empty() || purchase.buyer == player;
}

void IAP::holdForBuyer(Action& action) {
    // Kept as paid, so that the buyer's next resume grants it without asking the store. For whoever waits on
    // the buy now, it has brought nothing: the goods must not land in the data that is loaded.
    pendingPurchases[action.index] = action.purchase;
    saveProcessingPurchases();
    action.keepsRecord = true;
    action.setStatus(Status::Failed);
    action.setFailedReason("Bought by another player.");
}

void IAP::retire(Action& action) {
    if (!actions.contains(action.index)) return;
    if (isPaid(action) && !action.keepsRecord) {
        unsavedPurchases.insert(pendingPurchases.extract(action.index));
        saveGoods();
    } else if (!action.keepsRecord && pendingPurchases.erase(action.index)) {
        saveProcessingPurchases();
    }
    // The callback often holds whoever holds the action.
    action.callback = nullptr;
    actions.erase(action.index);
}

void IAP::saveGoods() {
    if (unsavedPurchases.empty()) return;
    if (saveGoodsCallback && !saveGoodsCallback())
        return rt::Scheduler::shared().after(secondsBetweenSaves, [this] { saveGoods(); });
    unsavedPurchases.clear();
    saveProcessingPurchases();
}

// Products.

IAP::ProductPtr IAP::getProduct(const std::string& id) const {
    const auto found = products.find(id);
    return found == products.end() ? nullptr : found->second;
}

void IAP::setProduct(ProductPtr product) {
    if (product) products[product->getId()] = product;
}

bool IAP::wasPurchased(const std::string& id) const {
    const ProductPtr product = getProduct(id);
    return product && product->wasPurchased();
}

std::vector<std::string> IAP::getPurchasedIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, product] : products)
        if (product->wasPurchased()) ids.push_back(id);
    return ids;
}

// Purchases that outlive a run.

void IAP::initProcessingPurchases(int seed, const std::string& json) {
    actionSeed = seed;
    if (!json.empty()) pendingPurchases = Purchase::Deserialize(json);
    // The seed is a file of its own; should it be lost, a new buy must not take a pending one's number.
    if (!pendingPurchases.empty())
        actionSeed = std::max(actionSeed, static_cast<int>(pendingPurchases.rbegin()->first));
}

void IAP::saveProcessingPurchases() const {
    std::map<unsigned, Purchase> records = pendingPurchases;
    records.insert(unsavedPurchases.begin(), unsavedPurchases.end());
    if (saveCallback) saveCallback(actionSeed, Purchase::Serialize(records));
}

void IAP::setProcessingPurchases(const Action* action) {
    if (action->type != Action::Type::Buy) return;
    if (action->isFinished())
        pendingPurchases.erase(action->index);
    else
        pendingPurchases[action->index] = action->purchase;
    saveProcessingPurchases();
}

const IAP::Purchase* IAP::getProcessingPurchase(const Action* action) const {
    const auto found = pendingPurchases.find(action->index);
    return found != pendingPurchases.end() && found->second == action->purchase ? &found->second : nullptr;
}

void IAP::onUnhandledPurchased(const std::map<std::string, std::string>& values) {
    if (!RT_ASSERT(values.contains("prodId"), "An unhandled purchase needs a prodId.")) return;
    Purchase& purchase = unhandledPurchase.emplace();
    purchase.attributes = values;
    purchase.productId = values.at("prodId");
    purchase.status = Status::Done;
}

void IAP::processPurchases(const Progress& progress) {
    if (!RT_ASSERT(progress, "Callback function of purchase progress must given.")) return;
    if (unhandledPurchase) {
        unhandledPurchase->index = nextActionSeed();
        pendingPurchases[unhandledPurchase->index] = *unhandledPurchase;
        unhandledPurchase.reset();
    }
    // Only a buy that waited for the store, or was paid, can be owed anything.
    if (std::erase_if(pendingPurchases, [](const auto& entry) { return !isResumable(entry.second); }))
        saveProcessingPurchases();
    if (delegate)
        processNextPurchase(progress, 0);
    else
        progress(Status::Done, nullptr);
}

bool IAP::hasPurchasesOfThePlayer() const {
    return std::ranges::any_of(pendingPurchases,
                               [this](const auto& entry) { return isForThePlayer(entry.second); });
}

void IAP::handOverPurchases(const std::string& from, const std::string& to) {
    if (from.empty()) return;
    bool changed = false;
    for (auto* records : {&pendingPurchases, &unsavedPurchases}) {
        for (auto& [number, purchase] : *records) {
            if (purchase.buyer != from) continue;
            purchase.buyer = to;
            changed = true;
        }
    }
    for (auto& [number, action] : actions)
        if (action->purchase.buyer == from) action->purchase.buyer = to;
    if (changed) saveProcessingPurchases();
}

void IAP::processNextPurchase(const Progress& progress, unsigned lowestNumber) {
    auto next = pendingPurchases.lower_bound(lowestNumber);
    while (next != pendingPurchases.end() && !(isResumable(next->second) && isForThePlayer(next->second)))
        ++next;
    if (next == pendingPurchases.end()) return progress(Status::Done, nullptr);

    const auto& [number, purchase] = *next;
    Action* action = rt::make<Action>(
        Action::Type::Buy, [this, progress](Action* resumed) { onResumedPurchase(*resumed, progress); });
    action->purchase = purchase;
    action->resumed = true;
    action->setIndex(number);
    actions[number] = action;

    progress(Status::Loading, action);
    if (isPaid(*action))
        call(action);
    else
        buy(action);
}

void IAP::onResumedPurchase(Action& action, const Progress& progress) {
    progress(action.isFinished() ? Status::Done : Status::Loading, &action);
    if (action.isFinished()) {
        retire(action);
    } else if (action.getStatus() == Status::Forbidden) {
        // The store will not answer this one again, and the player is waiting. It stays open, as forbidden
        // buys do, but a late word about it must not start this run over.
        action.callback = nullptr;
    } else {
        return;
    }
    processNextPurchase(progress, action.index + 1);
}
