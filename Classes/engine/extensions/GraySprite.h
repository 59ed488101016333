#pragma once

#include "runtime/scene/Sprite.h"

/// A sprite in shades of grey. It ignores its tint and its opacity.
class GraySprite final : public rt::Sprite {
public:
    /// Null when the picture is missing.
    static GraySprite* create(const std::string& file);
    static GraySprite* createWithSpriteFrameName(const std::string& name);
    bool init(rt::SpriteFrame* picture);
    bool initWithTexture(rt::Texture* texture, rt::Rect rect);

    void initProgram();
    /// For a GL context that was made anew.
    void listenBackToForeground() { initProgram(); }
};
