/*
 * Builds the panel that shows how the last mission ended, from the record that SettlementHelper
 * keeps. init copies that record, loads one of three layouts and runs the build method paired with
 * it; the buttons then lead to finish, which notes the player's choice and starts the exit. The
 * choice reaches the map in onExitComplete, so a tap on Next can still change it while the panel
 * is leaving. Buying a booster does not close the panel, while a successful post goes on as Next
 * does.
 */
#include "game/components/settlement/SettlementPanel.h"

#include "engine/app/Application.h"
#include "engine/app/UserData.h"
#include "engine/social/Social.h"
#include "engine/util/EngineUtil.h"
#include "engine/util/SoundHelper.h"
#include "game/components/buy/BuyHelper.h"
#include "game/components/consumeeffect/ConsumeEffect.h"
#include "game/components/mapUI/MapBGLayer.h"
#include "game/components/mapUI/MapController.h"
#include "game/components/rankUI/RankPanel.h"
#include "game/components/settlement/ResultStar.h"
#include "game/components/settlement/SettlementHelper.h"
#include "game/data/Mission.h"
#include "game/grid/ItemFactroy.h"
#include "game/main/MissionManager.h"
#include "game/sdk/Tracker.h"
#include "runtime/armature/Armature.h"
#include "runtime/render/FrameCache.h"
#include "runtime/ui/Canvas.h"

#include <algorithm>

using EngineUtil::cFormat;

namespace {

constexpr float titleWidth = 450;
constexpr float loneCaptionWidth = 270;
constexpr std::size_t goalPlaces = 4;
constexpr float goalSpacing = 120;

struct StarPlace {
    rt::Vec2 position;
    float scale;
    float delay;
};

// Indexed by star, from 0. The delays rise, so that newly won stars come one after another.
constexpr StarPlace starPlaces[] = {
    {{-132, 126}, 0.9f, 0.72f}, {{3, 160}, 1, 0.94f}, {{138, 126}, 0.9f, 1.15f}};

// The number goes to Social::postFeed as it stands, so existing values must not be renumbered.
// NoFeed is never posted.
enum Feed { NoFeed = 0, FirstPass = 1, BestScore = 2, MoreStars = 3, HundredthLevel = 7, FiftiethLevel = 8 };

// The first match wins: a first score outranks a better score, which outranks more stars. A first
// score on mission 50 gives FiftiethLevel, on mission 51 FirstPass. NoFeed comes back exactly when
// isRemarkable() is false, which is when buildSuccess hides the share button.
Feed feedFor(const SettlementInformation& info) {
    if (info.isFirstScore()) {
        if (info.missionId == 100) return HundredthLevel;
        return info.missionId == 50 ? FiftiethLevel : FirstPass;
    }
    if (info.isNewBestScore()) return BestScore;
    return info.hasNewStars() ? MoreStars : NoFeed;
}

// The layout counts its places from 1: index 0 is collect1_panel.
std::string goalPanelName(std::size_t index) {
    return cFormat("collect%zu_panel", index + 1);
}

// Shows either the count or the tick: 3 of 10 reads "3/10", while a goal that is met shows gou_img
// instead.
void showGoal(const LayoutView& view, const CollectItem& goal) {
    view.setImage("collectIcon_img", ItemFactroy::getItemPicName(goal.type));
    view.setText("amount_lbf", FacFont::FONT_OUTLINE_BLUE,
                 cFormat("%d/%d", static_cast<int>(goal.collectedCount), static_cast<int>(goal.targetCount)));
    view.setShown("amount_lbf", !goal.isMet());
    view.setShown("gou_img", goal.isMet());
}

} // namespace

bool SettlementPanel::init(Type type) {
    struct Kind {
        const char* layout;
        void (SettlementPanel::*build)();
    };
    // Indexed by the value of Type, so the rows must keep the order of its enumerators.
    static constexpr Kind kinds[] = {
        {"settlementSuccess.json", &SettlementPanel::buildSuccess},
        {"settlementFail.json", &SettlementPanel::buildFail},
        {"settlementRecommendBooster.json", &SettlementPanel::buildRecommendation}};
    const Kind& kind = kinds[static_cast<int>(type)];

    // A copy, so the panel keeps this result even if another mission is settled meanwhile.
    info = SettlementHelper::getInstance()->getSettlementInfo();
    PanelBase::init();
    // Beneath the layout, which is added after it.
    rankPanel = RankPanel::create(info.missionId);
    // There may be no ranking, so each use of rankPanel checks for it.
    if (rankPanel) layoutRoot->addChild(rankPanel);

    rt::FrameCache::shared().addSheet("animalPic.plist");
    rt::ui::Widget* layout = loadLayout(kind.layout);
    // The ranking has widgets of the same names.
    if (layout) setViewRoot(layout);
    rt::Node* frame = layout ? widget("action_panel") : nullptr;
    if (frame) {
        setActionTarget(frame);
        setKey("title_lbf", FontType::FONT_WHITE, "Settlement_title",
               {{"id", std::to_string(info.missionId)}}, titleWidth);
        bindButton("closeBg_btn", closeSound, [this] { onTouchClose(); });
        (this->*kind.build)();
    } else {
        // With no frame to move, the panel itself is animated, so that it can still reach
        // onExitComplete and report to the map.
        setActionTarget(this);
    }
    return true;
}

void SettlementPanel::buildSuccess() {
    setKey("completed_lbf", FontType::FONT_WHITE, "Settlement_successTitle");
    showScores();

    bindButton("share_btn", clickSound, [this] { onTouchShare(); });
    setCaption("share_btn", "share_lbf", "Settlement_shareButton", 250);
    bindNext("next_btn", "next_lbf", 150);
    bindRetry(200);
    bindNext("next_retry_btn", "next_next_lbf", 200);

    // One pair of buttons shows at a time: share and next after a remarkable result, retry and
    // next after any other.
    for (const char* button : {"share_btn", "next_btn"}) setShown(button, info.isRemarkable());
    for (const char* button : {"retry_btn", "next_retry_btn"}) setShown(button, !info.isRemarkable());
}

void SettlementPanel::buildFail() {
    bindRetry(loneCaptionWidth);
    showScores();
    // Without a mission, or with one that is neither of mode Collect nor Boss, the layout stays as
    // it was loaded.
    if (const Mission* mission = MissionManager::sharedManager()->getMission()) showGoalsLeft(*mission);
}

void SettlementPanel::buildRecommendation() {
    bindRetry(loneCaptionWidth);
    setKey("tips_lbf", FontType::FONT_BLUE, "RecommondBooster_tips");

    int number = 0;
    // The first offer goes to booster1_panel, since the number is raised before it is used.
    for (const auto& offer : SettlementHelper::getInstance()->getFailRecommondBoosterInfos())
        showOffer(LayoutView(widget(cFormat("booster%d_panel", ++number))), offer);
}

void SettlementPanel::setCaption(std::string_view button, std::string_view label, const std::string& key,
                                 float width) {
    autoFitButtonSize(widget(button), setKey(label, FontType::FONT_BUTTON, key, width), 0);
}

void SettlementPanel::bindRetry(float captionWidth) {
    bindButton("retry_btn", clickSound, [this] { onTouchRetry(); });
    setCaption("retry_btn", "retry_lbf", "Settlement_retryButton", captionWidth);
}

void SettlementPanel::bindNext(std::string_view button, std::string_view label, float captionWidth) {
    // A layout without this button ends here, because the next statement dereferences the widget.
    if (!bindButton(button, noSound, {})) return;
    // Unlike the other buttons it stays alive during the exit, so that the wish to go on is never lost.
    widget(button)->onRelease = [this] { onTouchNext(); };
    setCaption(button, label, "Settlement_nextButton", captionWidth);
}

void SettlementPanel::showScores() {
    setKey("score_lbf", FontType::FONT_OUTLINE_YELLOW, "Settlement_score",
           {{"score", std::to_string(info.score)}});
    // bestScoreBefore is older than this play, so a new record has to come from score: 5200 after
    // a best of 4000 shows 5200, while 3000 shows 4000.
    setKey("highScore_lbf", FontType::FONT_OUTLINE_BLUE, "Settlement_highScore",
           {{"highScore", std::to_string(std::max(info.score, info.bestScoreBefore))}});
}

void SettlementPanel::showGoalsLeft(const Mission& mission) {
    if (mission.getMode() == Mission::Mode::Collect) {
        std::size_t count = 0;
        for (const auto& [code, goal] : mission.getCollectItemMap()) {
            // Goals past the fourth have no place but are still counted, so that layOutGoals can
            // tell that there are too many.
            if (count < goalPlaces) showGoal(LayoutView(widget(goalPanelName(count))), goal);
            ++count;
        }
        layOutGoals(count);
    } else if (mission.getMode() == Mission::Mode::Boss) {
        if (const Boss* boss = mission.getBoss())
            setImage("boss_img", cFormat("animalPic/boss%d_begin.png", boss->id));
        // A count of 0 hides the goal places and brings up the boss panel.
        layOutGoals(0);
    }
}

void SettlementPanel::layOutGoals(std::size_t count) {
    if (count > goalPlaces) return rt::log("warning !!! SettlementPanel: goal number is not vaild");

    setShown("boss_panel", count == 0);
    for (std::size_t i = 0; i < goalPlaces; ++i) {
        rt::Node* goal = widget(goalPanelName(i));
        if (!goal) continue;
        goal->setVisible(i < count);
        // Centres the row on x 0: two goals stand at -60 and 60, three at -120, 0 and 120.
        goal->setX(goalSpacing * (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2));
    }
}

void SettlementPanel::showOffer(const LayoutView& card, const FailRecommondBoosterInfo& offer) {
    if (card.optionalWidget("boosterAmount_lbf"))
        card.setText("boosterAmount_lbf", FontType::FONT_OUTLINE_YELLOW, std::to_string(offer.amount));
    card.setImage("booster_img", ItemFactroy::getItemPicName(offer.booster));
    card.setText("amount_lbf", FontType::FONT_OUTLINE_BLUE, cFormat("%.0f", offer.price));

    // The offer and the card are captured as copies, since the card is a temporary of the caller
    // and gone before a tap. The position is asked for at the tap, because the card moves with the
    // frame.
    card.bindButton("boosterBg_img", noSound,
                    [this, offer, card] { buy(offer, card.worldPositionOf("amount_lbf")); });
}

void SettlementPanel::buy(const FailRecommondBoosterInfo& offer, rt::Vec2 pricePosition) const {
    UserData& player = *Application::shared()->getUserData();
    // Payment comes first: if subCash refuses, the panel for buying cash opens and no booster is
    // handed over.
    if (!player.subCash(offer.price)) return BuyHelper::getInstance()->showBuyCashPanelAutoExit([] {});

    const int price = static_cast<int>(offer.price);
    Tracker::onConsume(Tracker::ConsumeType::FailureBooster, cFormat("%d%d", offer.booster, offer.amount), 0,
                       price, info.missionId, Tracker::Usage::Kept);
    player.addBoosterNumber(offer.booster, offer.amount);
    // Negative because the cash is spent: a price of 30 is passed on as -30.
    ConsumeEffect::showCash(-price, pricePosition);
}

rt::Vec2 SettlementPanel::getShareBtnPosition() const {
    return worldPositionOf("share_btn");
}

void SettlementPanel::onTouchNext() {
    // Played here, because bindNext binds the button without a sound.
    SoundHelper::getInstance()->playEffect(clickSound);
    finish(Result::Next);
}

void SettlementPanel::onTouchClose() {
    finish(Result::Close);
}

void SettlementPanel::onTouchRetry() {
    finish(Result::Retry);
}

void SettlementPanel::onTouchShare() {
    const Feed feed = feedFor(info);
    if (feed == NoFeed) return;

    Social::Parameters texts;
    if (feed == FirstPass) texts["levelNum"] = std::to_string(info.missionId);
    // If the post fails or there is none, the panel stays open and the player can still choose.
    const auto goOnWhenPosted = [this](const Partner::Action* post) {
        if (post && post->succeeded()) finish(Result::Next);
    };
    Social::shared()->postFeed(feed, texts, true, rt::whileAlive(this, goOnWhenPosted),
                               getShareBtnPosition());
}

void SettlementPanel::finish(Result choice) {
    // Stored even while an exit is running: after Close, a tap on Next still turns the result into
    // Next.
    result = choice;
    onExitBegin();
}

void SettlementPanel::onEnterBegin() {
    UpBrownActionPanel::onEnterBegin();
    // The ranking hangs on layoutRoot and not on the action target, so it has to be animated
    // separately.
    if (rankPanel) rankPanel->playEnterAction();
}

void SettlementPanel::onDelayEnter(float) {
    // A lost mission shows no stars, whatever info.stars holds.
    if (!info.win) return;
    for (int i = 0; i < std::min(info.stars, Mission::starCount); ++i) {
        rt::Armature* star = ResultStar::create();
        star->setPosition(starPlaces[i].position);
        star->setScale(starPlaces[i].scale);
        addChildToActionNode(star);
        // Stars that the player already had are simply there, and new ones are awarded: with 3
        // stars after a best of 1, the first is at rest and the others get delays of 0.94 and
        // 1.15.
        if (i < info.bestStarsBefore)
            ResultStar::showAtRest(*star);
        else
            ResultStar::award(*star, starPlaces[i].delay);
    }
}

void SettlementPanel::onExitBegin() {
    // finish can call this again during the exit, which must not start twice.
    if (isClosing()) return;
    UpBrownActionPanel::onExitBegin();
    if (rankPanel) rankPanel->playExitAction();
}

void SettlementPanel::onExitComplete() {
    UpBrownActionPanel::onExitComplete();
    // There may be no map layer to tell. It gets the bare number, so the values of Result must
    // stay in step with the scripts.
    if (MapBGLayer* map = MapController::getInstance()->getBGLayer())
        map->onSettlementPanelClosed(static_cast<int>(result));
}
