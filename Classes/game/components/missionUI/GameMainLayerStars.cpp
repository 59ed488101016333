// The score and its arc of three stars. Angles are the needle's, and fall as the score rises.

#include "game/components/missionUI/GameMainLayer.h"

#include "engine/fontfactory/Font.h"
#include "engine/util/AnimationHelper.h"
#include "game/data/Mission.h"
#include "runtime/armature/Armature.h"
#include "runtime/core/Log.h"

#include <cmath>
#include <cstdint>

namespace {

// The needle sweeps 66 degrees, from 213 down to 147, while the star markers run over their own
// scale from 33 to -31. Both are driven by the same share.
constexpr float emptyAngle = 213;
constexpr float fullAngle = 147;
constexpr float firstMarkerAngle = 33;
constexpr float lastMarkerAngle = -31;
constexpr int lightZ = 10;

} // namespace

// Places the stars by their points, which are steps from one star to the next and not running
// totals. Steps of 100, 100 and 200 make 400: star 1 has share 0.25, needle angle 196.5 and marker
// angle 17; star 2 has share 0.5, with 180 and 1.
void GameMainLayer::addStars() {
    const auto& scores = mission().getStarScore();
    RT_ASSERT(scores.size() >= starCount, "starScores's size must be lager than 2");
    float total = 0;
    for (const auto& score : scores) total += static_cast<float>(score.toValue());

    const rt::Node* middleSocket = widget("starBg2_img");
    float reached = 0;
    for (int i = 0; i < starCount; ++i) {
        Star& star = stars[i];
        star.points = i < std::ssize(scores) ? scores[i].toValue() : 0;
        reached += static_cast<float>(star.points);

        // The last star takes the end of the arc itself, not a computed share, so it equals the
        // angle at which setStarPercent parks a full needle.
        star.angle = fullAngle;
        if (i < starCount - 1) {
            const float share = total > 0 ? reached / total : 0;
            star.angle = std::lerp(emptyAngle, fullAngle, share);
            if (rt::Node* marker = widget(rt::format("starBg%d_panel", i + 1)))
                marker->setRotation(std::lerp(firstMarkerAngle, lastMarkerAngle, share));
        }

        rt::Node* socket = widget(rt::format("starBg%d_img", i + 1));
        if (!socket) continue;
        star.light = AnimationHelper::loadArmature("uianimation/starfull/starfull.ExportJson");
        star.light->setVisible(false);
        if (middleSocket) star.light->setScale(middleSocket->scale().x);
        socket->addChild(star.light, lightZ);
    }
    turnNeedle(emptyAngle);
}

// Takes off one step after another to find the stage. With steps of 100, 100 and 200, a score of
// 250 passes two stars and leaves 50 of 200, so stage 3 at 0.25. When all are passed the stage is
// 4 with fraction 0.
void GameMainLayer::onScoreChanged() {
    const int score = mission().getScore();
    int passed = 0;
    // Wide enough for any steps that a level file gives, whatever their sign.
    std::int64_t rest = score;
    for (; passed < starCount && rest >= stars[passed].points; ++passed) rest -= stars[passed].points;

    const int span = passed < starCount ? stars[passed].points : 0;
    setStarPercent(passed + 1, span > 0 ? static_cast<float>(rest) / static_cast<float>(span) : 0);
    if (scoreFont) scoreFont->setText(std::to_string(score));
}

// Stages count from 1, and stage starCount + 1 means that every star is reached. Each stage runs
// from the previous star's angle to its own: from 180 to 147, a fraction of 0.25 gives 171.75.
void GameMainLayer::setStarPercent(int stage, float fraction) {
    const float from = stage > 1 ? stars[stage - 2].angle : emptyAngle;
    const float angle = stage > starCount ? fullAngle : std::lerp(from, stars[stage - 1].angle, fraction);
    turnNeedle(angle);

    for (Star& star : stars) {
        // Angles fall, so a star is reached once the needle is at or below it; one jump in score
        // may light several. The exchange makes each star light up a single time, even if the
        // needle turns back later.
        if (angle > star.angle || std::exchange(star.lit, true) || !star.light) continue;
        star.light->setVisible(true);
        star.light->animation().play(0, {.loop = rt::Playback::once});
    }
}

void GameMainLayer::turnNeedle(float angle) {
    // The first panel is a window that turns; the second turns back, so that what it shows stands still.
    if (rt::Node* window = widget("panel1")) window->setRotation(angle);
    if (rt::Node* content = widget("panel2")) content->setRotation(-angle);
}
