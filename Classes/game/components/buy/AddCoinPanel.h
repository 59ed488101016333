#pragma once

#include "game/components/panel/FramedPanels.h"
#include "runtime/ui/LayoutAction.h"

#include <vector>

class IAPData;
class LuaVal;

/// The coin shop, and the base of the cash shop: two packs to a row, beneath the starter pack while that is
/// on sale. Each cell is named after its pack's id.
class AddCoinPanel : public BigWhiteActionPanel {
public:
    static AddCoinPanel* create() { return rt::create<AddCoinPanel>(); }
    bool init();

    /// Runs when the player has dismissed the thanks for a purchase.
    void setBuySuccessCallback(std::function<void()> callback) { buySuccessCallback = std::move(callback); }

    /// Starts the cells' loops, which wait for the panel's entrance.
    void onEnterBegin() override;

protected:
    virtual void initText();
    /// The configuration of the pack to show for an entry of the order list.
    virtual const LuaVal& getPack(int key, bool isLast) const;

private:
    rt::Node* getCashTable();
    rt::Node* getCashCell(const LuaVal& pack);
    rt::Node* getCashCell(IAPData* pack);
    void showFirstGiftCell(bool available);
    void bindPack(const LayoutView& view, std::string_view name, IAPData* pack);

    void onPurchase(IAPData* pack);
    void onPurchaseDone(const IAPData* pack);
    /// The starter pack leaves the shop, bought or found bought, and the full rows take its place.
    void onPurchasedFirstGift();

    rt::Node* table = nullptr;
    std::vector<rt::Ref<rt::ui::LayoutAction>> cellLoops;
    std::function<void()> buySuccessCallback;
    bool touchEnabled = true;
};
