/*
 * Runs one picture through a drop, a wait and a curved flight, with a text rising as the flight
 * starts. A touch and the timeout both lead to `fly`, and the image's touchability marks whether
 * the flight is still to come. The arrival callback is used up on landing or, failing that, when
 * the node leaves the scene.
 */
#include "game/components/consumeeffect/PickItemWork.h"

#include "engine/fontfactory/Font.h"
#include "runtime/actions/Actions.h"
#include "runtime/scene/Director.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"

namespace act = rt::act;

namespace {

constexpr float stepSeconds = 0.3f;
constexpr float waitSeconds = 2;
constexpr float textRise = 100;

rt::Vec2 dropPoint() {
    return {rt::windowSize().width / 2, rt::windowSize().height / 2};
}

} // namespace

bool PickItemWork::init(rt::Node* newTarget, rt::ui::Image* newImage, std::string newText,
                        std::function<void()> newOnArrive) {
    target = newTarget;
    image = newImage;
    text = std::move(newText);
    onArrive = std::move(newOnArrive);

    image->setName("pickup");
    // It starts at two thirds of the window's height and drops to half: in a window 900 high, from
    // 600 to 450.
    image->setPosition({dropPoint().x, rt::windowSize().height * 2 / 3});
    image->setOpacity(0);
    image->setTouchable(true);
    image->onRelease = [this] { fly(); };
    addChild(image);
    image->run(getDropAction());
    return true;
}

void PickItemWork::onExit() {
    Canvas::onExit();
    // Covers a removal before landing; after a landing the callback is already gone.
    arrive();
}

rt::Action* PickItemWork::getDropAction() {
    return act::sequence({act::together({act::moveTo(stepSeconds, dropPoint()), act::fadeIn(stepSeconds)}),
                          act::callAfter(waitSeconds, [this] { fly(); })});
}

rt::Action* PickItemWork::getFlyAction() {
    // Read when the flight starts, so a target that has moved during the wait is still met.
    const rt::Vec2 end = target->worldPosition();
    const rt::Vec2 halfway = (dropPoint() + end) / 2.f;
    // The callback runs on reaching the target, before the image swells and fades. From (400, 300)
    // to (800, 600) the curve's control points are (400, 450) and (600, 600).
    return act::sequence(
        {act::together({act::bezierTo(stepSeconds, {dropPoint().x, halfway.y}, {halfway.x, end.y}, end),
                        act::scaleTo(stepSeconds, target->scale())}),
         act::call([this] { arrive(); }),
         act::together({act::scaleTo(stepSeconds, target->scale() * 2.f), act::fadeOut(stepSeconds)}),
         act::call([this] { remove(); })});
}

void PickItemWork::showText() {
    auto* label = rt::make<rt::ui::Label>();
    Font::createWithText(label, FacFont::FontType::FONT_GOLD, text);
    label->setPosition(dropPoint());
    addChild(label, 1);
    // Rise and fade take 0.6 seconds together, as long as the flight and the swelling, after which
    // the work removes itself and the label with it.
    label->run(act::sequence({act::moveBy(stepSeconds, {0, textRise}), act::fadeOut(stepSeconds)}));
}

void PickItemWork::fly() {
    // The first of touch and timeout wins, and the other returns here.
    if (!image->isTouchable()) return;
    image->setTouchable(false);
    image->stopActions();
    // A touch during the drop can find the image still half faded in.
    image->setOpacity(255);
    image->run(getFlyAction());
    showText();
}

void PickItemWork::arrive() {
    if (const auto credit = std::exchange(onArrive, nullptr)) credit();
}
