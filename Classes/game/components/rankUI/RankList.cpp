/*
 * Lays cards side by side in a horizontal row as wide as the window, and turns the scroll offset
 * into a share of the row's full width.
 */
#include "game/components/rankUI/RankList.h"

#include "runtime/scene/Director.h"

namespace {

constexpr float rowHeight = 250;
constexpr float cardWidth = 171;

} // namespace

RankList::RankList() {
    setDirection(Direction::Horizontal);
    setClips(false);
    setSize({rt::windowSize().width, rowHeight});
}

void RankList::append(rt::Node* card) {
    card->setPosition({totalWidth, 0});
    content().addChild(card);
    totalWidth += cardWidth;
    setContentSize({totalWidth, 0});
}

void RankList::update(float dt) {
    ScrollView::update(dt);
    // An empty row would divide by zero. Six cards are 1026 wide, so an offset of -171 gives 1/6.
    if (totalWidth > 0) setPercent(-offset().x / totalWidth);
}
