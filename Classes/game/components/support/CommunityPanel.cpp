/*
 * Fills a small panel with a title, a text and an underlined link; a tap on its picture opens the
 * community page, and init returns false when the layout doesn't load.
 */
#include "game/components/support/CommunityPanel.h"

#include "game/components/support/SupportText.h"
#include "game/sdk/SDK.h"

bool CommunityPanel::init() {
    if (!initWithLayout("communityPanel.ExportJson", "action_panel")) return false;
    bindClose("closeBg_btn");
    bindButton("community_img", closeSound, [] { SDK::openSupport(SDK::Community); });

    setKey("title_lbf", FontType::FONT_WHITE, "communityPanel_title");
    SupportText::setFontSttribute(*this, "content_lbf", "communityPanel_info");
    SupportText::setLink(*this, "community_lbf", "communityPanel_CommunityTitle", "ComUnderline_img");
    return true;
}
