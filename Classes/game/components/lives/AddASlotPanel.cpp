#include "game/components/lives/AddASlotPanel.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "game/components/lives/LifePayment.h"
#include "runtime/core/Log.h"

bool AddASlotPanel::init() {
    if (!RT_ASSERT(initWithLayout("addaslot.ExportJson", "action_panel"), "open 'addasolt.json' failed!"))
        return false;
    price = Config::at("addLife.upgradePrice").getInt();
    bindClose("closeBg_btn");
    bindButton("buy_btn", noSound, [this] { onTouchBuy(); });
    setTitleKey("AddASlot_title");
    setText("addPrice_lbf", FontType::FONT_WHITE, std::to_string(price));
    return true;
}

void AddASlotPanel::onTouchBuy() {
    UserData& player = *Application::shared()->getUserData();
    // The panel may have been opened for a player whom a login has since replaced with one who has the slot.
    if (!player.canUpgradeMaxEnergy()) return onExitBegin();
    if (!payForLifeItem(LifeItem::Slot, price, widget("addPrice_lbf"))) return;
    player.upgradeMaxEnergy();
    onExitBegin();
}
