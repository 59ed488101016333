#pragma once

#include "runtime/core/Geometry.h"

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class JsonReader;

/// A place in a JSON file, where there may be nothing. Nothing reads as the fallback; so does a value of the
/// wrong kind, which also makes the file malformed. Valid for as long as its reader.
class JsonValue final {
public:
    JsonValue(const rapidjson::Value* value, std::string_view key, JsonReader& reader);

    explicit operator bool() const { return value_ != nullptr; }
    bool isText() const;
    /// The name of the member that this is, or is an item of.
    std::string_view key() const { return key_; }

    JsonValue operator[](std::string_view name) const;
    std::vector<JsonValue> members() const;
    std::vector<JsonValue> items() const;

    bool flag(bool fallback) const;
    float number(float fallback) const;
    int integer(int fallback) const;
    std::string text(std::string_view fallback = {}) const;
    /// An array of exactly so many numbers; zeros in its absence.
    std::vector<float> numbers(std::size_t count) const;
    /// From [x, y].
    Vec2 point(Vec2 fallback) const;
    /// From "#rrggbb" or [r, g, b].
    Color color(Color fallback) const;

    /// Looks its text up in a table of (name, meaning) pairs.
    template <class Table, class Meaning>
    Meaning choice(const Table& table, Meaning fallback) const {
        if (!value_) return fallback;
        const std::string chosen = text();
        for (const auto& [name, meaning] : table)
            if (name == chosen) return meaning;
        reject("has an unknown value");
        return fallback;
    }

    /// Makes the file malformed: `problem` completes a sentence that begins with this value's key.
    void reject(std::string_view problem) const;

private:
    bool expect(bool isOfKind) const;

    const rapidjson::Value* value_;
    std::string_view key_;
    JsonReader* reader_;
};

/// Reads a JSON file of the content. Its first flaw is logged as a fault that names the file; the caller
/// reads on without checks and asks `isSound` at the end.
class JsonReader final {
public:
    JsonReader(std::string_view json, std::string file);
    ~JsonReader();

    JsonValue root();
    bool isSound() const { return sound_; }
    void fail(const std::string& problem);

private:
    std::unique_ptr<rapidjson::Document> document_;
    std::string file_;
    bool sound_ = true;
};

} // namespace rt
