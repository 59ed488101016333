/*
 * Builds a panel with two links, one to the FAQ and one to the community page. Both taps go
 * through open, which tells the creator's callback first and then asks the SDK for the page.
 */
#include "game/components/support/SupportPanel.h"

#include "game/components/support/SupportText.h"
#include "runtime/core/Log.h"

bool SupportPanel::init(std::function<void()> onTap) {
    if (!RT_ASSERT(initWithLayout("supportPanel.ExportJson", "action_panel"),
                   "SupportPanel loading failure!"))
        return false;
    // Kept in the panel, because the taps come after init has returned.
    tapCallback = std::move(onTap);
    bindButton("closeBg_btn", closeSound, [this] { onTouchColse(); });
    bindButton("FAQ_img", closeSound, [this] { onTouchFAQ(); });
    bindButton("community_img", closeSound, [this] { onTouchCommunity(); });

    setKey("title_lbf", FontType::FONT_WHITE, "supportPanel_title");
    SupportText::setFontSttribute(*this, "info_lbf", "supportPanel_info");
    SupportText::setLink(*this, "community_lbf", "supportPanel_CommunityTitle", "ComUnderline_img");
    SupportText::setFontSttribute(*this, "communityTapInfo_lbf", "supportPanel_CommunityInfo");
    SupportText::setLink(*this, "FAQ_lbf", "supportPanel_FAQTitle", "FAQUnderline_img");
    SupportText::setFontSttribute(*this, "FAQTapInfo_lbf", "supportPanel_FAQInfo");
    return true;
}

// The callback is optional, and calling an empty std::function would throw, hence the test.
void SupportPanel::open(SDK::SupportType page) {
    if (tapCallback) tapCallback();
    SDK::openSupport(page);
}
