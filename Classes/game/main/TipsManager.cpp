/*
 * Keeps at most one tip bubble on its layer: `showTips` takes down the old one, adds the new one
 * and schedules `clearTips` for two seconds later.
 */
#include "game/main/TipsManager.h"

#include "game/gameui/panel/TipsDialog.h"
#include "runtime/actions/Actions.h"

namespace {

constexpr int bubbleTouchPriority = -30000;
constexpr float bubbleSeconds = 2;
constexpr rt::Vec2 aboveAnchor{0, 50};

} // namespace

TipsManager* TipsManager::shared() {
    static auto* instance = new TipsManager;
    return instance;
}

void TipsManager::showTips(const std::string& title, const std::string& text, rt::Vec2 anchor, int arrowKind,
                           float labelWidth) {
    // The old bubble goes even when no new one can be shown.
    clearTips();
    if (!getLayer()) return;
    // The bubble is placed 50 above the anchor: (100, 200) becomes (100, 250).
    bubble = TipsDialog::createTipsDialog(bubbleTouchPriority, title, text, anchor + aboveAnchor, arrowKind,
                                          labelWidth);
    if (!bubble) return;
    addChild(bubble);
    bubble->run(rt::act::callAfter(bubbleSeconds, [this] { clearTips(); }));
}

void TipsManager::clearTips() {
    // The member is emptied before the removal, so a call that comes back here meanwhile finds
    // nothing to remove.
    if (bubble) std::exchange(bubble, nullptr)->remove();
}
