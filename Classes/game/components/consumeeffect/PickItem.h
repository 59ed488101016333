#pragma once

#include "game/components/consumeeffect/Prize.h"

#include <functional>
#include <string>
#include <vector>

namespace rt {
class Node;
namespace ui {
class Image;
}
} // namespace rt

/// Flies a reward to its counter on the map bar. While no map is shown, rewards wait for the next one.
///
/// The reward is credited at once, so that neither a quit while it waits nor a kill while it flies can lose
/// it; its counter shows it when it lands. `onArrive` runs then, exactly once.
class PickItem final {
public:
    using Callback = std::function<void()>;

    static PickItem* getInstance();

    void pickCash(int amount, Callback onArrive = {});
    void pickCoin(int amount, Callback onArrive = {});
    void pickChip(int amount, Callback onArrive = {});
    /// Flies coins or cash that have been credited and hidden already (`Prize::hide`), and shows them.
    void flyCredited(Prize prize, Callback onArrive = {});

    /// `getTarget` gives the counter's icon, or null while there is none.
    void showPickItem(std::function<rt::Node*()> getTarget, rt::ui::Image* image, std::string text,
                      Callback onArrive);
    /// Starts the waiting rewards, oldest first.
    void onMapEnter();

private:
    PickItem();

    std::vector<Callback> pending;
};
