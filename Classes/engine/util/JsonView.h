#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The safe way to read JSON that came from outside. A view may point at nothing, every step and conversion
/// checks the kind, and so `reply["udata"]["daily"]["days"].asInt()` is sound whatever the reply holds.
/// It borrows the value: the document must outlive it.
class JsonView final {
public:
    JsonView() = default;
    JsonView(const rapidjson::Value* value) : value(value) {}
    JsonView(const rapidjson::Value& value) : value(&value) {}

    /// Present and not null.
    explicit operator bool() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;
    bool isBool() const;

    /// The first member of that name, or the element; a view of nothing when there is none.
    JsonView operator[](std::string_view name) const;
    JsonView operator[](std::size_t index) const;
    /// Also true for a member that is null.
    bool has(std::string_view name) const { return (*this)[name].value != nullptr; }

    /// How many elements or members there are.
    std::size_t size() const;
    /// Empty for anything but an array.
    std::vector<JsonView> elements() const;
    /// In document order; empty for anything but an object.
    std::vector<std::pair<std::string, JsonView>> members() const;

    /// A string counts as the number it starts with, as `util::toDouble` reads it (the integers: a decimal
    /// one), and a boolean as 1 or 0. Anything else gives the fallback. Integers are truncated and held
    /// within their range.
    double asNumber(double fallback = 0) const;
    float asFloat(float fallback = 0) const;
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    bool asBool(bool fallback = false) const;
    /// A number gives its text, a whole one in full. Anything else but a string gives the fallback.
    std::string asString(const std::string& fallback = {}) const;
    /// `asString` of each element.
    std::vector<std::string> asStrings() const;

    /// As compact JSON text.
    std::string toString() const;

    const rapidjson::Value* get() const { return value; }

private:
    const rapidjson::Value* value = nullptr;
};
