/*
 * Darkens the window except for a step's hole and rules on each touch. createFtueBackground makes
 * the layer, listens for touches and calls setBK, which draws the hole from sprites or, for board
 * cells, from an inverted texture. The touch handlers then pass a touch on to the game or swallow
 * it. For a step without a trigger, a finished tap calls removeFtue on the manager.
 */
#include "engine/app/ftue/FtueBackground.h"

#include "engine/app/ftue/FTUEManagerBase.h"
#include "engine/util/DrawFrameHelper.h"
#include "engine/util/Grid9.h"
#include "runtime/actions/Actions.h"
#include "runtime/render/FrameCache.h"
#include "runtime/render/Program.h"
#include "runtime/scene/Director.h"
#include "runtime/scene/RenderTexture.h"

namespace {

using Shape = FtueItem::Shape;

constexpr float cornerSize = 40;

/// Dark wherever nothing has been drawn.
constexpr const char* negativeShader = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = vec4(0.0, 0.0, 0.0, 0.67 - texture2D(u_texture, v_texCoord).a);
})";

// The program is built on the first call and found by its key afterwards. Where the texture is
// opaque, 0.67 - 1 falls below zero and nothing is darkened; where it is empty, the alpha is 0.67.
rt::Program* negativeProgram() {
    constexpr const char* key = "ftueNegative";
    rt::ProgramCache& cache = rt::ProgramCache::shared();
    if (!cache.find(key))
        cache.add(key, rt::create<rt::Program>(rt::Program::standardVertexShader, negativeShader));
    return cache.find(key);
}

/// In window points, y down.
rt::Rect boxOf(const Shape& shape) {
    // In floats: a language document may give any number, and the sums must not overflow.
    const float x = shape.x, y = shape.y, w = shape.w, h = shape.h;
    // A circle gives its centre and, in w, its radius: centre (100, 80) with w 30 becomes the box
    // {70, 50, 60, 60}. Other shapes give their top left corner and size.
    if (shape.kind == Shape::Circle) return {x - w, y - w, 2 * w, 2 * w};
    return {x, y, w, h};
}

/// Without its far edges, as a board's cells are: a finger on the edge of a lesson's cell that borders the
/// next cell is on that next cell, and a swap towards it would not be the lesson's.
bool liesWithin(const rt::Rect& area, rt::Vec2 point) {
    return point.x >= area.x && point.x < area.maxX() && point.y >= area.y && point.y < area.maxY();
}

/// Nine sprites: the picture stretched over a y-down box, and its outermost pixels over the rest of the
/// window.
std::vector<rt::Sprite*> surround(const rt::SpriteFrame& picture, const rt::Rect& box) {
    const rt::Rect source = picture.rect();
    const rt::Size window = rt::windowSize();
    return EngineUtil::grid9ScaleSprite(picture.texture(), source,
                                        {1, 1, source.width - 2, source.height - 2}, box,
                                        {{0, window.height}, window});
}

void addAll(rt::Node& parent, const std::vector<rt::Sprite*>& sprites) {
    for (rt::Sprite* sprite : sprites) parent.addChild(sprite);
}

// Needs the full nine pieces, since EngineUtil::C is the index of the middle one. It is left out
// where the caller fills the hole with a drawing of its own.
std::vector<rt::Sprite*> withoutMiddle(std::vector<rt::Sprite*> pieces) {
    pieces.erase(pieces.begin() + EngineUtil::C);
    return pieces;
}

} // namespace

FtueBackground* FtueBackground::createFtueBackground(int touchPriority, const FtueItem& step) {
    auto* layer = rt::create<FtueBackground>();
    layer->listenForTouch(touchPriority);
    layer->setBK(step);
    return layer;
}

// Has to run before setBK, which clears the overlay made here and takes its pictures from this
// sheet.
bool FtueBackground::init() {
    rt::FrameCache::shared().addSheet("ftue.plist", "ftue.png");
    overlay = rt::make<rt::Node>();
    addChild(overlay);
    return true;
}

void FtueBackground::setBK(const FtueItem& newStep) {
    step = newStep;
    clear();
    if (step.hole.kind == Shape::Cells)
        cutCells();
    else if (step.hole.kind != Shape::None)
        cutShape();

    // With both times set, only disable counts. During a delay the layer is hidden, and a touch
    // that reaches it is still swallowed, because letsThrough refuses while it is invisible.
    if (step.disable > 0) {
        ignoreTouchesFor(step.disable);
    } else if (step.delay > 0) {
        setVisible(false);
        run(rt::act::sequence({rt::act::delay(step.delay), rt::act::show()}));
    }
}

void FtueBackground::clear() {
    overlay->removeChildren();
}

void FtueBackground::cutShape() {
    const bool isRectangle = step.hole.kind == Shape::Rectangle;
    const rt::SpriteFrame* picture =
        rt::FrameCache::shared().require(isRectangle ? "ftue/rect.png" : "ftue/circle.png");
    if (!picture) return;

    const rt::Rect hole = boxOf(step.hole);
    // Circles and ellipses stretch one picture as a whole, and so does a rectangle no larger than
    // the picture. If either side is larger, as with a hole of 300 by 50 and a picture of 100 by
    // 100, the corners are kept at cornerSize and only the parts between them stretch.
    if (!isRectangle || (hole.width <= picture->rect().width && hole.height <= picture->rect().height))
        return addAll(*overlay, surround(*picture, hole));

    // Stretched as a whole, the picture would lose its round corners.
    addAll(*overlay, withoutMiddle(surround(*picture, hole)));
    addAll(*overlay, EngineUtil::grid9ScaleSprite(picture, {cornerSize, cornerSize, cornerSize, cornerSize},
                                                  {{hole.x, rt::windowSize().height - hole.y}, hole.size()}));
}

void FtueBackground::cutCells() {
    const rt::SpriteFrame* frame = rt::FrameCache::shared().require("ftue/frame.png");
    rt::SpriteFrame* fill = rt::FrameCache::shared().require("ftue/bg.png");
    if (!frame || !fill) return;

    DrawFrameHelper::Cells lit = step.cells;
    for (std::vector<bool>& row : lit) row.flip();
    rt::Rect area;
    auto* drawing = rt::make<rt::Node>();
    addAll(*drawing, EngineUtil::createDrawFrame(area, lit, frame, fill, false));
    // The area is filled in by createDrawFrame. Without a width and a height there is nothing to
    // make a texture from.
    if (area.width <= 0 || area.height <= 0) return;
    // Brings the origin of the drawn area to the origin of the texture, so that the capture holds
    // all of it.
    drawing->setPosition(-area.origin());

    const rt::Rect hole{step.hole.x - area.x, step.hole.y + area.y, area.width, area.height};
    auto* negative = rt::make<rt::RenderTexture>(area.size());
    negative->capture(*drawing);
    negative->setProgram(negativeProgram());
    // The anchor is the top left corner, and the position turns the y-down hole into the scene's
    // y-up coordinates.
    negative->setAnchor({0, 1});
    negative->setPosition({hole.x, rt::windowSize().height - hole.y});
    overlay->addChild(negative);
    // The middle is left out because the negative already stands there.
    addAll(*overlay, withoutMiddle(surround(*fill, hole)));
}

void FtueBackground::ignoreTouchesFor(float seconds, std::function<void()> then) {
    touchesDisabled = true;
    // The flag is cleared before the callback runs, and nothing of this layer is used after it, as
    // the callback may end the step.
    after("ignoreTouches", seconds, [this, then = std::move(then)] {
        touchesDisabled = false;
        if (then) then();
    });
}

// False for every step without a trigger, and for a trigger step while touches are disabled or the
// layer is hidden.
bool FtueBackground::letsThrough(const rt::Touch& touch) const {
    return step.trigger && !touchesDisabled && isVisible() &&
           liesWithin(boxOf(step.touchArea), touch.viewLocation);
}

bool FtueBackground::onTouchBegan(const rt::Touch& touch) {
    // Returning true keeps the touch with this layer, so its move and end arrive here too; whether
    // the game also gets it rests on the swallow flag, set anew for each touch.
    setSwallowsTouches(!letsThrough(touch));
    if (!step.trigger && !touchesDisabled && isVisible()) touchBegan = true;
    return true;
}

void FtueBackground::onTouchMoved(const rt::Touch& touch) {
    // Judged again on each move, so a finger that slides out of the touch area stops reaching the
    // game.
    setSwallowsTouches(!letsThrough(touch));
}

void FtueBackground::onTouchEnded(const rt::Touch&) {
    // touchBegan is set only for steps without a trigger, so a trigger step does not end here.
    // Resetting it makes one tap count once.
    if (!std::exchange(touchBegan, false)) return;

    const auto finish = [] { FTUEManagerBase::shared()->removeFtue(); };
    // While the closing delay runs, touches are disabled and no new tap can begin, so finish is
    // not scheduled twice.
    if (step.delay_close > 0)
        ignoreTouchesFor(step.delay_close, finish);
    else
        finish();
}
