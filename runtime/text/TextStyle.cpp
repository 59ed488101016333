/*
 * Sets text with Pango and paints it with Cairo into a texture. The size is settled at once, while
 * the pixels come from a callback that lays the text out a second time. Both passes use the same
 * layout function, so measured and painted text break alike. Fonts pass through a table of
 * substitutes first, which is shared by all texts.
 */
#include "runtime/text/TextStyle.h"

#include "runtime/render/Texture.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

namespace rt {
namespace {

// Caps the picture's sides, the wrap width and the font size, so that no style can ask for a huge
// picture.
constexpr float longestSide = 4096;
constexpr int outlineStamps = 16;
constexpr double outlineOpacity = 0.8;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

std::map<std::string, FontSubstitute>& substitutes() {
    static auto& byFont = *new std::map<std::string, FontSubstitute>;
    return byFont;
}

/// Unhinted, because the picture is scaled with the window afterwards.
PangoContext* sharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        return made;
    }();
    return context;
}

// Pango tries a comma-separated list in order, so the generic family is the fallback:
// "fonts/Title.ttf" gives "Title,sans-serif" and "Courier New" gives "Courier New,monospace".
std::string familiesFor(const std::string& font) {
    const std::string family = font.ends_with(".ttf") ? std::filesystem::path(font).stem().string() : font;
    const bool typewriter = family.starts_with("Consolas") || family.starts_with("Courier");
    return (family.empty() ? "" : family + ",") + (typewriter ? "monospace" : "sans-serif");
}

/// Pango mirrors left and right for a text that reads from the right. The game has chosen its side already.
PangoAlignment alignmentFor(TextAlign align, bool mirrored) {
    if (align == TextAlign::Centre) return PANGO_ALIGN_CENTER;
    return (align == TextAlign::Left) != mirrored ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

void chooseFont(PangoLayout* layout, const TextStyle& style) {
    // A size of 0 or less falls back to the default of 20.
    float points = style.fontSize > 0 ? std::min(style.fontSize, longestSide) : TextStyle{}.fontSize;
    PangoFontDescription* font = nullptr;
    if (const auto found = substitutes().find(style.font); found != substitutes().end()) {
        const FontSubstitute& substitute = found->second;
        PangoAttrList* attributes = pango_attr_list_new();
        // The line height uses the size before `emScale` shrinks it. At size 20 with a line height
        // of 1.5 and a scale of 0.9, lines are 30 apart while the letters are set at 18.
        pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(
                                               pango_units_from_double(points * substitute.lineHeight)));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
        font = pango_font_description_from_string(substitute.face.c_str());
        points *= substitute.emScale;
    } else {
        font = pango_font_description_new();
        pango_font_description_set_family(font, familiesFor(style.font).c_str());
    }
    // An absolute size is in device units, so the screen's resolution does not scale it.
    pango_font_description_set_absolute_size(font, points * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

Layout layOut(const std::string& text, const TextStyle& style) {
    Layout layout(pango_layout_new(sharedContext()), g_object_unref);
    chooseFont(layout.get(), style);

    char* valid = g_utf8_make_valid(text.c_str(), -1);
    pango_layout_set_text(layout.get(), valid, -1);
    g_free(valid);

    // The rim takes its width on both sides: 200 with an outline of 3 wraps at 194. Without a
    // width the text breaks only at its own line ends.
    if (const float width = style.dimensions.width - 2 * style.outline; width > 0)
        pango_layout_set_width(layout.get(), pango_units_from_double(std::min(width, longestSide)));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // Needs the text to be set already, as the direction is taken from its first paragraph.
    const bool mirrored = pango_layout_get_direction(layout.get(), 0) == PANGO_DIRECTION_RTL;
    pango_layout_set_alignment(layout.get(), alignmentFor(style.align, mirrored));
    return layout;
}

Size measure(const Layout& layout, float outline) {
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    return {width + 2 * outline, height + 2 * outline};
}

/// Stamped, because colour glyphs have no path to stroke.
void paintOutline(cairo_t* canvas, const Layout& layout, float width) {
    // The 16 copies, 22.5 degrees apart, overlap. Gathering them in a group and painting it once
    // keeps the overlaps from adding up to more than the chosen opacity.
    cairo_push_group(canvas);
    for (int stamp = 0; stamp < outlineStamps; ++stamp) {
        const double angle = 2 * std::numbers::pi * stamp / outlineStamps;
        cairo_move_to(canvas, width * std::cos(angle), width * std::sin(angle));
        pango_cairo_show_layout(canvas, layout.get());
    }
    cairo_pattern_t* shape = cairo_pop_group(canvas);
    cairo_set_source_rgba(canvas, 0, 0, 0, outlineOpacity);
    // A mask uses only the stamps' alpha, so the rim is black even around coloured glyphs.
    cairo_mask(canvas, shape);
    cairo_pattern_destroy(shape);
}

Image rasterise(const std::string& text, const TextStyle& style, Size size) {
    const Layout layout = layOut(text, style);
    // Text taller than the picture has no spare room, so it starts at the top and is cut off
    // below.
    const float spare = std::max(0.f, size.height - measure(layout, style.outline).height);
    // Half or all of the spare height goes above the text: 50 spare gives 0, 25 or 50. Rounding
    // down keeps the shift on whole pixels.
    const float above = std::floor(spare * static_cast<int>(style.verticalAlign) / 2);

    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    // The surface draws straight into the image's bytes. It must be destroyed before they are
    // reordered below, and the image must outlive it.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(image.rgba.data(), CAIRO_FORMAT_ARGB32, image.width, image.height,
                                            image.width * Image::bytesPerPixel);
    cairo_t* canvas = cairo_create(surface);
    cairo_translate(canvas, style.outline, above + style.outline);
    if (style.outline > 0) paintOutline(canvas, layout, style.outline);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_move_to(canvas, 0, 0);
    pango_cairo_show_layout(canvas, layout.get());
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);

    // Cairo's pixels are premultiplied already, but have blue first.
    for (std::size_t i = 0; i < image.rgba.size(); i += Image::bytesPerPixel)
        std::swap(image.rgba[i], image.rgba[i + 2]);
    return image;
}

} // namespace

// Matches the exact string in a style's `font`, including any path or ".ttf". A second call for
// the same font replaces the first.
void substituteFont(const std::string& font, FontSubstitute substitute) {
    substitutes()[font] = std::move(substitute);
}

Texture* typeset(const std::string& text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    const Size given = style.dimensions;
    // When both sides are given, the text need not be laid out to find the size.
    const Size needed =
        given.width > 0 && given.height > 0 ? given : measure(layOut(text, style), style.outline);
    // Rounds up so that no part of a pixel is lost: a natural width of 58.5 becomes 59. The lower
    // bound of 1 keeps the picture from being empty.
    const auto side = [](float fixed, float natural) {
        return std::clamp(std::ceil(fixed > 0 ? fixed : natural), 1.f, longestSide);
    };
    const Size size{side(given.width, needed.width), side(given.height, needed.height)};
    // Captures copies, because the callback runs after the caller's text and style may be gone.
    return make<Texture>(size, [text, style, size] { return rasterise(text, style, size); });
}

} // namespace rt
