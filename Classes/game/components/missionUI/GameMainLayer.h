#pragma once

#include "engine/app/IUIEvent.h"
#include "game/components/panel/LayoutView.h"
#include "game/data/GridType.h"
#include "game/data/IMission.h"
#include "runtime/scene/Layer.h"

#include <array>
#include <optional>

class BlackClipLayer;
class BoosterBar;
class ComboLayer;
class GoalsBar;
class ItemGrid;
class Mission;
class Setting;

namespace rt {
class ParticleSystem;
class Sprite;
namespace ui {
class Image;
}
} // namespace rt

/// The heads-up display of one mission: moves, score and stars, goals, boosters, cash, the combo and the gear
/// menu. `MissionController` builds it and talks to it. It polls nothing; its numbers change when the mission
/// or the player's data say so. Positions are world points.
class GameMainLayer final : public rt::Layer, public LayoutView, public IUIEvent, public IMission {
public:
    /// Null without a mission or a layout.
    static GameMainLayer* create() { return rt::create<GameMainLayer>(); }
    GameMainLayer();
    ~GameMainLayer() override;
    bool init();

    /// Comes in a second later.
    void playEnterAction();
    void setEnterCompleteCallback(Handler callback) { enterCompleteCallback = std::move(callback); }
    void showBottom();
    void hideBottom();
    /// The warning that few moves are left, with the button that buys more.
    void showAddStep(bool shown);

    /// Darkens all but the board while a booster waits for its cell.
    void onSelectBooster(bool selected, GridType booster);
    void unSelectBooster(GridType booster);
    void forbidPayItem(GridType booster);
    void activePayItem(GridType booster);

    /// The pre-game booster that adds moves: each of its stars, counted from 1, brings one.
    void playStepBoosterAction();
    void playAddStepsAction(int star);
    void randPlayComboAnimalAction();

    rt::Vec2 getStepPosition() const { return worldPositionOf("numberOfMove_lbf"); }
    rt::Vec2 getStarPosition() const;
    rt::Vec2 getInfoBgPosition() const { return worldPositionOf("infoBg_img"); }
    rt::Vec2 getBoosterBarPosition() const { return worldPositionOf("boosters_panel"); }
    rt::Vec2 getCollectItemPosition(GridType goal) const;
    rt::Rect getGridContainerArea() const;
    rt::ui::Image* getCashIcon() const;

    void onStepChanged() override;
    void onCollectChaned() override;
    void onBossHpChanged() override;
    void onScoreChanged() override;
    void onCombeAnimalChanged() override;
    void onUserDataChange(UserDataType type) override;

    void onEnter() override;
    void onExit() override;

private:
    static constexpr int starCount = 3;

    struct Star {
        int points = 0;  ///< From the star before.
        float angle = 0; ///< Where the needle reaches it.
        rt::Armature* light = nullptr;
        bool lit = false;
    };

    static const Mission& mission();

    void addCounters();
    void addGearMenu();
    void fitToWindow();
    void playLayoutAction(const char* name, Handler done = {});
    void stopLayoutAction(const char* name);

    void addMovesButton();
    void showMoves();
    void buyMoves();

    void addStars();
    /// Stage 1 leads to the first star; stage 4 lies beyond the last.
    void setStarPercent(int stage, float fraction);
    void turnNeedle(float angle);

    void addComboPanel();
    void showComboAnimal(GridType animal);
    void addBoosterSpotlight();

    rt::ui::Widget* layout = nullptr;
    Font* scoreFont = nullptr;
    std::array<Star, starCount> stars;
    rt::Ref<GoalsBar> goalsBar;
    rt::Ref<BoosterBar> boosterBar;
    rt::Ref<Setting> setting;

    bool movesWarningShown = false;
    rt::Node* movesGlow = nullptr;
    rt::Node* movesSparks = nullptr;

    // Null when the mission has no combos.
    rt::Armature* comboPanel = nullptr;
    rt::ParticleSystem* comboSparks = nullptr;
    ComboLayer* comboLayer = nullptr;
    rt::Weak<ItemGrid> comboAnimal;

    BlackClipLayer* spotlight = nullptr;
    rt::Sprite* chosenBooster = nullptr;
    rt::Armature* chosenGlow = nullptr;

    Handler enterCompleteCallback;
    std::optional<unsigned> completeListener;
};
