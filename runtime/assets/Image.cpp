#include "runtime/assets/Image.h"

#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"

#include <SDL_image.h>
#include <zlib.h>

#include <cstring>

namespace rt {
namespace {

constexpr std::uint32_t longestSide = 8192;
constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view jpegSignature = "\xff\xd8\xff";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Extent {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

EncodedImage::Unscrambler& unscrambler() {
    static auto& hook = *new EncodedImage::Unscrambler;
    return hook;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t start, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(start, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// Multiplies the colours of `bytes` of pixels by their alpha on the way to `to`.
void copyPremultiplied(const std::uint8_t* from, std::size_t bytes, std::uint8_t* to) {
    for (const std::uint8_t* const end = from + bytes; from != end;
         from += Image::bytesPerPixel, to += Image::bytesPerPixel) {
        const int alpha = from[3];
        if (alpha == 255) {
            std::memcpy(to, from, Image::bytesPerPixel);
            continue;
        }
        for (int i = 0; i < 3; ++i) to[i] = static_cast<std::uint8_t>((from[i] * alpha + 127) / 255);
        to[3] = from[3];
    }
}

/// Follows the chunks to the last one, checking their sums: as good as decoding, at a fraction of the cost.
std::optional<Extent> measurePng(std::string_view bytes) {
    constexpr std::size_t framing = 12; // Length, type and checksum.
    constexpr std::size_t headerLength = 13;

    Extent extent;
    bool hasPixels = false;
    for (bytes.remove_prefix(pngSignature.size()); bytes.size() >= framing;) {
        const std::uint32_t length = bigEndian(bytes, 0, 4);
        if (length > bytes.size() - framing) break;
        const auto* summed = reinterpret_cast<const Bytef*>(bytes.data() + 4);
        if (crc32(0, summed, length + 4) != bigEndian(bytes, length + 8, 4)) break;

        const std::string_view type = bytes.substr(4, 4);
        if (type == "IHDR" && length == headerLength)
            extent = {bigEndian(bytes, 8, 4), bigEndian(bytes, 12, 4)};
        if (type == "IDAT") hasPixels = true;
        if (type == "IEND" && hasPixels) return extent;
        bytes.remove_prefix(length + framing);
    }
    return std::nullopt;
}

/// Follows the segments to the first scan, behind which the end marker must come.
std::optional<Extent> measureJpeg(std::string_view bytes) {
    enum Marker { Baseline = 0xffc0, Progressive = 0xffc2, Scan = 0xffda, Padding = 0xffff };
    constexpr std::size_t frameHeaderLength = 9;

    Extent extent;
    for (bytes.remove_prefix(2); bytes.size() >= frameHeaderLength;) {
        const std::uint32_t marker = bigEndian(bytes, 0, 2);
        if (marker == Scan)
            return bytes.rfind("\xff\xd9") == bytes.npos ? std::nullopt : std::optional(extent);
        if (marker >= Baseline && marker <= Progressive)
            extent = {bigEndian(bytes, 7, 2), bigEndian(bytes, 5, 2)};
        const std::size_t length = marker == Padding ? 1 : 2 + bigEndian(bytes, 2, 2);
        bytes.remove_prefix(std::min(length, bytes.size()));
    }
    return std::nullopt;
}

std::optional<Extent> measure(std::string_view bytes) {
    if (bytes.starts_with(pngSignature)) return measurePng(bytes);
    if (bytes.starts_with(jpegSignature)) return measureJpeg(bytes);
    return std::nullopt;
}

bool isSensible(Extent extent) {
    return std::min(extent.width, extent.height) > 0 && std::max(extent.width, extent.height) <= longestSide;
}

/// A download can go wrong in a sound game; a shipped file cannot.
void reportUnusable(const std::string& name) {
    const bool downloaded = files::fullPath(name).starts_with(files::writableDir());
    (downloaded ? log : logFault)("Not a whole PNG or JPEG image: %s", name.c_str());
}

} // namespace

Image::Image(int columns, int rows)
    : width(columns), height(rows), rgba(std::size_t(columns) * rows * bytesPerPixel) {}

bool Image::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                             height, 32, width * bytesPerPixel,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    log("Cannot write %s: %s", path.c_str(), IMG_GetError());
    return false;
}

void EncodedImage::setUnscrambler(Unscrambler hook) {
    unscrambler() = std::move(hook);
}

std::optional<EncodedImage> EncodedImage::read(const std::string& file) {
    auto bytes = files::require(file);
    if (!bytes) return std::nullopt;
    const bool plain = bytes->starts_with(pngSignature) || bytes->starts_with(jpegSignature);
    if (!plain && unscrambler()) unscrambler()(file, *bytes);
    return fromBytes(std::move(*bytes), file);
}

std::optional<EncodedImage> EncodedImage::fromBytes(std::string bytes, const std::string& name) {
    const auto extent = measure(bytes);
    if (!extent || !isSensible(*extent)) {
        reportUnusable(name);
        return std::nullopt;
    }
    EncodedImage image;
    image.bytes_ = std::make_shared<const std::string>(std::move(bytes));
    image.name_ = name;
    image.width_ = static_cast<int>(extent->width);
    image.height_ = static_cast<int>(extent->height);
    return image;
}

Image EncodedImage::decode(Alpha alpha) const {
    // The decoders would otherwise start on first use, which is not safe on two threads at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    SDL_RWops* stream = SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size()));
    Surface surface(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) {
        reportUnusable(name_);
        return {};
    }

    // One pass over the rows, which for a large picture costs as much as a good part of its decoding.
    Image image(surface->w, surface->h);
    const std::size_t rowBytes = std::size_t(image.width) * Image::bytesPerPixel;
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < image.height; ++y, row += surface->pitch) {
        if (alpha == Alpha::Premultiplied)
            copyPremultiplied(row, rowBytes, image.at(0, y));
        else
            std::memcpy(image.at(0, y), row, rowBytes);
    }
    return image;
}

} // namespace rt
