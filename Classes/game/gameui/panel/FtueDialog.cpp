/*
 * Turns one tutorial step into child nodes: a bubble with its text, a mascot and an arrow, as far
 * as the step asks for them. The factory first has init load the pictures and the arrow's
 * armature, and then calls set, which builds the nodes. Steps measure y down from the window's
 * top, so set flips it before it hands boxes and points to the add methods.
 */
#include "game/gameui/panel/FtueDialog.h"

#include "engine/app/LanguageData.h"
#include "engine/fontfactory/Font.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/EngineUtil.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/Director.h"
#include "runtime/scene/NineGrid.h"
#include "runtime/text/Label.h"

#include <algorithm>

namespace {

enum Mascot { None = 0, OnTheLeft = 1, OnTheRight = 2 };

constexpr int keepSeconds = 10;
constexpr rt::Rect bubbleMiddle{50, 50, 74, 49};
constexpr float textScale = 0.8f;
constexpr float textPadding = 20;
constexpr float tailOverlap = 3;
constexpr float mascotScale = 0.8f;
constexpr rt::Vec2 mascotOffset{140, 90};

/// By the kind of arrow, from 1.
constexpr float arrowAngles[] = {180, -90, 0, 90};

} // namespace

FtueDialog* FtueDialog::createFtueDialog(const FtueItem& step) {
    auto* dialog = rt::create<FtueDialog>();
    dialog->set(step);
    return dialog;
}

bool FtueDialog::init() {
    rt::FrameCache::shared().addSheet("ftue.plist");
    rt::FrameCache::shared().addSheet("pictures/tips.plist");
    AnimationHelper::loadArmatureInfo("uianimation/blue_arrow.ExportJson", keepSeconds);
    return true;
}

void FtueDialog::set(const FtueItem& step) {
    const float windowHeight = rt::windowSize().height;
    if (const FtueItem::Dialogue& dialogue = step.dialogue; dialogue.shown) {
        // The step gives the upper edge, the node needs the lower one. In a window 960 high, y 100
        // and height 200 give 960 - 100 - 200 = 660.
        const rt::Rect box{dialogue.x, windowHeight - dialogue.y - dialogue.height, dialogue.width,
                           dialogue.height};
        addBubble(box, step.text);
        if (step.pet != Mascot::None) addMascot(box, step.pet);
    }
    if (step.arrow.shown) addArrow({step.arrow.x, windowHeight - step.arrow.y}, step.arrow.kind);

    if (step.delay > 0) {
        setVisible(false);
        run(rt::act::sequence({rt::act::delay(step.delay), rt::act::show()}));
    }
}

void FtueDialog::addBubble(const rt::Rect& box, const std::string& text) {
    auto* label = rt::make<rt::Label>();
    label->setScale(textScale);
    // The getter keeps its own copy of the text. The width counts before the label's scale: 300
    // shows as 240.
    const Font* font = Font::create(label, {.textGetter = [text] { return text; },
                                            .width = box.width,
                                            .type = FacFont::FONT_BLUE,
                                            .align = 'L'});
    // A text 200 high needs 200 * 0.8 + 20 = 180, so a box of 120 grows to that. As the anchor is
    // the upper left corner, the extra 60 go downward.
    const float height = std::max(box.height, font->getBoundingBox().height * textScale + textPadding);

    rt::NineGrid* bubble = rt::NineGrid::named("tips/tipBg.png", bubbleMiddle);
    bubble->setAnchor({0, 1});
    bubble->setSize({box.width, height});
    bubble->setPosition({box.x, box.maxY()});
    addChild(bubble);

    label->setPosition(bubble->bounds().centre());
    addChild(label, 1);
}

void FtueDialog::addMascot(const rt::Rect& box, int kind) {
    rt::Sprite* tail = rt::Sprite::fromFrameName("tips/arrowLeft.png");
    addChild(tail);
    AnimationHelper::loadArmatureInfo("uianimation/help/yu.ExportJson", keepSeconds);
    rt::Armature* mascot = AnimationHelper::getArmature("yu");
    mascot->setScale(mascotScale);

    // Any other kind names no side, and leaves both at the dialog's origin.
    if (kind == Mascot::OnTheLeft || kind == Mascot::OnTheRight) {
        // One sum serves both sides by its sign. For a box from x 100 to 400 and a mascot on the
        // right, the tail stands at 397 and the mascot at 540.
        const float outward = kind == Mascot::OnTheRight ? 1 : -1;
        const rt::Vec2 edge = box.centre() + rt::Vec2(outward * box.width / 2, 0);
        tail->setScaleX(-outward);
        tail->setPosition(edge - rt::Vec2(outward * tailOverlap, 0));
        // This replaces the horizontal scale set above, so the factor has to come in again beside
        // the sign.
        mascot->setScaleX(-outward * mascotScale);
        mascot->setPosition(edge + rt::Vec2(outward * mascotOffset.x, mascotOffset.y));
    }
    mascot->animation().play(0, {.loop = rt::Playback::looped});
    addChild(mascot);
}

void FtueDialog::addArrow(rt::Vec2 position, int kind) {
    rt::Armature* arrow =
        EngineUtil::playArmatureAnimation(position, "blue_arrow", "1", rt::Playback::looped);
    if (!arrow) return;
    // Kind 1 takes the first angle, 180, and kind 4 the last, 90. Other kinds leave the arrow
    // unturned.
    if (kind >= 1 && kind <= std::ssize(arrowAngles)) arrow->setRotation(arrowAngles[kind - 1]);
    addChild(arrow);
}
