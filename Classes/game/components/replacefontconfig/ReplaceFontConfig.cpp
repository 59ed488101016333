/*
 * Compares the width of each glyph described in a JSON sheet with its advance in a bitmap font,
 * and writes the difference back as a left and a right offset. Glyphs that the sheet doesn't
 * describe are passed over.
 */
#include "game/components/replacefontconfig/ReplaceFontConfig.h"

#include "engine/util/FileUtil.h"
#include "engine/util/JsonHelper.h"
#include "runtime/core/Log.h"
#include "runtime/text/BitmapFont.h"

namespace {

rapidjson::Value* objectIn(rapidjson::Value& parent, const std::string& name) {
    if (!parent.IsObject()) return nullptr;
    const auto member = parent.FindMember(name.c_str());
    return member != parent.MemberEnd() && member->value.IsObject() ? &member->value : nullptr;
}

} // namespace

void ReplaceFontConfig::FontConfig(const char* fntFile, const char* jsonFile) {
    const rt::BitmapFont* font = rt::BitmapFont::load(fntFile);
    const std::string path = util::file::fullpathForFile(jsonFile);
    JsonHelper::Document sheet;
    // Returns before anything is written, so a font or sheet that fails to load leaves the file as
    // it was.
    if (!RT_ASSERT(font && sheet.parse(util::file::readFromPath(path)), "load error")) return;

    rapidjson::Value* glyphs = objectIn(sheet.root(), "charValue");
    for (const auto& [id, glyph] : font->glyphs()) {
        rapidjson::Value* described = glyphs ? objectIn(*glyphs, std::to_string(id)) : nullptr;
        if (!described) continue;
        const int overhang = JsonView(*described)["w"].asInt() - glyph.advance;
        sheet.setValue(*described, "LOffset", overhang / 2);
        // The right side takes the remainder, so the two add up exactly: width 40 and advance 35
        // leave 5, split into 2 and 3.
        sheet.setValue(*described, "ROffset", overhang - overhang / 2);
    }
    util::file::writeToPath(path, sheet.toString());
}
