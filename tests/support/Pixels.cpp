/*
 * Draws the director's scene in an offscreen context and reads it back as a picture that can be
 * asked for colours in world points. It also writes plain PNG files and sprite sheets for such
 * scenes to load. World points have y up while image rows run from the top, so lookups and bounds
 * flip y.
 */
#include "tests/support/Pixels.h"

#include "desktop/host/Window.h"
#include "runtime/render/Gpu.h"
#include "runtime/scene/Director.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

// GoogleTest finds this through the namespace of `Color` and uses it to show colours in failed
// checks.
void rt::PrintTo(const Color& color, std::ostream* out) {
    *out << format("(%d, %d, %d)", color.r, color.g, color.b);
}

namespace test {
namespace {

/// Never closed: the GL driver may be gone before a static would be destroyed.
desktop::Window* window = nullptr;

rt::Color colorOf(const std::uint8_t* pixel) {
    return {pixel[0], pixel[1], pixel[2]};
}

rt::Vec2 pixelsPerPoint(const rt::Image& image) {
    return rt::Vec2{image.width, image.height} / rt::windowSize().extent();
}

} // namespace

rt::Color Picture::at(float x, float y) const {
    const rt::Vec2 pixel = rt::Vec2{x, y} * pixelsPerPoint(image);
    // Checked before the casts, which cut toward zero and would turn -0.5 into a valid 0.
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= image.width || pixel.y >= image.height) {
        ADD_FAILURE() << "(" << x << ", " << y << ") lies outside the picture";
        return rt::black;
    }
    // In a picture 100 pixels high, world y 0 reads row 99, the lowest.
    return colorOf(image.at(static_cast<int>(pixel.x), image.height - 1 - static_cast<int>(pixel.y)));
}

rt::Rect Picture::litBounds() const {
    // The edges start inside out so that the first lit pixel sets them all. `right` and `bottom`
    // are exclusive, so `right` stays 0 only when nothing is lit.
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (colorOf(image.at(x, y)) == rt::black) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};
    const rt::Vec2 scale = pixelsPerPoint(image);
    // With one pixel per point and a height of 100, lit rows 10 to 19 give top 10 and bottom 20,
    // so a box at y 80 that is 10 high.
    return {left / scale.x, (image.height - bottom) / scale.y, (right - left) / scale.x,
            (bottom - top) / scale.y};
}

void openContext() {
    const rt::Size pixels = rt::Director::shared().frameSize();
    // A window opened here is kept only while its size matches the frame; a context opened
    // elsewhere is taken at any size.
    if (window ? window->size() == pixels : rt::gpu::hasContext()) return;
    delete window;
    window = desktop::Window::open(desktop::Window::Kind::Offscreen, pixels).release();
    ASSERT_TRUE(window) << "no offscreen GL context";
}

void loseContext() {
    openContext();
    // Needs a window opened here, and fails when the context belongs to someone else.
    ASSERT_TRUE(window && window->recreateContext());
}

Picture drawScene() {
    openContext();
    rt::Director::shared().draw();
    return {rt::gpu::readScreen(), rt::gpu::lastDrawCalls()};
}

bool near(rt::Color a, rt::Color b, int tolerance) {
    // The channels are bytes that widen to int before subtracting, so 250 - 255 is -5 and doesn't
    // wrap.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

std::string writePng(const std::string& name, int width, int height,
                     const std::function<Texel(int, int)>& paint) {
    rt::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto [color, alpha] = paint(x, y);
            std::ranges::copy(std::array{color.r, color.g, color.b, std::uint8_t(alpha)}, image.at(x, y));
        }
    }
    // Writing an empty file first creates the folders that `savePng` then writes into.
    const std::string path = writeFile(name, "");
    EXPECT_TRUE(image.savePng(path));
    return path;
}

std::string writePng(const std::string& name, int width, int height, rt::Color color, int alpha) {
    return writePng(name, width, height, [=](int, int) { return Texel{color, alpha}; });
}

std::string writeSheet(const std::string& stem, const std::vector<SheetFrame>& frames) {
    // Side by side, each with a rim of its own colour so that smooth sampling finds nothing else.
    std::vector<rt::Color> columns;
    // `columns` holds one colour per pixel column, used over the full height, so the space below a
    // shorter frame has that frame's colour too.
    std::string entries;
    int height = 1;
    for (const SheetFrame& frame : frames) {
        // The frame starts one column in, past its rim. Widths of 10 and 20 start at x 1 and 13,
        // and the sheet ends up 12 + 22 + 1 = 35 wide.
        entries += rt::format("<key>%s</key><dict><key>frame</key><string>{{%zu,0},{%d,%d}}</string></dict>",
                              frame.name.c_str(), columns.size() + 1, frame.width, frame.height);
        columns.insert(columns.end(), frame.width + 2, frame.color);
        height = std::max(height, frame.height);
    }
    // Also keeps the image at least one pixel wide when there are no frames.
    columns.push_back(rt::black);
    const std::filesystem::path image = writePng(stem + ".png", static_cast<int>(columns.size()), height,
                                                 [&](int x, int) { return Texel{columns[x]}; });
    // Names the image without its folder, as both files lie side by side.
    return writeFile(stem + ".plist",
                     "<plist><dict><key>frames</key><dict>" + entries +
                         "</dict><key>metadata</key><dict><key>realTextureFileName</key><string>" +
                         image.filename().string() + "</string></dict></dict></plist>");
}

} // namespace test
