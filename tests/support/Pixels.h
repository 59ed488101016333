#pragma once

#include "runtime/assets/Image.h"
#include "runtime/core/Geometry.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace rt {
void PrintTo(const Color& color, std::ostream* out);
}

/// For tests that look at what real GL has drawn.
namespace test {

inline constexpr rt::Color red{255, 0, 0};
inline constexpr rt::Color green{0, 255, 0};
inline constexpr rt::Color blue{0, 0, 255};

/// A drawn frame.
struct Picture {
    rt::Image image;
    int drawCalls = 0;

    /// The pixel at a point of the world, y up. The ground is black.
    rt::Color at(float x, float y) const;
    rt::Color at(rt::Vec2 point) const { return at(point.x, point.y); }
    /// The box around all that is not black, in the world.
    rt::Rect litBounds() const;
};

/// Opens an offscreen context of the director's frame size unless there is one.
void openContext();
/// Replaces the context with a new one.
void loseContext();
/// Draws the director's scene, opening a context when needed.
Picture drawScene();

/// Whether no channel differs by more than the tolerance.
bool near(rt::Color a, rt::Color b, int tolerance = 3);

struct Texel {
    rt::Color color;
    int alpha = 255;
};
/// Writes a PNG file below `tempDir` and returns its full path. `y` counts from the top.
std::string writePng(const std::string& name, int width, int height,
                     const std::function<Texel(int x, int y)>& paint);
std::string writePng(const std::string& name, int width, int height, rt::Color color = rt::white,
                     int alpha = 255);

struct SheetFrame {
    std::string name;
    int width = 0;
    int height = 0;
    rt::Color color;
};
/// Writes `stem`.png and `stem`.plist below `tempDir`, with frames of plain colours; returns the plist's
/// path.
std::string writeSheet(const std::string& stem, const std::vector<SheetFrame>& frames);

} // namespace test
