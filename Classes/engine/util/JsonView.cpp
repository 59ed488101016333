/*
 * Reads a borrowed JSON value without assuming its kind. Each lookup gives another view, and one
 * that fails gives a view of nothing, so lookups can be chained and only the final conversion has
 * to supply a fallback. The floating-point and boolean conversions build on `asNumber`. `asInt`
 * builds on `asInt64`, which keeps whole numbers out of doubles where it can.
 */
#include "engine/util/JsonView.h"

#include "engine/util/StringUtil.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cfloat>
#include <climits>

namespace {

std::string_view textOf(const rapidjson::Value& string) {
    // Taking the stored length keeps text that contains a zero character whole.
    return {string.GetString(), string.GetStringLength()};
}

} // namespace

JsonView::operator bool() const {
    return value && !value->IsNull();
}

bool JsonView::isObject() const {
    return value && value->IsObject();
}

bool JsonView::isArray() const {
    return value && value->IsArray();
}

bool JsonView::isString() const {
    return value && value->IsString();
}

bool JsonView::isNumber() const {
    return value && value->IsNumber();
}

bool JsonView::isBool() const {
    return value && value->IsBool();
}

JsonView JsonView::operator[](std::string_view name) const {
    if (!isObject()) return {};
    // A linear search, so the first of several equal names wins and each lookup costs time in
    // proportion to the members.
    for (const auto& member : value->GetObject())
        if (textOf(member.name) == name) return member.value;
    return {};
}

JsonView JsonView::operator[](std::size_t index) const {
    return isArray() && index < value->Size() ? value->Begin() + index : nullptr;
}

std::size_t JsonView::size() const {
    if (isArray()) return value->Size();
    return isObject() ? value->MemberCount() : 0;
}

std::vector<JsonView> JsonView::elements() const {
    if (!isArray()) return {};
    return std::vector<JsonView>(value->Begin(), value->End());
}

std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
    std::vector<std::pair<std::string, JsonView>> all;
    if (!isObject()) return all;
    // Names are copied, but the values remain views into the document.
    for (const auto& member : value->GetObject()) all.emplace_back(textOf(member.name), member.value);
    return all;
}

double JsonView::asNumber(double fallback) const {
    if (isNumber()) return value->GetDouble();
    if (isString()) return util::toDouble(value->GetString());
    return isBool() ? value->GetBool() : fallback;
}

float JsonView::asFloat(float fallback) const {
    // Clamped as a double, because converting one beyond the range of float is undefined: 1e300
    // becomes FLT_MAX.
    return static_cast<float>(std::clamp<double>(asNumber(fallback), -FLT_MAX, FLT_MAX));
}

int JsonView::asInt(int fallback) const {
    // Narrowed only after `asInt64` has limited the value, so 3000000000 gives INT_MAX instead of
    // wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(fallback), INT_MIN, INT_MAX));
}

std::int64_t JsonView::asInt64(std::int64_t fallback) const {
    if (isString()) return std::strtoll(value->GetString(), nullptr, 10);
    if (isBool()) return value->GetBool();
    if (!isNumber()) return fallback;
    // Read directly, since a double cannot hold every whole number above 2^53.
    if (value->IsInt64()) return value->GetInt64();

    // INT64_MAX has no exact double, so the bound is 2^63, the first value that no longer fits.
    // Casting beyond it is undefined: 2.9 becomes 2, while 1e30 takes the last line and gives
    // INT64_MAX.
    constexpr double Limit = 0x1p63;
    const double number = value->GetDouble();
    if (number > -Limit && number < Limit) return static_cast<std::int64_t>(number);
    return number < 0 ? INT64_MIN : INT64_MAX;
}

bool JsonView::asBool(bool fallback) const {
    return asNumber(fallback) != 0;
}

std::string JsonView::asString(const std::string& fallback) const {
    if (isString()) return std::string(textOf(*value));
    if (!isNumber()) return fallback;
    // Whole numbers skip the double, so long ids keep all their digits.
    if (value->IsInt64()) return std::to_string(value->GetInt64());
    if (value->IsUint64()) return std::to_string(value->GetUint64());
    return util::stringWithNumber(value->GetDouble());
}

std::vector<std::string> JsonView::asStrings() const {
    std::vector<std::string> texts;
    // An element that is neither string nor number gives an empty text, so positions still match
    // the array.
    for (const JsonView element : elements()) texts.push_back(element.asString());
    return texts;
}

std::string JsonView::toString() const {
    if (!value) return "null";
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value->Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}
