/*
 * Subtracts the price from the player's cash and, only if that works, reports the purchase and
 * shows its cost. Nothing is given here: the caller hands over the life or slot after a true
 * result.
 */
#include "game/components/lives/LifePayment.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/consumeeffect/ConsumeEffect.h"
#include "game/components/mapUI/MapController.h"
#include "game/sdk/Tracker.h"

bool payForLifeItem(LifeItem item, int price, const rt::Node* priceLabel) {
    if (!Application::shared()->getUserData()->subCash(static_cast<float>(price))) {
        BuyHelper::getInstance()->showBuyCashPanelAutoExit();
        return false;
    }
    const int level = static_cast<int>(MapController::getInstance()->getPlayableMissionID());
    Tracker::onConsume(Tracker::ConsumeType::Lives, std::to_string(static_cast<int>(item)), 0, price, level);
    // The label is optional, and the purchase counts without it. A price of 12 floats up as -12.
    if (priceLabel) ConsumeEffect::showCash(-price, priceLabel->worldPosition());
    return true;
}
