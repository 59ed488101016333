#pragma once

#include "runtime/assets/Image.h"
#include "runtime/core/Geometry.h"

namespace rt {
struct DrawList;
}

/// The GL context, as far as the runtime knows it. Everything else works without one.
namespace rt::gpu {

/// The host has made a new context current. Whatever lived in an earlier one is rebuilt when next drawn.
void contextCreated();
/// The host is about to destroy the context, or has lost it.
void contextLost();
bool hasContext();
/// The oldest error that the driver has noted and not yet told, and forgets it; 0 for none or without a
/// context.
unsigned takeError();

/// The name of a GL object, which reads as 0 once its context is gone.
class Handle final {
public:
    Handle() = default;
    explicit Handle(unsigned name);
    unsigned name() const;

private:
    unsigned name_ = 0;
    int context_ = 0;
};

/// Clears the host's surface to black and draws the list, with `points` stretched over `pixels`.
void drawToScreen(const DrawList& list, Size points, Size pixels);
/// Clears a texture that has storage of that size and draws the list into it.
void drawToTexture(const DrawList& list, unsigned texture, Size size);
/// What was drawn to the host's surface last, opaque. Call it before the swap.
Image readScreen();
/// How many draw calls that took.
int lastDrawCalls();

} // namespace rt::gpu
