#pragma once

#include "game/data/MissionRecords.h"
#include "runtime/scene/Node.h"

class Font;

namespace rt {
class Armature;
}

/// One counter of the goals bar: an item, and how many of it are still to be collected.
class GameGoalUI final : public rt::Object {
public:
    /// Replaces whatever `root` shows. Null without one.
    static GameGoalUI* create(const CollectItem& goal, rt::Node* root) {
        return rt::create<GameGoalUI>(goal, root);
    }
    GameGoalUI();
    ~GameGoalUI() override;
    bool init(const CollectItem& item, rt::Node* place);

    GridType getType() const { return goal.type; }
    /// In the world.
    rt::Vec2 getCollectItemPosition() const;

    /// Ignores the goals of other counters.
    void onDataChanged(const CollectItem& item);
    /// A wiggle, to catch the eye.
    void playAction();
    /// A counter comes in with its bar, and has no entrance of its own.
    void playEnterAction(float /*delay*/) {}
    static rt::Action* getScaleAction(float first, float then);

private:
    rt::Node* showItemOn(const char* bone);
    std::string remainingText() const;
    void flash();

    CollectItem goal;
    rt::Ref<rt::Node> root;
    rt::Node* picture = nullptr;
    rt::Ref<Font> numberFont;
    rt::Armature* body = nullptr;
    rt::Armature* wiggle = nullptr;
};
