/*
 * Builds the summary panel from its layout, loops a glitter animation from the moment it begins to
 * enter, and turns a tap on its button into a feed post. The button is locked while a post is
 * under way. Success closes the panel; a refused or failed post unlocks the button, so that the
 * player can try again.
 */
#include "game/components/dailybonus/BonusSettlementPanel.h"

#include "engine/social/Social.h"
#include "runtime/armature/Armature.h"

namespace {

constexpr int dailyBonusFeed = 6;
constexpr float narrowestButton = 250;
constexpr rt::Vec2 glitterPosition{-10, -10};

} // namespace

bool BonusSettlementPanel::init() {
    if (!initWithLayout("settlementBonus.json", "action_panel")) return false;
    bindClose("closeBg_btn");
    bindButton("ok_btn", clickSound, [this] { share(); });
    setTitleKey("BonusSettlement_title");
    autoFitButtonSize(widget("ok_btn"), setKey("share_lbf", FontType::FONT_BUTTON, "BonusSettlement_button"),
                      narrowestButton);

    glitter = addArmature("action_panel", "uianimation/bonussettlement/jiesuan.ExportJson", "jiesuan");
    glitter->setPosition(glitterPosition);
    glitter->setZOrder(1);
    return true;
}

void BonusSettlementPanel::onEnterBegin() {
    SmallBrownActionPanel::onEnterBegin();
    glitter->animation().play(0, {.loop = rt::Playback::looped});
}

void BonusSettlementPanel::share() {
    // The panel can still be closed while the post is under way, so the answer is tied to its
    // life.
    const auto onAnswer = rt::whileAlive(this, [this](Partner::Action* post) {
        if (post->succeeded())
            close();
        else
            setTouchEnable(true);
    });
    // Before the post, whose answer may come at once.
    setTouchEnable(false);
    if (!Social::shared()->postFeed(dailyBonusFeed, {}, true, onAnswer, getShareBtnPosition()))
        setTouchEnable(true);
}
