/*
 * Shows a layout of test buttons and starts an advertisement for the one tapped. The taps share
 * one handler, onTouch, which tells the buttons apart by widget name and looks the name up in a
 * table of trials.
 */
#include "game/components/test/AdTestLayer.h"

#include "game/components/panel/LayoutView.h"
#include "game/sdk/SDK.h"
#include "runtime/core/Log.h"
#include "runtime/ui/LayoutReader.h"

namespace {

struct Trial {
    const char* button;
    SDK::AdPlacement placement;
    const char* option;
};

constexpr Trial trials[] = {{"11_img", SDK::AdPlacement::FyberVideo, "showAd"},
                            {"12_img", SDK::AdPlacement::AarkiAward, "showAd"},
                            {"21_img", SDK::AdPlacement::FyberVideo, "interstitial"},
                            {"22_img", SDK::AdPlacement::AarkiAward, "interstitial"}};

void show(const Trial& trial) {
    // The option is written into the same object that showAds receives, so it has to be set before
    // that call.
    SDK::AdInfo* ad = SDK::getAdWithKey(trial.placement);
    if (!ad || !ad->delegate) return;
    ad->option = trial.option;
    ad->delegate->showAds(ad);
}

} // namespace

bool AdTestLayer::init() {
    rt::ui::Widget* layout = rt::ui::readLayout("ads_test.ExportJson");
    if (!RT_ASSERT(layout, "uiEditerSource/ads_test.ExportJson failed")) return false;
    addChild(layout);

    const LayoutView view(layout);
    // The widget is looked up while binding; one that is absent gives a null sender, which onTouch
    // rejects.
    for (const char* name : {"11_img", "12_img", "21_img", "22_img", "31_img", "32_img", "close_img"})
        view.bindTap(name, LayoutView::noSound, [this, sender = view.widget(name)] { onTouch(sender); });
    return true;
}

void AdTestLayer::onTouch(rt::ui::Widget* sender) {
    if (!RT_ASSERT(sender, "AddTestLayer::onTouch failed")) return;
    rt::log("%s", sender->name().c_str());

    for (const Trial& trial : trials)
        if (sender->name() == trial.button) show(trial);
    // Removal comes last, and nothing touches the layer after it.
    if (sender->name() == "close_img") remove();
}
