/*
 * Puts the two shops on screen and carries a purchase from the request to its result. Each way
 * into a shop goes through `show`, and the variants that close by themselves first hook the shop's
 * success callback. A purchase hangs a handler on the pack, whose status changes then drive one
 * shared waiting panel until a final status closes it and leads to the result callback.
 */
#include "game/components/buy/BuyHelper.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "game/components/buy/AddCashPanel.h"
#include "game/components/buy/IAPData.h"
#include "game/components/panel/PanelManager.h"
#include "game/gameui/panel/CommonPanel.h"

namespace {

void show(PanelBase* panel, BuyHelper::Callback onClose) {
    if (!panel) return;
    panel->addExitEvent(std::move(onClose));
    PanelManager::sharePanelManager()->addPanel(panel, PanelManager::NonBlocking);
}

// The callback is stored in the shop it points to, so the plain pointer adds no ownership. A null
// shop passes through, and `show` then ignores it.
AddCoinPanel* closingAfterPurchase(AddCoinPanel* shop) {
    if (shop) shop->setBuySuccessCallback([shop] { shop->onExitBegin(); });
    return shop;
}

// The result is held back until the player has closed the message, so the caller goes on with null
// only after that.
void explainFailure(const char* titleKey, const char* contentKey, const BuyHelper::ResultCallback& onResult) {
    show(CommonPanel::createWithKey(titleKey, contentKey, {}, {}), [onResult] { onResult(nullptr); });
}

} // namespace

BuyHelper* BuyHelper::getInstance() {
    static auto& instance = *new BuyHelper;
    return &instance;
}

void BuyHelper::showBuyCoinPanel(Callback onClose) {
    show(AddCoinPanel::create(), std::move(onClose));
}

void BuyHelper::showBuyCashPanel(Callback onClose) {
    show(AddCashPanel::create(), std::move(onClose));
}

void BuyHelper::showBuyCoinPanelAutoExit(Callback onClose) {
    show(closingAfterPurchase(AddCoinPanel::create()), std::move(onClose));
}

void BuyHelper::showBuyCashPanelAutoExit(Callback onClose) {
    show(closingAfterPurchase(AddCashPanel::create()), std::move(onClose));
}

void BuyHelper::buy(IAPData* pack, ResultCallback onResult) {
    // The handler must be in place before `buy`, which reports the first status, Loading or
    // Forbidden, before it returns.
    pack->handler = [this, onResult = std::move(onResult)](IAPData* changed) {
        onStatusChange(*changed, onResult);
    };
    pack->buy();
}

void BuyHelper::onStatusChange(IAPData& pack, const ResultCallback& onResult) {
    using Status = IAP::Status;
    if (pack.status == Status::Loading) return showWaitingPanel();
    // After a refusal the panel belongs to the purchase that is still running.
    if (pack.status != Status::Refused) closeWaitingPanel();

    switch (pack.status) {
    case Status::Done:
        // The cost is recorded before the caller hears of the success, so `onResult` already finds
        // it counted.
        Application::shared()->getUserData()->addPurchaseCost(pack.price);
        return onResult(&pack);
    case Status::Forbidden: return explainFailure("Buy_forbid_title", "Buy_forbid_content", onResult);
    case Status::NotFound: return explainFailure("Buy_notFound_title", "Buy_notFound_content", onResult);
    default: return onResult(nullptr);
    }
}

void BuyHelper::showWaitingPanel() {
    // Loading can be reported more than once for a purchase, and one panel serves them all.
    if (waitingPanel) return;
    waitingPanel = CommonPanel::createWithKey("Buy_purchase");
    PanelManager::sharePanelManager()->addPanel(waitingPanel, PanelManager::NonBlocking);
}

void BuyHelper::closeWaitingPanel() {
    // The member is emptied before the panel begins to leave, so a further call meanwhile finds
    // nothing to close.
    if (CommonPanel* panel = std::exchange(waitingPanel, nullptr)) panel->onExitBegin();
}
