/*
 * Lets Lua scripts describe, create and change sprite-font texts. A description crosses between
 * the two sides as a plain table: reading one fills a new `FontVar`, and writing one copies the
 * fields out, so neither side sees the other's later edits. One entry point registers the
 * description, then the classes, then the type constants.
 */
#include "engine/fontfactory/FontBinding.h"

#include "engine/fontfactory/Font.h"
#include "runtime/script/Binding.h"

namespace {

using namespace rt::script;

/// By value, from 0.
constexpr const char* fontTypeNames[] = {
    "NONE",
    "FONT_NUMBER_COMBO",
    "FONT_NUMBER_SCROE",
    "FONT_NUMBER_TIME",
    "FONT_NUMBER_COORD",
    "FONT_NUMBER_PRICENUM",
    "FONT_NUMBER_BLUE_SMALL",
    "FONT_NUMBER_BLUE",
    "FONT_NUMBER_WHITE",
    "FONT_NUMBER_PINK",
    "FONT_WHITE",
    "FONT_GOLD",
    "FONT_BLUE",
    "FONT_OUTLINE_GOLD",
    "FONT_OUTLINE_BLUE",
    "FONT_OUTLINE_YELLOW",
    "FONT_BUTTON",
};

} // namespace

/// A plain table with the record's fields, `align` being its letter.
template <>
struct rt::script::Value<FontVar> : TableValue {
    // Starts from the C++ defaults and overwrites only what the table supplies, so a script may
    // pass just `{text = "Hi"}` and keep a `maxWidth` of -1. The text getter is not read, since
    // the table has no field for it.
    static FontVar get(lua_State* L, int index) {
        FontVar var;
        const auto take = [&]<class T>(const char* name, T& field) {
            field = readField<T>(L, index, name).value_or(field);
        };
        take("text", var.text);
        take("width", var.width);
        take("maxWidth", var.maxWidth);
        take("type", var.type);
        take("lineSpace", var.lineSpace);
        take("characterSpace", var.characterSpace);
        take("languageAlignReverseEnable", var.languageAlignReverseEnable);
        // Only the first letter counts, and a missing field gives 'S', the label's own alignment.
        var.align = readField<std::string>(L, index, "align").value_or("S")[0];
        return var;
    }

    static void push(lua_State* L, const FontVar& var) {
        pushRecord(L, "text", var.text, "width", var.width, "maxWidth", var.maxWidth, "type", var.type,
                   "lineSpace", var.lineSpace, "characterSpace", var.characterSpace,
                   "languageAlignReverseEnable", var.languageAlignReverseEnable, "align",
                   std::string(1, var.align));
    }
};

namespace {

void bindFontVar(lua_State* L) {
    const auto construct = [] { return FontVar{}; };
    Table(L, "FontVar").def("new", construct).def("new_local", construct).def("__call", construct);

    // The table becomes its own metatable, so that `FontVar()` finds the `__call` stored in it.
    // lua_setmetatable pops only the copy; the other reference is left for the guard.
    const StackGuard guard(L);
    lua_getglobal(L, "FontVar");
    lua_pushvalue(L, -1);
    lua_setmetatable(L, -2);
}

// A function becomes a getter that the font asks again at every build, so its text can follow the
// language. A result that is not a string counts as empty. Any other argument is read as a fixed
// string.
int setText(lua_State* L) {
    Font& font = check<Font>(L, 1);
    if (lua_isfunction(L, 2))
        font.setText([getter = check<Function>(L, 2)] { return getter.call<std::string>().value_or(""); });
    else
        font.setText(check<std::string>(L, 2));
    return 0;
}

void bindFont(lua_State* L) {
    using rt::Node;
    using std::string;
    using Type = FacFont::FontType;
    Class<IFontNode, Node>(L, "IFontNode").def("setText", &IFontNode::setText);
    Class<Font>(L, "Font")
        .def("create", [](Node& label, FontVar var) { return Font::create(&label, var); })
        .def(
            "createWithLanguageKey",
            [](Node& label, Type type, string key) { return Font::createWithLanguageKey(&label, type, key); })
        .def("createWithText",
             [](Node& label, Type type, string text) { return Font::createWithText(&label, type, text); })
        .def("setText", setText)
        .def("setMaxWidth", &Font::setMaxWidth)
        .def("getMaxWidth", &Font::getMaxWidth)
        .def("getBoundingBox", &Font::getBoundingBox)
        .def("getFontNode", &Font::getFontNode)
        .def("getParent", &Font::getParent)
        .def("onChangeLanguage", Font::onChangeLanguage);
}

} // namespace

int tolua_Tidewyn_open(lua_State* L) {
    bindFontVar(L);
    bindFont(L);
    // The position in the array is the constant's value, NONE being 0 and FONT_BUTTON 16, so a new
    // name must take the place that matches its enum value.
    for (int type = 0; const char* name : fontTypeNames) Table(L, "FacFont").set(name, type++);
    return 1;
}

int luaopen_Tidewyn(lua_State* L) {
    return tolua_Tidewyn_open(L);
}
