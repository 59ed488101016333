#include "game/components/buy/IAPData.h"

#include "Config.h"

IAPData* IAPData::create(std::string id, float amount, float price, std::string priceDes,
                         std::string recommondPath, std::string iconPath, std::string discountPath) {
    auto* pack = rt::make<IAPData>();
    pack->id = std::move(id);
    pack->amount = amount;
    pack->price = price;
    pack->priceDes = std::move(priceDes);
    pack->recommondPath = std::move(recommondPath);
    pack->iconPath = std::move(iconPath);
    pack->discountPath = std::move(discountPath);
    return pack;
}

IAP::Status IAPData::buy() {
    IAP* store = IAP::instance();
    if (store->delegate && store->delegate->isEnabled()) {
        status = IAP::Status::Loading;
        store->buy(Config::shared()->getProductFullId(id).c_str(),
                   [pack = rt::Ref(this)](IAP::Action* action) { pack->onStoreAnswer(*action); });
    } else {
        status = IAP::Status::Forbidden;
    }
    call();
    return status;
}

void IAPData::onStoreAnswer(IAP::Action& action) {
    status = action.getStatus();
    // Paid for, but an update has withdrawn the product since the buy began, so nothing here can grant it;
    // the record waits for a run that knows the product again.
    if (status == IAP::Status::Done && !Config::shared()->getProduct(id)) action.keepsRecord = true;
    // The store keeps a forbidden buy open, but for the player it is over.
    if (status == IAP::Status::Forbidden) action.callback = nullptr;
    call();
}

void IAPData::call() {
    const auto report = status == IAP::Status::Loading ? handler : std::exchange(handler, nullptr);
    if (report) report(this);
}
