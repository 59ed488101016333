#include "game/components/lives/AddASlotPanel.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "game/components/lives/LifePayment.h"

bool AddASlotPanel::init() {
    if (!initWithLayout("addaslot.ExportJson", "action_panel")) return false;
    price = Config::at("addLife.upgradePrice").getInt();
    bindClose("closeBg_btn");
    bindButton("buy_btn", noSound, [this] { onTouchBuy(); });
    setKey("title_lbf", FontType::FONT_WHITE, "AddASlot_title", 450);
    setText("addPrice_lbf", FontType::FONT_WHITE, std::to_string(price));
    return true;
}

void AddASlotPanel::onTouchBuy() {
    if (!payForLifeItem(LifeItem::Slot, price, widget("addPrice_lbf"))) return;
    Application::shared()->getUserData()->upgradeMaxEnergy();
    onExitBegin();
}
