/*
 * Fills a gift offer's layout with texts, pictures and goods from a ready-made configuration. It
 * decides nothing about the sale: the tap goes straight to the callback in the configuration. The
 * layout has to load first, since every later step looks up widgets in it.
 */
#include "game/components/firstgifts/FirstGiftsPanel.h"

#include "runtime/core/Log.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/LayoutAction.h"

namespace {

constexpr float narrowestButton = 300;
constexpr float widestCaption = 500;

} // namespace

bool FirstGiftsPanel::initWithConfig(const Configure& configure) {
    if (!initWithLayout(configure.uiFileName, "action_panel")) {
        rt::log("decode %s failed", configure.uiFileName.c_str());
        return false;
    }

    setTitleKey(configure.titleKey);
    setKey("tips_lbf", FontType::FONT_OUTLINE_BLUE, configure.tipKey);
    setKey("price_lbf", FontType::FONT_WHITE, configure.oldPriceKey);
    setKey("nowPrice_lbf", FontType::FONT_BLUE, configure.nowPriceKey);
    setKey("explantation_lbf", FontType::FONT_BLUE, configure.explantationKey);

    bindClose("closeBg_btn");
    setEnabled("closeBg_btn", configure.closeBtnEnable);
    // The back key follows the close button, so an offer that hides one way out does not leave the
    // other open.
    closeOnBack = configure.closeBtnEnable;

    // The caption is limited to 500 wide before the button is fitted around it, with 300 as the
    // button's least width.
    const Font* caption = setKey("getNow_lbf", FontType::FONT_BUTTON, configure.buttonKey, widestCaption);
    autoFitButtonSize(widget("getNow_btn"), caption, narrowestButton);
    bindButton("getNow_btn", clickSound, configure.onGetNow);

    if (auto* discount = optionalWidget<rt::ui::Image>("discount_img"))
        discount->setImage(configure.discountIconPath);
    showItems(configure.items);
    return true;
}

void FirstGiftsPanel::showItems(const std::vector<GiftItem>& items) {
    for (const GiftItem& item : items) {
        // A layout may lack the picture for an item; its label is set all the same.
        if (auto* image = optionalWidget<rt::ui::Image>(item.imageName)) image->setImage(item.imagePath);
        setText(item.labelName, FontType::FONT_OUTLINE_BLUE, item.labelText);
    }
    // Arranges that many goods.
    rt::ui::LayoutAction::play(defaultLayout, rt::format("layout%d", static_cast<int>(items.size())));
}
