#pragma once

#include "game/components/rankUI/PercentItem.h"
#include "runtime/ui/ScrollView.h"

/// A row of cards as wide as the window. Its percentage is the share of the row that has left on the left.
class RankList final : public rt::ui::ScrollView, public PercentItem {
public:
    RankList();

    void append(rt::Node* card);
    void update(float dt) override;

private:
    float totalWidth = 0;
};
