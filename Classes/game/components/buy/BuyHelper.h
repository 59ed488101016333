#pragma once

#include "runtime/core/Object.h"

#include <functional>

class CommonPanel;
class IAPData;

/// The way into the two shops, and the way by which anything is bought for money.
///
/// `onClose` runs when the shop has closed, with or without a purchase: callers look at the balance again.
class BuyHelper final {
public:
    using Callback = std::function<void()>;
    /// Receives the pack when it has been paid for, and null otherwise.
    using ResultCallback = std::function<void(IAPData*)>;

    static BuyHelper* getInstance();

    void showBuyCoinPanel(Callback onClose = {});
    void showBuyCashPanel(Callback onClose = {});
    /// These close by themselves after a purchase.
    void showBuyCoinPanelAutoExit(Callback onClose = {});
    void showBuyCashPanelAutoExit(Callback onClose = {});

    /// Shows the purchase's progress and failures, and calls back once. Granting the goods is up to
    /// `onResult`, which must do it at once and whatever has become of its panel: the store forgets the
    /// purchase next.
    void buy(IAPData* pack, ResultCallback onResult);

private:
    void onStatusChange(IAPData& pack, const ResultCallback& onResult);
    void showWaitingPanel();
    void closeWaitingPanel();

    rt::Weak<CommonPanel> waitingPanel;
};
