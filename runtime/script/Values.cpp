/*
 * Converts geometry, colours and touches to and from plain Lua tables. Reading is lenient: a
 * missing field, or one that is no number, counts as 0, so {x = 5} is the point (5, 0). Each push
 * builds a new table that has no tie to the native value.
 */
#include "runtime/script/Values.h"

namespace rt::script {
namespace {

float number(lua_State* L, int table, const char* key) {
    return readField<float>(L, table, key).value_or(0);
}

std::uint8_t channel(lua_State* L, int table, const char* key) {
    // Clamped before it is narrowed: 300 becomes 255, where a bare cast would wrap to 44.
    return static_cast<std::uint8_t>(std::clamp(readField<int>(L, table, key).value_or(0), 0, 255));
}

} // namespace

Vec2 Value<Vec2>::get(lua_State* L, int index) {
    return {number(L, index, "x"), number(L, index, "y")};
}

void Value<Vec2>::push(lua_State* L, Vec2 point) {
    pushRecord(L, "x", point.x, "y", point.y);
}

Size Value<Size>::get(lua_State* L, int index) {
    return {number(L, index, "width"), number(L, index, "height")};
}

void Value<Size>::push(lua_State* L, Size size) {
    pushRecord(L, "width", size.width, "height", size.height);
}

Rect Value<Rect>::get(lua_State* L, int index) {
    // Both reads use the same flat table, each taking its own two fields.
    return {Value<Vec2>::get(L, index), Value<Size>::get(L, index)};
}

void Value<Rect>::push(lua_State* L, const Rect& rect) {
    pushRecord(L, "x", rect.x, "y", rect.y, "width", rect.width, "height", rect.height);
}

Color Value<Color>::get(lua_State* L, int index) {
    return {channel(L, index, "r"), channel(L, index, "g"), channel(L, index, "b")};
}

void Value<Color>::push(lua_State* L, Color color) {
    pushRecord(L, "r", color.r, "g", color.g, "b", color.b);
}

void Value<Touch>::push(lua_State* L, const Touch& touch) {
    // Touches only travel to scripts, so `delta` is worked out here and stored as a field.
    pushRecord(L, "id", touch.id, "location", touch.location, "previousLocation", touch.previousLocation,
               "startLocation", touch.startLocation, "delta", touch.delta());
}

} // namespace rt::script
