#pragma once

#include "engine/app/TipsManagerBase.h"

#include <string>

/// Shows one tip bubble at a time, for two seconds or until the next touch.
class TipsManager final : public TipsManagerBase {
public:
    static TipsManager* shared();

    /// With an arrow kind above 0 the bubble points at `anchor`; with 0 it stands in the middle of the
    /// window. A label width of 0 or less keeps the layout's.
    void showTips(const std::string& title, const std::string& text, rt::Vec2 anchor, int arrowKind,
                  float labelWidth) override;
    void clearTips() override;

private:
    TipsManager() = default;

    rt::Ref<rt::Node> bubble;
};
