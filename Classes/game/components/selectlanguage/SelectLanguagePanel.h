#pragma once

#include "game/components/panel/FramedPanels.h"
#include "game/components/selectlanguage/SelectLanguageHelper.h"

/// Lets the player pick one of the three languages. Only OK makes the pick count.
class SelectLanguagePanel final : public BigBrownActionPanel {
public:
    using Type = SelectLanguageHelper::Type;

    static SelectLanguagePanel* create() { return rt::create<SelectLanguagePanel>(); }

    bool init();

    /// The language that was last confirmed.
    Type getCurrentType() const { return current; }
    void setOKCallback(std::function<void()> callback) { okCallback = std::move(callback); }

private:
    void onTouchEnglishBtn() { choose(Type::English); }
    void onTouchSpanishBtn() { choose(Type::Spanish); }
    void onTouchArabicBtn() { choose(Type::Arabic); }
    void onTouchOKBtn();
    void onTouchClose() { onExitBegin(); }
    void choose(Type type);

    Type chosen = Type::None;
    Type current = Type::None;
    std::function<void()> okCallback;
};
