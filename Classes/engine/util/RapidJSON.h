#pragma once

#include "engine/util/JsonHelper.h"
#include "runtime/core/Object.h"

#include <functional>

/// A parsed JSON text or file with forgiving getters: what is missing or of the wrong kind gives the
/// caller's default. `view()` reads deeper, just as safely.
class RapidJSON final : public rt::Object {
public:
    using Member = rapidjson::Value::Member;

    /// These return an object also when loading failed: ask `getParseError`.
    static RapidJSON* create();
    static RapidJSON* createWithString(std::string_view text);
    static RapidJSON* createWithFile(const std::string& path);

    /// Beware: true means that the text did NOT parse.
    bool loadFromString(std::string_view text);
    /// Like `loadFromString`, but false with the error "FileNotFound" for a missing file.
    bool loadFromFile(const std::string& path);
    /// Null after a successful load.
    const char* getParseError() const { return error; }
    std::size_t getParseErrorOffset() const { return document.getParseErrorOffset(); }

    JsonView view() const { return document.view(); }
    const rapidjson::Value* get(const char* name) const { return view()[name].get(); }
    const rapidjson::Value* get(unsigned index) const { return view()[index].get(); }
    /// -1 when the root is no array.
    int size() const;
    bool has(const char* name) const { return view().has(name); }
    double getAsNumber(const char* name, double fallback = 0) const;
    const char* getAsString(const char* name, const char* fallback = "") const;
    /// The last member takes the place of the removed one.
    void remove(const char* name);
    std::string toString() const { return document.toString(); }

    /// Members, elements or characters; 1 for a number or a boolean, 0 for null.
    static int size(JsonView value);
    /// Null, false, 0, and a string, array or object with nothing in it.
    static bool empty(JsonView value);
    static double toNumber(JsonView value, double fallback = 0) { return value.asNumber(fallback); }
    /// The text of a number is good only until the next call.
    static const char* toChars(JsonView value, const char* fallback = "");
    static std::string toString(JsonView value) { return value.toString(); }

    static const rapidjson::Value* getChild(JsonView value, const char* name) { return value[name].get(); }
    static const rapidjson::Value* getChild(JsonView value, unsigned index) { return value[index].get(); }
    static const rapidjson::Value* getChildWithKeys(JsonView value, const char* const* keys, unsigned count);
    static const rapidjson::Value* getChildWithKeys(JsonView value, const std::vector<std::string>& keys);
    static double getChildAsNumber(JsonView value, const char* name, double fallback = 0);
    static bool getChildAsBoolean(JsonView value, const char* name, bool fallback = false);
    static std::string getChildAsString(JsonView value, const char* name, const char* fallback = "");

    /// Visits members, or elements with their index for a name.
    static void iterateChildren(JsonView value, const std::function<void(const Member*)>& visit);
    static void getChildValues(JsonView object, std::map<std::string, std::string>& out);
    /// Appends, even where the object has a member of that name.
    static void setChildValues(rapidjson::Value& object, const std::map<std::string, std::string>& values,
                               rapidjson::Document::AllocatorType& allocator);

    JsonHelper::Document document{rapidjson::kNullType};

private:
    const char* error = nullptr;
};
