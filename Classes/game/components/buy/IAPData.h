#pragma once

#include "engine/iap/IAP.h"

/// One pack on sale, and its purchase. The store holds the pack for as long as the purchase runs.
class IAPData final : public rt::Object {
public:
    /// The pack that is paid for by watching a video.
    static constexpr const char* adId = "ad";

    static IAPData* create(std::string id, float amount, float price, std::string priceDes,
                           std::string recommondPath, std::string iconPath, std::string discountPath);

    /// Starts the purchase and gives its status so far. `handler` hears of it then and at every change; the
    /// first status other than Loading is the last.
    IAP::Status buy();

    std::string id;   ///< Without the store's prefix.
    float amount = 0; ///< Coins or cash.
    float price = 0;
    std::string priceDes;
    std::string recommondPath;
    std::string iconPath;
    std::string discountPath;

    IAP::Status status = IAP::Status::None;
    std::function<void(IAPData*)> handler;
    /// The shop runs it after the goods have been granted.
    std::function<void()> callback;

private:
    void onStoreAnswer(IAP::Action& action);
    void call();
};
