#pragma once

#include "game/components/panel/FramedPanels.h"
#include "game/components/settlement/SettlementInformation.h"

class Mission;
class RankPanel;
struct FailRecommondBoosterInfo;

/// Shows the last mission's result on the map, and tells the map script how the player wants to go on.
class SettlementPanel final : public UpBrownActionPanel {
public:
    enum class Type { Success = 0, Fail = 1, RecommendBoosters = 2 };
    /// The values of the scripts' table `Settlement`. The back key gives `None`.
    enum class Result { None = 0, Next = 1, Close = 2, Retry = 3 };

    static SettlementPanel* create(Type type) { return rt::create<SettlementPanel>(type); }
    /// Without its layout the panel is empty, but still closes and reports.
    bool init(Type type);

    rt::Vec2 getShareBtnPosition() const;

    void onTouchNext();
    void onTouchClose();
    void onTouchRetry();
    void onTouchShare();

    void onEnterBegin() override;
    void onDelayEnter(float dt) override;
    void onExitBegin() override;
    void onExitComplete() override;

private:
    void buildSuccess();
    void buildFail();
    void buildRecommendation();
    void setCaption(std::string_view button, std::string_view label, const std::string& key, float width);
    void bindRetry(float captionWidth);
    void bindNext(std::string_view button, std::string_view label, float captionWidth);
    void showScores();
    void showGoalsLeft(const Mission& mission);
    void layOutGoals(std::size_t count);
    void showOffer(const LayoutView& card, const FailRecommondBoosterInfo& offer);
    void buy(const FailRecommondBoosterInfo& offer, rt::Vec2 pricePosition) const;
    void finish(Result choice);

    SettlementInformation info;
    Result result = Result::None;
    RankPanel* rankPanel = nullptr;
};
