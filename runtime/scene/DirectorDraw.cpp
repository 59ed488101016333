#include "runtime/scene/Director.h"

#include "runtime/render/Renderer.h"

#include <array>
#include <cmath>

namespace rt {
namespace {

// The statistics bring their own digits, so that they show whatever state the content is in.
constexpr int digitColumns = 3;
constexpr int digitRows = 5;
constexpr float dotSize = 4;

/// In octal, each figure is one row of dots, from the top.
constexpr std::array digitDots{075557, 026227, 071747, 071717, 055711,
                               074717, 074757, 071111, 075757, 075717};

void drawDigit(Renderer& renderer, int digit, Vec2 corner) {
    for (int dot = 0; dot < digitColumns * digitRows; ++dot) {
        if ((digitDots[digit] >> dot & 1) == 0) continue;
        const Vec2 cell{digitColumns - 1 - dot % digitColumns, dot / digitColumns};
        renderer.fillRect({corner + cell * dotSize, {dotSize, dotSize}}, {}, {});
    }
}

/// On a dark strip, with lines counted from the bottom of the window.
void drawNumber(Renderer& renderer, int number, int line) {
    constexpr Size cell = Size{digitColumns + 1, digitRows + 2} * dotSize;
    const std::string digits = std::to_string(number);
    const Rect strip{0, line * cell.height, digits.size() * cell.width + dotSize, cell.height};
    renderer.fillRect(strip, {}, {.color = black, .opacity = 160});

    Vec2 corner = strip.origin() + dotSize;
    for (const char digit : digits) {
        drawDigit(renderer, digit - '0', corner);
        corner.x += cell.width;
    }
}

} // namespace

void Director::presentNow(Node& picture) {
    if (!presenter_) return;
    Renderer renderer(windowSize_);
    picture.visit(renderer, {});
    gpu::drawToScreen(renderer.drawList(), windowSize_, frameSize_);
    presenter_();
}

void Director::draw() {
    Renderer renderer(windowSize_);
    if (scene_) scene_->visit(renderer, {});
    if (showsStatistics_) {
        constexpr float shortestStep = 0.001f;
        drawNumber(renderer, renderer.drawCalls(), 1);
        drawNumber(renderer, lastStep_ < shortestStep ? 0 : static_cast<int>(std::lround(1 / lastStep_)), 0);
    }
    gpu::drawToScreen(renderer.drawList(), windowSize_, frameSize_);
}

} // namespace rt
