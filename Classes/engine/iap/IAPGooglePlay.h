#pragma once

#include "engine/iap/IAP.h"

/// The store of the Android build. Java runs the billing and answers with JSON, on the main thread.
class IAPGooglePlay final : public IAP::Delegate {
public:
    bool isEnabled() override;
    void listProducts(const std::vector<std::string>& ids, IAP::Action* action) override;
    bool buy(IAP::Action* action) override;

    static void onStoreResult(unsigned actionNumber, const std::string& json);
};
