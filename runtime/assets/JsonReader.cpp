#include "runtime/assets/JsonReader.h"

#include "runtime/core/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace rt {
namespace {

/// Far beyond any honest value, and safe to turn into an int.
constexpr double largestNumber = 1e9;

std::string_view textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

} // namespace

JsonValue::JsonValue(const rapidjson::Value* value, std::string_view key, JsonReader& reader)
    : value_(value && !value->IsNull() ? value : nullptr), key_(key), reader_(&reader) {}

bool JsonValue::isText() const {
    return value_ && value_->IsString();
}

JsonValue JsonValue::operator[](std::string_view name) const {
    if (value_ && expect(value_->IsObject()))
        for (auto member = value_->MemberBegin(); member != value_->MemberEnd(); ++member)
            if (textOf(member->name) == name) return {&member->value, name, *reader_};
    return {nullptr, name, *reader_};
}

std::vector<JsonValue> JsonValue::members() const {
    std::vector<JsonValue> members;
    if (value_ && expect(value_->IsObject()))
        for (auto member = value_->MemberBegin(); member != value_->MemberEnd(); ++member)
            members.emplace_back(&member->value, textOf(member->name), *reader_);
    return members;
}

std::vector<JsonValue> JsonValue::items() const {
    std::vector<JsonValue> items;
    if (value_ && expect(value_->IsArray()))
        for (const rapidjson::Value& item : value_->GetArray()) items.emplace_back(&item, key_, *reader_);
    return items;
}

bool JsonValue::flag(bool fallback) const {
    return value_ && expect(value_->IsBool()) ? value_->GetBool() : fallback;
}

float JsonValue::number(float fallback) const {
    if (!value_ || !expect(value_->IsNumber() && std::abs(value_->GetDouble()) <= largestNumber))
        return fallback;
    return value_->GetFloat();
}

int JsonValue::integer(int fallback) const {
    return value_ ? static_cast<int>(std::lround(number(0))) : fallback;
}

std::string JsonValue::text(std::string_view fallback) const {
    return std::string(value_ && expect(value_->IsString()) ? textOf(*value_) : fallback);
}

std::vector<float> JsonValue::numbers(std::size_t count) const {
    std::vector<float> numbers;
    for (const JsonValue& item : items()) numbers.push_back(item.number(0));
    if (value_) expect(numbers.size() == count);
    numbers.resize(count);
    return numbers;
}

Vec2 JsonValue::point(Vec2 fallback) const {
    if (!value_) return fallback;
    const std::vector<float> xy = numbers(2);
    return {xy[0], xy[1]};
}

Color JsonValue::color(Color fallback) const {
    if (!value_) return fallback;
    if (!isText()) {
        const std::vector<float> rgb = numbers(3);
        const auto channel = [](float value) {
            return static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f));
        };
        return {channel(rgb[0]), channel(rgb[1]), channel(rgb[2])};
    }

    const std::string_view hex = textOf(*value_);
    const char* const end = hex.data() + hex.size();
    std::uint32_t rgb = 0;
    const bool isHex = hex.size() == 7 && hex[0] == '#' && std::from_chars(&hex[1], end, rgb, 16).ptr == end;
    return expect(isHex) ? Color::fromHex(rgb) : fallback;
}

void JsonValue::reject(std::string_view problem) const {
    reader_->fail('"' + std::string(key_) + "\" " + std::string(problem));
}

bool JsonValue::expect(bool isOfKind) const {
    if (!isOfKind) reject("is of the wrong kind");
    return isOfKind;
}

JsonReader::JsonReader(std::string_view json, std::string file)
    : document_(std::make_unique<rapidjson::Document>()), file_(std::move(file)) {
    // Iteratively, so that deep nesting cannot exhaust the stack.
    document_->Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (document_->HasParseError())
        fail(format("%s (at byte %zu)", GetParseError_En(document_->GetParseError()),
                    document_->GetErrorOffset()));
}

JsonReader::~JsonReader() = default;

JsonValue JsonReader::root() {
    return {document_.get(), "root", *this};
}

void JsonReader::fail(const std::string& problem) {
    if (std::exchange(sound_, false)) logFault("%s is malformed: %s", file_.c_str(), problem.c_str());
}

} // namespace rt
