/*
 * Shows a short text that rises from a given point, fades and removes itself. The cash and coin
 * variants only choose the language key and put the amount into its text; the label itself is
 * built in one place and handed to the effects layer. Nothing is kept between calls, so several
 * effects can run at once.
 */
#include "game/components/consumeeffect/ConsumeEffect.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/fontfactory/Font.h"
#include "engine/util/StringUtil.h"
#include "game/main/UIManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/ui/Label.h"

namespace act = rt::act;

namespace {

constexpr float riseHeight = 300;
// The fade is part of the rise, so this must not be shorter than `fadeSeconds`, or the delay
// before the fade would be negative.
constexpr float riseSeconds = 0.5f;
constexpr float fadeSeconds = 0.2f;

std::string textFor(const char* key, int amount) {
    return Application::shared()->getLanguage()->getReplacedValue(key,
                                                                  {{"num", util::stringWithNumber(amount)}});
}

} // namespace

ConsumeEffect* ConsumeEffect::getInstance() {
    static auto& instance = *new ConsumeEffect;
    return &instance;
}

// The amount keeps the sign it is given: a caller that shows a loss passes a negative number.
void ConsumeEffect::showCash(int amount, rt::Vec2 worldPoint) {
    showStringFlyEffect(textFor("consumeEffect_cash", amount), worldPoint);
}

void ConsumeEffect::showCoin(int amount, rt::Vec2 worldPoint) {
    showStringFlyEffect(textFor("consumeEffect_coin", amount), worldPoint);
}

void ConsumeEffect::showStringFlyEffect(const std::string& text, rt::Vec2 worldPoint) {
    auto* label = rt::make<rt::ui::Label>();
    Font::createWithText(label, FacFont::FontType::FONT_OUTLINE_YELLOW, text);
    label->setName("consumeEffect");
    label->setPosition(worldPoint);
    UIManager::shared()->addEffects(label);

    // With 0.5 and 0.2 seconds the label stays opaque for 0.3 seconds, then fades, and both end
    // with the rise.
    rt::Action* fade = act::sequence({act::delay(riseSeconds - fadeSeconds), act::fadeOut(fadeSeconds)});
    label->run(
        act::sequence({act::together({act::moveBy(riseSeconds, {0, riseHeight}), fade}), act::removeSelf()}));
}
