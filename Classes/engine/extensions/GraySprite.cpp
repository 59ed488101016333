/*
 * Draws a sprite frame through a fragment shader that turns colour into brightness; each way of
 * making the sprite ends in setting the frame and then the program.
 */
#include "engine/extensions/GraySprite.h"

#include "runtime/render/FrameCache.h"
#include "runtime/render/Program.h"

namespace {

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299. Alpha
// comes from the texture alone.
const char* const grayShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
})";

} // namespace

GraySprite* GraySprite::create(const std::string& file) {
    return rt::create<GraySprite>(rt::FrameCache::wholeFile(file));
}

GraySprite* GraySprite::createWithSpriteFrameName(const std::string& name) {
    return rt::create<GraySprite>(rt::FrameCache::shared().require(name));
}

bool GraySprite::init(rt::SpriteFrame* picture) {
    if (!picture) return false;
    setFrame(picture);
    initProgram();
    return true;
}

bool GraySprite::initWithTexture(rt::Texture* texture, rt::Rect rect) {
    return texture && init(rt::make<rt::SpriteFrame>(texture, rect));
}

// Makes a new program on each call, so it can also replace one that was lost with its GL context.
void GraySprite::initProgram() {
    setProgram(rt::create<rt::Program>(rt::Program::standardVertexShader, grayShader));
}
