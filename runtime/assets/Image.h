#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

/// Pixels in memory: rows from the top, four bytes each, red first.
struct Image {
    static constexpr int bytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    /// Transparent.
    Image(int columns, int rows);

    bool empty() const { return rgba.empty(); }
    std::uint8_t* at(int x, int y) { return &rgba[(std::size_t(y) * width + x) * bytesPerPixel]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * bytesPerPixel]; }

    bool savePng(const std::string& path) const;
};

/// A PNG or JPEG file, told apart by content, that has been found whole and measured but not decoded yet.
/// Copies share the bytes.
class EncodedImage final {
public:
    /// May repair, in place, the bytes of a file that begins like no image. `name` is as it was asked for.
    using Unscrambler = std::function<void(const std::string& name, std::string& bytes)>;
    static void setUnscrambler(Unscrambler unscrambler);

    /// A missing, cut or damaged file gives nothing and a log line. Main thread only.
    static std::optional<EncodedImage> read(const std::string& file);
    /// The same for bytes that are at hand; the unscrambler is not asked.
    static std::optional<EncodedImage> fromBytes(std::string bytes, const std::string& name);

    int width() const { return width_; }
    int height() const { return height_; }

    /// How the colours stand to their alpha: as the file has them, or multiplied by it, as textures hold
    /// them.
    enum class Alpha { Straight, Premultiplied };

    /// Empty, with a log line, when the decoder gives up. Safe from any thread.
    Image decode(Alpha alpha = Alpha::Straight) const;

private:
    std::shared_ptr<const std::string> bytes_;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace rt
