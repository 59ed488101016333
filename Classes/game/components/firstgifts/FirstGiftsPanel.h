#pragma once

#include "game/components/panel/FramedPanels.h"

#include <vector>

/// Presents one offer. Its layout, texts and goods come from a `Configure`.
class FirstGiftsPanel final : public BigBrownActionPanel {
public:
    /// One of the goods: the widgets that show it, and what they show.
    struct GiftItem {
        std::string imageName;
        std::string imagePath;
        std::string labelName;
        std::string labelText;
    };

    struct Configure {
        std::string uiFileName;
        std::string discountIconPath;
        std::string titleKey;
        std::string buttonKey;
        std::string tipKey;
        bool closeBtnEnable = false;
        std::string oldPriceKey;
        std::string nowPriceKey;
        std::string explantationKey;
        std::vector<GiftItem> items;
        std::function<void()> onGetNow;
    };

    static constexpr const char* defaultLayout = "firstGifts.json";

    /// An empty panel, so that `onGetNow` can refer to it.
    static FirstGiftsPanel* create() { return rt::make<FirstGiftsPanel>(); }
    bool initWithConfig(const Configure& configure);

private:
    void showItems(const std::vector<GiftItem>& items);
};
