#pragma once

#include "ConfigEffect.h"
#include "engine/app/RootLayer.h"
#include "engine/fontfactory/FacFont.h"
#include "game/data/GridType.h"
#include "game/grid/OutlineEffect.h"
#include "game/main/EffectID.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// Plays the short-lived visuals of a mission. Each effect makes its nodes, removes them when it is done, and
/// calls back then; one whose art is missing shows nothing and calls back in the next frame.
///
/// Without a parent an effect goes to this manager's layer, above the board and below the UI. Points are in
/// the parent's space, times in seconds. An effect that is removed with its parent never calls back.
class EffectManager final : public RootLayer {
public:
    using Callback = std::function<void()>;

    struct ArmatureEffect {
        EffectID id;
        const char* armature;
        const char* animation;
    };

    static EffectManager* shared();

    /// Loads the effects' files, so that none is read during play.
    void bindMaterial();

    // Armatures.

    /// An id without art gives a placeholder whose id is `None`.
    static ArmatureEffect getArmature(EffectID id);
    void armatureStart(rt::Node* node, int z, rt::Node* parent = nullptr);
    static void armatureEnd(rt::Node* node);

    /// Null when the armature or its movement is missing.
    rt::Armature* play(rt::Vec2 point, const std::string& armature, const std::string& movement,
                       Callback callback = {}, int loop = 0, rt::Node* parent = nullptr);
    rt::Armature* play(rt::Vec2 point, const ArmatureEffect& effect, Callback callback = {}, int loop = 0,
                       rt::Node* parent = nullptr);
    /// `None` does nothing, not even call back.
    void playItem(rt::Vec2 point, EffectID id, Callback callback = {}, rt::Node* parent = nullptr);
    /// Two rockets fly apart and off the screen.
    void playHorizontal(rt::Vec2 point, Callback callback, EffectID id, rt::Node* parent = nullptr);
    void playVertical(rt::Vec2 point, Callback callback, EffectID id, rt::Node* parent = nullptr);
    void floorBomb(rt::Vec2 worldPoint, Callback callback = {}, rt::Node* parent = nullptr);

    // Numbers and pictures of items.

    void playNumber(rt::Vec2 point, const std::string& text, Callback callback, bool scatter,
                    FacFont::FontType font, rt::Node* parent = nullptr);
    /// Flies a goal item along a curve that bends at `control`'s x; a higher `index` flies longer.
    void collectFly(rt::Node* node, rt::Vec2 from, rt::Vec2 to, rt::Vec2 control, unsigned index,
                    Callback callback, float delay, rt::Node* parent = nullptr);
    void collectFly(GridType type, rt::Vec2 from, rt::Vec2 to, rt::Vec2 control, unsigned index,
                    Callback callback, float delay, rt::Node* parent = nullptr);
    /// Scales the picture of an item that is being transformed. Does nothing for a cell without an item.
    void playClearEffect(GridType type, rt::Vec2 point, float startScale, float endScale,
                         Callback callback = {}, rt::Node* parent = nullptr);

    // The bonus run.

    /// A burst at `from` and a spark that flies to `to`.
    void grandFinale(rt::Vec2 from, rt::Vec2 to, Callback callback, rt::Node* parent = nullptr);
    void grandFinale(rt::Vec2 from, rt::Vec2 to, float delay, Callback callback, rt::Node* parent = nullptr);
    void grandFinale(rt::Vec2 to, float delay, Callback callback, rt::Node* parent = nullptr);
    void grandFinaleFly(rt::Vec2 from, rt::Vec2 to, Callback callback, rt::Node* parent = nullptr);
    void grandFinale2(rt::Vec2 point, Callback callback, rt::Node* parent = nullptr);
    /// The words that open the run.
    void starGrandFinale(Callback callback, rt::Node* parent = nullptr);
    void playGrandFinalStar(rt::Vec2 from, rt::Vec2 to, float delay, Callback callback,
                            rt::Node* parent = nullptr);
    void playMatchEffect(rt::Vec2 point, Callback callback = {}, rt::Node* parent = nullptr);
    /// Particles along the four sides of the window.
    void rainbow(bool on, rt::Node* parent = nullptr);

    // Selection.

    /// Moves the player's one marker. Calls back when it has appeared.
    void playSelectEffect(rt::Vec2 point, Callback callback = {}, rt::Node* parent = nullptr);
    void unselectEffect();
    /// A further marker; returns the key that removes it.
    unsigned addSelectEffect(rt::Vec2 point, Callback callback = {}, rt::Node* parent = nullptr);
    void removeSelectEffect(unsigned key);
    void removeSelectAllEffect();

    // Notices and praise.

    /// Returns the notice for its frame events; null when it is missing.
    rt::Armature* noMatch(Callback callback = {}, rt::Node* parent = nullptr);
    void noMatchParticle(const std::string& name, rt::Vec2 from, rt::Vec2 to, float moveTime, float delay,
                         rt::Node* parent, Callback callback);
    /// Two trails from the sides of the screen to its centre.
    void wellDoneParticleEffect(float moveTime, float delay, rt::Node* parent, Callback callback);
    /// Names a match of four or more; for any other it does not even call back.
    void showMatchType(ClearMode mode, rt::Vec2 point, Callback callback = {}, rt::Node* parent = nullptr);
    /// The action that shows and removes a tip; running it is left to the caller.
    rt::Action* showMatchTip(rt::Node* tip, Callback callback, rt::Node* parent, bool highlight);
    static rt::Node* layoutCenter(rt::Node* container, rt::Node* left, rt::Node* right);
    /// Praises a cascade of three or more, and calls back at once for a shorter one. Resets `count`.
    void showAutoMatchType(int& count, rt::Vec2 point, Callback callback = {}, rt::Node* parent = nullptr);
    /// Combos are shown by the heads-up display.
    void showCombo(int /*count*/, const Callback& = {}, rt::Node* = nullptr) {}

    // Outlines. These do nothing without a parent.

    void addOutline(rt::Node* node, float duration, float tension, OutlineEffect::Outline kind,
                    unsigned total, rt::Node* parent);
    void addOutline(const std::vector<OutlineEffect::Points>& outlines, OutlineEffect::Outline kind,
                    OutlineEffect::ComboLevel level, unsigned density, rt::Node* parent);
    /// With `all`, removes the line frames everywhere instead.
    void removeOutline(rt::Node* parent, OutlineEffect::Outline kind, bool all);
    void addAutoMatchEffect(int level, unsigned density, rt::Node* parent, const Callback& callback = {});
    void removeAutoMatchEffect(rt::Node* parent, const Callback& callback = {});

private:
    static constexpr int frontZ = 200000;

    void onInit() override;

    rt::Node* hostFor(rt::Node* parent) const;
    /// What an effect without art does.
    void skip(Callback callback, rt::Node* parent);
    /// An effect's last step: removes it and calls back.
    static rt::Action* finish(Callback callback);
    /// The rocket's art points left.
    rt::Node* launchRocket(rt::Vec2 from, rt::Vec2 to, EffectID id, Callback callback, rt::Node* parent);
    rt::ParticleSystem* launchTrail(const std::string& name, rt::Vec2 from, rt::Vec2 to, float moveTime,
                                    float delay, rt::Node* parent, Callback callback);
    void playThreeRockets(rt::Vec2 point, bool rows, Callback callback, rt::Node* parent);
    rt::Armature* createMarker(rt::Node* parent);

    ConfigEffect tuning;
    rt::Weak<rt::Node> effectLayer;
    rt::Weak<rt::Node> rainbowNode;
    rt::Weak<rt::Armature> selectArmature;
    std::map<unsigned, rt::Weak<rt::Armature>> selectEffects;
    unsigned nextSelectKey = 0;
    int collectFlyDepth = 0; ///< Later flights lie under earlier ones.
};
