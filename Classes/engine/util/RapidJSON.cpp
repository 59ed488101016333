/*
 * Wraps a parsed document and reads it through `JsonView`, so that the getters answer with a
 * fallback where a value is missing or of another kind. The factories create an object and load
 * into it, keeping the parse error in `error`. Static helpers do the same work on any view, and
 * the instance getters mostly forward to them.
 */
#include "engine/util/RapidJSON.h"

#include "engine/util/FileUtil.h"

#include <cstring>

RapidJSON* RapidJSON::create() {
    return rt::make<RapidJSON>();
}

RapidJSON* RapidJSON::createWithString(std::string_view text) {
    RapidJSON* json = create();
    json->loadFromString(text);
    return json;
}

RapidJSON* RapidJSON::createWithFile(const std::string& path) {
    RapidJSON* json = create();
    json->loadFromFile(path);
    return json;
}

bool RapidJSON::loadFromString(std::string_view text) {
    document.parse(text);
    // Assigned on every parse, so a success clears the error of an earlier load.
    error = document.getParseError();
    return error != nullptr;
}

bool RapidJSON::loadFromFile(const std::string& path) {
    if (util::file::exist(path)) return loadFromString(util::file::readFromPath(path));
    // The document is not touched here: it keeps what an earlier load put there.
    error = "FileNotFound";
    return false;
}

int RapidJSON::size() const {
    return view().isArray() ? size(view()) : -1;
}

double RapidJSON::getAsNumber(const char* name, double fallback) const {
    return getChildAsNumber(view(), name, fallback);
}

const char* RapidJSON::getAsString(const char* name, const char* fallback) const {
    // A string's pointer leads into the document and is good only while that value remains there.
    return toChars(view()[name], fallback);
}

void RapidJSON::remove(const char* name) {
    if (view().isObject()) document.root().RemoveMember(name);
}

int RapidJSON::size(JsonView value) {
    // Counts bytes up to the first zero byte, so a character beyond ASCII counts more than once.
    if (value.isString()) return static_cast<int>(std::strlen(value.get()->GetString()));
    return value.isNumber() || value.isBool() ? 1 : static_cast<int>(value.size());
}

bool RapidJSON::empty(JsonView value) {
    // Numbers and booleans go by value, since `size` gives 1 even for 0 and false.
    return value.isNumber() || value.isBool() ? !value.asBool() : size(value) == 0;
}

const char* RapidJSON::toChars(JsonView value, const char* fallback) {
    if (value.isString()) return value.get()->GetString();
    if (!value.isNumber()) return fallback;
    // One buffer serves all calls, so two number texts cannot be held at once: copy the first
    // before asking for the second.
    static auto& numberText = *new std::string;
    numberText = value.asString();
    return numberText.c_str();
}

const rapidjson::Value* RapidJSON::getChildWithKeys(JsonView value, const char* const* keys, unsigned count) {
    return keys ? getChildWithKeys(value, std::vector<std::string>(keys, keys + count)) : nullptr;
}

const rapidjson::Value* RapidJSON::getChildWithKeys(JsonView value, const std::vector<std::string>& keys) {
    // Each key is looked up in the result of the one before: "a", "b" reads value["a"]["b"].
    for (const std::string& key : keys) value = value[key];
    // An empty path gives null, not the value itself.
    return keys.empty() ? nullptr : value.get();
}

double RapidJSON::getChildAsNumber(JsonView value, const char* name, double fallback) {
    return value[name].asNumber(fallback);
}

bool RapidJSON::getChildAsBoolean(JsonView value, const char* name, bool fallback) {
    return value[name].asBool(fallback);
}

std::string RapidJSON::getChildAsString(JsonView value, const char* name, const char* fallback) {
    // A null fallback becomes an empty string, as `std::string` cannot be built from null.
    return value[name].asString(fallback ? fallback : "");
}

void RapidJSON::iterateChildren(JsonView value, const std::function<void(const Member*)>& visit) {
    if (!visit) return;
    // Here the visitor gets the object's own members, not copies.
    if (value.isObject())
        for (const Member& member : value.get()->GetObject()) visit(&member);

    // Owns the memory of the copied elements, so a visitor must not keep their pointers after the
    // call.
    JsonHelper::Document scratch;
    unsigned index = 0;
    for (const JsonView element : value.elements()) {
        Member member;
        // The name is a number, not a string: a visitor has to read it with `GetUint`.
        member.name.SetUint(index++);
        JsonHelper::value_to_json(scratch, member.value, element);
        visit(&member);
    }
}

void RapidJSON::getChildValues(JsonView object, std::map<std::string, std::string>& out) {
    // Overwrites entries of the same name that `out` already holds.
    for (const auto& [name, value] : object.members()) out[name] = value.asString();
}

void RapidJSON::setChildValues(rapidjson::Value& object, const std::map<std::string, std::string>& values,
                               rapidjson::Document::AllocatorType& allocator) {
    if (!object.IsObject()) return;
    // Name and text are copied into the allocator's memory, so the object does not depend on the
    // map afterwards. The allocator must live as long as the object.
    const auto copyOf = [&](const std::string& text) {
        return rapidjson::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
    };
    for (const auto& [name, text] : values) object.AddMember(copyOf(name), copyOf(text), allocator);
}
